// The help keys of the avatar form's tabs and Build Up pages, the caution on
// leaving the first tab with no avatar, the SAM line of the form's idea,
// the notice for a missing double factor problem, and the SAM tab's
// buttons: the enlarged editor and the POP and Narrative Device requests.

#include "AvatarFixture.h"
#include "WidgetDriver.h"
#include "ctChooseIdea.h"
#include "dlgTextareaEnlarged.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnLabel.h"
#include "qlnMouseLabel.h"
#include "qlnTextArea.h"
#include "wAvatarDevelopment.h"

#include <QLabel>
#include <QTabWidget>

namespace {

// Expected for an origin of -1, an empty or null specific text, a deleted idea and a failed read.
// The checks compare the whole sentence, so a change of wording in the form has to be made here
// too.
const QString kNoSam = QStringLiteral("No informations about SAM. Please visit Narrative Device.");
const QString kCaution = QStringLiteral("Please add or select an avatar before entering informations");

// Adds to the avatar fixture an opening with one avatar already chosen, a direct way to set an
// idea's two SAM columns, and a recorder of the help keys the form raises.
class AvatarHelp : public AvatarTest {
protected:
    // The avatar is stored before the form opens, so that the list offers it to choose(). The key
    // recorder is attached and the messages are cleared last, so a test sees just what its own
    // steps cause.
    void openWithAvatar()
    {
        const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
        open();
        choose(a);
        keys = std::make_unique<RaisedKeys>(form.get());
        messages->clear();
    }
    // Writes past the form, which is not told of the change; the tests then enter tab 3 to have
    // the line read again. The QVariant parameters let a case bind NULL as well as a number or a
    // text.
    void setSam(qint64 ideaId, const QVariant& origin, const QVariant& specific)
    {
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET ndSAMOrigin=?, ndSAMSpecific=? WHERE id=?"),
                      {origin, specific, ideaId});
    }
    QString sam() const { return Control<QLabel>(form.get(), QStringLiteral("lblSAM"))->text(); }

    std::unique_ptr<RaisedKeys> keys;
};

TEST_F(AvatarHelp, EachTabAndBuildUpPageRaisesItsKeyAndTheMouseOverItsPanelRaisesItAgain)
{
    openWithAvatar();
    struct Case {
        int tab;
        // Decides the expected key for tab 1 alone; the other rows leave it at 0.
        int page; // of Build Up
        const char* key;
    };
    const Case cases[] = {
        {1, 0, "BuildUpValence"}, {1, 1, "BuildUpExternalSubsource"}, {1, 2, "BuildUpInternalSubsource"},
        {1, 3, "BuildUpTime"},    {1, 4, "BuildUpDegree"},            {2, 0, "BreakDown"},
        {3, 0, "AvatarSAMExperience"}, {4, 0, "1||CharacterMethodology"}, {5, 0, "AvatarNotes"},
        {0, 0, "AvatarData"},
    };
    for (const Case& c : cases) {
        // The page is set before the tab, so that page 0 to 4 is already in place when tab 1 is
        // entered and asked for its key.
        form->tpBuildUp()->setCurrentIndex(c.page);
        form->tpAvatarDev()->setCurrentIndex(c.tab);
        keys->clear();
        // The tab in view, chosen anew through the other panel's page.
        form->tpAvatarDev()->setCurrentIndex(c.tab == 0 ? 5 : 0);
        // QTabWidget signals a change only when the index really differs, hence the detour: tab 0
        // is left for 5, any other tab for 0. The detour can raise a key of its own, which is why
        // the check below looks at the last key and not at the whole list.
        form->tpAvatarDev()->setCurrentIndex(c.tab);
        ASSERT_FALSE(keys->keys().isEmpty()) << c.key;
        EXPECT_EQ(keys->keys().last(), QString::fromLatin1(c.key));
        keys->clear();
        MouseEnters(form->tpAvatarDev());
        // Here the whole list is compared: one entry of the mouse raises one key, the same as the
        // change of tab did.
        EXPECT_EQ(keys->keys(), QStringList{QString::fromLatin1(c.key)});
        if (c.tab == 1) {
            keys->clear();
            MouseEnters(form->tpBuildUp());
            EXPECT_EQ(keys->keys(), QStringList{QString::fromLatin1(c.key)});
        }
    }
    // A change of the Build Up page raises that page's key.
    form->tpAvatarDev()->setCurrentIndex(1);
    // Drops the key raised by entering tab 1. The last case left Build Up on page 0, so going to
    // page 3 is a real change and must raise exactly one key.
    keys->clear();
    form->tpBuildUp()->setCurrentIndex(3);
    EXPECT_EQ(keys->keys(), QStringList{QStringLiteral("BuildUpTime")});
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarHelp, OnTheArchetypeTabAChosenArchetypeKeepsThePageShownBefore)
{
    openWithAvatar();
    form->tpAvatarDev()->setCurrentIndex(4);
    ChooseArchetype(form.get(), Shipped::Mark, QStringLiteral("Gift"), Shipped::Hero);
    form->tpAvatarDev()->setCurrentIndex(5);
    // Forgets the key of tab 5, which stays the page shown. With an archetype chosen, neither
    // entering tab 4 nor the mouse raises a key, so fld() still holds AvatarNotes.
    keys->clear();
    form->tpAvatarDev()->setCurrentIndex(4);
    MouseEnters(form->tpAvatarDev());
    EXPECT_EQ(keys->keys(), QStringList());
    EXPECT_EQ(form->fld(), QStringLiteral("AvatarNotes"));
    // With the placeholder methodology the key names row 0: an empty page.
    form->popATMethodology()->setCurrentIndex(0);
    keys->clear();
    MouseEnters(form->tpAvatarDev());
    EXPECT_EQ(keys->keys(), QStringList{QStringLiteral("0||CharacterMethodology")});
}

