// The point-of-view form: its three bound choice groups, the idea they
// store into, the help keys of the groups, its picture and its layout.

#include "HeaderPicture.h"
#include "PointOfViewFixture.h"
#include "ProgramPictures.h"
#include "WidgetDriver.h"
#include "qlnRadioGroup.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The column name serves three purposes: the group is found in the form by it, its choice is
// stored in the column of that name, and the test instance is named after it.
struct GroupCase {
    const char* column;
    // The order is that of the stored values: the caption at position i belongs to the button that
    // stores i, so for povTense a stored 1 means "Past Tense".
    QStringList captions;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.column; }

const GroupCase kGroups[] = {
    {"povPerson",
     {"First Person", "Second Person", "Third Person Omniscient", "Third Person Limited", "Third Person Objective"}},
    {"povTense", {"Present Tense", "Past Tense", "Future Tense"}},
    {"povMode", {"Showing", "Telling"}},
};

class ChoiceGroup : public PointOfViewTest, public ::testing::WithParamInterface<GroupCase> {
protected:
    // The group is looked up again at each call. A test that opens the form a second time
    // therefore gets the new form's group and not a pointer into the old one.
    qlnRadioGroup* group() const { return Control<qlnRadioGroup>(form.get(), QString::fromLatin1(GetParam().column)); }
    QStringList captions() const
    {
        QStringList out;
        for (int i = 0; i < group()->count(); ++i)
            out << group()->button(i)->text();
        return out;
    }
    // A list is returned, not one index, so that two buttons checked at once, or none, shows up in
    // a comparison. SelectedIndex() alone could not tell this.
    QList<int> checked() const
    {
        QList<int> out;
        for (int i = 0; i < group()->count(); ++i)
            if (group()->button(i)->isChecked())
                out << i;
        return out;
    }
};

TEST_P(ChoiceGroup, ShowsTheStoredIndexAndNothingForNoChoice)
{
    const QString column = QString::fromLatin1(GetParam().column);
    const qint64 id = AddIdea(QStringLiteral("Story"), {}, true);
    open();
    EXPECT_EQ(captions(), GetParam().captions);
    EXPECT_EQ(group()->qlnTable(), QStringLiteral("Idea"));

    // Showing a value writes nothing back.
    auto show = [&](const QVariant& stored) {
        // The value is set before the log starts, so the test's own update is not counted. What
        // the log then sees can only come from DisplayQLNData().
        SetColumns(id, {{column, stored}});
        TableWriteLog log;
        form->DisplayQLNData();
        EXPECT_TRUE(log.writes().isEmpty());
    };
    for (int stored = 0; stored < group()->count(); ++stored) {
        show(stored);
        EXPECT_EQ(checked(), QList<int>{stored}) << "stored " << stored;
    }
    // Both -1 and NULL stand for no choice. The -1 comes straight after the loop, when the last
    // button is still checked, so the group has to clear a button and not merely stay empty.
    for (const QVariant& none : {QVariant(-1), QVariant()}) {
        show(none);
        EXPECT_EQ(group()->SelectedIndex(), -1) << "stored " << (none.isValid() ? "-1" : "NULL");
        EXPECT_TRUE(checked().isEmpty());
    }
}

