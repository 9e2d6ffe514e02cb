/*
 * Keeps an idea chooser, a scene list and a scene editor in step around one current scene id.
 * JoinScenePieces finds the pieces and wires their signals to the handlers here, so it has to run
 * before setId or any handler uses the pointers. Picking an idea or a scene ends in setId, which
 * updates the record context and the editor's mode together. A scene choice then reads the row,
 * passes it to the editor and the derived form, and finishes with SceneLoaded.
 */
#include "ctScenePanel.h"

#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "InputHold.h"
#include "ctChooseIdea.h"
#include "ctSceneData.h"
#include "ctScenes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

ctScenePanel::ctScenePanel(QWidget* parent)
    : qlnHelpForm(parent)
{
    // The form opens on no scene; a scene another window made current is
    // not this form's.
    ownContext().CurrentSceneID = 0;
}

void ctScenePanel::JoinScenePieces()
{
    m_ctChooseIdea1 = Control<ctChooseIdea>(this, QStringLiteral("ctChooseIdea1"));
    m_ctScenes1 = Control<ctScenes>(this, QStringLiteral("ctScenes1"));
    m_ctSceneData1 = Control<ctSceneData>(this, QStringLiteral("ctSceneData1"));
    m_bntPrintSES = Control<QPushButton>(this, QStringLiteral("bntPrintSES"));

    connect(m_ctChooseIdea1, &ctChooseIdea::SelectionChanged, this, &ctScenePanel::ctChooseIdea1_SelectionChanged);
    connect(m_ctScenes1, &ctScenes::SceneSelected, this, &ctScenePanel::ctScenes1_SceneSelected);
    connect(m_ctScenes1, &ctScenes::MouseEnter, this, &ctScenePanel::ctScenes1_MouseEnter);
    connect(m_ctSceneData1, &ctSceneData::Opening, this, &ctScenePanel::ctSceneData1_Opening);
    connect(m_ctSceneData1, &ctSceneData::SetID, this, &ctScenePanel::ctSceneData1_SetID);

    m_ctSceneData1->btnDelete()->setEnabled(false);
    m_bntPrintSES->setEnabled(false);
}

void ctScenePanel::setId(qint64 v)
{
    // The hold lasts to the end of the function, so no input arrives between the new id and the
    // controls that show it.
    const InputHold hold(this);
    mid = v;
    setCurrentSceneID(v);
    if (v != 0) {
        m_ctSceneData1->btnAction()->setText(QStringLiteral("Update!"));
    } else {
        m_ctSceneData1->caption()->setText(QString());
        m_ctSceneData1->btnAction()->setText(QStringLiteral("Add!"));
        m_ctSceneData1->popQuadrant()->setCurrentIndex(0);
        m_ctSceneData1->popCommandment()->setCurrentIndex(0);
        m_ctSceneData1->cbFoolscapScene()->setChecked(false);
        ClearQLNFields();
    }
    // The test differs from the one above: an id of -1 would show "Update!" yet leave both buttons
    // disabled.
    m_ctSceneData1->btnDelete()->setEnabled(v > 0);
    m_bntPrintSES->setEnabled(v > 0);
}

void ctScenePanel::Event_Opening()
{
    DisplayQLNData();
    qlnHelpForm::Event_Opening();
}

void ctScenePanel::LoadSceneRow(const DbRow&) {}

void ctScenePanel::SceneLoaded() { DisplayQLNData(); }

void ctScenePanel::ShowNoSceneCaution()
{
    ShowCautionMessage(QStringLiteral("Please add or select a scene before entering informations"),
                       QStringLiteral("If you enter data now, it will not be saved."));
}

void ctScenePanel::ctChooseIdea1_SelectionChanged()
{
    const InputHold hold(this);
    // This must come before setId(0), which unticks the Foolscap box: with the mark of the
    // previous scene still set, unticking would ask the remove question.
    m_ctSceneData1->setIsFoolscapScene(false);
    setId(0);
    // The refill blocks the list's signals, so it cannot come back as a SceneSelected that undoes
    // the zero id.
    m_ctScenes1->ShowScenes();
}

void ctScenePanel::ctScenes1_SceneSelected()
{
    // The record has moved: whatever the writer does meanwhile waits until
    // the whole scene is shown, the derived form's part included.
    const InputHold hold(this);
    ctSceneData* editor = m_ctSceneData1;
    // Putting the stored mark into the box must not ask the remove question.
    editor->setIsFoolscapScene(false);
    // The list has put the chosen row's id into the record context before raising SceneSelected,
    // so it is read from there.
    setId(recordContext().CurrentSceneID);
    try {
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM Scenes WHERE id=?"), {mid})) {
            const bool foolscap = row.int64("isFoolscap") == 1;
            editor->caption()->setText(row.text("caption"));
            editor->popQuadrant()->setCurrentIndex(
                int(PopupIndexOfRowTag(editor->popQuadrant(), row.int64("Quadrants_id"))));
            editor->popCommandment()->setCurrentIndex(
                int(PopupIndexOfRowTag(editor->popCommandment(), row.int64("FiveCommandments_id"))));
            editor->cbFoolscapScene()->setChecked(foolscap);
            // Set only after the box is ticked, so that the tick itself still meets a cleared
            // mark.
            editor->setIsFoolscapScene(foolscap);
            // Called inside the try, so a DbError from an override is reported in the same way as
            // one from the query.
            LoadSceneRow(row);
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    SceneLoaded();
}

void ctScenePanel::ctScenes1_MouseEnter() { emit GetHelp(QStringLiteral("SES_Scenes")); }

void ctScenePanel::ctSceneData1_Opening() { m_ctSceneData1->setCtScenes1(m_ctScenes1); }

void ctScenePanel::ctSceneData1_SetID(qint64 id) { setId(id); }
