// The formula of the synthesis: what each formula shows, the formula kept
// program-wide, which scenes take it and which keep their own, and its
// failures.

#include "FormPlacement.h"
#include "SynthesisFixture.h"
#include "WidgetDriver.h"

#include <QApplication>

namespace {

using SynthesisFormula = SynthesisTest;

// The receipt and the sentence field lie on a tab page, so their corners are mapped to the form
// before they are compared.
QRect formRect(const QWidget* w, const QWidget* form) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); }

// This headline and kReceipt1 belong to row 1 of the popup, kHeadline2 and kReceipt2 to row 2. Row
// 0 has no texts of its own.
const QString kHeadline1 = QStringLiteral("What Story Event sums up the scene\u2019s OTS, ATS, and BTS change?");
const QString kReceipt1 = QStringLiteral(
    "[Ending Value BTS] results when [POV-avatar performs ATS Essential Tactic] by [Climax OTS] despite [Tradeoff].");
const QString kHeadline2 =
    QStringLiteral("Describe initial action, progressive complications, turning point and climax");
const QString kReceipt2 =
    QStringLiteral("When the POV-Avatar has/does/wants/gets A, he experiences/tries/learns B, only to discover that C "
                   "now happens; and he must respond by doing D.");

// One choice in the popup and what must follow from it. Only the measures that change are held
// here; the left edges, the widths and the receipt's top at 512 are the same for each step.
struct Shows {
    int row;
    QString headline;
    QString receipt;
    int receiptHeight;
    // Top and height go together so that the field's lower edge stays at 624: 544 + 80 with the
    // one-line receipt, 564 + 60 with the taller one. The field starts 12 pixels below the
    // receipt, as 512 + 20 + 12 = 544 and 512 + 40 + 12 = 564 show.
    int fieldTop;
    int fieldHeight;
    QString key;
    int setting;
};

TEST_F(SynthesisFormula, EachFormulaSetsItsTextsHeightsAndKeyAndIsKeptProgramWide)
{
    // The sentence is stored beforehand so that each step can show that changing the formula
    // leaves the writer's own words alone.
    const qint64 scene = AddScene(idea, QStringLiteral("S"), 1, 1, {{"seformula", "my sentence"}});
    open();
    form->show();
    chooseScene(scene);
    form->tpSES()->setCurrentIndex(5);
    QApplication::processEvents();

    // Row 0 keeps the texts and sizes of the formula before it.
    const Shows steps[] = {
        {2, kHeadline2, kReceipt2, 40, 564, 60, "SES_FormulaVZ", 2},
        {1, kHeadline1, kReceipt1, 20, 544, 80, "SES_FormulaMQ", 1},
        {2, kHeadline2, kReceipt2, 40, 564, 60, "SES_FormulaVZ", 2},
        {0, kHeadline2, kReceipt2, 40, 564, 60, "", 0},
    };
    for (const Shows& s : steps) {
        SCOPED_TRACE(s.row);
        // Showing the formula tab and the step before raised keys of their own. Clearing them lets
        // the comparison below prove that one choice asks exactly once.
        keys.clear();
        form->sesformulaid()->setCurrentIndex(s.row);
        QApplication::processEvents();
        EXPECT_EQ(form->lblFormulaHeadline()->text(), s.headline);
        EXPECT_EQ(form->lblFormulaReceipt()->text(), s.receipt);
        EXPECT_EQ(formRect(form->lblFormulaReceipt(), form.get()), QRect(40, 512, 693, s.receiptHeight));
        EXPECT_EQ(formRect(form->seformula(), form.get()), QRect(40, s.fieldTop, 684, s.fieldHeight));
        // For row 0 this is a list of one empty string, not an empty list: choosing no formula
        // still raises a key, the empty one.
        EXPECT_EQ(keys, QStringList{s.key});
        EXPECT_EQ(FormulaSetting(), s.setting);
        // The popup stores its choice in the scene at once, without a press on Update. Row 0 is
        // stored as 0 and not as an empty column.
        EXPECT_EQ(SceneColumn(QStringLiteral("sesformulaid"), scene), s.row);
        EXPECT_EQ(form->seformula()->toPlainText(), QStringLiteral("my sentence"));
        EXPECT_EQ(form->seformula()->Hint(), QStringLiteral("Use the formula above to synthesize the scene event"));
    }
    // The sizes hold when the tab is left and shown again.
    form->tpSES()->setCurrentIndex(1);
    form->tpSES()->setCurrentIndex(5);
    QApplication::processEvents();
    // The last step chose row 0, which kept the sizes of row 2, so 564 and 60 are expected here
    // too.
    EXPECT_EQ(formRect(form->seformula(), form.get()), QRect(40, 564, 684, 60));
    EXPECT_EQ(SceneColumn(QStringLiteral("seformula"), scene), QStringLiteral("my sentence"));

    // The mouse on the popup asks again for the formula shown.
    form->sesformulaid()->setCurrentIndex(1);
    // Changing the row has just raised the same key, so the list is emptied to leave only what the
    // mouse raises.
    keys.clear();
    MouseEnters(form->sesformulaid());
    EXPECT_EQ(keys, QStringList{"SES_FormulaMQ"});
}

// One load of a scene: the first three values set the stage, the last three are what the popup,
// the scene's column and the program-wide row hold afterwards.
struct LoadCase {
    const char* name;
    int before;           // the formula of a scene loaded first; -1: none
    QVariant setting;     // then the program-wide formula; invalid: no row
    QVariant formula;     // the chosen scene's column; invalid: empty
    int shownRow;         // the popup after the load
    QVariant stored;      // the scene's column afterwards
    QVariant settingAfter;
};

