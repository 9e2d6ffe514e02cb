/*
 * Supplies the program's shared helpers: number and date text, picture scaling, calendar and table
 * export, filling of list and popup widgets, page fetches and a three-digit string cipher. The
 * methods keep no state between calls; what varies comes from their arguments, Settings and Clock,
 * and dialogs go through Messages(). Exports build their whole text in memory, ask for a path and
 * then write it in one step. The fillers consume a RowSetCursor from its current row to its end,
 * so a caller that needs the rows again must reposition it. Requests run through HttpClient,
 * either blocking the caller or on a worker thread while a local event loop runs.
 */
#include "MyFunctions.h"

#include "Clock.h"
#include "Errors.h"
#include "GlobalRoutines.h"
#include "HttpClient.h"
#include "RowSetCursor.h"
#include "Settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QThread>
#include <QTreeWidget>

#include <atomic>
#include <cmath>
#include <thread>

std::unique_ptr<MyFunctions> Funcs;

namespace {

const QString kCannotWrite = QStringLiteral("Fehler: Kann Datei nicht schreiben!");
const QString kPlainTextFilter = QStringLiteral("Plain text (*.txt *.ics);;All files (*)");

// Writes the text as UTF-8 without a byte-order mark, replacing the file.
void writeUtf8File(const QString& path, const QString& text)
{
    // QSaveFile writes to a temporary file and puts it in place only on commit(). The
    // short-circuit order matters: commit() is reached only after every byte was accepted, so a
    // failed open or write leaves an existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ProgramError(QStringLiteral("The file %1 cannot be written: %2").arg(path, file.errorString()));
}

// Pads to two digits with a leading zero: 7 gives "07", 12 stays "12". A longer number is not cut.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The one default text form of a double: its shortest round-trip digits in
// plain decimal notation, never with an exponent.
QString defaultNumberText(double d) { return QString::number(d, 'f', QLocale::FloatingPointShortest); }

// Runs the request on a worker thread while the calling (user-interface)
// thread goes on handling its events; off that thread it simply blocks.
HttpResponse performWhileEventsRun(const HttpRequest& request)
{
    // The worker uses client, response, done and loop by reference, and all of them live in this
    // stack frame. No path may leave the function between the thread's start and its join.
    HttpClient client;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return client.perform(request);

    HttpResponse response;
    // Tells a finished transfer from a loop that ended for another reason. The worker sets it
    // before it posts the quit, so a loop ended by the worker always finds it true.
    std::atomic<bool> done{false};
    QEventLoop loop;
    std::thread worker([&] {
        response = client.perform(request);
        done.store(true);
        // Queued, so that the quit is delivered on the thread that owns the loop. A quit posted
        // before exec() starts is still waiting when it does; a direct call at that moment would
        // be lost and the loop would go on.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    if (!done.load())
        loop.exec();
    // The loop also ends when the application quits: then the transfer is
    // not waited for.
    if (!done.load())
        client.cancel();
    // Needed after a cancel too: it keeps the captured locals alive until the worker is done with
    // them, and makes the response complete before it is returned.
    worker.join();
    return response;
}

} // namespace

// --- Text and value helpers ------------------------------------------------

QString MyFunctions::AddNull(qint64 value, qint64 width) const
{
    // Pads on the left with zeros up to width: 7 at width 3 gives "007". A number that already has
    // width digits or more is returned whole, which is why EncryptWithKey checks its sums first.
    QString text = QString::number(value).trimmed();
    if (text.size() < width)
        text.prepend(QString(qsizetype(width - text.size()), QLatin1Char('0')));
    return text;
}

QVariantMap MyFunctions::ArrDiscovery(const QList<qint64>& values) const
{
    // An empty list gives an empty map without any keys, so a caller must check for them. The
    // values 1, 2 and 6 give Min 1, Max 6, Mid 3.0 (the mean, not the median) and Sum 9.
    QVariantMap result;
    if (values.isEmpty())
        return result;
    qint64 smallest = values.first();
    qint64 largest = values.first();
    qint64 sum = 0;
    for (qint64 v : values) {
        smallest = qMin(smallest, v);
        largest = qMax(largest, v);
        // The built-in reports overflow instead of wrapping, so a sum that does not fit raises an
        // error rather than giving a wrong Sum and Mid.
        if (__builtin_add_overflow(sum, v, &sum))
            throw ProgramError(QStringLiteral("ArrDiscovery: the sum of the values passes the 64-bit range."));
    }
    result.insert(QStringLiteral("Min"), smallest);
    result.insert(QStringLiteral("Max"), largest);
    result.insert(QStringLiteral("Mid"), double(sum) / double(values.size()));
    result.insert(QStringLiteral("Sum"), sum);
    return result;
}

// Accepts a value whose text is as long as the plain shortest form of the number it reads as.
// "1.5" and "-5" pass; "1.50" reads as 1.5 (three characters against four) and "007" as 7 (one
// against three), so both fail.
bool MyFunctions::IsNumber(const QVariant& value) const
{
    QString text;
    const NumberKind kind = NumberKindOf(value);
    if (kind == NumberKind::Integer)
        text = value.toString();
    else if (kind == NumberKind::Real)
        text = defaultNumberText(value.toDouble());
    else if (value.metaType().id() == QMetaType::QString)
        text = value.toString();
    else if (value.metaType().id() == QMetaType::QByteArray)
        text = QString::fromUtf8(value.toByteArray());
    else
        return false; // null, booleans, dates, lists: no number at all
    // The reading of numbers: C-locale decimal text, optionally signed, with
    // an optional exponent; infinities and NaN are no numbers.
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return false;
    // Only the lengths are compared: the plain shortest form passes.
    return defaultNumberText(d).size() == text.size();
}

DialogButton MyFunctions::MsgDlg(MessageDialogRequest* dialog, const QString& actionCaption,
                                 const QString& secondCaption, const QString& message,
                                 const QString& explanation) const
{
    // The dialog belongs to the caller and is filled in place. Both branches below set both
    // visibility flags, so a request used before carries no button over from its last use.
    if (!dialog)
        throw MissingObject(QStringLiteral("message dialog"));
    dialog->icon = DialogIcon::Caution;
    dialog->message = message;
    dialog->explanation = explanation;
    dialog->actionCaption = actionCaption;
    // A second caption takes the place of the cancel button: the dialog offers either the
    // alternate button or the cancel button beside the action, not both.
    if (!secondCaption.isEmpty()) {
        dialog->alternateVisible = true;
        dialog->alternateCaption = secondCaption;
        dialog->cancelVisible = false;
    } else {
        dialog->alternateVisible = false;
        dialog->cancelVisible = true;
        dialog->cancelCaption.clear(); // the platform's own caption
    }
    return Messages().messageDialog(*dialog);
}

// Scores from 0 to 100 how well the longest word of second is found in first. The two arguments
// are not interchangeable: the length tests and the divisor follow the second one.
double MyFunctions::SimilarScore(const QString& first, const QString& second) const
{
    // Of several words of the same greatest length the first wins, because only a strictly longer
    // word replaces it. Text without words gives an empty string.
    const auto longestWord = [](const QString& text) {
        QString best;
        for (const QString& word : text.split(QLatin1Char(' ')))
            if (word.size() > best.size())
                best = word;
        return best;
    };
    QString a = longestWord(first);
    QString b = longestWord(second);
    // The word is looked for in the whole of first, not just in its longest word. The empty test
    // is needed because every string contains the empty one, which would score 100.
    if (!b.isEmpty() && first.contains(b, Qt::CaseInsensitive))
        return 100.0;

    static const QRegularExpression ignored(QStringLiteral("[/.\\-]"));
    a.remove(ignored);
    b.remove(ignored);
    const qsizetype n = b.size();
    // Nothing left to compare: no likeness to report.
    if (n == 0)
        return 0.0;
    if (a.size() < n)
        return 0.0;

    // Each letter of b earns n minus the distance between its place and its first occurrence in a.
    // For "Meier" against "Maier", n is 5: M, i and r earn 5 each, a is not found, and e (place 3,
    // found at 1) earns 3. That is 18 of 25, a score of 72.
    qint64 sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype t = a.indexOf(b.at(i), 0, Qt::CaseInsensitive);
        if (t < 0)
            continue;
        const qsizetype d = std::abs(t - i);
        // A letter found further away than n counts as nothing; without the test it would take
        // points from the others.
        if (d <= n)
            sum += n - d;
    }
    return std::round(double(sum) / double(n * n) * 100.0);
}

// --- Dates -------------------------------------------------------------------

QString MyFunctions::TransformDate(const QString& text) const
{
    // The separator picks the direction: "24-03-05" becomes "05.03.2024", and in the branch below
    // "05.03.24" becomes "2024-03-05". Only the number and lengths of the parts are checked, not
    // that they are digits or a real day; any other shape gives an empty string.
    if (text.contains(QLatin1Char('-'))) {
        QStringList p = text.split(QLatin1Char('-'));
        if (p.size() != 3 || p.at(0).size() < 2 || p.at(1).size() != 2 || p.at(2).size() != 2)
            return QString();
        if (p.at(0).size() == 2)
            p[0].prepend(QStringLiteral("20"));
        return p.at(2) + QLatin1Char('.') + p.at(1) + QLatin1Char('.') + p.at(0);
    }
    if (text.contains(QLatin1Char('.'))) {
        QStringList p = text.split(QLatin1Char('.'));
        if (p.size() != 3 || p.at(0).size() != 2 || p.at(1).size() != 2 || p.at(2).size() < 2)
            return QString();
        if (p.at(2).size() == 2)
            p[2].prepend(QStringLiteral("20"));
        return p.at(2) + QLatin1Char('-') + p.at(1) + QLatin1Char('-') + p.at(0);
    }
    return QString();
}

// Judges the layout alone: ten characters whose first two dots stand at indexes 2 and 5. What
// stands between the dots is not examined.
bool MyFunctions::IsDate(const QString& text) const
{
    return text.size() == 10 && text.indexOf(QLatin1Char('.')) == 2 && text.indexOf(QLatin1Char('.'), 3) == 5;
}

qint64 MyFunctions::GetNthWeekOfMonth(const QDate& date) const
{
    if (!date.isValid())
        throw ProgramError(QStringLiteral("GetNthWeekOfMonth needs a valid date."));
    // Counts blocks of seven days from the 1st, not calendar weeks: days 1 to 7 give 1, day 15
    // gives 14 / 7 + 1 = 3, and days 29 to 31 give 5.
    return (date.day() - 1) / 7 + 1;
}

// Finds in target's month the same nth weekday that reference is in its own, and keeps target's
// time of day.
QDateTime MyFunctions::GetNthWeekdayOfMonth(const QDateTime& reference, const QDateTime& target) const
{
    if (!reference.isValid() || !target.isValid())
        throw ProgramError(QStringLiteral("GetNthWeekdayOfMonth needs two valid dates."));
    const qint64 n = GetNthWeekOfMonth(reference.date());
    const QDate first(target.date().year(), target.date().month(), 1);
    const int f = first.dayOfWeek();
    const int w = reference.date().dayOfWeek();
    // The day of the month on which the wanted weekday first falls, from 1 to 7. For Thursday 16
    // May 2024 (n = 3, w = 4) and a target in June 2024, whose 1st is a Saturday (f = 6), it is 4
    // - 6 + 8 = 6; two more weeks give Thursday 20 June.
    const int day = w >= f ? w - f + 1 : w - f + 8;
    // Whole weeks are added as calendar days, so that a change to or from
    // summer time between the two never moves the result to another day.
    QDateTime result = target;
    result.setDate(first.addDays(day - 1 + 7 * (n - 1)));
    return result;
}

void MyFunctions::Wait(qint64 ticks) const
{
    if (ticks <= 0)
        return;
    // A tick is a sixtieth of a second, so 30 ticks wait half a second. The calling thread sleeps
    // throughout and handles no events meanwhile.
    std::this_thread::sleep_for(std::chrono::duration<double>(double(ticks) / 60.0));
}

// --- Pictures ----------------------------------------------------------------

QImage MyFunctions::ImgScale(const QImage& picture, qint64 width, qint64 height) const
{
    if (picture.isNull())
        return QImage();
    // A picture smaller than the box in both directions is returned as it is. Past this test at
    // least one ratio is 1 or less, so the scaling below never enlarges.
    if (picture.width() < width && picture.height() < height)
        return picture;
    // The smaller ratio keeps the proportions and makes both sides fit: 400 x 300 into 200 x 200
    // gives min(0.5, 0.67) = 0.5, so 200 x 150.
    const double factor = qMin(double(width) / double(picture.width()), double(height) / double(picture.height()));
    const qint64 newWidth = qint64(double(picture.width()) * factor);
    const qint64 newHeight = qint64(double(picture.height()) * factor);
    // The sides are cut to whole pixels, so a very flat picture can lose one: 1000 x 2 into 100 x
    // 100 comes to 100 x 0. That, like a box without a positive size, gives a null image.
    if (newWidth <= 0 || newHeight <= 0)
        return QImage();
    QImage scaled(int(newWidth), int(newHeight), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill they would show through wherever the
    // picture is transparent.
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, int(newWidth), int(newHeight)), picture);
    painter.end();
    return scaled;
}

