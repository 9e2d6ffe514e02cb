/*
 * Edits one scene of the current idea and writes it to the database. The action button leads
 * through CheckFields to save, which runs AddScene or UpdateScene, then CheckQComFC, and commits
 * only when these went through; after that the scene list is refilled. The methods share the idea
 * and scene ids of the record context, and AddScene changes the scene id before the commit. The
 * scene list must be set before a button is pressed, and m_isFoolscapScene must be cleared before
 * code unticks the box.
 */
#include "ctSceneData.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "PopupRows.h"
#include "RecordGone.h"
#include "SceneStyle.h"
#include "ctScenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The two button captions double as the editor's mode: btnAction_Pressed compares the button's
// text with them. They must stay equal to the captions the form sets and to the "Add!" in
// kControls.
const QString kAdd = QStringLiteral("Add!");
const QString kUpdate = QStringLiteral("Update!");
const QString kPleaseSelect = QStringLiteral("-- Please select --");

// A failed read within a save: shown with "Error: " where a failed write
// shows "DB Error: ".
class SaveReadError : public DbError {
public:
    // Message and code are handed to the base, so a handler for DbError still gets both.
    explicit SaveReadError(const DbError& e)
        : DbError(e.message(), e.code())
    {
    }
};

void setUpActionButton(QWidget* w)
{
    auto* button = static_cast<QPushButton*>(w);
    button->setDefault(true);
    button->setToolTip(QStringLiteral("Only the data in this panel (Scene data) must be saved manually. The "
                                      "information in the other panels are saved automatically for the scene."));
}

// No scene is loaded at the start, so there is nothing to delete until the form enables the
// button.
void setUpDeleteButton(QWidget* w) { w->setEnabled(false); }

// The tab order differs from the table order at the end: btnAction (4) comes before btnDelete (5),
// although it stands to the right of it. Its right edge, 584 + 100 = 684, is the width of the
// whole editor.
const ControlSpec kControls[] = {
    {.name = "Label10", .make = Make<QLabel>, .rect = {0, 0, 560, 20}, .text = "Caption / Bookmark of the scene",
     .init = StyleFormLabel},
    {.name = "caption", .make = Make<QLineEdit>, .rect = {0, 27, 684, 22}, .tabIndex = 0, .init = StyleOneLineField},
    {.name = "Label11", .make = Make<QLabel>, .rect = {0, 56, 67, 20}, .text = "Quadrant", .init = StyleFormLabel},
    {.name = "popQuadrant", .make = Make<QComboBox>, .rect = {0, 83, 253, 20}, .tabIndex = 1},
    {.name = "Label12", .make = Make<QLabel>, .rect = {265, 56, 107, 20}, .text = "Commandment",
     .init = StyleFormLabel},
    {.name = "popCommandment", .make = Make<QComboBox>, .rect = {265, 83, 419, 20}, .tabIndex = 2},
    {.name = "cbFoolscapScene", .make = Make<QCheckBox>, .rect = {0, 113, 253, 20}, .tabIndex = 3,
     .text = "This is a scene in the Foolscap"},
    {.name = "btnDelete", .make = Make<QPushButton>, .rect = {492, 142, 80, 20}, .tabIndex = 5, .text = "Delete",
     .init = setUpDeleteButton},
    {.name = "btnAction", .make = Make<QPushButton>, .rect = {584, 142, 100, 20}, .tabIndex = 4, .text = "Add!",
     .init = setUpActionButton},
};

// One row per row of the reference table, tagged with its id, under the
// placeholder; a failed read keeps the rows read before it.
void fillReferencePopup(QComboBox* popup, const QString& sql, const char* column)
{
    // Rows are appended and nothing is cleared, so the popup is expected to be empty.
    try {
        for (const DbRow& row : db.SelectSQL(sql))
            AddPopupRow(popup, row.text(QLatin1String(column)), row.int64("id"));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    // Stands outside the try block, so the placeholder is there even when the read failed. Its
    // place at index 0 is what CheckFields relies on to recognise a missing choice.
    InsertPopupRow(popup, 0, kPleaseSelect, 0);
}

} // namespace

