/*
 * Runs the form in which ideas are listed, searched, written, deleted, exported and imported.
 * Choosing an idea in the list loads it and switches the buttons to "Update!" and "Export Idea";
 * enterNewIdeaMode switches them back to "Add!" and "Import Idea". The captions are the mode
 * itself, since the handlers compare them to choose their action. Once a load or a reset has
 * finished, m_idIdea and the form's record context name the same row, with 0 for a new idea. The
 * action button saves the Plot page, while the Story and Premise fields are bound to the row that
 * the context names.
 */
#include "ctIdea.h"

#include "Clock.h"
#include "ControlStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "HeaderPicture.h"
#include "Globals.h"
#include "ExportFile.h"
#include "IdeaExport.h"
#include "IdeaImport.h"
#include "MessageService.h"
#include "MyFunctions.h"
#include "ProgramPictures.h"
#include "Quillnest.h"
#include "ctLBIdeas.h"
#include "qlnTextArea.h"

#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// These texts must match the ones that kControls gives gbIdea, btnAction and btnImportExport. A
// new form takes its first captions from that table and never calls enterNewIdeaMode for them, so
// a caption changed in one place only would no longer be recognised by the handlers.
const QString kNewIdea = QStringLiteral("New idea");
const QString kAdd = QStringLiteral("Add!");
const QString kUpdate = QStringLiteral("Update!");
const QString kImport = QStringLiteral("Import Idea");
const QString kExport = QStringLiteral("Export Idea");