TEST_F(SynthesisFormula, ASceneWithoutAFormulaTakesTheOneKeptProgramWideAndOneWithAFormulaKeepsIt)
{
    // In the third case the popup already stands on 2, so its index does not change, yet the
    // scene's 0 must still become 2. In the fourth the scene's own 1 wins over the kept 2 and
    // replaces it. In the last the kept 7 has no row: the popup falls to 0, the empty column stays
    // empty and the setting becomes 0.
    const LoadCase cases[] = {
        {"none takes the formula kept", -1, 2, 0, 2, 2, 2},
        {"empty takes it too", -1, 1, QVariant(), 1, 1, 1},
        {"also where the popup stands on it already", 2, 2, 0, 2, 2, 2},
        {"its own formula stays and is kept program-wide", -1, 2, 1, 1, 1, 1},
        {"without the setting none stays none", 2, QVariant(), 0, 0, 0, QVariant()},
        {"a setting matching no formula is not taken", 2, 7, QVariant(), 0, QVariant(), 0},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same setting, whatever the case before it left behind.
        SetFormulaSetting(0);
        const qint64 before = AddScene(idea, QStringLiteral("before"), 1, 1, {{"sesformulaid", c.before}});
        const qint64 scene = AddScene(idea, QStringLiteral("chosen"), 2, 2, {{"sesformulaid", c.formula}});
        open();
        if (c.before >= 0)
            chooseScene(before);
        // The setting is written after the first scene is loaded, because loading a scene with its
        // own formula makes that formula the program-wide one and would overwrite the case's
        // value.
        SetFormulaSetting(c.setting);
        TableWriteLog log;

        chooseScene(scene);

        EXPECT_EQ(form->sesformulaid()->currentIndex(), c.shownRow);
        EXPECT_EQ(SceneColumn(QStringLiteral("sesformulaid"), scene), c.stored);
        EXPECT_EQ(FormulaSetting(), c.settingAfter);
        // The log began after the first load, so any write to the earlier scene here would mean
        // that the switch stored values in the scene being left.
        for (const LoggedWrite& w : log.writes())
            EXPECT_EQ(w.id, scene) << w.column.toStdString();
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(SynthesisFormula, AFormOpensOnTheFormulaKeptAndWritesItIntoNoScene)
{
    // Scenes another window left current, with their own formula or none.
    for (const QVariant& own : {QVariant(1), QVariant(0), QVariant()}) {
        SCOPED_TRACE(own.toString().toStdString());
        const qint64 scene = AddScene(idea, QStringLiteral("theirs"), 1, 1, {{"sesformulaid", own}});
        // The shared state names a scene while the form opens. If the popup's first selection were
        // stored through that state, the scene's own 1, 0 or empty column would turn into 2.
        AppState->CurrentSceneID = scene;
        SetFormulaSetting(2);
        keys.clear();
        TableWriteLog log;

        open();

        EXPECT_EQ(form->sesformulaid()->currentIndex(), 2);
        EXPECT_EQ(form->lblFormulaHeadline()->text(), kHeadline2);
        EXPECT_TRUE(keys.contains(QStringLiteral("SES_FormulaVZ")));
        EXPECT_EQ(SceneColumn(QStringLiteral("sesformulaid"), scene), own);
        EXPECT_TRUE(log.writes().isEmpty());
        EXPECT_EQ(FormulaSetting(), 2);
    }
}

TEST_F(SynthesisFormula, WithoutTheSettingAFormOpensOnNoFormulaAndAChoiceInsertsNone)
{
    SetFormulaSetting(QVariant());
    open();
    EXPECT_EQ(form->sesformulaid()->currentIndex(), 0);
    form->sesformulaid()->setCurrentIndex(1);
    // A choice changes the setting's row where there is one. With the row gone it neither creates
    // it nor reports anything.
    EXPECT_FALSE(FormulaSetting().isValid());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(SynthesisFormula, FailuresOfTheSettingAreToldAndTheRestIsDone)
{
    const qint64 scene = AddScene(idea, QStringLiteral("S"), 1, 1, {{"sesformulaid", 1}});
    // With the table renamed, both reading the setting on opening and storing it on a choice fail,
    // while the Scenes table still works.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE SysSettings RENAME TO SysSettingsGone"));
    open();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(form->sesformulaid()->currentIndex(), 0);

    chooseScene(scene);
    // Loading the scene also touches the setting and can report a failure, so the messages are
    // emptied to count those of the choice alone.
    messages->clear();
    keys.clear();
    form->sesformulaid()->setCurrentIndex(2);
    // The name is put back before the next ASSERT, since a failing ASSERT leaves the test at once
    // and would skip this line.
    db.ExecuteSQL(QStringLiteral("ALTER TABLE SysSettingsGone RENAME TO SysSettings"));

    ASSERT_EQ(messages->texts().size(), 1);
    // The prefix differs by the step that failed: "Error: " when the form read the setting on
    // opening, "DB Error: " when the choice was to be stored.
    EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("DB Error: ")));
    // The failed setting must not stop the rest of the choice: the scene's column, the key, the
    // headline and the sizes of row 2 all follow.
    EXPECT_EQ(SceneColumn(QStringLiteral("sesformulaid"), scene), 2);
    EXPECT_EQ(keys, QStringList{"SES_FormulaVZ"});
    EXPECT_EQ(form->lblFormulaHeadline()->text(), kHeadline2);
    EXPECT_EQ(FormPlacement::FormRectOf(form->seformula()), QRect(40, 564, 684, 60));
}

} // namespace
