#pragma once

// The program's general utility class. Exactly one instance exists, the
// global Funcs, made at start-up before the databases are opened. It holds
// no state: each method works on its arguments only (and on the clock,
// files or the network where it says so).
//
// A missing object (a null control, dialog or record set) raises
// MissingObject, unless the method says what it does without one.

#include "MessageService.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <chrono>
#include <memory>

class QComboBox;
class QIcon;
class QListWidget;
class QTreeWidget;
class RowSetCursor;

class MyFunctions {
public:
    MyFunctions() = default;
    virtual ~MyFunctions() = default;

    // --- Text and value helpers ----------------------------------------

    // The value as decimal text with leading zeros up to the width; for a
    // negative value the zeros go before the minus sign.
    virtual QString AddNull(qint64 value, qint64 width) const;
    // "Min", "Max" and "Sum" (qint64) and "Mid", the mean (double), of the
    // values; an empty map for an empty list. A sum beyond 64 bits raises
    // a ProgramError.
    virtual QVariantMap ArrDiscovery(const QList<qint64>& values) const;
    // True for a number written in its plain, shortest form: 12, -3, 2.5;
    // false for 007, 2.50, +5, 1e5, text that is no number, and values of
    // no numeric or text type (booleans, null).
    virtual bool IsNumber(const QVariant& value) const;
    // Fills the caller's dialog (caution icon, message, explanation, the
    // action caption; with a second caption the alternate button and no
    // cancel, without one the cancel button) and shows it through the
    // message service; returns the button pressed.
    virtual DialogButton MsgDlg(MessageDialogRequest* dialog, const QString& actionCaption,
                                const QString& secondCaption, const QString& message,
                                const QString& explanation) const;
    // 0 to 100: how alike the longest words of the two texts are. A second
    // text without a word to compare gives 0.
    virtual double SimilarScore(const QString& first, const QString& second) const;

    // --- String cipher ----------------------------------------------------

    // Deciphers a text of three-digit groups with the build's cipher key.
    virtual QString DecryptF(const QString& enciphered) const;
    // Enciphers a text: three digits a character. A character whose sum
    // with its key character passes 999 cannot be read back and is refused
    // with a ProgramError.
    virtual QString EncryptF(const QString& plain) const;

    // The same two with a key of the caller's (the build tool and tests).
    static QString DecryptWithKey(const QString& enciphered, const QString& key);
    static QString EncryptWithKey(const QString& plain, const QString& key);

    // --- Dates ------------------------------------------------------------

    // Swaps a date text between day.month.year and year-month-day (a
    // two-character year gets "20" in front); empty for any other text.
    virtual QString TransformDate(const QString& text) const;
    // True for a text of 10 characters whose dots stand third and sixth.
    virtual bool IsDate(const QString& text) const;
    // Which occurrence of its weekday the date is in its month, 1 to 5.
    // An invalid date raises a ProgramError.
    virtual qint64 GetNthWeekOfMonth(const QDate& date) const;
    // The day of the target's month that is the same occurrence of the same
    // weekday as the reference, at the target's time of day; a fifth
    // occurrence the month lacks falls into the next month. Invalid dates
    // raise a ProgramError.
    virtual QDateTime GetNthWeekdayOfMonth(const QDateTime& reference, const QDateTime& target) const;
    // Blocks the calling thread for the number of ticks (sixtieths of a
    // second); events are not handled meanwhile. 0 or less returns at once.
    virtual void Wait(qint64 ticks) const;

    // --- Pictures ---------------------------------------------------------

    // Fits the picture into the box keeping its aspect ratio. A null picture
    // gives a null picture; one smaller than the box on both sides comes
    // back as it is (shared, not copied); otherwise a new 32-bit picture of
    // the scaled size. Sizes are the image's own pixels.
    virtual QImage ImgScale(const QImage& picture, qint64 width, qint64 height) const;
    // The same for one of the program's pictures: its base (scale factor 1)
    // representation is fitted.
    virtual QImage ImgScale(const QIcon& picture, qint64 width, qint64 height) const;