// Only upper and lower case are ignored; a changed space or punctuation mark makes the captions
// differ.
bool sameCaption(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Like the other init functions with a static_cast, this one is valid only in a row of kControls
// whose make builds that very type; nothing checks it at run time.
void setUpIcon(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(Kachel_Idea_200x200()); }

void setUpFormula(QWidget* w)
{
    // The style is applied first, so that italic is added to the font the style leaves behind
    // rather than being set before it.
    StyleFormWrappingLabel(w);
    QFont f = w->font();
    f.setItalic(true);
    w->setFont(f);
}

void setUpActionButton(QWidget* w)
{
    // Return in the working title presses it (see the constructor).
    static_cast<QPushButton*>(w)->setDefault(true);
}

// Delete and Cancel start hidden because a new form has no idea loaded; ctLBIdeas1_SelChanged
// shows them.
void setUpHiddenButton(QWidget* w) { w->setVisible(false); }

void setUpSearch(QWidget* w) { static_cast<QLineEdit*>(w)->setClearButtonEnabled(true); }

// Without a focus policy the list widget itself takes the focus neither by Tab nor by a click.
void setUpList(QWidget* w) { w->setFocusPolicy(Qt::NoFocus); }

// Form coordinates, whatever the parent: the builder places each control.
const ControlSpec kControls[] = {
    {.name = "Label1", .make = Make<QLabel>, .rect = {112, 0, 215, 30}, .text = "Your idea", .init = StyleFormHeading},
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {0, 0, 100, 100}, .init = setUpIcon},
    {.name = "Label2", .make = Make<QLabel>, .rect = {112, 42, 624, 41},
     .text = "You've got a sparkling fresh idea for a new story? Or you want to refine an older one? Here is the "
             "place to go!",
     .init = StyleFormIntroduction},
    {.name = "gbIdea", .make = Make<QGroupBox>, .rect = {0, 284, 760, 414}, .anchors = AnchorLeft | AnchorBottom,
     .tabIndex = 0, .text = "New idea", .init = StyleBoldCaption},
    {.name = "btnAction", .make = Make<QPushButton>, .parent = "gbIdea", .rect = {640, 658, 100, 20}, .tabIndex = 0,
     .text = "Add!", .init = setUpActionButton},
    {.name = "lblLastModified", .make = Make<QLabel>, .parent = "gbIdea", .rect = {20, 658, 252, 20},
     .init = StyleFormLabel},
    {.name = "btnDelete", .make = Make<QPushButton>, .parent = "gbIdea", .rect = {284, 658, 100, 20}, .tabIndex = 1,
     .text = "Delete", .init = setUpHiddenButton},
    {.name = "btnCancel", .make = Make<QPushButton>, .parent = "gbIdea", .rect = {396, 658, 100, 20}, .tabIndex = 2,
     .text = "Cancel", .init = setUpHiddenButton},
    {.name = "btnImportExport", .make = Make<QPushButton>, .parent = "gbIdea", .rect = {508, 658, 120, 20},
     .tabIndex = 3, .text = "Import Idea"},
    {.name = "tpIdea", .make = Make<QTabWidget>, .parent = "gbIdea", .rect = {20, 308, 720, 338}, .tabIndex = 4},
    {.name = "tabPlot", .make = Make<QWidget>, .parent = "tpIdea", .text = "Plot"},
    {.name = "tabStory", .make = Make<QWidget>, .parent = "tpIdea", .text = "Story"},
    {.name = "tabPremise", .make = Make<QWidget>, .parent = "tpIdea", .text = "Premise"},
    {.name = "IdeaWhatIf", .make = Make<QPlainTextEdit>, .parent = "tabPlot", .rect = {40, 374, 680, 32},
     .tabIndex = 0, .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Label3", .make = Make<QLabel>, .parent = "tabPlot", .rect = {40, 344, 161, 20}, .text = "What if ...",
     .init = StyleFormLabel},
    {.name = "IdeaIncitingIncident", .make = Make<QPlainTextEdit>, .parent = "tabPlot", .rect = {40, 448, 680, 32},
     .tabIndex = 1, .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Label4", .make = Make<QLabel>, .parent = "tabPlot", .rect = {40, 418, 464, 20},
     .text = "... and then this inciting incident is happening ...", .init = StyleFormLabel},
    {.name = "IdeaProtagonist", .make = Make<QPlainTextEdit>, .parent = "tabPlot", .rect = {40, 522, 680, 32},
     .tabIndex = 2, .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Label5", .make = Make<QLabel>, .parent = "tabPlot", .rect = {40, 492, 464, 20},
     .text = "... so that your protagonist tries to accomplish ...", .init = StyleFormLabel},
    {.name = "Label6", .make = Make<QLabel>, .parent = "tabPlot", .rect = {40, 566, 344, 20},
     .text = "Give your idea a name:", .init = StyleFormLabel},
    {.name = "IdeaWorkingTitle", .make = Make<QLineEdit>, .parent = "tabPlot", .rect = {40, 598, 555, 22},
     .tabIndex = 3, .hint = "(Working) Title", .init = StyleFormTextField},
    {.name = "IdeaCurrentProject", .make = Make<QCheckBox>, .parent = "tabPlot", .rect = {607, 598, 114, 22},
     .tabIndex = 4, .text = "current project"},
    {.name = "Label7", .make = Make<QLabel>, .parent = "tabStory", .rect = {40, 346, 680, 40},
     .text = "Passion: What do you feel passionate about? Why do you want to write the story, what is important for "
             "you to tell the reader?",
     .init = StyleFormWrappingLabel},
    {.name = "storyPassion", .make = Make<qlnTextArea>, .parent = "tabStory", .rect = {40, 398, 680, 46},
     .tabIndex = 0, .hint = "Your passion", .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Label8", .make = Make<QLabel>, .parent = "tabStory", .rect = {40, 456, 680, 20},
     .text = "Theme: What message do you want your readers to take away when they finish your story? ",
     .init = StyleFormLabel},
    {.name = "storyTheme", .make = Make<qlnTextArea>, .parent = "tabStory", .rect = {40, 488, 680, 46},
     .tabIndex = 1, .hint = "Your message to your SAM", .table = "Idea", .init = StyleScrollingTextArea,
     .spellCheck = true},
    {.name = "Label9", .make = Make<QLabel>, .parent = "tabStory", .rect = {40, 546, 680, 20},
     .text = "Flaw: Your main avatar must have a flaw in order to change throughout the story.", .init = StyleFormLabel},
    {.name = "storyFlaw", .make = Make<qlnTextArea>, .parent = "tabStory", .rect = {40, 578, 680, 47},
     .tabIndex = 2, .hint = "What flaw must your main avatar overcome in order to solve the problem?",
     .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "Label10", .make = Make<QLabel>, .parent = "tabPremise", .rect = {40, 351, 680, 40},
     .text = "To create a balanced novel, you can craft a premise to guide your writing. Combine story and plot with "
             "the following formula:",
     .init = StyleFormWrappingLabel},
    {.name = "Label11", .make = Make<QLabel>, .parent = "tabPremise", .rect = {40, 403, 680, 40},
     .text = "\"What if a (flawed protagonist) (encountered some problem) and had to (overcome the flaw) to (solve "
             "the problem)?\"",
     .init = setUpFormula},
    {.name = "premise", .make = Make<qlnTextArea>, .parent = "tabPremise", .rect = {40, 455, 680, 171},
     .tabIndex = 0, .table = "Idea", .init = StyleScrollingTextArea, .spellCheck = true},
    {.name = "sfSuche", .make = Make<QLineEdit>, .rect = {587, 0, 173, 22}, .tabIndex = 4,
     .hint = "Search your ideas", .init = setUpSearch},
    {.name = "ctLBIdeas1", .make = Make<ctLBIdeas>, .rect = {0, 112, 760, 160},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 5, .init = setUpList},
};

} // namespace

