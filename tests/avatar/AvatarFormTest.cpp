// The avatar form as it stands: its state when it opens, its pages, the
// eight rating arrays with their columns, weights and item tables, the
// archetype page's layout rows, the keyboard order, the anchors, and the
// tool's reference rows that the ratings rely on.

#include "AvatarFixture.h"
#include "FormPlacement.h"
#include "HeaderPicture.h"
#include "ProgramPictures.h"
#include "ctChooseIdea.h"
#include "qlnLabel.h"
#include "qlnTextArea.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>

#include <algorithm>

namespace {

// Checks the avatar form against fixed expectations: texts, sizes, tab order, rating controls and
// the shipped rows behind them. Most tests build the form with open() and look up controls by
// object name through get() or, for arrays, member(). Tests that measure positions also show the
// form, because geometry settles only then. The table kArrays describes the rating arrays once and
// feeds both the test of the controls and the test of the reference rows, so a changed rating
// column has to be changed there and in the database together.
class AvatarForm : public AvatarTest {
protected:
    static QStringList Tabs(const QTabWidget* panel)
    {
        QStringList out;
        for (int i = 0; i < panel->count(); ++i)
            out << panel->tabText(i);
        return out;
    }
    template <class T = QWidget>
    T* get(const char* name) const
    {
        return Control<T>(form.get(), QString::fromLatin1(name));
    }
    // Where the control stands on the form, once its pages are shown.
    int formTop(QWidget* control) const
    {
        // Climbs from the control to the form and turns every tab widget on the way to the page
        // that holds it. A page's parent is the tab widget's inner stack, so the tab widget is the
        // grandparent, hence the two steps up. Nested tab widgets are handled by the same climb.
        for (QWidget* w = control; w && w != form.get(); w = w->parentWidget())
            if (auto* panel = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                panel->setCurrentWidget(w);
        // Lets the pages just turned to receive their pending layout events before the position is
        // read.
        QApplication::processEvents();
        return control->mapTo(form.get(), QPoint()).y();
    }
    // The controls of the names in the order the Tab key reaches them.
    QStringList focusOrder(const QStringList& names) const
    {
        QStringList out;
        // The focus chain is a ring, so the walk starts at the first name given and ends on coming
        // back to it. The result therefore begins with that name, and an expected list has to do
        // so too.
        QWidget* start = get(names.first().toLatin1().constData());
        QWidget* w = start;
        // The body has to run once before the test, because at the outset w is the start itself.
        do {
            // A name is taken once only, so members of an array, which share one object name,
            // cannot be told apart here.
            if (names.contains(w->objectName()) && !out.contains(w->objectName()))
                out << w->objectName();
            w = w->nextInFocusChain();
        } while (w != start);
        return out;
    }
};

TEST_F(AvatarForm, OpensEmptyOnItsFirstPageReadyForANewAvatar)
{
    open();
    EXPECT_EQ(form->objectName(), QStringLiteral("ctAvatar"));
    EXPECT_EQ(form->size(), QSize(764, 680));
    EXPECT_EQ(Tabs(form->tpAvatarDev()),
              (QStringList{"Avatar", "Build Up", "Break Down", "SAM's learnings", "Archetype", "Notes"}));
    EXPECT_EQ(Tabs(form->tpBuildUp()),
              (QStringList{"Valence", "External Subsource", "Internal Subsource", "Time", "Degree"}));
    EXPECT_EQ(form->tpAvatarDev()->currentIndex(), 0);
    // The archetype chooser has opened on the first methodology.
    EXPECT_EQ(form->fld(), QStringLiteral("1||CharacterMethodology"));
    // No avatar is loaded, which goes with the button states below: adding is possible, while
    // deleting, copying and printing are not.
    EXPECT_EQ(form->AvatarID(), 0);

    EXPECT_EQ(form->btnAction()->text(), QStringLiteral("Add avatar!"));
    EXPECT_TRUE(form->btnAction()->isEnabled());
    EXPECT_TRUE(form->btnAction()->isDefault());
    EXPECT_FALSE(form->btnDelete()->isEnabled());
    EXPECT_EQ(form->btnCopyAvatar()->text(), QStringLiteral("Copy to project ..."));
    EXPECT_FALSE(form->btnCopyAvatar()->isEnabled());
    EXPECT_EQ(form->btnPrintAvatar()->text(), QStringLiteral("Print Avatar Characterization"));
    EXPECT_FALSE(form->btnPrintAvatar()->isEnabled());

    auto* notes = get<qlnTextArea>("AvatarNotes");
    EXPECT_EQ(notes->toPlainText(), QString());
    EXPECT_FALSE(notes->showsHint());
    EXPECT_EQ(notes->Hint(), QStringLiteral("Notes about your avatar: What did you learn while developing them?"));
    EXPECT_EQ(get<QLabel>("lblScoreValence")->text(), QStringLiteral("Score: Enlivening 0 points, Depleting 0 points"));
    EXPECT_EQ(get<qlnLabel>("popDFPQuestion")->text(), QStringLiteral("DFP"));
    EXPECT_EQ(get<QLabel>("lblSAM")->text(), QStringLiteral("SAM"));
    EXPECT_EQ(get<QLabel>("Label24")->text(), QStringLiteral("Possibility: Verbal communications (speaking, writing, etc.)"));
    EXPECT_EQ(get<QGroupBox>("GroupBox9")->title(), QStringLiteral("Avatar data"));
    // Equal cache keys mean the very same image data, which is stricter than two pictures that
    // look alike.
    EXPECT_TRUE(get<HeaderPicture>("cnvIcon")->picture().cacheKey() == Kachel_AvatarDevelopment_200x200().cacheKey());
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST_F(AvatarForm, TheArchetypePageStandsWithItsLayoutRowsAndNothingChosen)
{
    // Built without open(), so FormBuilder::RunOpening() has not run and the checks see the state
    // that construction alone leaves.
    form = std::make_unique<ctAvatar>();
    QComboBox* methodology = form->popATMethodology();
    ASSERT_EQ(methodology->count(), 2);
    EXPECT_EQ(methodology->itemText(0), QStringLiteral("-- Methodology --"));
    EXPECT_EQ(methodology->itemText(1), QStringLiteral("Jungian"));
    EXPECT_EQ(methodology->currentIndex(), 1);
    const QList<QPair<const char*, const char*>> headers = {
        {"popCoreDesire", "-- Core desire --"},
        {"popCategory", "-- Category --"},
        {"popCharacteristic", "-- Characteristic for the selected category --"},
    };
    for (const auto& [name, header] : headers) {
        auto* popup = get<QComboBox>(name);
        ASSERT_EQ(popup->count(), 1) << name;
        EXPECT_EQ(popup->itemText(0), QString::fromLatin1(header));
        EXPECT_EQ(popup->currentIndex(), 0);
        // The header row has no tag at all, an invalid QVariant and not a stored 0, so the raw
        // item data is read here.
        EXPECT_FALSE(popup->itemData(0, RowTagRole).isValid()) << name;
    }
    QTreeWidget* list = form->lbArchetypes();
    EXPECT_EQ((QStringList{list->headerItem()->text(0), list->headerItem()->text(1), list->headerItem()->text(2)}),
              (QStringList{"Archetype", "Core desire", "Examples"}));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    auto* label = get<QLabel>("lblArchetype");
    EXPECT_EQ(label->text(), QStringLiteral("Selected Archetype (Examples)"));
    // isHidden() tells that the label itself was hidden; isVisible() would be false for any
    // control here, as the form is not shown.
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(label->font().italic());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x79, 0x79, 0x79));
    EXPECT_EQ(get<QPushButton>("btnSetArchetype")->text(), QStringLiteral("Add!"));
    EXPECT_FALSE(get<QPushButton>("btnDelArchetype")->isEnabled());
}

// What one rating array must look like: the object name its three members share, the table that
// fills their popups, and for each index the Avatar column it stores to and its weight. Entry i of
// columns and of factors belongs to member i.
struct ArrayCase {
    const char* array;
    const char* itemTable;
    const char* columns[3];
    qint64 factors[3];
};

// Index 0 comes first in each entry. For ExternalSource, member 0 stores ExternalSourceEnabling
// with weight 2, and members 1 and 2 store the other columns with weight -1 each. A weight of 0 is
// expected as it stands, not skipped.
const ArrayCase kArrays[] = {
    {"ExternalSource", "BeatsValenceItems",
     {"ExternalSourceEnabling", "ExternalSourceRedirecting", "ExternalSourceDefeating"}, {2, -1, -1}},
    {"InternalSource", "BeatsValenceItems",
     {"InternalSourcePerspectival", "InternalSourcePropositional", "InternalSourceParticipatory"}, {2, -1, -1}},
    {"popExtSubSource", "BeatsValenceItems",
     {"ExternalSubsourceLuminary", "ExternalSubsourceShadow", "ExternalSubsourceSovereign"}, {0, 0, 0}},
    {"popIntSubSource", "BeatsValenceItems",
     {"InternalSubsourceEgoic", "InternalSubsourceSelf", "InternalSubsourceSoul"}, {0, 0, 0}},
    {"popTime", "BeatsValenceItems", {"TimePotential", "TimePossibility", "TimeActuality"}, {0, 0, 0}},
    {"popDegree", "BeatsValenceItems", {"DegreeMicro", "DegreeMacro", "DegreeMeta"}, {0, 0, 0}},
    {"BreakDownRT", "BreakDownReactionTime", {"BDRTNovFreeze", "BDRTFreezeFlight", "BDRTFlightFight"}, {0, 0, 0}},
    {"BreakDownDT", "BreakDownDwellTime", {"BDDTNovFreeze", "BDDTFreezeFlight", "BDDTFlightFight"}, {0, 0, 0}},
};

TEST_F(AvatarForm, EachRatingArrayHasThreeMembersTopDownWithTheirColumnsWeightsAndItems)
{
    open();
    // The positions compared below are meaningful only once the form is shown and laid out.
    form->show();
    for (const ArrayCase& c : kArrays) {
        SCOPED_TRACE(c.array);
        // Wrapped in QByteArray to compare the text; a bare comparison of two char pointers would
        // compare addresses. True for the two break-down tables.
        const bool byId = QByteArray(c.itemTable) != "BeatsValenceItems";
        // The second column is the tag each popup row must carry: the points for
        // BeatsValenceItems, the key for the break-down tables. The rows come in key order in
        // either case, so points need not rise down the popup.
        const DbRowSet items = db.SelectSQL(
            QStringLiteral("SELECT caption, %1 FROM %2 ORDER BY id").arg(byId ? "id" : "points", c.itemTable));
        // Collected first, because the checks below also look at the neighbour above and at both
        // ends of the array.
        QList<popValence*> members;
        for (int i = 0; i < 3; ++i)
            members << member(c.array, i);
        for (int i = 0; i < 3; ++i) {
            popValence* m = members.at(i);
            EXPECT_EQ(m->qlnTable(), QStringLiteral("Avatar"));
            EXPECT_EQ(m->qlnFldName(), QString::fromLatin1(c.columns[i]));
            EXPECT_EQ(m->Factor(), c.factors[i]);
            EXPECT_EQ(m->TableItemValues(), QString::fromLatin1(c.itemTable));
            // Index 0 is the top row.
            if (i > 0) {
                EXPECT_GT(formTop(m), formTop(members.at(i - 1)));
            }
            // One more than the items, for "-- Select --" at the top. Item row 0 is thus popup row
            // 1, which is why the loop compares with row + 1. A wrong count ends the test before
            // rows that do not exist are read.
            ASSERT_EQ(m->count(), items.rowCount() + 1);
            EXPECT_EQ(m->itemText(0), QStringLiteral("-- Select --"));
            EXPECT_EQ(PopupRowTag(m, 0), 0);
            for (int row = 0; row < items.rowCount(); ++row) {
                EXPECT_EQ(m->itemText(row + 1), items.row(row).text(0));
                EXPECT_EQ(PopupRowTag(m, row + 1), items.row(row).int64(1));
            }
            EXPECT_TRUE(m->Description().contains(QLatin1String("@value"))) << c.columns[i];
        }
        // The break-down arrays are made from the bottom row up.
        const bool bottomUp = byId;
        // Member 0 has the higher creation number when the bottom row is made first; in the other
        // arrays it must have the lower one. The places on screen are top down in both cases, so
        // only the creation order tells them apart.
        EXPECT_EQ(members.at(0)->creationOrder() > members.at(2)->creationOrder(), bottomUp);
    }
}

TEST_F(AvatarForm, TheTabKeyRunsThroughTheDataInReadingOrderAndTheBreakDownFromTheBottomUp)
{
    open();
    EXPECT_EQ(focusOrder({"AvatarName", "AvatarRole_id", "AvatarSex_id", "AvatarAge", "AvatarWant", "AvatarNeed",
                          "AvatarDesire", "btnAction", "btnDelete", "btnCopyAvatar"}),
              (QStringList{"AvatarName", "AvatarRole_id", "AvatarSex_id", "AvatarAge", "AvatarWant", "AvatarNeed",
                           "AvatarDesire", "btnAction", "btnDelete", "btnCopyAvatar"}));
    // The buttons of the page come before its group box.
    EXPECT_EQ(focusOrder({"btnAction", "btnDelete", "btnCopyAvatar", "AvatarName"}),
              (QStringList{"btnAction", "btnDelete", "btnCopyAvatar", "AvatarName"}));
    QList<QWidget*> reaction;
    // Gathers the widgets themselves, because focusOrder() would report their shared name just
    // once. The walk stops only after three finds, so the array must keep three members in the
    // focus chain.
    for (QWidget* w = member("BreakDownRT", 2); reaction.size() < 3; w = w->nextInFocusChain())
        if (w->objectName() == QLatin1String("BreakDownRT"))
            reaction << w;
    // Qt adds widgets to the focus chain as they are made, unless told otherwise, so the order 2,
    // 1, 0 goes with the bottom row being made first.
    EXPECT_EQ(reaction, (QList<QWidget*>{member("BreakDownRT", 2), member("BreakDownRT", 1), member("BreakDownRT", 0)}));
}

TEST_F(AvatarForm, ATallerFormLengthensTheListAndMovesThePagesAndThePrintButtonDown)
{
    open();
    // A hidden widget gets its resize event only when it is shown, so the form must be up before
    // it is resized.
    form->show();
    // Grows the form by 100 each way from its opening size of 764 by 680.
    form->resize(864, 780);
    QApplication::processEvents();
    EXPECT_EQ(get("cnvIcon")->geometry(), QRect(0, 0, 100, 100));
    EXPECT_EQ(get("Label2")->geometry(), QRect(112, 42, 610, 58));
    EXPECT_EQ(form->ctChooseIdea1()->geometry(), QRect(0, 112, 864, 144));
    // Keeps its width of 764 while the idea chooser above widens to 864. The gaps stay at 12: the
    // chooser ends at 112 + 144 = 256 and the list starts at 268; the list ends at 489 and the
    // pages start at 501.
    EXPECT_EQ(form->ctAvatarList1()->geometry(), QRect(0, 268, 764, 221));
    // Placed 29 lower than its design height, the list box follows by 100.
    EXPECT_EQ(form->ctAvatarList1()->lbAvatar()->height(), 104 - 29 + 100);
    EXPECT_EQ(form->tpAvatarDev()->geometry(), QRect(0, 501, 764, 239));
    // The pages end at 501 + 239 = 740, so the button keeps a gap of 12 above it and ends at 772,
    // inside the form's 780.
    EXPECT_EQ(form->btnPrintAvatar()->geometry(), QRect(522, 752, 240, 20));
}

// The ratings store the item's points and find their row again by them,
// and the score sums them by sign; each rating column has its report line.
TEST_F(AvatarForm, TheShippedItemsAndReportLinesFitTheRatings)
{
    const DbRowSet items = db.SelectSQL(QStringLiteral("SELECT caption, points FROM BeatsValenceItems"));
    QSet<QString> captions;
    QSet<qint64> points;
    for (const DbRow& r : items) {
        captions << r.text(0);
        points << r.int64(1);
    }
    // A set drops repeats, so a caption or a number of points used twice makes it smaller than the
    // row count. Points must be unique because they are the only way back from a stored rating to
    // its row.
    EXPECT_EQ(captions.size(), items.rowCount());
    EXPECT_EQ(points.size(), items.rowCount());
    // 0 is already the tag of "-- Select --", so an item worth 0 points could not be told from no
    // choice.
    EXPECT_FALSE(points.contains(0));
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](qint64 p) { return p > 0; }));
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [](qint64 p) { return p < 0; }));
    // Within an array every member can hold an item of its own.
    EXPECT_GE(items.rowCount(), 3);

    // Eight arrays of three columns, 24 names in all.
    QSet<QString> ratingColumns;
    for (const ArrayCase& c : kArrays)
        for (const char* column : c.columns)
            ratingColumns << QString::fromLatin1(column);
    QSet<QString> described;
    for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT fldName, description FROM BeatsItems"))) {
        // Looked up before it is added, so a second line for the same column is reported by name;
        // the set alone would swallow it.
        EXPECT_FALSE(described.contains(r.text(0))) << "twice: " << r.text(0).toStdString();
        described << r.text(0);
        EXPECT_TRUE(r.text(1).contains(QLatin1String("@value"))) << r.text(0).toStdString();
    }
    // Equality of the sets catches both a rating column without a report line and a line for a
    // column that no rating has.
    EXPECT_EQ(described, ratingColumns);
    // Captions must be distinct in these tables as well. COUNT(DISTINCT) leaves out NULL, so a row
    // without a caption fails the comparison too.
    for (const char* table : {"AvatarRole", "AvatarSex", "BreakDownReactionTime", "BreakDownDwellTime"})
        EXPECT_EQ(Count(QString::fromLatin1(table)),
                  db.SelectSQL(QStringLiteral("SELECT COUNT(DISTINCT caption) FROM %1").arg(table)).first().int64(0))
            << table;
    // An empty table would pass the comparison above as 0 equals 0, so these two are also required
    // to hold rows.
    EXPECT_GT(Count(QStringLiteral("AvatarRole")), 0);
    EXPECT_GT(Count(QStringLiteral("BreakDownDwellTime")), 0);
}

} // namespace
