// The enlarged-text dialog and its two openers: the enlargeable text area
// with its "..." label, and the enlarge button beside a bound text area.

#include "ControlsFixture.h"
#include "DisplayDataGuard.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "ctLblAction.h"
#include "ctTextareaEnlarge.h"
#include "dlgTextareaEnlarged.h"
#include "qlnButtonEnlargeTA.h"
#include "qlnMouseLabel.h"
#include "qlnTextArea.h"

#include <QPlainTextEdit>

namespace {

// What the writer does in the dialog, then how it is closed.
struct Edit {
    std::function<void(dlgTextareaEnlarged*)> type;
    bool byCloseMark = true;
};

// Answers the next enlarged-text dialog with the edit and records its text
// on opening and its action on closing.
struct DialogScript {
    explicit DialogScript(Edit edit)
    {
        WhenModalOpens([this, edit](QWidget* w) {
            auto* dlg = qobject_cast<dlgTextareaEnlarged*>(w);
            ASSERT_NE(dlg, nullptr);
            opened = dlg->taEnlarged()->toPlainText();
            if (edit.type)
                edit.type(dlg);
            QObject::connect(dlg, &dlgTextareaEnlarged::Closing, [this](dlgTextareaEnlarged* d) { action = d->action(); });
            if (edit.byCloseMark)
                MouseDownOn(dlg->lblClose());
            else
                dlg->reject();
        });
    }
    QString opened;
    qint64 action = -1;
};

auto replaceText(const QString& text)
{
    return [text](dlgTextareaEnlarged* d) {
        d->taEnlarged()->selectAll();
        TypeText(d->taEnlarged(), text.isEmpty() ? QStringLiteral("x") : text);
        if (text.isEmpty())
            PressKey(d->taEnlarged(), Qt::Key_Backspace);
    };
}

struct ActionCase {
    const char* name;
    const char* opening;
    std::function<void(dlgTextareaEnlarged*)> edit;
    bool byCloseMark;
    qint64 action;
};

class DialogAction : public ::testing::TestWithParam<ActionCase> {};

TEST_P(DialogAction, IsOneOnlyForAChangedTextClosedByTheCloseMark)
{
    const ActionCase& c = GetParam();
    dlgTextareaEnlarged dlg;
    dlg.taEnlarged()->setPlainText(QString::fromUtf8(c.opening));
    WhenModalOpens([&](QWidget*) {
        if (c.edit)
            c.edit(&dlg);
        if (c.byCloseMark)
            MouseDownOn(dlg.lblClose());
        else
            dlg.reject();
    });
    SignalCount closing(&dlg, &dlgTextareaEnlarged::Closing);
    dlg.exec();
    EXPECT_EQ(dlg.action(), c.action);
    EXPECT_EQ(closing.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogAction,
    ::testing::Values(ActionCase{"unchanged", "Some text", nullptr, true, 0},
                      ActionCase{"restored", "Some text",
                                 [](dlgTextareaEnlarged* d) {
                                     d->taEnlarged()->moveCursor(QTextCursor::End);
                                     TypeText(d->taEnlarged(), QStringLiteral("x"));
                                     PressKey(d->taEnlarged(), Qt::Key_Backspace);
                                 },
                                 true, 0},
                      ActionCase{"case only", "Some text", replaceText(QStringLiteral("SOME TEXT")), true, 1},
                      ActionCase{"emptied", "Some text", replaceText(QString()), true, 1},
                      ActionCase{"changed from empty", "", replaceText(QStringLiteral("new")), true, 1},
                      ActionCase{"changed, closed otherwise", "Some text", replaceText(QStringLiteral("new")), false,
                                 0}),
    [](const auto& info) {
        QString n = QString::fromUtf8(info.param.name);
        n.remove(QLatin1Char(' ')).remove(QLatin1Char(','));
        return n.toStdString();
    });

TEST(EnlargedDialog, HasItsLayoutKeepsItsMarginsAndTabTypesNoTab)
{
    dlgTextareaEnlarged dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Untitled"));
    EXPECT_EQ(dlg.size(), QSize(600, 400));
    EXPECT_EQ(dlg.lblClose()->text(), QStringLiteral("\u2715"));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    dlg.show();
    dlg.resize(900, 700);
    const QRect ta = dlg.taEnlarged()->geometry();
    EXPECT_EQ(ta.left(), 27);
    EXPECT_EQ(ta.top(), 27);
    EXPECT_EQ(900 - ta.right() - 1, 27);
    EXPECT_EQ(700 - ta.bottom() - 1, 20);
    EXPECT_EQ(dlg.lblClose()->geometry(), QRect(870, 0, 30, 30));

    PressKey(dlg.taEnlarged(), Qt::Key_Tab);
    EXPECT_FALSE(dlg.taEnlarged()->toPlainText().contains(QLatin1Char('\t')));
}

class EnlargeButton : public ControlsTest {
protected:
    void SetUp() override
    {
        form.setCurrentProjectID(id);
        area->dbDisplayData();
    }
    static constexpr ControlSpec kForm[] = {
        {.name = "popReality", .make = Make<qlnTextArea>, .rect = {0, 0, 300, 80}, .hint = "Describe the reality"},
        {.name = "btnReality", .make = Make<qlnButtonEnlargeTA>, .rect = {310, 0, 30, 20}, .text = "..."},
        {.name = "premise", .make = Make<qlnTextArea>, .rect = {0, 90, 300, 80}},
        {.name = "btnPremise", .make = Make<qlnButtonEnlargeTA>, .rect = {310, 90, 30, 20}, .text = "..."},
    };
    qint64 id = Idea(QStringLiteral("t"), QStringLiteral("popReality"), QStringLiteral("Stored reality"));
    TestForm form{kForm};
    qlnTextArea* area = form.get<qlnTextArea>("popReality");
    qlnButtonEnlargeTA* button = form.get<qlnButtonEnlargeTA>("btnReality");
};

TEST_F(EnlargeButton, AChangedTextGoesBackAndIsStoredWithOneUpdate)
{
    TableWriteLog log;
    DialogScript script({replaceText(QStringLiteral("Edited reality"))});

    button->ShowDlgEnlargedTxt(area);

    EXPECT_EQ(script.opened, QStringLiteral("Stored reality"));
    EXPECT_EQ(script.action, 1);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("Edited reality"));
    EXPECT_EQ(log.valuesSet("Idea", "popReality"), QList<QVariant>{"Edited reality"});
    EXPECT_EQ(button->taFld(), area);
}

TEST_F(EnlargeButton, AnEditThatOnlyChangesTheCaseIsKept)
{
    DialogScript script({replaceText(QStringLiteral("STORED REALITY"))});
    button->ShowDlgEnlargedTxt(area);
    EXPECT_EQ(Column("Idea", "popReality", id).toString(), QStringLiteral("STORED REALITY"));
}

TEST_F(EnlargeButton, NoChangeARestoredTextOrAnotherWayOfClosingWritesNothing)
{
    TableWriteLog log;
    for (Edit edit : {Edit{nullptr}, Edit{replaceText(QStringLiteral("Stored reality"))},
                      Edit{replaceText(QStringLiteral("other")), false}}) {
        DialogScript script(edit);
        button->ShowDlgEnlargedTxt(area);
        EXPECT_EQ(area->toPlainText(), QStringLiteral("Stored reality"));
    }
    EXPECT_TRUE(log.writes().isEmpty());
}

TEST_F(EnlargeButton, TheHintIsNeverHandedOverButATemplateIs)
{
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET popReality=NULL WHERE id=?"), {id});
    area->dbDisplayData();
    ASSERT_TRUE(area->showsHint());
    {
        DialogScript script({});
        button->ShowDlgEnlargedTxt(area);
        EXPECT_EQ(script.opened, QString());
    }
    {
        DisplayDataGuard guard(*area);
        area->setPlainText(QStringLiteral("A template"));
    }
    DialogScript script({});
    button->ShowDlgEnlargedTxt(area);
    EXPECT_EQ(script.opened, QStringLiteral("A template"));
    EXPECT_EQ(Column("Idea", "popReality", id), QVariant());
}

TEST_F(EnlargeButton, TwoButtonsEachPutTheTextBackIntoTheirOwnArea)
{
    auto* premise = form.get<qlnTextArea>("premise");
    auto* other = form.get<qlnButtonEnlargeTA>("btnPremise");
    {
        DialogScript script({replaceText(QStringLiteral("for premise"))});
        other->ShowDlgEnlargedTxt(premise);
    }
    EXPECT_EQ(premise->toPlainText(), QStringLiteral("for premise"));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("Stored reality"));
    EXPECT_EQ(other->taFld(), premise);
    EXPECT_EQ(button->taFld(), nullptr);
}