QImage MyFunctions::ImgScale(const QIcon& picture, qint64 width, qint64 height) const
{
    const QList<QSize> sizes = picture.availableSizes();
    if (picture.isNull() || sizes.isEmpty())
        return QImage();
    // Picks the icon's smallest size by area, the first one on a tie. As the other overload does
    // not enlarge, the result is never larger than this size, even when the box has more room.
    QSize base = sizes.first();
    for (const QSize& s : sizes)
        if (s.width() * s.height() < base.width() * base.height())
            base = s;
    // A ratio of 1.0 here and on the image makes its pixels match the chosen size, so a
    // high-resolution screen does not change the measurements used for scaling.
    QImage image = picture.pixmap(base, 1.0).toImage();
    image.setDevicePixelRatio(1.0);
    return ImgScale(image, width, height);
}

// --- Calendar export -----------------------------------------------------------

QString MyFunctions::ExportICS(const QStringList& eventLines, const QString& calendarName,
                               const QString& mode) const
{
    // Only the proposed file name loses these characters: "Team A/B (2)" becomes "TeamAB2". The
    // calendar's title below keeps the name as given.
    QString baseName = calendarName;
    for (const QChar c : {QLatin1Char('/'), QLatin1Char(','), QLatin1Char('('), QLatin1Char(')'), QLatin1Char(' ')})
        baseName.remove(c);

    const QString lineEnd = PlatformLineEnd();
    QString ics;
    const auto line = [&](const QString& text) { ics += text + lineEnd; };
    line(QStringLiteral("BEGIN:VCALENDAR"));
    line(QStringLiteral("VERSION:2.0"));
    line(QStringLiteral("X-WR-CALNAME:") + calendarName);
    line(QStringLiteral("PRODID:") + Settings::homePage());
    line(QStringLiteral("METHOD:PUBLISH"));

    for (qsizetype i = 0; i < eventLines.size(); ++i) {
        const QStringList field = eventLines.at(i).split(QLatin1Char('\t'));
        if (field.size() < 7)
            throw ProgramError(QStringLiteral("Event line %1 has %2 fields; it needs seven: start, end, title, "
                                              "location, description, category and unique id.")
                                   .arg(i + 1)
                                   .arg(field.size()));
        QString title = field.at(2);
        // The prefix uses the category as written in the field, so "training" gives "training: "
        // before the title.
        if (field.at(5).compare(QLatin1String("Training"), Qt::CaseInsensitive) == 0)
            title = field.at(5) + QStringLiteral(": ") + title;
        const QString start = TransformICS(field.at(0));
        // An empty end field is allowed and later selects the form with a single DTSTART and no
        // DTEND. A start or end that cannot be read raises an error before any file dialog opens.
        const QString end = field.at(1).isEmpty() ? QString() : TransformICS(field.at(1));
        // Taken in UTC because the stamp ends in Z: 5 March 2024, 07:08:09 UTC becomes
        // "20240305T070809Z". The event's own times are instead written as Berlin time.
        const QDateTime now = Clock::now().toUTC();
        const QString stamp = QString::number(now.date().year()) + twoDigits(now.date().month()) +
                              twoDigits(now.date().day()) + QLatin1Char('T') + twoDigits(now.time().hour()) +
                              twoDigits(now.time().minute()) + twoDigits(now.time().second()) + QLatin1Char('Z');

        line(QStringLiteral("BEGIN:VEVENT"));
        line(QStringLiteral("UID:") + field.at(6));
        line(QStringLiteral("LOCATION:") + field.at(3));
        line(QStringLiteral("SEQUENCE:1"));
        line(QStringLiteral("SUMMARY:") + title);
        // The label is wrapped together with the text, so its 12 characters count towards the
        // first line's length.
        line(WordWrapICS(QStringLiteral("DESCRIPTION:") + field.at(4)));
        line(QStringLiteral("CLASS:PUBLIC"));
        if (!end.isEmpty()) {
            line(QStringLiteral("DTSTART;TZID=Europe/Berlin:") + start);
            line(QStringLiteral("DTEND;TZID=Europe/Berlin:") + end);
        } else {
            line(QStringLiteral("DTSTART;VALUE=DATE:") + start);
        }
        line(QStringLiteral("DTSTAMP:") + stamp);
        line(QStringLiteral("END:VEVENT"));
    }
    ics += QStringLiteral("END:VCALENDAR");

    if (mode.compare(QLatin1String("Export"), Qt::CaseInsensitive) == 0) {
        ExportTextdatei(ics, baseName + QStringLiteral(".ics"));
        // The name shows that export was the chosen mode, not that a file exists: ExportTextdatei
        // does not report back a dismissed dialog. A failed write raises an error instead.
        return baseName;
    }
    if (mode.compare(QLatin1String("Stream"), Qt::CaseInsensitive) == 0)
        MsgBox(QStringLiteral("Hoppla - noch zu programmieren (Kalenderexport als Abo)"));
    else
        MsgBox(QStringLiteral("Ooops - diese Wahl kenne ich nicht: ") + mode);
    return QString();
}