TEST_P(ChoiceGroup, StoresEachClickIntoItsOwnColumnOfTheIdeaOnly)
{
    const QString column = QString::fromLatin1(GetParam().column);
    // These columns have names close to those of the three groups. Their distinct values 7, 8 and
    // 9 would reveal a click that lands in the wrong column.
    const ColumnValues plan = {{"povIDPerson", 7}, {"povIDTense", 8}, {"povIDMode", 9}};
    const qint64 id = AddIdea(QStringLiteral("Story"), plan, true);
    AddIdea(QStringLiteral("Other"));
    open();
    TableWriteLog log;
    QList<QVariant> expected;
    // The clicks run from the last button down to the first, so that 0 is the final choice. For
    // povMode the values written are 1 and then 0, and the form opened again below has to show 0.
    for (int i = group()->count() - 1; i >= 0; --i) {
        group()->button(i)->click();
        expected << QVariant(qlonglong(i));
        EXPECT_EQ(Column(column, id), QVariant(qlonglong(i)));
    }
    EXPECT_EQ(log.valuesSet(QStringLiteral("Idea"), column), expected);
    // With as many writes in total as clicks, no click has written to a second column or table, or
    // written twice.
    EXPECT_EQ(log.writes().size(), expected.size());
    for (const LoggedWrite& w : log.writes())
        EXPECT_EQ(w.id, id);
    for (const auto& [planColumn, value] : plan)
        EXPECT_EQ(Column(planColumn, id), value) << planColumn.toStdString();
    // The choice is the one shown the next time.
    open();
    EXPECT_EQ(checked(), QList<int>{0});
}

INSTANTIATE_TEST_SUITE_P(Groups, ChoiceGroup, ::testing::ValuesIn(kGroups),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.column; });

TEST_F(PointOfViewTest, OpensOnTheStoredChoicesOfTheCurrentIdeaAndChoosingAnotherShowsItsOwn)
{
    AddIdea(QStringLiteral("Alpha"), {{"povPerson", 3}, {"povTense", 1}, {"povMode", 0}}, true);
    // The -1 for the tense matters: on the change from Alpha, the button for 1 has to be
    // unchecked, not left standing.
    AddIdea(QStringLiteral("Beta"), {{"povPerson", 0}, {"povTense", -1}, {"povMode", 1}});
    open();
    EXPECT_EQ(form->povPerson()->SelectedIndex(), 3);
    EXPECT_EQ(form->povTense()->SelectedIndex(), 1);
    EXPECT_EQ(form->povMode()->SelectedIndex(), 0);
    choose(QStringLiteral("Beta"));
    EXPECT_EQ(form->povPerson()->SelectedIndex(), 0);
    EXPECT_EQ(form->povTense()->SelectedIndex(), -1);
    EXPECT_EQ(form->povMode()->SelectedIndex(), 1);
}