    // --- Calendar export --------------------------------------------------

    // Builds an iCalendar text from tab-separated event lines (start, end,
    // title, location, description, category, unique id). Mode "Export"
    // saves it through the save dialog and returns the file's base name;
    // other modes show a message and return "". A line with fewer than
    // seven fields raises a ProgramError before anything is shown.
    virtual QString ExportICS(const QStringList& eventLines, const QString& calendarName,
                              const QString& mode) const;
    // "yyyy-MM-dd HH:mm:ss" (or a date alone) in iCalendar's basic form.
    // A text that is no date raises a ProgramError.
    virtual QString TransformICS(const QString& dateTime) const;
    // Escapes line ends as "\n" and folds the line after every 75th
    // character.
    virtual QString WordWrapICS(const QString& line) const;

    // --- Record-set and text export ----------------------------------------

    // Writes the rows from the cursor's current row on as tab-separated
    // text, to a file the writer chooses ("TP " + name + ".txt" proposed).
    // A cancelled dialog writes nothing and says nothing.
    virtual void ExportRS2CSV(RowSetCursor* recordSet, const QString& name) const;
    // Writes the text unchanged to a file the writer chooses; a cancelled
    // dialog shows "Fehler: Kann Datei nicht schreiben!".
    virtual void ExportTextdatei(const QString& text, const QString& fileName) const;

    // --- List and popup fillers ---------------------------------------------

    // Replaces the rows of the list by the rows of the record set from its
    // current row on; the tag column (from 1) becomes the row's tag in
    // RowTagRole, the other columns fill the cells in order. No record
    // set: the list is left empty.
    virtual void PopulateListBox(QListWidget* listBox, RowSetCursor* recordSet, qint64 tagColumn) const;
    virtual void PopulateListBox(QTreeWidget* listBox, RowSetCursor* recordSet, qint64 tagColumn) const;
    // Replaces the rows of the popup: the leading items (split at "#", tag
    // -1), then one row per record (column 2 the text, column 1 the tag).
    // Selects the record whose id equals idToSelect (when 0 or more), else
    // the first row when there are leading items.
    virtual void PopulatePopup(QComboBox* popup, RowSetCursor* recordSet, qint64 idToSelect,
                               const QString& leadingItems) const;
    // The index of the first row whose text equals the text, ignoring
    // letter case; -1 when none.
    virtual qint64 LookupPopup(const QComboBox* popup, const QString& text) const;
    // The flags with the character at the position (from 1) set to "1" or
    // "0"; a position past the end appends it. A position below 1 raises a
    // ProgramError.
    virtual QString SetCBState(bool state, qint64 position, const QString& flags) const;

    // --- Web page fetch and connectivity -------------------------------------

    // The body of the reply to a GET of the address, taken as UTF-8,
    // whatever its status; "" when no reply arrived within 30 seconds.
    virtual QString GetHTML(const QString& url) const;
    // True when the headers of a HEAD request to the connectivity-check
    // address (a setting) arrived within 1 second. The event loop keeps
    // running while it waits.
    virtual bool IsConnected() const;

    // The same two with an address and a time-out of the caller's.
    static QString GetHTMLWithin(const QString& url, std::chrono::milliseconds timeout);
    static bool IsConnectedTo(const QString& url, std::chrono::milliseconds timeout);

    static constexpr std::chrono::milliseconds GetHTMLTimeout{30000};
    static constexpr std::chrono::milliseconds IsConnectedTimeout{1000};
    // The largest page GetHTML takes; a longer one counts as no reply.
    static constexpr qint64 GetHTMLMaxBodyBytes = 16 * 1024 * 1024;
    static constexpr const char* GetHTMLUserAgent =
        "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko";
};

// The one utility object.
extern std::unique_ptr<MyFunctions> Funcs;