QString MyFunctions::TransformICS(const QString& dateTime) const
{
    // The SQL date-time form: year-month-day, optionally a blank (or "T")
    // and hour:minute with optional seconds.
    static const QRegularExpression sql(
        QStringLiteral("^\\s*(\\d{1,4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch m = sql.match(dateTime);
    // QDate rejects days that the pattern lets through, such as 2024-02-30, and the test below
    // then raises the error.
    const QDate date = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                                    : QDate();
    // Missing time parts are captured as empty text, which toInt() reads as 0, so a date alone
    // means midnight. Text that does not match gets a null time instead and is refused.
    const QTime time = m.hasMatch() ? QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt())
                                    : QTime();
    if (!date.isValid() || !time.isValid())
        throw ProgramError(QStringLiteral("Not a date and time in SQL form: \"%1\"").arg(dateTime));

    QString result = QString::number(date.year()) + twoDigits(date.month()) + twoDigits(date.day());
    if (dateTime.size() > 8)
        result += QLatin1Char('T') + twoDigits(time.hour()) + twoDigits(time.minute()) + twoDigits(time.second());
    return result;
}

QString MyFunctions::WordWrapICS(const QString& line) const
{
    QString escaped = line;
    // Must come before the folding: the folds contain real line ends, which would otherwise be
    // turned into the two characters \n as well.
    escaped.replace(PlatformLineEnd(), QStringLiteral("\\n"));
    // Counted in characters (code points), so that a fold never splits one.
    QList<uint> text = escaped.toUcs4();
    const QList<uint> fold = (PlatformLineEnd() + QLatin1Char(' ')).toUcs4();
    // Positions count in the growing text, so the inserted line end and blank take part. With a
    // one-character line end, 200 characters split into 75, 73 and 52: folds go in at 75 and 150,
    // and 225 is past the final length of 204.
    for (qsizetype position = 75; text.size() >= position; position += 75)
        for (qsizetype j = 0; j < fold.size(); ++j)
            text.insert(position + j, fold.at(j));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(text.constData()), text.size());
}