class Enlargeable : public ::testing::Test {
protected:
    ctTextareaEnlarge container;
    QPlainTextEdit* ta = container.ta();
};

TEST_F(Enlargeable, EachChangeOfItsTextRaisesTextChangedOnce)
{
    SignalCount changed(&container, &ctTextareaEnlarge::TextChanged);
    TypeText(ta, QStringLiteral("a"));
    EXPECT_EQ(changed.count(), 1);
    ta->setPlainText(QStringLiteral("by the host"));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(Enlargeable, TheDialogsTextComesBackOnceWhenItClosesHoweverItIsClosed)
{
    for (bool byMark : {true, false}) {
        ta->setPlainText(QStringLiteral("Essential features"));
        SignalCount changed(&container, &ctTextareaEnlarge::TextChanged);
        QString whileOpen;
        DialogScript script({[&](dlgTextareaEnlarged* d) {
                                 replaceText(QStringLiteral("essential FEATURES"))(d);
                                 whileOpen = ta->toPlainText();
                                 EXPECT_EQ(changed.count(), 0);
                             },
                             byMark});

        MouseDownOn(container.ctLblAction1()->lblAction());

        EXPECT_EQ(script.opened, QStringLiteral("Essential features"));
        EXPECT_EQ(whileOpen, QStringLiteral("Essential features"));
        EXPECT_EQ(ta->toPlainText(), QStringLiteral("essential FEATURES"));
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST_F(Enlargeable, TheLabelKeepsToTheTopRightCornerOfTheArea)
{
    container.show();
    container.resize(604, 100);
    EXPECT_EQ(ta->geometry(), QRect(0, 0, 604, 100));
    EXPECT_EQ(container.ctLblAction1()->geometry(), QRect(570, 1, 33, 20));
    container.resize(281, 22);
    EXPECT_EQ(ta->height(), 22);
    EXPECT_EQ(container.ctLblAction1()->geometry(), QRect(247, 1, 33, 20));
}

} // namespace