// Builds the controls, fetches them by name, and connects the signals last. The order matters: a
// QTabWidget reports a changed page as soon as it gets its first tab, and tpIdea_PanelChanged must
// not run before the member pointers it uses are set.
ctIdea::ctIdea(QWidget* parent)
    : qlnHelpForm(parent)
{
    setObjectName(QStringLiteral("ctIdea"));
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);
    FormBuilder::Build(this, {764, 700}, kControls);

    // Each name has to be spelled as in kControls, and the type has to be the one its make builds.
    m_cnvIcon = Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
    m_gbIdea = Control<QGroupBox>(this, QStringLiteral("gbIdea"));
    m_btnAction = Control<QPushButton>(this, QStringLiteral("btnAction"));
    m_lblLastModified = Control<QLabel>(this, QStringLiteral("lblLastModified"));
    m_btnDelete = Control<QPushButton>(this, QStringLiteral("btnDelete"));
    m_btnCancel = Control<QPushButton>(this, QStringLiteral("btnCancel"));
    m_btnImportExport = Control<QPushButton>(this, QStringLiteral("btnImportExport"));
    m_tpIdea = Control<QTabWidget>(this, QStringLiteral("tpIdea"));
    m_IdeaWhatIf = Control<QPlainTextEdit>(this, QStringLiteral("IdeaWhatIf"));
    m_IdeaIncitingIncident = Control<QPlainTextEdit>(this, QStringLiteral("IdeaIncitingIncident"));
    m_IdeaProtagonist = Control<QPlainTextEdit>(this, QStringLiteral("IdeaProtagonist"));
    m_IdeaWorkingTitle = Control<QLineEdit>(this, QStringLiteral("IdeaWorkingTitle"));
    m_IdeaCurrentProject = Control<QCheckBox>(this, QStringLiteral("IdeaCurrentProject"));
    m_sfSuche = Control<QLineEdit>(this, QStringLiteral("sfSuche"));
    m_ctLBIdeas1 = Control<ctLBIdeas>(this, QStringLiteral("ctLBIdeas1"));

    // Only the group box's caption is bold.
    for (QObject* o : m_gbIdea->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            StyleNotBold(w);

    // The bound fields of a new form name no row: nothing typed there
    // before an idea is chosen is stored.
    setIdeaRow(0);

    // QTabWidget has no signal for the mouse entering it, so eventFilter watches for that event.
    m_tpIdea->installEventFilter(this);
    connect(m_btnAction, &QPushButton::clicked, this, &ctIdea::btnAction_Pressed);
    connect(m_btnDelete, &QPushButton::clicked, this, &ctIdea::btnDelete_Pressed);
    connect(m_btnCancel, &QPushButton::clicked, this, &ctIdea::btnCancel_Pressed);
    connect(m_btnImportExport, &QPushButton::clicked, this, &ctIdea::btnImportExport_Pressed);
    connect(m_tpIdea, &QTabWidget::currentChanged, this, &ctIdea::tpIdea_PanelChanged);
    connect(m_sfSuche, &QLineEdit::returnPressed, this, &ctIdea::sfSuche_Pressed);
    connect(m_ctLBIdeas1, &ctLBIdeas::SelChanged, this, &ctIdea::ctLBIdeas1_SelChanged);
    // The action button is the form's default button.
    connect(m_IdeaWorkingTitle, &QLineEdit::returnPressed, m_btnAction, &QPushButton::click);
}