// --- Record-set and text export -----------------------------------------------------

void MyFunctions::ExportRS2CSV(RowSetCursor* recordSet, const QString& name) const
{
    if (!recordSet)
        throw MissingObject(QStringLiteral("record set"));
    // A slash would be read as a folder separator in the file name. The same text also becomes the
    // first line of the file.
    const QString proposed = QStringLiteral("TP ") + QString(name).replace(QLatin1Char('/'), QLatin1Char('-')) +
                             QStringLiteral(".txt");
    FileDialogRequest request;
    request.suggestedName = proposed;
    request.filter = kPlainTextFilter;
    // Asked before any row is read, so a dismissed dialog leaves the cursor where it was.
    const QString path = Messages().saveFile(request);
    if (path.isEmpty())
        return;

    const QString lineEnd = PlatformLineEnd();
    const QChar tab = QLatin1Char('\t');
    QString text = proposed + lineEnd + lineEnd;
    QStringList header;
    // Column names are counted from 1, while the cells of a row further down are counted from 0.
    // Only the first letter of a name is changed: "name" becomes "Name".
    for (int c = 1; c <= recordSet->ColumnCount(); ++c) {
        const QString column = recordSet->ColumnName(c);
        header << column.left(1).toUpper() + column.mid(1);
    }
    text += header.join(tab) + lineEnd;
    for (; !recordSet->AfterLastRow(); recordSet->MoveToNextRow()) {
        const DbRow& row = recordSet->current();
        QStringList cells;
        for (int c = 0; c < recordSet->ColumnCount(); ++c)
            cells << row.text(c).trimmed();
        text += cells.join(tab) + lineEnd;
    }
    // The file is touched only after the last row was read, so an error while reading leaves an
    // existing file unchanged.
    writeUtf8File(path, text);
}