ctSceneData::ctSceneData(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The controls must exist before the lookups by name and the connections below. The popups
    // stay empty until Event_Opening.
    FormBuilder::Build(this, {684, 166}, kControls);
    m_caption = Control<QLineEdit>(this, QStringLiteral("caption"));
    m_popQuadrant = Control<QComboBox>(this, QStringLiteral("popQuadrant"));
    m_popCommandment = Control<QComboBox>(this, QStringLiteral("popCommandment"));
    m_cbFoolscapScene = Control<QCheckBox>(this, QStringLiteral("cbFoolscapScene"));
    m_btnAction = Control<QPushButton>(this, QStringLiteral("btnAction"));
    m_btnDelete = Control<QPushButton>(this, QStringLiteral("btnDelete"));

    connect(m_cbFoolscapScene, &QCheckBox::toggled, this, &ctSceneData::cbFoolscapScene_ValueChanged);
    connect(m_btnAction, &QPushButton::clicked, this, &ctSceneData::btnAction_Pressed);
    connect(m_btnDelete, &QPushButton::clicked, this, &ctSceneData::btnDelete_Pressed);
}

void ctSceneData::Event_Opening()
{
    popQuadrant_Opening();
    popCommandment_Opening();
    // The editor opens on no scene: the placeholders show.
    m_popQuadrant->setCurrentIndex(0);
    // The reset is needed because Qt makes the first row added to an empty popup current, and the
    // placeholder inserted above it then pushes the current index from 0 to 1.
    m_popCommandment->setCurrentIndex(0);
    emit Opening();
}

void ctSceneData::popQuadrant_Opening()
{
    fillReferencePopup(m_popQuadrant, QStringLiteral("SELECT * FROM Quadrants ORDER BY id"), "quadrant");
}

void ctSceneData::popCommandment_Opening()
{
    fillReferencePopup(m_popCommandment, QStringLiteral("SELECT * FROM FiveCommandments ORDER BY id"), "commandment");
}

void ctSceneData::cbFoolscapScene_ValueChanged()
{
    // Asks only when the box of a stored Foolscap scene is being unticked. The setChecked(true)
    // after a refusal calls this handler again, but the box is ticked by then and it returns here.
    // After a confirmed removal the flag is off, so further changes of the box ask nothing.
    if (!m_isFoolscapScene || m_cbFoolscapScene->isChecked())
        return;
    if (AskConfirmation(QStringLiteral("Do you really want to remove this scene from your foolscap?"),
                        QStringLiteral("You then should select another scene in this quadrant and commandment, so "
                                       "that your foolscap is complete."),
                        QStringLiteral("Remove")))
        m_isFoolscapScene = false;
    else
        m_cbFoolscapScene->setChecked(true);
}

// --- The buttons -------------------------------------------------------------------

void ctSceneData::btnAction_Pressed()
{
    if (!CheckFields()) {
        ShowCautionMessage(
            QStringLiteral("Something is missing!"),
            QStringLiteral("Please enter the caption of the scene and select quadrant and commandment."));
        return;
    }
    const QString mode = m_btnAction->text();
    const bool adding = mode == kAdd;
    // Any caption other than the two known ones makes the button do nothing.
    if (!adding && mode != kUpdate)
        return;
    if (adding && recordContext().CurrentProjectID == 0) {
        // A scene of no idea would be stored where no list ever shows it.
        ShowCautionMessage(QStringLiteral("Ooops - no current project id!"), QStringLiteral("Please select an idea!"));
        return;
    }

    // Filled in by save and meaningful only when that returns true.
    bool replaced = false;
    if (!save(adding, replaced))
        return;
    if (replaced)
        ShowCautionMessage(QStringLiteral("Foolscap scene was replaced."),
                           QStringLiteral("The existing foolscap scene for the selected quadrant and commandment has "
                                          "been replaced. Please view the Foolscap to check the scenes."));
    m_ctScenes1->ShowScenes();
    // The caption is read anew after the refill; the mode from before the save is not used here.
    if (m_btnAction->text() == kAdd) {
        // AddScene has already made the new scene current, so its id is the one to look for in the
        // refilled list.
        SelectSceneFromID(m_ctScenes1->lbScenes(), recordContext().CurrentSceneID);
    } else {
        // Cleared before the signal: when the form unticks the box while emptying the editor, a
        // set flag would bring up the removal question.
        m_isFoolscapScene = false;
        emit SetID(0);
    }
}