TEST_F(AvatarHelp, TheRolePopupRaisesTheRolesKey)
{
    openWithAvatar();
    MouseEnters(form->AvatarRole_id());
    EXPECT_EQ(keys->keys(), QStringList{QStringLiteral("AvatarRoles")});
}

TEST_F(AvatarHelp, LeavingTheFirstTabWithNoAvatarCautionsOncePerChange)
{
    open();
    // Neighbouring values differ, so each step is a real change. Going from 3 to 0 is silent,
    // while 5 to 4 cautions again although the first tab was left a step earlier: what counts is
    // the tab arrived at.
    for (const int tab : {1, 3, 0, 5, 4}) {
        messages->clear();
        form->tpAvatarDev()->setCurrentIndex(tab);
        if (tab == 0) {
            EXPECT_TRUE(messages->texts().isEmpty());
        } else {
            ASSERT_EQ(messages->messages().size(), 1) << tab;
            EXPECT_EQ(messages->messages().first().kind, RecordedMessage::Kind::Dialog);
            EXPECT_EQ(messages->messages().first().text, kCaution);
            EXPECT_EQ(messages->messages().first().explanation, QStringLiteral("If you enter data now, it will not be saved."));
            // The caution informs but does not hold the user back; the new tab stays in view.
            EXPECT_EQ(form->tpAvatarDev()->currentIndex(), tab);
        }
    }
    // With an avatar shown no tab cautions.
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    // The avatar was added after the form had opened, so the list must be refilled before choose()
    // can find it.
    form->ctAvatarList1()->ShowAvatars();
    choose(a);
    messages->clear();
    for (const int tab : {1, 2, 3, 4, 5, 0})
        form->tpAvatarDev()->setCurrentIndex(tab);
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarHelp, TheSamLineNamesTheOriginBeforeTheTextOrSaysThatNothingIsThere)
{
    struct Case {
        QVariant origin;
        QVariant specific;
        QString line;
        QStringList messages;
    };
    // Origin 0 puts "Member of the pond" before the text and origin 1 "Fish out of water". Origin
    // 2 is unknown: it is reported, and the text stands without a prefix. Origin -1 gives the
    // notice without a report, and so does a known origin whose text is empty or null.
    const QList<Case> cases = {
        {0, QStringLiteral("a fisherman's widow"), QStringLiteral("Member of the pond a fisherman's widow"), {}},
        {1, QStringLiteral("a city clerk"), QStringLiteral("Fish out of water a city clerk"), {}},
        {2, QStringLiteral("a clerk"), QStringLiteral("a clerk"), {QStringLiteral("Ooops - I dont know this: sWhat = 2")}},
        {-1, QStringLiteral("a clerk"), kNoSam, {}},
        {0, QString(), kNoSam, {}},
        {1, QVariant(), kNoSam, {}},
    };
    openWithAvatar();
    for (const Case& c : cases) {
        setSam(idea, c.origin, c.specific);
        // Back to the first tab, so that entering tab 3 below is a change and reads the values
        // just stored.
        form->tpAvatarDev()->setCurrentIndex(0);
        messages->clear();
        QString lineWhenRaised;
        const QMetaObject::Connection seen = QObject::connect(form.get(), &qlnHelpForm::GetHelp, [&](const QString& key) {
            if (key == QLatin1String("AvatarSAMExperience"))
                lineWhenRaised = sam();
        });
        form->tpAvatarDev()->setCurrentIndex(3);
        // The lambda holds a reference to a variable of this round while the form lives on, so the
        // connection must end before the round does.
        QObject::disconnect(seen);
        EXPECT_EQ(sam(), c.line) << c.line.toStdString();
        // The line is current when its explanation is raised.
        EXPECT_EQ(lineWhenRaised, c.line);
        EXPECT_EQ(messages->texts(), c.messages);
    }
}