void MyFunctions::ExportTextdatei(const QString& text, const QString& fileName) const
{
    FileDialogRequest request;
    request.suggestedName = fileName;
    request.filter = kPlainTextFilter;
    const QString path = Messages().saveFile(request);
    // An empty path is reported to the user here, whereas ExportRS2CSV returns silently.
    if (path.isEmpty()) {
        MsgBox(kCannotWrite);
        return;
    }
    writeUtf8File(path, text);
}

// --- List and popup fillers -------------------------------------------------------

namespace {

// Walks the record set from its current row to its end. For each row the
// tag column gives the tag and takes no cell; the other columns, up to one
// more than the list has cells, fill the cells in order; a column that
// would need a cell beyond the last is skipped.
template <typename AddRow>
void fillRows(RowSetCursor* recordSet, qint64 tagColumn, int cellCount, AddRow addRow)
{
    // The extra column leaves room for the tag. With two cells, tag column 1 and four columns,
    // three are visited: the first gives the tag, the second and third fill the cells. A tag
    // column of 0 or beyond this limit is never met, and the rows stay untagged.
    const int columns = qMin(recordSet->ColumnCount(), cellCount + 1);
    for (; !recordSet->AfterLastRow(); recordSet->MoveToNextRow()) {
        const DbRow& row = recordSet->current();
        QStringList cells;
        QVariant tag;
        bool tagged = false;
        for (int c = 1; c <= columns; ++c) {
            if (c == tagColumn) {
                tag = row.value(c - 1);
                tagged = true;
            } else if (cells.size() < cellCount) {
                cells << row.text(c - 1);
            }
        }
        addRow(cells, tag, tagged);
    }
}

int cellCount(const QListWidget*) { return 1; }
int cellCount(const QTreeWidget* listBox) { return listBox->columnCount(); }

// Empties the list, then fills it from the record set, if there is one,
// with its signals blocked: filling by code reports no selection.
template <typename List, typename AddRow>
void populateList(List* listBox, RowSetCursor* recordSet, qint64 tagColumn, AddRow addRow)
{
    if (!listBox)
        throw MissingObject(QStringLiteral("list box"));
    // Covers clear() as well as the filling, and gives the signals back when the scope ends, also
    // when reading a row throws.
    const QSignalBlocker blocker(listBox);
    listBox->clear();
    if (recordSet)
        fillRows(recordSet, tagColumn, cellCount(listBox), addRow);
}

} // namespace