// These getters look the control up by name at each call instead of keeping a pointer, so renaming
// a control in kControls means changing the text here too.
QLabel* ctIdea::Label2() const { return Control<QLabel>(this, QStringLiteral("Label2")); }
qlnTextArea* ctIdea::storyPassion() const { return Control<qlnTextArea>(this, QStringLiteral("storyPassion")); }
qlnTextArea* ctIdea::storyTheme() const { return Control<qlnTextArea>(this, QStringLiteral("storyTheme")); }
qlnTextArea* ctIdea::storyFlaw() const { return Control<qlnTextArea>(this, QStringLiteral("storyFlaw")); }
qlnTextArea* ctIdea::premise() const { return Control<qlnTextArea>(this, QStringLiteral("premise")); }

void ctIdea::Event_Opening()
{
    // The Plot page's help key is set before the base class's opening step, which therefore
    // already runs with it in place.
    tpIdea_Opening();
    qlnHelpForm::Event_Opening();
}

bool ctIdea::eventFilter(QObject* watched, QEvent* event)
{
    // This only looks on: the event goes to the base class in either case, so the tab widget's own
    // handling of the mouse is not cut off here.
    if (watched == m_tpIdea && event->type() == QEvent::Enter)
        tpIdea_MouseEnter();
    return qlnHelpForm::eventFilter(watched, event);
}

// --- Handlers -------------------------------------------------------------------

void ctIdea::ctLBIdeas1_SelChanged(qint64 id)
{
    // The id -1 names no idea, so the editor returns to the new-idea mode without a query.
    if (id == -1) {
        ClearFields();
        return;
    }
    // Set before the row has been read; both failure paths below go through ClearFields, which
    // puts it back to 0, so a failed load leaves no key behind.
    m_idIdea = id;
    // Stays empty when the query succeeds but finds no row. That case gets its own message below,
    // apart from a database error.
    std::optional<DbRow> idea;
    try {
        // SQLite formats the stored text for the label: "2024-03-05 09:07:41" becomes "05.03.2024
        // 09:07". The new name mModified keeps it apart from the plain column that SELECT * also
        // returns.
        const DbRowSet rs = db.SelectSQL(
            QStringLiteral("SELECT *, strftime('%d.%m.%Y %H:%M', modified) AS mModified FROM Idea WHERE id=?"), {id});
        if (!rs.isEmpty())
            idea = rs.first();
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        // What the form showed before belongs to another row: "Update!"
        // must not write it into this one.
        ClearFields();
        return;
    }
    if (!idea) {
        ShowCautionMessage(QStringLiteral("Ooops - this idea no longer exists!"),
                           QStringLiteral("It may have been deleted in another window."));
        ClearFields();
        return;
    }
    m_IdeaWhatIf->setPlainText(idea->text("whatif"));
    m_IdeaIncitingIncident->setPlainText(idea->text("incitingincident"));
    m_IdeaProtagonist->setPlainText(idea->text("protagonist"));
    m_IdeaWorkingTitle->setText(idea->text("title"));
    m_gbIdea->setTitle(idea->text("title"));
    // The box has to show the stored mark, because dbUpdate passes its state on with each save,
    // whether the writer touched it or not.
    m_IdeaCurrentProject->setChecked(idea->int64("currentproject") == 1);
    m_lblLastModified->setText(QStringLiteral("ID: ") + QString::number(id) + QStringLiteral(", last modified: ")
                               + idea->text("mModified"));

    // The row is named before DisplayQLNData, so that the bound fields of the Story and Premise
    // pages are filled for this idea and not for the one chosen before.
    setIdeaRow(id);
    DisplayQLNData();

    // From here the captions send the two buttons to dbUpdate and ExportIdea instead of dbAdd and
    // ImportIdea.
    m_btnAction->setText(kUpdate);
    m_btnDelete->setVisible(true);
    m_btnCancel->setVisible(true);
    m_btnImportExport->setText(kExport);
}

