// A bound control whose record was deleted in another window: its UPDATE
// changes no row and inserts none; the writer hears it once for a run of
// such writes, after the table of the control, and keeps what he typed.

#include "ChangeWriteReporter.h"
#include "ControlsFixture.h"
#include "PopupRows.h"
#include "WidgetDriver.h"
#include "popValence.h"
#include "qlnPopup.h"
#include "qlnRadioGroup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QRadioButton>

#include <vector>

namespace {

const QString kTyped = QStringLiteral("It may have been deleted in another window. What you typed was not stored.");
const QString kChosen = QStringLiteral("It may have been deleted in another window. Your choice was not stored.");

// One record of each bound table, with a text area, a text field and a
// popup or radio group on it.
const ControlSpec kForm[] = {
    {.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 10, 250, 60}, .table = "Idea"},
    {.name = "title", .make = Make<qlnTextfield>, .rect = {10, 80, 250, 22}, .table = "Idea"},
    {.name = "povPerson", .make = Make<qlnRadioGroup>, .rect = {10, 110, 200, 90}, .text = "First\nSecond\nThird",
     .table = "Idea"},
    {.name = "fcresolution", .make = Make<qlnTextArea>, .rect = {300, 10, 250, 60}, .table = "Scenes"},
    {.name = "caption", .make = Make<qlnTextfield>, .rect = {300, 80, 250, 22}, .table = "Scenes"},
    {.name = "fcclimax", .make = Make<qlnPopup>, .rect = {300, 110, 200, 22},
     .text = "-- Please select --\nCausal\nCoincidental", .table = "Scenes"},
    {.name = "tppccontent", .make = Make<qlnTextArea>, .rect = {10, 210, 250, 60}, .table = "TPPC"},
    {.name = "tppcevent", .make = Make<qlnTextfield>, .rect = {10, 280, 250, 22}, .table = "TPPC"},
    {.name = "AvatarNotes", .make = Make<qlnTextArea>, .rect = {300, 210, 250, 60}, .table = "Avatar"},
    {.name = "AvatarName", .make = Make<qlnTextfield>, .rect = {300, 280, 250, 22}, .table = "Avatar"},
    {.name = "ExternalSource", .make = Make<popValence>, .rect = {300, 310, 150, 22}, .table = "Avatar",
     .field = "ExternalSourceEnabling", .index = 0},
};

class GoneRecord : public ControlsTest {
protected:
    qint64 idea = Idea(QStringLiteral("t"));
    qint64 scene = Insert(QStringLiteral("INSERT INTO Scenes (Idea_id, caption) VALUES (?, 's')"), idea);
    qint64 tppc = Insert(QStringLiteral("INSERT INTO TPPC (Scenes_id, tppcevent) VALUES (?, 'e')"), scene);
    qint64 avatar = Insert(QStringLiteral("INSERT INTO Avatar (Idea_id, AvatarName) VALUES (?, 'Mara')"), idea);
    std::unique_ptr<TestForm> form;

    void SetUp() override
    {
        form = std::make_unique<TestForm>(kForm);
        form->setCurrentProjectID(idea);
        form->setCurrentSceneID(scene);
        form->setCurrentTPPCId(tppc);
        form->setCurrentAvatarID(avatar);
        FormBuilder::RunOpening(form.get());
        form->DisplayQLNData();
        ChangeWriteReporter::Succeeded();
    }
    static qint64 Insert(const QString& sql, qint64 owner)
    {
        db.ExecuteSQL(sql, {owner});
        return db.LastRowID();
    }
    template <class T>
    T* get(const char* name, int index = -1)
    {
        return form->get<T>(name, index);
    }
    // One record of each bound table, with a text area and a one-line field
    // of its row and what the writer hears once it is gone.
    struct Case {
        const char* table;
        qint64 id;
        const char* area;
        const char* field;
        const char* message;
    };
    std::vector<Case> cases() const
    {
        return {
            {"Idea", idea, "premise", "title", "Ooops - this idea no longer exists!"},
            {"Scenes", scene, "fcresolution", "caption", "Ooops - this scene no longer exists!"},
            {"TPPC", tppc, "tppccontent", "tppcevent", "Ooops - this plot turn no longer exists!"},
            {"Avatar", avatar, "AvatarNotes", "AvatarName", "Ooops - this avatar no longer exists!"},
        };
    }
    // The other window deletes the row (its dependants stay: no cascade).
    static void deleteElsewhere(const char* table, qint64 id)
    {
        db.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE id=?").arg(QString::fromLatin1(table)), {id});
    }
};