void MyFunctions::PopulateListBox(QListWidget* listBox, RowSetCursor* recordSet, qint64 tagColumn) const
{
    populateList(listBox, recordSet, tagColumn, [&](const QStringList& cells, const QVariant& tag, bool tagged) {
        // value(0) gives an empty string when the row has no cell left, as when its single column
        // is the tag.
        auto* item = new QListWidgetItem(cells.value(0));
        if (tagged)
            item->setData(RowTagRole, tag);
        listBox->addItem(item);
    });
}

void MyFunctions::PopulateListBox(QTreeWidget* listBox, RowSetCursor* recordSet, qint64 tagColumn) const
{
    populateList(listBox, recordSet, tagColumn, [&](const QStringList& cells, const QVariant& tag, bool tagged) {
        // Passing the tree as parent already appends the item, so no separate add follows.
        auto* item = new QTreeWidgetItem(listBox);
        for (int i = 0; i < cells.size(); ++i)
            item->setText(i, cells.at(i));
        // The tag is stored at column 0 whichever record column it came from, so readers must ask
        // for it there.
        if (tagged)
            item->setData(0, RowTagRole, tag);
    });
}

void MyFunctions::PopulatePopup(QComboBox* popup, RowSetCursor* recordSet, qint64 idToSelect,
                                const QString& leadingItems) const
{
    if (!popup)
        throw MissingObject(QStringLiteral("popup menu"));
    int selected = -1;
    {
        // Filling writes nothing; only the selection made below is reported.
        const QSignalBlocker blocker(popup);
        popup->clear();
        if (recordSet) {
            // "A#B" puts two entries ahead of the rows, both with the id -1. They are added only
            // when there is a record set.
            if (!leadingItems.isEmpty())
                for (const QString& piece : leadingItems.split(QLatin1Char('#')))
                    popup->addItem(piece, QVariant(qint64(-1)));
            for (; !recordSet->AfterLastRow(); recordSet->MoveToNextRow()) {
                const DbRow& row = recordSet->current();
                if (row.columnCount() < 2)
                    throw ProgramError(
                        QStringLiteral("PopulatePopup needs a record set of two columns at least: id and caption."));
                popup->addItem(row.text(1), row.value(0));
                // A negative idToSelect asks for no particular row. The index is taken from the
                // popup's count, so it includes the leading entries; if an id occurs twice, the
                // later row wins.
                if (idToSelect >= 0 && row.int64(0) == idToSelect)
                    selected = popup->count() - 1;
            }
        }
        // Qt selects the first row added by itself; the rule below decides.
        popup->setCurrentIndex(-1);
    }
    if (!recordSet)
        MsgBox(QStringLiteral("Achtung: Recordset konnte nicht geladen werden!"));
    // If the id was not found, the first leading entry is chosen. Without leading entries the
    // popup stays without a selection.
    if (selected < 0 && !leadingItems.isEmpty() && popup->count() > 0)
        selected = 0;
    // Runs after the blocker has gone, so listeners hear of it. As the index was reset to -1
    // before, the selection is always a real change and is reported even for the entry that was
    // current earlier.
    if (selected >= 0)
        popup->setCurrentIndex(selected);
}

