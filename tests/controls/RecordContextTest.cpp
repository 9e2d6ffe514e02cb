// Each window works on its own records: its bound controls take their keys
// from the record context of their window, never from the application
// state, so two tool windows never write into each other's rows.

#include "ControlsFixture.h"
#include "Quillnest.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QComboBox>
#include <QDialog>

namespace {

// A tool form with the idea chooser that reloads on its change, an idea
// text area and a scene field.
class ToolForm : public TestForm {
public:
    // Each bound control's name is its column. The premise is keyed by the current project and the
    // caption by the current scene, so the form uses two ids of its context. Being static, the
    // table can be handed to the base constructor before this object's own part is built.
    static constexpr ControlSpec kControls[] = {
        {.name = "ctChooseIdea1", .make = Make<ctChooseIdea>, .rect = {0, 0, 400, 144}},
        {.name = "premise", .make = Make<qlnTextArea>, .rect = {0, 150, 400, 60}},
        {.name = "caption", .make = Make<qlnTextfield>, .rect = {0, 220, 400, 22}, .table = "Scenes"},
    };
    ToolForm()
        : TestForm(kControls, {400, 250})
    {
        // Connected before the opening runs, so that a selection made during the opening reloads
        // the fields too.
        connect(chooser(), &ctChooseIdea::SelectionChanged, this, &qlnContainer::DisplayQLNData);
        FormBuilder::RunOpening(this);
    }
    ctChooseIdea* chooser() { return get<ctChooseIdea>("ctChooseIdea1"); }
    qlnTextArea* premise() { return get<qlnTextArea>("premise"); }
    qlnTextfield* caption() { return get<qlnTextfield>("caption"); }
    // findData turns the idea's id into its row in the list. An id that is not listed gives -1,
    // which deselects, and choosing the row already current raises no change.
    void choose(qint64 idea) { chooser()->popIdea()->setCurrentIndex(chooser()->popIdea()->findData(idea)); }
};

class Context : public ControlsTest {
protected:
    qint64 Scene(qint64 idea, const QString& caption)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO Scenes (Idea_id, caption) VALUES (?, ?)"), {idea, caption});
        // Must directly follow the INSERT, as another insert in between would change the id it
        // returns.
        return db.LastRowID();
    }
    qint64 first = Idea(QStringLiteral("First"), QStringLiteral("premise"), QStringLiteral("first premise"));
    qint64 second = Idea(QStringLiteral("Second"), QStringLiteral("premise"), QStringLiteral("second premise"));
};

TEST_F(Context, AFormStartsWithTheIdsOfTheApplicationState)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET currentproject=1 WHERE id=?"), {second});
    // The UPDATE alone does not reach the application state. It is refreshed before the form is
    // made, because the form takes its ids over when it is built.
    databases.refreshAppState();
    AppState->CurrentAvatarID = 9;
    qlnContainer form;
    EXPECT_EQ(form.recordContext(), (RecordContext{.CurrentProjectID = second, .CurrentAvatarID = 9}));
}

TEST_F(Context, SettingARecordCurrentSetsTheFormsContextAndTheApplicationState)
{
    qlnContainer form;
    form.setCurrentSceneID(5);
    form.setCurrentTPPCId(6);
    form.setCurrentAvatarID(7);
    // The project is set last, and 5, 6 and 7 survive it: setCurrentProjectID leaves the other ids
    // alone, unlike a choice in the idea chooser.
    form.setCurrentProjectID(second);
    EXPECT_EQ(form.recordContext(), (RecordContext{second, 5, 6, 7}));
    EXPECT_EQ((RecordContext{AppState->CurrentProjectID, AppState->CurrentSceneID, AppState->CurrentTPPCId,
                             AppState->CurrentAvatarID}),
              (RecordContext{second, 5, 6, 7}));
}

TEST_F(Context, AFormEmbeddedInAnotherSharesTheContextOfItsWindow)
{
    qlnContainer host;
    auto* embedded = new qlnContainer(&host);
    embedded->setCurrentSceneID(12);
    EXPECT_EQ(host.recordContext().CurrentSceneID, 12);
    // Compares addresses, not values: the embedded form must use the very object of its host,
    // since an equal copy would drift apart at the next change.
    EXPECT_EQ(&embedded->recordContext(), &host.recordContext());
}

TEST_F(Context, ADialogWithBoundFieldsCarriesItsOwnContextEvenWithAParent)
{
    struct Dialog : QDialog, RecordContextCarrier {
        using QDialog::QDialog;
    };
    qlnContainer form;
    form.setCurrentSceneID(3);
    Dialog dialog(&form);
    // This copies the ids into the dialog's own context. Setting scene 4 afterwards therefore
    // leaves the form at 3, although the form is the dialog's parent.
    dialog.recordContext() = form.recordContext();
    dialog.setCurrentSceneID(4);
    auto* field = new qlnTextfield(&dialog);
    EXPECT_EQ(RecordContext::Of(field), &dialog.recordContext());
    EXPECT_EQ(form.recordContext().CurrentSceneID, 3);
}

TEST_F(Context, EditsInOneWindowNeverReachTheRecordOfTheOther)
{
    ToolForm a;
    ToolForm b;
    a.choose(first);
    b.choose(second);
    // The application state now names the idea chosen last. A control in the first window that
    // took its key from there would write into the second idea, which is what the edits below
    // would show.
    ASSERT_EQ(AppState->CurrentProjectID, second);
    EXPECT_EQ(a.premise()->toPlainText(), QStringLiteral("first premise"));
    EXPECT_EQ(b.premise()->toPlainText(), QStringLiteral("second premise"));

    a.setCurrentSceneID(Scene(first, QStringLiteral("a scene")));
    a.caption()->dbDisplayData();
    b.setCurrentSceneID(Scene(second, QStringLiteral("b scene")));
    b.caption()->dbDisplayData();
    TableWriteLog log;

    a.premise()->moveCursor(QTextCursor::End);
    TypeText(a.premise(), QStringLiteral("!"));
    TypeText(a.caption(), QStringLiteral("!"));
    b.premise()->moveCursor(QTextCursor::End);
    TypeText(b.premise(), QStringLiteral("?"));

    EXPECT_EQ(Column("Idea", "premise", first).toString(), QStringLiteral("first premise!"));
    EXPECT_EQ(Column("Idea", "premise", second).toString(), QStringLiteral("second premise?"));
    EXPECT_EQ(log.rowsUpdated("Idea", "premise"), (QList<qint64>{first, second}));
    // Only the first window's caption was typed into, and its own scene row is the one updated,
    // although the second window set its scene later.
    EXPECT_EQ(log.rowsUpdated("Scenes", "caption"), QList<qint64>{a.recordContext().CurrentSceneID});
    EXPECT_EQ(Column("Scenes", "caption", a.recordContext().CurrentSceneID).toString(), QStringLiteral("a scene!"));
}

TEST_F(Context, ChoosingAnotherIdeaGivesTheFormThatIdeaWithNoSceneOrAvatar)
{
    ToolForm a;
    a.choose(first);
    a.setCurrentSceneID(Scene(first, QStringLiteral("s")));
    a.setCurrentAvatarID(4);

    a.choose(second);

    // The ids not named here keep their defaults, so the scene and avatar set above must be gone.
    // Kept, they would let this form edit a scene of the former idea.
    EXPECT_EQ(a.recordContext(), RecordContext{.CurrentProjectID = second});
    EXPECT_EQ(a.premise()->toPlainText(), QStringLiteral("second premise"));
}

} // namespace