TEST_F(GoneRecord, TypingIntoARecordDeletedElsewhereIsToldOnceAfterItsTableAndTheTextStays)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.table);
        messages->clear();
        // A new run: as after a write that stored.
        ChangeWriteReporter::Succeeded();
        const QString table = QString::fromLatin1(c.table);
        const qint64 rows = CountRows(table);
        deleteElsewhere(c.table, c.id);

        qlnTextArea* area = get<qlnTextArea>(c.area);
        const QString before = area->toPlainText();
        TypeText(area, QStringLiteral("ab"));
        qlnTextfield* field = get<qlnTextfield>(c.field);
        TypeText(field, QStringLiteral("cd"));
        PressKey(field, Qt::Key_Backspace);

        EXPECT_EQ(messages->textsWithExplanations(), (MessageBoxes{{QString::fromLatin1(c.message), kTyped}}));
        EXPECT_FALSE(messages->messages().first().modal);
        EXPECT_EQ(area->toPlainText(), before + QStringLiteral("ab"));
        EXPECT_TRUE(field->text().endsWith(QStringLiteral("c")));
        // No insert: the table has lost the row the other window deleted.
        EXPECT_EQ(CountRows(table), rows - 1);
    }
}

TEST_F(GoneRecord, AChoiceInAGoneRecordSaysTheChoiceWasNotStored)
{
    deleteElsewhere("Scenes", scene);
    ChoosePopupRow(get<qlnPopup>("fcclimax"), 2);
    EXPECT_EQ(get<qlnPopup>("fcclimax")->currentIndex(), 2);
    EXPECT_EQ(messages->textsWithExplanations(), (MessageBoxes{{QStringLiteral("Ooops - this scene no longer exists!"),
                                                           kChosen}}));

    // A store elsewhere ends the run: the next refused write is told anew.
    messages->clear();
    TypeText(get<qlnTextfield>("title"), QStringLiteral("x"));
    deleteElsewhere("Idea", idea);
    get<qlnRadioGroup>("povPerson")->button(1)->click();
    get<qlnRadioGroup>("povPerson")->button(2)->click();
    EXPECT_EQ(get<qlnRadioGroup>("povPerson")->SelectedIndex(), 2);
    EXPECT_EQ(messages->textsWithExplanations(), (MessageBoxes{{QStringLiteral("Ooops - this idea no longer exists!"),
                                                           kChosen}}));

    deleteElsewhere("Avatar", avatar);
    messages->clear();
    popValence* rating = get<popValence>("ExternalSource", 0);
    ASSERT_GT(rating->count(), 1);
    ChoosePopupRow(rating, 1);
    // Still the run that the idea began: nothing stored since.
    EXPECT_TRUE(messages->messages().isEmpty());
    EXPECT_EQ(rating->currentIndex(), 1);
}

TEST_F(GoneRecord, WithoutARecordATextAreaWritesAsBeforeAndSaysNothing)
{
    form->setCurrentAvatarID(0);
    TableWriteLog log;
    TypeText(get<qlnTextArea>("AvatarNotes"), QStringLiteral("ab"));
    EXPECT_EQ(get<qlnTextArea>("AvatarNotes")->toPlainText(), QStringLiteral("ab"));
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->messages().isEmpty());
}

} // namespace
