/*
 * Shows and edits the person, tense and mode of an idea, with a read-only summary of its Author
 * and SAM above them. The three choices are bound controls, filled by DisplayQLNData when the
 * chooser reports another idea; the summary is not bound, so it is read from the database and set
 * separately, at the opening and after each such fill. GetAuthorSam builds it from one Idea row
 * and turns the two stored choice indexes into words through ndItem and lookup. Mouse entries send
 * help keys, and the button or Return previews the page.
 */
#include "ctPointOfView.h"

#include "ControlStyle.h"
#include "Errors.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "HeaderPicture.h"
#include "PointOfViewReport.h"
#include "ProgramPictures.h"
#include "ShowPrintPreview.h"
#include "ctChooseIdea.h"
#include "qlnRadioGroup.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <limits>

namespace {

// These four names serve twice: GetAuthorSam passes them to ndItem, and ndItem compares what it
// gets against them before the names go into SQL text. A further lookup table needs its constants
// here and its pair in that check.
const QString kAuthorArchetypeTable = QStringLiteral("NDAuthorArchetype");
const QString kAuthorArchetypeColumn = QStringLiteral("Archetype");
const QString kSamOriginTable = QStringLiteral("NDSAMOrigin");
const QString kSamOriginColumn = QStringLiteral("Origin");

void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_PointOfView_200x200()); }

// The cast needs a QPlainTextEdit, which the "taAuthorSam" entry makes. The area is read-only
// because its text is put together from columns of the idea: the entry names no table, so a change
// typed here would have nowhere to go.
void setUpSummary(QWidget* w)
{
    StyleScrollingTextArea(w);
    static_cast<QPlainTextEdit*>(w)->setReadOnly(true);
}

// Used for the rows below the summary, which is itself anchored at top and bottom: the summary
// takes up a change in height while these rows keep their distance from the lower edge.
constexpr unsigned kLeftBottom = AnchorLeft | AnchorBottom;

// The choices stored as 0-based indexes: their order is part of the data.
const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .tabIndex = 0, .init = setUpIcon},
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 590, 30}, .tabIndex = 1, .text = "Point Of View",
     .init = StyleFormHeading},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 565, 58}, .tabIndex = 2,
     .text = "From where does the narrator see and speak? What can the narrator know? What is the best POV for the "
             "Author to shed light on SAM's problem?",
     .init = StyleFormIntroduction},
    {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {0, 268, 764, 317}, .anchors = AnchorAll, .tabIndex = 3},
    {.name = "gbPerson", .make = Make<QGroupBox>, .parent = "GroupBox1", .rect = {20, 410, 234, 165},
     .anchors = kLeftBottom, .tabIndex = 0, .text = "Person", .init = StyleBoldCaption},
    {.name = "povPerson", .make = Make<qlnRadioGroup>, .parent = "gbPerson", .rect = {40, 446, 197, 114},
     .tabIndex = 0,
     .text = "First Person\nSecond Person\nThird Person Omniscient\nThird Person Limited\nThird Person Objective",
     .table = "Idea", .init = StyleNotBold},
    {.name = "gbTime", .make = Make<QGroupBox>, .parent = "GroupBox1", .rect = {266, 410, 233, 165},
     .anchors = kLeftBottom, .tabIndex = 1, .text = "Tense", .init = StyleBoldCaption},
    {.name = "povTense", .make = Make<qlnRadioGroup>, .parent = "gbTime", .rect = {286, 446, 139, 76}, .tabIndex = 0,
     .text = "Present Tense\nPast Tense\nFuture Tense", .table = "Idea", .init = StyleNotBold},
    {.name = "GroupBox2", .make = Make<QGroupBox>, .parent = "GroupBox1", .rect = {511, 410, 233, 165},
     .anchors = kLeftBottom, .tabIndex = 2, .text = "Mode", .init = StyleBoldCaption},
    {.name = "povMode", .make = Make<qlnRadioGroup>, .parent = "GroupBox2", .rect = {531, 446, 171, 45},
     .tabIndex = 0, .text = "Showing\nTelling", .table = "Idea", .init = StyleNotBold},
    {.name = "taAuthorSam", .make = Make<QPlainTextEdit>, .parent = "GroupBox1", .rect = {20, 317, 724, 49},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 3, .init = setUpSummary,
     .spellCheck = true, .hideSelection = true},
    {.name = "Label3", .make = Make<QLabel>, .parent = "GroupBox1", .rect = {20, 288, 539, 20}, .tabIndex = 4,
     .text = "Who is your Author and who is your Single Audience Member SAM?", .init = StyleBoldLabel},
    {.name = "Label4", .make = Make<QLabel>, .parent = "GroupBox1", .rect = {20, 378, 724, 20},
     .anchors = kLeftBottom, .tabIndex = 5,
     .text = "Choose Person, Tense and Mode depending on how the Author can best shed light on SAM's problem",
     .init = StyleBoldLabel},
    {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 112, 764, 144},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 4},
    {.name = "Button1", .make = Make<QPushButton>, .rect = {583, 594, 180, 20},
     .anchors = AnchorRight | AnchorBottom, .tabIndex = 5, .text = "Print Point Of View", .init = StyleDefaultButton},
};