bool ctSceneData::save(bool adding, bool& replaced)
{
    // AddScene changes the current scene before the commit, so the former id is kept here for a
    // failure in a later statement.
    const qint64 sceneBefore = recordContext().CurrentSceneID;
    QString failure;
    bool gone = false;
    bool ideaGone = false;
    try {
        // The message of a failure waits for the rollback: while a modal box
        // is open, other windows may write, and none of that may land in
        // this transaction.
        Transaction transaction(db);
        // The outcomes are only noted inside this block. When a record is gone, the commit is
        // skipped and the transaction ends without storing anything.
        if (adding) {
            ideaGone = !AddScene();
        } else if (!UpdateScene()) {
            gone = true;
        }
        if (!gone && !ideaGone) {
            // Must follow the add or update: it spares the scene that is current now, which for an
            // add is the row just inserted.
            replaced = CheckQComFC();
            transaction.commit();
        }
    } catch (const SaveReadError& e) {
        failure = QStringLiteral("Error: ") + e.message();
    } catch (const DbError& e) {
        failure = QStringLiteral("DB Error: ") + e.message();
    }
    if (!failure.isEmpty()) {
        // Example: scene 5 is current, the insert yields 12, and the Foolscap check then fails.
        // The rollback drops row 12, so the context must go back to 5. If the insert itself
        // failed, the id is unchanged and nothing is set.
        if (recordContext().CurrentSceneID != sceneBefore)
            setCurrentSceneID(sceneBefore);
        MsgBox(failure);
        return false;
    }
    if (ideaGone) {
        // The idea was deleted in another window: a scene of it would be
        // stored where no list shows it. The entries stay for another idea.
        RecordGone::Tell(RecordContext::Table::Idea, QStringLiteral("Your scene was not stored."));
        return false;
    }
    if (gone) {
        // Deleted in another window: nothing was saved and no mark moved.
        // The entries stay, in the add mode, so that "Add!" keeps them.
        const QString text = m_caption->text();
        // The entries are copied before SetID(0), because the form empties the editor on that
        // signal.
        const int quadrant = m_popQuadrant->currentIndex();
        const int commandment = m_popCommandment->currentIndex();
        const bool foolscap = m_cbFoolscapScene->isChecked();
        ShowCautionMessage(QStringLiteral("Ooops - this scene no longer exists!"),
                           QStringLiteral("It may have been deleted in another window. Your entries were not saved: "
                                          "press \"Add!\" to save them as a new scene."));
        // The order matters: with the flag cleared the form can untick the box without a question,
        // SetID(0) then empties the editor, and only afterwards can the copies be put back.
        m_isFoolscapScene = false;
        emit SetID(0);
        restoreEntries(text, quadrant, commandment, foolscap);
        m_ctScenes1->ShowScenes();
        return false;
    }
    return true;
}

void ctSceneData::restoreEntries(const QString& text, int quadrant, int commandment, bool foolscap)
{
    m_caption->setText(text);
    m_popQuadrant->setCurrentIndex(quadrant);
    m_popCommandment->setCurrentIndex(commandment);
    m_cbFoolscapScene->setChecked(foolscap);
}

void ctSceneData::btnDelete_Pressed()
{
    if (!AskConfirmation(QStringLiteral("Do you really want to delete the scene?"),
                         QStringLiteral("This can't be made undone."), QStringLiteral("Delete")))
        return;
    QString failure;
    try {
        // The scene's plot turns go with it through the schema's cascade;
        // the guard switches foreign keys off again however the delete ends.
        ForeignKeysOn foreignKeys(db);
        // The number of deleted rows is not looked at: a scene that is already gone counts as
        // deleted, and the editor and list are brought up to date all the same.
        db.ExecuteSQL(QStringLiteral("DELETE FROM Scenes WHERE id=?"), {recordContext().CurrentSceneID});
    } catch (const DbError& e) {
        failure = e.message();
    }
    // Reported only here, after the guard has left its scope, so foreign keys are not kept on
    // while the message box is open.
    if (!failure.isEmpty()) {
        MsgBox(QStringLiteral("DB Error: ") + failure);
        return;
    }
    // Cleared first for the same reason as after an update: emptying the editor may untick the
    // box.
    m_isFoolscapScene = false;
    emit SetID(0);
    m_ctScenes1->ShowScenes();
}

// --- The records ---------------------------------------------------------------------