void ctIdea::btnAction_Pressed()
{
    // The check comes before the caption is looked at, so adding and updating have the same
    // required fields.
    if (!CheckMandantory()) {
        ShowCautionMessage(QStringLiteral("Please complete data before saving!"),
                           QStringLiteral("At least the title and the what-if scenario are required."));
        return;
    }
    // "Add!" leads to dbAdd and "Update!" to dbUpdate. Both return false when nothing was stored,
    // after showing their own message.
    const QString caption = m_btnAction->text();
    bool written = true;
    if (sameCaption(caption, kAdd))
        written = dbAdd();
    else if (sameCaption(caption, kUpdate))
        written = dbUpdate();
    else
        MsgBox(QStringLiteral("Oops - I don't know this: ") + m_btnAction->objectName());
    // A failed write keeps the writer's texts in the form to try again.
    if (!written)
        return;
    // Reached after a successful write: the form is emptied for the next idea and the list is
    // shown again, so that it follows the new or changed title.
    ClearFields();
    m_ctLBIdeas1->ShowIdeas();
}

void ctIdea::btnDelete_Pressed()
{
    // The button is visible only while an idea is loaded, so m_idIdea names a row when dbDelete
    // uses it.
    if (AskConfirmation(QStringLiteral("Do you really want to delete this idea?"),
                        QStringLiteral("Deletion cannot be undone"), QStringLiteral("Delete")))
        dbDelete();
}

void ctIdea::btnCancel_Pressed()
{
    // Nothing is written here, so unsaved texts of the Plot page are dropped.
    ClearFields();
    m_ctLBIdeas1->ShowIdeas();
    // enterNewIdeaMode hides Delete but leaves this button as it is, so it is hidden here.
    m_btnCancel->setVisible(false);
}

void ctIdea::btnImportExport_Pressed()
{
    // The caption set by the last load or reset decides the direction: export needs a loaded idea,
    // import starts from the new-idea mode.
    const QString caption = m_btnImportExport->text();
    if (sameCaption(caption, kExport))
        ExportIdea();
    else if (sameCaption(caption, kImport))
        ImportIdea();
    else
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + caption);
}

void ctIdea::tpIdea_Opening() { setFld(QStringLiteral("IdeaPlot")); }

void ctIdea::tpIdea_PanelChanged(int index)
{
    // The help follows the page first, then the warning comes. Page 0 never warns, because "Add!"
    // stores its texts; pages 1 and 2 are bound to a row, so with m_idIdea 0 there is nowhere to
    // store what is typed.
    SelectHelptext();
    if (index > 0 && m_idIdea == 0)
        ShowCautionMessage(QStringLiteral("Please add or select an idea before entering informations"),
                           QStringLiteral("If you enter data now, it will not be saved."));
}

// Sets the key of the page in front again although the page has not changed, in case another key
// was set in the meantime.
void ctIdea::tpIdea_MouseEnter() { SelectHelptext(); }

// Runs on Return, not at each keystroke, and hands the text over as it is, an empty one included.
void ctIdea::sfSuche_Pressed() { m_ctLBIdeas1->SearchIdeas(m_sfSuche->text()); }

void ctIdea::SelectHelptext()
{
    // The numbers are tab positions and follow the order tabPlot, tabStory, tabPremise in
    // kControls; moving a tab there means changing the cases here. Any other index, such as the -1
    // of a tab widget without pages, leaves the help key as it was.
    switch (m_tpIdea->currentIndex()) {
    case 0:
        setFld(QStringLiteral("IdeaPlot"));
        break;
    case 1:
        setFld(QStringLiteral("IdeaStory"));
        break;
    case 2:
        setFld(QStringLiteral("IdeaPremise"));
        break;
    default:
        break;
    }
}

