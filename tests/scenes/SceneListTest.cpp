// The scene list: its rows and their order with the Foolscap mark, the
// list without an idea, and the choice it reports.

#include "SceneFixture.h"
#include "SignalCount.h"

#include <QGroupBox>
#include <QHeaderView>

namespace {

// Fills the scene list from the test database and checks its rows, their order, the empty cases
// and the way a choice is reported. Each test starts with one idea, named as the current one in
// the list's own context. The tests add scenes first and then fill the list, through ShowScenes or
// the opening of the form. Row texts are compared through Rows, scene ids through the tag stored
// in each row. Boxes go to a recording message service, so cautions and errors can be read back as
// text.
class SceneList : public SceneTest {
protected:
    qint64 idea = AddIdea(QStringLiteral("mine"));
    std::unique_ptr<ctScenes> scenes = std::make_unique<ctScenes>();

    void SetUp() override { scenes->ownContext().CurrentProjectID = idea; }
    QTreeWidget* lb() const { return scenes->lbScenes(); }
    QList<qint64> tags() const
    {
        QList<qint64> out;
        for (int i = 0; i < lb()->topLevelItemCount(); ++i)
            out << lb()->topLevelItem(i)->data(0, RowTagRole).toLongLong();
        return out;
    }
};

TEST_F(SceneList, ListsTheIdeasScenesByCellWithTheFoolscapSceneFirst)
{
    const qint64 other = AddIdea(QStringLiteral("other"));
    // The last argument is the scene's id. The ids 5, 7, 9 and 12 rise in the order of adding and
    // the expected list is the exact reverse, so neither id nor adding order can pass for the
    // order by cell. Cell 1-3 holds two scenes, and there the marked one comes first although it
    // was added later.
    AddScene(idea, QStringLiteral("late"), 2, 1, false, 5);
    AddScene(idea, QStringLiteral("plain"), 1, 3, false, 7);
    AddScene(idea, QStringLiteral("marked"), 1, 3, true, 9);
    AddScene(idea, QStringLiteral("first"), 1, 1, false, 12);
    // Marked and in cell 1-1, this scene would land near the top if the list did not keep to the
    // current idea.
    AddScene(other, QStringLiteral("not mine"), 1, 1, true, 13);
    SignalCount selected(scenes.get(), &ctScenes::SceneSelected);

    FormBuilder::RunOpening(scenes.get());

    EXPECT_EQ(Rows(lb()), (QStringList{"1-1 first", "1-3 marked ✓", "1-3 plain", "2-1 late"}));
    EXPECT_EQ(tags(), (QList<qint64>{12, 9, 7, 5}));
    EXPECT_TRUE(lb()->selectedItems().isEmpty());
    // Filling the list must not count as a choice.
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SceneList, HasItsColumnsAndFollowsItsHostsSize)
{
    EXPECT_EQ(lb()->headerItem()->text(0), QStringLiteral("Q-Com"));
    EXPECT_EQ(lb()->headerItem()->text(1), QStringLiteral("Caption"));
    EXPECT_EQ(lb()->headerItem()->text(2), QStringLiteral("FC"));
    EXPECT_EQ(lb()->header()->sectionSize(0), 50);
    EXPECT_EQ(lb()->header()->sectionSize(2), 30);
    EXPECT_EQ(scenes->gbScenes()->title(), QStringLiteral("Scenes"));
    scenes->resize(764, 131);
    scenes->show();
    EXPECT_EQ(lb()->height(), 94 - 19);
}

TEST_F(SceneList, WithoutAnIdeaTheOldRowsAreGoneBeforeTheCaution)
{
    AddScene(idea, QStringLiteral("a"), 1, 1);
    scenes->ShowScenes();
    ASSERT_EQ(lb()->topLevelItemCount(), 1);

    // No row count can be -1, so the 0 expected below also proves that the dialog was asked for.
    int rowsAtCaution = -1;
    struct Probe : RecordingMessageService {
        std::function<void()> onDialog;
        DialogButton showMessageDialog(const MessageDialogRequest& r) override
        {
            // The callback runs before the box is recorded, so it sees the list as it is at the
            // moment of the caution.
            onDialog();
            return RecordingMessageService::showMessageDialog(r);
        }
    };
    auto probe = std::make_unique<Probe>();
    // The service takes over the probe, so a plain pointer is kept to read it. It may be used
    // until the previous service is put back.
    Probe* recorder = probe.get();
    recorder->onDialog = [&] { rowsAtCaution = lb()->topLevelItemCount(); };
    auto previous = setMessageService(std::move(probe));

    scenes->ownContext().CurrentProjectID = 0;
    scenes->ShowScenes();

    EXPECT_EQ(rowsAtCaution, 0);
    EXPECT_EQ(recorder->texts(), QStringList{"Ooops - no current project id!"});
    EXPECT_EQ(recorder->messages().first().explanation, QStringLiteral("Please select an idea!"));
    setMessageService(std::move(previous));
}

TEST_F(SceneList, AChosenRowBecomesTheCurrentSceneBeforeItIsReported)
{
    const qint64 a = AddScene(idea, QStringLiteral("a"), 1, 1);
    const qint64 b = AddScene(idea, QStringLiteral("b"), 1, 2);
    scenes->ShowScenes();
    QList<qint64> atSignal;
    // Both contexts are read while the signal is being raised. One choice must give b twice; a
    // scene set too late would show here as another id, a second signal as extra entries.
    QObject::connect(scenes.get(), &ctScenes::SceneSelected,
                     [&] { atSignal << scenes->recordContext().CurrentSceneID << AppState->CurrentSceneID; });

    // Row 1 is b, because cell 1-1 sorts before 1-2.
    lb()->setCurrentItem(lb()->topLevelItem(1));
    EXPECT_EQ(atSignal, (QList<qint64>{b, b}));

    // Clearing the selection, or a refill, raises nothing and keeps the scene.
    atSignal.clear();
    lb()->clearSelection();
    scenes->ShowScenes();
    EXPECT_TRUE(atSignal.isEmpty());
    EXPECT_TRUE(lb()->selectedItems().isEmpty());
    EXPECT_EQ(scenes->recordContext().CurrentSceneID, b);
    (void)a;
}

TEST_F(SceneList, AFailedQueryIsShownAndLeavesTheListEmpty)
{
    AddScene(idea, QStringLiteral("a"), 1, 1);
    // With the table under another name the query of the fill fails.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Scenes RENAME TO ScenesGone"));
    scenes->ShowScenes();
    EXPECT_EQ(lb()->topLevelItemCount(), 0);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")))
        << messages->texts().first().toStdString();
    db.ExecuteSQL(QStringLiteral("ALTER TABLE ScenesGone RENAME TO Scenes"));
}

} // namespace