bool ctSceneData::CheckFields() const
{
    if (m_caption->text().isEmpty())
        return false;
    // Covers both the placeholder at 0 and Qt's -1 for no current row; 1 is the first real choice.
    if (m_popQuadrant->currentIndex() <= 0)
        return false;
    return m_popCommandment->currentIndex() > 0;
}

// Expects that CheckFields has passed, since the placeholder's tag 0 would otherwise be stored as
// quadrant or commandment.
bool ctSceneData::AddScene()
{
    // Inside the save's transaction: an idea deleted meanwhile takes no
    // scene.
    try {
        if (!RecordGone::Exists(RecordContext::Table::Idea, recordContext().CurrentProjectID))
            return false;
    } catch (const DbError& e) {
        // Rewrapped so that save can tell this failed read from a failed write, which stays a
        // plain DbError.
        throw SaveReadError(e);
    }
    const int mark = m_cbFoolscapScene->isChecked() ? 1 : 0;
    db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption, Quadrants_id, FiveCommandments_id, "
                                 "isFoolscap) VALUES (?, ?, ?, ?, ?)"),
                  {recordContext().CurrentProjectID, m_caption->text(),
                   PopupRowTag(m_popQuadrant, m_popQuadrant->currentIndex()),
                   PopupRowTag(m_popCommandment, m_popCommandment->currentIndex()), mark});
    // Read directly after the insert, before another statement can change the last row id.
    setCurrentSceneID(db.LastRowID());
    const qint64 id = recordContext().CurrentSceneID;
    // The id is known only once the row exists, so a second statement is needed: a scene stored as
    // row 12 gets idOrigin 12.
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET idOrigin=? WHERE id=?"), {id, id});
    return true;
}

bool ctSceneData::UpdateScene()
{
    const int mark = m_cbFoolscapScene->isChecked() ? 1 : 0;
    // The result is the number of changed rows: 1 means stored, 0 means that the scene no longer
    // exists, which save reports as gone.
    return db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET caption=?, Quadrants_id=?, FiveCommandments_id=?, "
                                        "isFoolscap=? WHERE id=?"),
                         {m_caption->text(), PopupRowTag(m_popQuadrant, m_popQuadrant->currentIndex()),
                          PopupRowTag(m_popCommandment, m_popCommandment->currentIndex()), mark,
                          recordContext().CurrentSceneID})
        > 0;
}

bool ctSceneData::CheckQComFC()
{
    if (!m_cbFoolscapScene->isChecked())
        return false;
    const RecordContext& context = recordContext();
    // The order follows the question marks of both statements below, so the three must be changed
    // together. Example: scene 7 of idea 2 is saved ticked in quadrant 1, commandment 4, giving
    // {1, 4, 7, 2}. A marked scene 3 in that cell is found and loses its mark; scene 7 is excluded
    // by "id <> ?" and keeps its own.
    const QList<QVariant> cell{PopupRowTag(m_popQuadrant, m_popQuadrant->currentIndex()),
                               PopupRowTag(m_popCommandment, m_popCommandment->currentIndex()),
                               context.CurrentSceneID, context.CurrentProjectID};
    bool found = false;
    try {
        found = db.SelectSQL(QStringLiteral("SELECT * FROM Scenes WHERE Quadrants_id = ? AND FiveCommandments_id = ? "
                                            "AND id <> ? AND isFoolscap = 1  AND Idea_id = ?"),
                             cell)
                    .rowCount()
                > 0;
    } catch (const DbError& e) {
        throw SaveReadError(e);
    }
    // The read settles the return value, on which the message about a replaced scene depends.
    if (!found)
        return false;
    db.ExecuteSQL(QStringLiteral("UPDATE Scenes SET isFoolscap=0 WHERE Quadrants_id = ? AND FiveCommandments_id = ? "
                                 "AND id <> ? AND isFoolscap = 1 AND Idea_id = ?"),
                  cell);
    return true;
}

void ctSceneData::SelectSceneFromID(QTreeWidget* listBox, qint64 id)
{
    for (int i = 0; i < listBox->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = listBox->topLevelItem(i);
        // The id is kept as data in column 0, so a match does not depend on captions, which may
        // repeat. Only top-level rows are searched.
        if (item->data(0, RowTagRole).toLongLong() == id) {
            listBox->setCurrentItem(item);
            return;
        }
    }
}