// --- Records --------------------------------------------------------------------

namespace {
// Year first and fixed widths make these texts sort by time, and SQLite's strftime can read them,
// which the query in ctLBIdeas1_SelChanged relies on.
QString dateTimeText() { return Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
} // namespace

bool ctIdea::CheckMandantory() const
{
    // Title and what-if text are both needed; the inciting incident and the protagonist may stay
    // empty.
    if (m_IdeaWorkingTitle->text().isEmpty())
        return false;
    return !m_IdeaWhatIf->toPlainText().isEmpty();
}

// Stores the Plot page as a new row and returns true once that row exists. The Story and Premise
// texts are not part of the statement, because their fields work only on a row that is already
// stored and chosen.
bool ctIdea::dbAdd()
{
    qint64 id = 0;
    try {
        // Read once for both columns, so created and modified start out equal; two readings could
        // fall on either side of a second, such as 09:07:41 and 09:07:42.
        const QString now = dateTimeText();
        db.ExecuteSQL(QStringLiteral("INSERT INTO Idea (whatif, incitingincident, protagonist, title, created, "
                                     "modified) VALUES (?, ?, ?, ?, ?, ?)"),
                      {m_IdeaWhatIf->toPlainText(), m_IdeaIncitingIncident->toPlainText(),
                       m_IdeaProtagonist->toPlainText(), m_IdeaWorkingTitle->text(), now, now});
        // Has to follow the INSERT directly, since a further insert on the same connection would
        // change the answer. The key is needed below to mark the new idea as the current project.
        id = db.LastRowID();
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
    // The idea is stored; a failed move of the mark has said so itself.
    if (m_IdeaCurrentProject->isChecked())
        AppState->dbUdateCurrentProject(id);
    return true;
}

bool ctIdea::dbUpdate()
{
    int changed = 0;
    try {
        // The result is the number of rows changed. A key that no longer exists gives 0 and no
        // DbError, so that case is tested separately below.
        changed = db.ExecuteSQL(
            QStringLiteral("UPDATE Idea SET whatif=?, incitingincident=?, protagonist=?, title=?, modified=? WHERE id=?"),
            {m_IdeaWhatIf->toPlainText(), m_IdeaIncitingIncident->toPlainText(), m_IdeaProtagonist->toPlainText(),
             m_IdeaWorkingTitle->text(), dateTimeText(), m_idIdea});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        return false;
    }
    if (changed == 0) {
        // Deleted in another window: nothing was saved and no mark moves.
        // The texts stay, in the new-idea mode, so that "Add!" keeps them.
        ShowCautionMessage(QStringLiteral("Ooops - this idea no longer exists!"),
                           QStringLiteral("It may have been deleted in another window. Your texts were not saved: "
                                          "press \"Add!\" to save them as a new idea."));
        // True keeps the Plot texts and the check box. The false returned below matters just as
        // much: it stops btnAction_Pressed before its ClearFields, which would empty those texts
        // after all.
        enterNewIdeaMode(true);
        // Called here because btnAction_Pressed skips its own refresh when this method returns
        // false.
        m_ctLBIdeas1->ShowIdeas();
        return false;
    }
    AppState->dbUdateCurrentProject(m_IdeaCurrentProject->isChecked() ? m_idIdea : 0);
    return true;
}

void ctIdea::dbDelete()
{
    try {
        // The cascades remove the idea's scenes and avatars and their plot
        // turns and archetypes; the guard switches foreign keys off again
        // whether the delete succeeds or not.
        ForeignKeysOn foreignKeys(db);
        // A row that is already gone is no error: the statement removes nothing, and the form is
        // reset as after a normal deletion.
        db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {m_idIdea});
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("DB Error: ") + e.message());
        // The form stays loaded after a failed deletion, so the writer can try again.
        return;
    }
    // If the deleted idea was the program's current project, that key is set to 0, since it would
    // otherwise go on naming a row that no longer exists.
    if (AppState && AppState->CurrentProjectID == m_idIdea)
        setCurrentProjectID(0);
    ClearFields();
    m_ctLBIdeas1->ShowIdeas();
}