// A stored choice as the radio groups read it: NULL is no choice.
qint64 choiceIndex(const DbRow& row, const QString& column)
{
    // The NULL test is needed because 0 is a real choice, the first button. -1 lies outside the
    // 0-based indexes, and ndItem answers it with an empty text.
    return row.isNull(column) ? -1 : row.int64(column);
}

} // namespace

ctPointOfView::ctPointOfView(QWidget* parent)
    : qlnHelpForm(parent)
{
    setObjectName(QStringLiteral("ctPointOfView"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    // Makes all the controls; the lookups, filters and connections below depend on it and must
    // stay after it.
    FormBuilder::Build(this, {764, 616}, kControls);

    m_gbPerson = Control<QGroupBox>(this, QStringLiteral("gbPerson"));
    m_povPerson = Control<qlnRadioGroup>(this, QStringLiteral("povPerson"));
    m_gbTime = Control<QGroupBox>(this, QStringLiteral("gbTime"));
    m_povTense = Control<qlnRadioGroup>(this, QStringLiteral("povTense"));
    m_GroupBox2 = Control<QGroupBox>(this, QStringLiteral("GroupBox2"));
    m_povMode = Control<qlnRadioGroup>(this, QStringLiteral("povMode"));
    m_taAuthorSam = Control<QPlainTextEdit>(this, QStringLiteral("taAuthorSam"));
    m_ctChooseIdea1 = Control<ctChooseIdea>(this, QStringLiteral("ctChooseIdea1"));
    m_Button1 = Control<QPushButton>(this, QStringLiteral("Button1"));

    // Qt delivers Enter to the boxes, not to the form, so each one needs the filter. The loop
    // reads the members, so it has to follow their lookups.
    for (QGroupBox* box : {m_gbPerson, m_gbTime, m_GroupBox2})
        box->installEventFilter(this);
    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this, &ctPointOfView::ctChooseIdea1_SelectionChanged);
    connect(m_Button1, &QPushButton::clicked, this, &ctPointOfView::Button1_Pressed);
}

// The controls that no handler here needs are found by name at each call. The names must match
// those in kControls.
HeaderPicture* ctPointOfView::cnvIcon() const { return Control<HeaderPicture>(this, QStringLiteral("cnvIcon")); }
QLabel* ctPointOfView::Label1() const { return Control<QLabel>(this, QStringLiteral("Label1")); }
QLabel* ctPointOfView::Label2() const { return Control<QLabel>(this, QStringLiteral("Label2")); }
QGroupBox* ctPointOfView::GroupBox1() const { return Control<QGroupBox>(this, QStringLiteral("GroupBox1")); }
QLabel* ctPointOfView::Label3() const { return Control<QLabel>(this, QStringLiteral("Label3")); }
QLabel* ctPointOfView::Label4() const { return Control<QLabel>(this, QStringLiteral("Label4")); }

void ctPointOfView::Event_Opening()
{
    // The summary is filled before the base class raises Opening, so a handler of Opening already
    // finds its text in place.
    taAuthorSam_Opening();
    qlnHelpForm::Event_Opening();
}

// The three boxes lie side by side in GroupBox1, none inside another, so moving from one to the
// next gives a new Enter and a new key. The surface between them sends nothing, and the last
// explanation stays.
bool ctPointOfView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (watched == m_gbPerson)
            gbPerson_MouseEnter();
        else if (watched == m_gbTime)
            gbTime_MouseEnter();
        else if (watched == m_GroupBox2)
            GroupBox2_MouseEnter();
    }
    // The event is only observed; the base class decides whether it goes on to the box.
    return qlnHelpForm::eventFilter(watched, event);
}

void ctPointOfView::keyPressEvent(QKeyEvent* event)
{
    // Covers both the main Return key and the one on the number pad. The press goes through the
    // button, so a disabled button blocks the key as well.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_Button1->click();
        return;
    }
    qlnHelpForm::keyPressEvent(event);
}

// --- Handlers -------------------------------------------------------------------

void ctPointOfView::gbPerson_MouseEnter() { emit GetHelp(QStringLiteral("POVPerson")); }
// The three handlers emit GetHelp directly and do not call setFld, so the key held by the form is
// not changed by these mouse entries.
void ctPointOfView::gbTime_MouseEnter() { emit GetHelp(QStringLiteral("POVTense")); }
void ctPointOfView::GroupBox2_MouseEnter() { emit GetHelp(QStringLiteral("POVMode")); }

// Runs a query at each call and replaces the whole text; nothing is cached.
void ctPointOfView::taAuthorSam_Opening() { m_taAuthorSam->setPlainText(GetAuthorSam()); }