TEST_F(AvatarHelp, TheSamLineIsOfTheIdeaThisFormShowsAndWithoutOneSaysThatNothingIsThere)
{
    const qint64 other = InsertIdea(QStringLiteral("The Harbour"));
    setSam(idea, 0, QStringLiteral("a keeper"));
    setSam(other, 1, QStringLiteral("a stranger"));
    openWithAvatar();
    // Another window made the other idea the program's current one.
    AppState->CurrentProjectID = other;
    form->tpAvatarDev()->setCurrentIndex(3);
    // The origin word tells the two ideas apart: reading the program's current idea would give
    // "Fish out of water a stranger".
    EXPECT_EQ(sam(), QStringLiteral("Member of the pond a keeper"));

    db.ExecuteSQL(QStringLiteral("DELETE FROM Idea WHERE id=?"), {idea});
    form->tpAvatarDev()->setCurrentIndex(0);
    form->tpAvatarDev()->setCurrentIndex(3);
    EXPECT_EQ(sam(), kNoSam);
}

TEST_F(AvatarHelp, AFailedSamReadIsReportedAndTheLineSaysThatNothingIsThere)
{
    setSam(idea, 0, QStringLiteral("a keeper"));
    openWithAvatar();
    // Renaming the table makes the read fail while keeping its rows; the old name is restored
    // before the checks.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE Idea RENAME TO IdeaGone"));
    form->tpAvatarDev()->setCurrentIndex(3);
    db.ExecuteSQL(QStringLiteral("ALTER TABLE IdeaGone RENAME TO Idea"));
    ASSERT_EQ(messages->texts().size(), 1);
    // Pins the prefix alone, as the rest of the text is the database's own.
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(sam(), kNoSam);
}

TEST_F(AvatarHelp, AnIdeaWithoutADoubleFactorProblemShowsTheNoticeAndStoresNothing)
{
    const qint64 a = AddAvatar(idea, QStringLiteral("Ann"));
    const qint64 other = InsertIdea(QStringLiteral("The Harbour"));
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popDFPQuestion=? WHERE id=?"),
                  {QStringLiteral("Can a keeper leave?"), other});
    const qint64 b = AddAvatar(other, QStringLiteral("Ben"));
    open();
    auto* dfp = Control<qlnLabel>(form.get(), QStringLiteral("popDFPQuestion"));
    // The label's text while no avatar has been chosen; choosing one replaces it with the idea's
    // question or with the notice.
    EXPECT_EQ(dfp->text(), QStringLiteral("DFP"));
    TableWriteLog log;
    choose(a);
    EXPECT_EQ(dfp->text(), QStringLiteral("No Double Factor Problem defined. Please visit POP."));
    // The notice is put into a label named like a column of Idea, so the log proves that it is not
    // written there as if it were the question.
    EXPECT_TRUE(log.writes().isEmpty());
    PickText(form->ctChooseIdea1()->popIdea(), QStringLiteral("The Harbour"));
    choose(b);
    EXPECT_EQ(dfp->text(), QStringLiteral("Can a keeper leave?"));
}

TEST_F(AvatarHelp, TheEnlargeButtonEditsWhatSamLearnsInTheAvatarShown)
{
    openWithAvatar();
    const qint64 a = contextAvatar();
    form->tpAvatarDev()->setCurrentIndex(3);
    form->SAMExperience()->setPlainText(QStringLiteral("first"));
    QString opened;
    // Must be set up before the click, because the dialog opens and is closed again within it. The
    // handler notes the text on arrival, replaces it and closes by the label.
    WhenModalOpens([&opened](QWidget* w) {
        auto* dialog = qobject_cast<dlgTextareaEnlarged*>(w);
        ASSERT_NE(dialog, nullptr);
        opened = dialog->taEnlarged()->toPlainText();
        dialog->taEnlarged()->setPlainText(QStringLiteral("first\nand more"));
        MouseDownOn(dialog->lblClose());
    });
    form->Button3()->click();
    EXPECT_EQ(opened, QStringLiteral("first"));
    EXPECT_EQ(form->Button3()->taFld(), form->SAMExperience());
    // The edited text, line break included, has reached the avatar's row without any press of the
    // form's own button.
    EXPECT_EQ(ColumnValue(QStringLiteral("Avatar"), QStringLiteral("SAMExperience"), a), QStringLiteral("first\nand more"));
}

TEST_F(AvatarHelp, ThePopAndNarrativeDeviceButtonsAskForTheirToolsOnly)
{
    open();
    QStringList asked;
    QObject::connect(form.get(), &ctAvatar::CallWindow, [&](const QString& item) { asked << item; });
    form->Button1()->click();
    form->Button2()->click();
    // Comparing the whole list shows that each button asks once, in the order of the clicks.
    EXPECT_EQ(asked, (QStringList{"POP", "ND"}));
    EXPECT_EQ(form->Button1()->text(), QStringLiteral("POP"));
    EXPECT_EQ(form->Button2()->text(), QStringLiteral("Narrative Device"));
}

} // namespace