// Compares the whole caption, ignoring case, and returns the first match's index counted from 0.
// The -1 for no match is also the index Qt uses for no selection.
qint64 MyFunctions::LookupPopup(const QComboBox* popup, const QString& text) const
{
    if (!popup)
        throw MissingObject(QStringLiteral("popup menu"));
    for (int i = 0; i < popup->count(); ++i)
        if (popup->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString MyFunctions::SetCBState(bool state, qint64 position, const QString& flags) const
{
    if (position < 1)
        throw ProgramError(QStringLiteral("SetCBState: positions are counted from 1, not %1.").arg(position));
    const QString c = state ? QStringLiteral("1") : QStringLiteral("0");
    // Handled first so that empty flags work too: they become a single character.
    if (position == 1)
        return c + flags.mid(1);
    if (position == flags.size())
        return flags.left(flags.size() - 1) + c;
    // Replaces one character and keeps the rest: "1010" with position 2 set to true gives "1" +
    // "1" + "10" = "1110".
    return flags.left(qsizetype(position - 1)) + c + flags.mid(qsizetype(position));
}

// --- Web page fetch and connectivity ------------------------------------------------

QString MyFunctions::GetHTML(const QString& url) const { return GetHTMLWithin(url, GetHTMLTimeout); }

bool MyFunctions::IsConnected() const { return IsConnectedTo(Settings::connectivityCheckUrl(), IsConnectedTimeout); }

namespace {

// One request whose connection and whole transfer share the time-out.
HttpRequest requestWithin(const QString& url, HttpRequest::Method method, std::chrono::milliseconds timeout)
{
    HttpRequest request;
    request.url = url;
    request.method = method;
    // Set along with the total because the default of 10 seconds would otherwise cut short a
    // longer time-out while connecting.
    request.connectTimeout = timeout;
    request.totalTimeout = timeout;
    return request;
}

} // namespace

QString MyFunctions::GetHTMLWithin(const QString& url, std::chrono::milliseconds timeout)
{
    // Blocks the calling thread for up to the time-out, unlike IsConnectedTo. A page longer than
    // the cap is dropped whole, so the caller gets an empty string and not a cut page.
    HttpRequest request = requestWithin(url, HttpRequest::Method::Get, timeout);
    request.maxBodyBytes = GetHTMLMaxBodyBytes;
    request.userAgent = QString::fromLatin1(GetHTMLUserAgent);
    // Whatever the status, a reply's body is the page; no reply is "".
    const HttpResponse response = HttpClient().perform(request);
    return response.completed() ? response.text() : QString();
}

bool MyFunctions::IsConnectedTo(const QString& url, std::chrono::milliseconds timeout)
{
    // On the user-interface thread events go on being handled during the wait, so the caller's own
    // slots can run again before this returns.
    const HttpResponse response = performWhileEventsRun(requestWithin(url, HttpRequest::Method::Head, timeout));
    // Headers that arrived in time count, whatever status they carry.
    return response.completed() && response.status > 0;
}

// --- String cipher -----------------------------------------------------------------

static QList<uint> keyCodes(const QString& key)
{
    const QList<uint> codes = key.toUcs4();
    // The key is repeated by a remainder of its length; an empty one would mean a division by
    // zero.
    if (codes.isEmpty())
        throw ProgramError(QStringLiteral("The cipher key is empty."));
    return codes;
}

// Undoes EncryptWithKey: every three characters are read as a number, from which the key's next
// code is taken. With the key "AB", "137171" gives 137 - 65 = 72 and 171 - 66 = 105, which is
// "Hi". A different key raises no error but yields other characters.
QString MyFunctions::DecryptWithKey(const QString& enciphered, const QString& key)
{
    const QList<uint> k = keyCodes(key);
    const QList<uint> input = enciphered.toUcs4();
    QList<uint> plain;
    // Starts before the first key character because the loop steps on before using it; group 0 is
    // thus paired with key character 0, as in EncryptWithKey.
    int keyPos = -1;
    for (qsizetype pos = 0;; pos += 3) {
        keyPos = (keyPos + 1) % int(k.size());
        if (pos >= input.size())
            break;
        // The group's leading digits are its number; a group without digits
        // reads as 0.
        qint64 number = 0;
        // The upper limit lets a last group of one or two characters be read with what is there.
        for (qsizetype i = pos; i < qMin(pos + 3, input.size()); ++i) {
            const uint c = input.at(i);
            if (c < '0' || c > '9')
                break;
            number = number * 10 + (c - '0');
        }
        // Negative when the group's number is below the key's code; such a result becomes the
        // replacement character below instead of stopping the run.
        const qint64 code = number - qint64(k.at(keyPos));
        // A group that no EncryptF made can fall outside the code points.
        plain << ((code >= 0 && code <= 0x10FFFF) ? uint(code) : 0xFFFDu);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(plain.constData()), plain.size());
}

QString MyFunctions::EncryptWithKey(const QString& plain, const QString& key)
{
    const QList<uint> k = keyCodes(key);
    const QList<uint> input = plain.toUcs4();
    QString out;
    out.reserve(input.size() * 3);
    for (qsizetype n = 0; n < input.size(); ++n) {
        // Character and key are added as code points, and the key starts over when it is used up.
        // The sum must stay within 999: a fourth digit would shift all later groups, since
        // DecryptWithKey steps by exactly three.
        const qint64 sum = qint64(input.at(n)) + qint64(k.at(n % k.size()));
        if (sum > 999)
            throw ProgramError(QStringLiteral("EncryptF: the character at position %1 cannot be enciphered in three digits.")
                                   .arg(n + 1));
        // The padding keeps small sums at full width: 98 becomes "098".
        out += MyFunctions().AddNull(sum, 3);
    }
    return out;
}

// Must use the same key as EncryptF: once the setting changes, text enciphered before no longer
// reads back.
QString MyFunctions::DecryptF(const QString& enciphered) const { return DecryptWithKey(enciphered, Settings::cipherKey()); }

QString MyFunctions::EncryptF(const QString& plain) const { return EncryptWithKey(plain, Settings::cipherKey()); }