void ctIdea::ClearFields() { enterNewIdeaMode(false); }

// The one way back to the new-idea mode. With keepTexts the four Plot texts and the
// current-project box survive; title, bound fields, label, captions and keys are reset in both
// cases.
void ctIdea::enterNewIdeaMode(bool keepTexts)
{
    if (!keepTexts) {
        m_IdeaWhatIf->setPlainText(QString());
        m_IdeaIncitingIncident->setPlainText(QString());
        m_IdeaProtagonist->setPlainText(QString());
        m_IdeaWorkingTitle->setText(QString());
    }
    m_gbIdea->setTitle(kNewIdea);
    if (!keepTexts)
        m_IdeaCurrentProject->setChecked(false);
    ClearQLNFields();
    m_lblLastModified->setText(QString());
    m_btnDelete->setVisible(false);
    m_btnImportExport->setText(kImport);
    // Makes the next press run dbAdd, which fits the key of 0 set below: an UPDATE with that key
    // would be aimed at no chosen idea.
    m_btnAction->setText(kAdd);
    // Both keys go to 0 together: this one serves the form's own statements and the warning in
    // tpIdea_PanelChanged, the other serves the bound fields.
    m_idIdea = 0;
    setIdeaRow(0);
}

void ctIdea::setIdeaRow(qint64 id)
{
    // The form's own record: the chosen idea, which the editor never makes
    // the program's current project.
    recordContext().CurrentProjectID = id;
}

// --- Export and import ------------------------------------------------------------

std::optional<JsonStringMembers> ctIdea::CreateExport() { return IdeaExport::Create(m_idIdea); }

void ctIdea::ExportIdea()
{
    // The title comes from the field and is used for the file name and the closing message. The
    // exported rows come from the database, so Plot changes that have not been saved with
    // "Update!" are not in the file.
    const QString title = m_IdeaWorkingTitle->text();
    if (title.isEmpty()) {
        ShowCautionMessage(QStringLiteral("Failure: Couldn't export idea!"),
                           QStringLiteral("Please enter a (working) title"));
        return;
    }
    // Read before a file is asked for, so that a failed read does not send the writer through the
    // dialog first. CreateExport has then shown its message already.
    const std::optional<JsonStringMembers> content = CreateExport();
    if (!content)
        return;
    FileDialogRequest request;
    request.suggestedName = IdeaExport::ProposedFileName(title, Clock::now());
    // An empty path means that no file was chosen, and the export ends without a message.
    const QString path = Messages().saveFile(request);
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteExportFile(path, *content, &error)) {
        ShowCautionMessage(QStringLiteral("Failure: Couldn't export idea!"),
                           QStringLiteral("The file '") + path + QStringLiteral("' could not be written: ") + error);
        return;
    }
    ShowCautionMessage(QStringLiteral("Success: Idea was exported"),
                       QStringLiteral("Your idea '") + title + QStringLiteral("' has been exported."));
}

void ctIdea::ImportIdea()
{
    const QString path = Messages().openFile(FileDialogRequest{});
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowCautionMessage(QStringLiteral("Error while importing"),
                           QStringLiteral("The file '") + path + QStringLiteral("' could not be read: ")
                               + file.errorString());
        return;
    }
    // The whole file is read and closed before the import begins, so it is not held open while the
    // import's message boxes wait for an answer.
    const QByteArray bytes = file.readAll();
    file.close();
    // IdeaImport::Run shows its own messages. The list needs a refresh only on success, because a
    // failed import is rolled back and adds no idea.
    if (IdeaImport::Run(bytes))
        m_ctLBIdeas1->ShowIdeas();
}

// Tests only that the three names are there, spelled in exactly this case; what they hold is
// checked later by the importer. A file without "Avatar" or "AvatarArchetype" passes, and the
// importer treats either one as having no rows.
bool ctIdea::ImportIsCorrect(const QJsonObject& file)
{
    return file.contains(QStringLiteral("Idea")) && file.contains(QStringLiteral("Scenes"))
        && file.contains(QStringLiteral("TPPC"));
}