TEST_F(PointOfViewTest, WithoutACurrentIdeaNothingIsShownAndAClickStoresNothing)
{
    // An idea with a stored mode exists but is not current. The form must neither show its 1 nor
    // take it as the place to store the click.
    AddIdea(QStringLiteral("Alpha"), {{"povMode", 1}});
    open();
    EXPECT_EQ(form->povMode()->SelectedIndex(), -1);
    TableWriteLog log;
    form->povMode()->button(0)->click();
    // The click still selects the button on the screen. Having no idea to store into is a normal
    // state here, so it raises no message either.
    EXPECT_EQ(form->povMode()->SelectedIndex(), 0);
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(PointOfViewTest, StoresIntoItsOwnIdeaWhenAnotherWindowMakesAnotherIdeaCurrent)
{
    const qint64 a = AddIdea(QStringLiteral("Alpha"), {}, true);
    const qint64 b = AddIdea(QStringLiteral("Beta"));
    open();
    ASSERT_TRUE(AppState->dbUdateCurrentProject(b));
    databases.refreshAppState();
    form->povMode()->button(1)->click();
    EXPECT_EQ(Column(QStringLiteral("povMode"), a), QVariant(qlonglong(1)));
    // Beta's column still has the -1 it was inserted with, so the click went to the idea shown in
    // the form and not to the current one.
    EXPECT_EQ(Column(QStringLiteral("povMode"), b), QVariant(qlonglong(-1)));
}

TEST_F(PointOfViewTest, EachChoiceGroupRaisesItsKeyAtEveryEntryAndNothingElseDoes)
{
    open();
    // Keys raised while the form opens are dropped, so that the list holds just what the mouse
    // causes.
    keys.clear();
    for (QWidget* w : QList<QWidget*>{form->Label1(), form->Label2(), form->Label3(), form->Label4(),
                                      form->taAuthorSam(), form->ctChooseIdea1(), form->GroupBox1(), form->Button1(),
                                      form->ctChooseIdea1()->GroupBox1()})
        MouseEnters(w);
    EXPECT_TRUE(keys.isEmpty());
    MouseEnters(form->gbPerson());
    // The same group is entered twice in a row to show that its key is raised again, even when it
    // was also the last one raised.
    MouseEnters(form->gbPerson());
    MouseEnters(form->gbTime());
    MouseEnters(form->GroupBox2());
    EXPECT_EQ(keys, (QStringList{"POVPerson", "POVPerson", "POVTense", "POVMode"}));
    // The groups raise their keys themselves: the form's key stays.
    EXPECT_EQ(form->fld(), QString());
}

TEST_F(PointOfViewTest, ReturnThatNoControlTakesPressesPrint)
{
    AddIdea(QStringLiteral("Alpha"), {}, true);
    open();
    EXPECT_TRUE(form->Button1()->isDefault());
    // The focus is in the read-only summary, then on a radio button. Neither uses the key, so it
    // has to travel up to the form and press the default button, for Return as well as for Enter.
    PressKey(form->taAuthorSam(), Qt::Key_Return);
    PressKey(form->povPerson()->button(0), Qt::Key_Enter);
    // This is an ASSERT because first() below must not be called on an empty list.
    ASSERT_EQ(prints->previews().size(), 2);
    EXPECT_EQ(prints->previews().first().title, QStringLiteral("Print Point Of View"));
}

TEST_F(PointOfViewTest, ShowsItsToolsTileAsItsPicture)
{
    open();
    EXPECT_EQ(form->cnvIcon()->geometry(), QRect(0, 0, 100, 100));
    // Copies of a picture share their cache key until one of them is changed, so equal keys show
    // that it is the same tile without comparing pixels.
    EXPECT_EQ(form->cnvIcon()->picture().cacheKey(), Kachel_PointOfView_200x200().cacheKey());
    EXPECT_EQ(form->cnvIcon()->focusPolicy(), Qt::NoFocus);
}

TEST_F(PointOfViewTest, PlacedHigherTheSummaryGrowsAndTheChoicesAndPrintMoveDown)
{
    open();
    form->resize(764, 680);
    form->show();
    // The pending resize and layout events have to run before positions are read, or the
    // rectangles could still be the old ones.
    QApplication::processEvents();
    // The controls sit in different parents, and geometry() counts from the parent. Mapping them
    // to the form gives all rectangles one origin.
    auto formRect = [this](QWidget* w) { return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size()); };
    EXPECT_EQ(formRect(form->Label3()).top(), 288);
    // The summary ends at 317 + 113 = 430, which leaves 12 pixels to Label4 at 442. Growing it
    // without moving what lies below would make them overlap.
    EXPECT_EQ(formRect(form->taAuthorSam()), QRect(20, 317, 724, 113));
    EXPECT_EQ(formRect(form->Label4()).top(), 442);
    EXPECT_EQ(formRect(form->gbPerson()), QRect(20, 474, 234, 165));
    EXPECT_EQ(formRect(form->gbTime()).top(), 474);
    EXPECT_EQ(formRect(form->GroupBox2()).top(), 474);
    EXPECT_EQ(formRect(form->povPerson()), QRect(40, 510, 197, 114));
    EXPECT_EQ(formRect(form->povMode()).top(), 510);
    // The button keeps to the lower right corner: it ends at 583 + 180 = 763 of 764 across and at
    // 658 + 20 = 678 of 680 down.
    EXPECT_EQ(formRect(form->Button1()), QRect(583, 658, 180, 20));
    EXPECT_EQ(formRect(form->Label1()), QRect(112, 0, 590, 30));
    EXPECT_EQ(formRect(form->cnvIcon()), QRect(0, 0, 100, 100));
    EXPECT_EQ(formRect(form->ctChooseIdea1()), QRect(0, 112, 764, 144));
}

} // namespace