void ctPointOfView::ctChooseIdea1_SelectionChanged()
{
    // The fill lets other events run; the window may close meanwhile.
    const QPointer<ctPointOfView> self(this);
    // Refills the bound choices from the idea now selected. The summary is no part of this fill,
    // which is why it gets its own call afterwards.
    DisplayQLNData();
    if (self)
        taAuthorSam_Opening();
}

void ctPointOfView::Button1_Pressed()
{
    ShowPrintPreview(QStringLiteral("Print Point Of View"), PointOfViewPage(this));
}

// --- The Author and SAM summary -------------------------------------------------------

QString ctPointOfView::GetAuthorSam()
{
    QString text;
    try {
        // The id is bound as a parameter and comes from the form's own record context, so the
        // summary describes the idea this form shows. If no row has that id, the loop does not run
        // and "[No data]" is returned.
        const DbRowSet rows =
            db.SelectSQL(QStringLiteral("SELECT * FROM Idea WHERE id=?"), {recordContext().CurrentProjectID});
        for (const DbRow& row : rows) {
            // Both choices are stored as indexes and need a lookup to become words. A choice not
            // made leaves its line with the caption alone, such as "Archetype: ".
            const QString archetype =
                ndItem(choiceIndex(row, QStringLiteral("ndAuthorRole")), kAuthorArchetypeTable, kAuthorArchetypeColumn);
            const QString origin =
                ndItem(choiceIndex(row, QStringLiteral("ndSAMOrigin")), kSamOriginTable, kSamOriginColumn);
            const QStringList lines = {
                QStringLiteral("Your Author is: "),
                QString(),
                QStringLiteral("Archetype: ") + archetype,
                QStringLiteral("Someone who does things as if: ") + row.text("ndAuthorAsIf"),
                QStringLiteral("Someone like an avatar in the story: ") + row.text("ndAuthorAvatar"),
                QString(),
                QStringLiteral("Your Single Audience Member SAM is: "),
                QString(),
                QStringLiteral("Origin: ") + origin,
                QStringLiteral("Who has been / tries to: ") + row.text("ndSAMSpecific"),
                QStringLiteral("Status, orphanhood, and background of the protagonist of the story (who is like SAM): ")
                    + row.text("ndSAMHow"),
                QStringLiteral("Role of the protagonist (who is like SAM) on the surface of your story: ")
                    + row.text("ndSAMRole"),
            };
            // Starts afresh for each row, so the text holds one idea even if more than one row
            // came back; the last would win. An empty entry in the list becomes a blank line, and
            // the text ends with a line end.
            text.clear();
            for (const QString& line : lines)
                text += line + QLatin1Char('\n');
        }
    } catch (const DbError& e) {
        // When the query for the idea fails, the message is shown and the text is still empty, so
        // the summary becomes "[No data]". Errors in the two lookups do not arrive here as
        // DbError, as lookup catches them itself.
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    // A row that was found always brings the captions, even if all its columns are empty, so "[No
    // data]" stands for no row or a failed query and not for an idea without answers.
    return text.isEmpty() ? QStringLiteral("[No data]") : text;
}

QString ctPointOfView::ndItem(qint64 index, const QString& table, const QString& column)
{
    // The table and column become SQL text: only the two lookups pass.
    const bool known = (table == kAuthorArchetypeTable && column == kAuthorArchetypeColumn)
        || (table == kSamOriginTable && column == kSamOriginColumn);
    // Thrown before any SQL is built. Table and column must match as a pair: the archetype table
    // with the origin column is refused too.
    if (!known)
        throw ProgramError(QStringLiteral("no choice lookup ") + table + QLatin1Char('.') + column);
    // The largest index (an imported number held at the 64-bit limit) would
    // name the id past the largest: no row has it, and no sum is made.
    if (index == -1 || index == std::numeric_limits<qint64>::max())
        return QString();
    // Stored indexes count from 0 and the ids of the lookup tables from 1: index 0, the first
    // button, reads id 1, and index 2 reads id 3.
    return lookup(table, column, index + 1);
}

// Takes the id itself, with no shift by one. A stored index has to go through ndItem instead;
// given here, index 1 would read the row that belongs to index 0.
QString ctPointOfView::NDAuthorArchetype(qint64 id)
{
    return lookup(kAuthorArchetypeTable, kAuthorArchetypeColumn, id);
}

// Returns an empty text both when no row has the id and when the query fails. After a failure the
// message has been shown, and GetAuthorSam goes on and builds the rest of its lines.
QString ctPointOfView::lookup(const QString& table, const QString& column, qint64 id)
{
    QString value;
    try {
        // SQL takes no parameter in the place of a table name, so the name is joined into the
        // text, while the id is bound. Callers must therefore pass only fixed names: ndItem checks
        // its own, and NDAuthorArchetype uses the constants.
        const QString sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id=?");
        for (const DbRow& row : db.SelectSQL(sql, {id}))
            value = row.text(column);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    return value;
}
