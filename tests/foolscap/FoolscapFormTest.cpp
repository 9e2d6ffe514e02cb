// The Foolscap form: its controls, the opening on the current idea, and
// the reload when another idea is chosen; neither stores anything.

#include "FoolscapFixture.h"
#include "HeaderPicture.h"
#include "ProgramPictures.h"

#include <QGroupBox>

namespace {

using FoolscapForm = FoolscapTest;

// The counts come from walking the widget tree, so a control that is added or dropped shows up as
// a changed total. The positions then tie single indexes to fixed places on the form, which an
// array filled in the wrong order would miss.
TEST_F(FoolscapForm, HoldsItsControlsByNameAndIndexWhateverTheOrderTheyWereMadeIn)
{
    ctFoolscap form;
    QSet<QString> names;
    int members = 0;
    // findChildren searches the whole tree below the form, so controls inside group boxes are
    // counted as well as direct children.
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // The controls of the idea chooser are the chooser's own.
        if (w->objectName().isEmpty() || w->parentWidget() == nullptr
            || (w != form.ctChooseIdea1() && form.ctChooseIdea1()->isAncestorOf(w)))
            continue;
        // Qt gives inner widgets of its own, such as the viewport of a scroll area, names that
        // start with qt_; they would swell the total.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A set keeps each name once, so two controls sharing a name would count as one and the
        // total would fall short.
        names.insert(w->objectName());
        // QObject::property returns an invalid variant for a property that was never set, which
        // separates the controls of an array from single ones. Validity is asked, not the value,
        // so a control with index 0 counts too.
        members += w->property("index").isValid() ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 65);
    EXPECT_EQ(members, 46);

    // lblCoreValue(1) is made before lblCoreValue(0); the index finds each.
    EXPECT_EQ(form.lblCoreValue(0)->mapTo(&form, QPoint(0, 0)), QPoint(40, 348));
    EXPECT_EQ(form.lblCoreValue(1)->mapTo(&form, QPoint(0, 0)), QPoint(388, 348));
    EXPECT_EQ(form.popGenre(0)->width(), 261);
    EXPECT_EQ(form.popGenre(1)->width(), 264);
    // The grid has five cells to a row: 13 is 2 * 5 + 3, the fourth cell of the third row.
    EXPECT_EQ(form.FCFC(13)->parentWidget(), form.groupBox(QStringLiteral("MiddleBreakDown")));
    EXPECT_EQ(form.FCFC(13)->mapTo(&form, QPoint(0, 0)), QPoint(180, 1533));
    EXPECT_EQ(form.FCFCHelper(7)->mapTo(&form, QPoint(0, 0)), QPoint(702, 1285));
    EXPECT_EQ(form.size(), QSize(764, 1916));
    // A cache key stands for the picture's shared data, not its pixels. The keys agree only if the
    // control holds the very picture that the function hands out, not a second one decoded from
    // the same source.
    EXPECT_EQ(form.cnvIcon()->picture().cacheKey(), Kachel_Foolscap_200x200().cacheKey());

    // A new form: in its start-up, no key, no values at stake yet.
    EXPECT_TRUE(form.isStartUp());
    EXPECT_FALSE(form.HelpTextFixed());
    EXPECT_EQ(form.fld(), QString());
    EXPECT_EQ(form.GenreGlobalValue(0), QString());
    // Without a genre the label ends at the colon; a chosen genre puts its value behind it, as in
    // "Value at stake: Life / Death".
    EXPECT_EQ(form.lblCoreValue(0)->text(), QStringLiteral("Value at stake:"));
    EXPECT_EQ(form.btnTheme()->GenreTemplate(), QString());
    EXPECT_TRUE(form.taGenreConventions()->isReadOnly());
    EXPECT_TRUE(form.oodWant()->Hint().isEmpty());
}

TEST_F(FoolscapForm, TheGridIsWalkedInCellOrderByTheTabKey)
{
    ctFoolscap form;
    // nextInFocusChain returns the direct neighbour even if that widget takes no focus, so nothing
    // at all may stand between two cells. The loop ends at 18 because cell 19 leads out of the
    // grid.
    for (int e = 0; e < 19; ++e)
        EXPECT_EQ(form.FCFC(e)->nextInFocusChain(), form.FCFC(e + 1)) << "cell " << e;
    EXPECT_EQ(form.FCFC(19)->nextInFocusChain(), form.btnSkeleton());
    EXPECT_EQ(form.btnSkeleton()->nextInFocusChain(), form.Button2());
}

TEST_F(FoolscapForm, OpensOnTheCurrentIdeaShowingWhatItHoldsAndStoringNothing)
{
    // Global 1 makes the internal genre the global one. The four point of view ids are person,
    // tense, mode and viewpoint: 102 and 201 name existing rows, 0 means none was chosen and 999
    // matches no row.
    const qint64 idea = AddIdea({.title = "Current", .external = 11, .internal = 21, .global = 1,
                                 .pov = {102, 201, 0, 999}},
                                true);
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET oodWant='the want', oodNeed='the need', GenreTheme='the theme' "
                                 "WHERE id=?"),
                  {idea});
    // The two numbers are the row and the column of the grid, counted from 1, so the cell is (row
    // - 1) * 5 + (column - 1): 1, 1 is cell 0 and 3, 4 is cell 2 * 5 + 3 = 13.
    AddScene(idea, QStringLiteral("it starts"), 1, 1);
    AddScene(idea, QStringLiteral("the big fight"), 3, 4);
    // The last argument keeps this scene out of the grid, so cell 1 has to stay empty although the
    // scene belongs to the idea.
    AddScene(idea, QStringLiteral("an ordinary scene"), 1, 2, false);
    AddScene(AddIdea({.title = "Other"}), QStringLiteral("not this idea"), 1, 3);
    databases.refreshAppState();
    // The log starts after the rows are prepared and before the window opens, so what it holds
    // comes from the opening and the reads that follow.
    TableWriteLog log;

    wFoolscap* w = open();
    ctFoolscap* f = w->fc();
    EXPECT_FALSE(f->isStartUp());
    EXPECT_EQ(f->ideaId(), idea);
    EXPECT_EQ(selectedText(f->popGenre(0)), QStringLiteral("Quest"));
    EXPECT_EQ(selectedText(f->popGenre(1)), QStringLiteral("Change"));
    // Popup 0 lists the external genres and popup 1 the internal ones; neither offers the genres
    // of the other.
    EXPECT_EQ(rows(f->popGenre(0)), (QStringList{"Quest", "Heist"}));
    EXPECT_FALSE(f->cbGenreGlobal(0)->isChecked());
    EXPECT_TRUE(f->cbGenreGlobal(1)->isChecked());
    EXPECT_TRUE(f->cbGenreGlobal(0)->isEnabled());
    EXPECT_EQ(f->lblCoreValue(0)->text(), QStringLiteral("Value at stake: Life / Death"));
    EXPECT_EQ(f->lblCoreValue(1)->text(), QStringLiteral("Value at stake: Insight / Blindness"));
    // Conventions, obligatory scenes and theme follow the ticked box, here the internal genre. The
    // templates for want and need follow their own popups, external for want and internal for
    // need, whichever box is ticked.
    EXPECT_EQ(f->taGenreConventions()->toPlainText(), GenreText("Change", "conventions") + "\nsecond convention");
    EXPECT_EQ(f->taGenreObligatoryScenes()->toPlainText(), GenreText("Change", "moments"));
    EXPECT_EQ(f->btnTheme()->GenreTemplate(), GenreText("Change", "idea"));
    EXPECT_EQ(f->btnWant()->GenreTemplate(), GenreText("Quest", "need"));
    EXPECT_EQ(f->btnNeed()->GenreTemplate(), GenreText("Change", "need"));

    EXPECT_EQ(rows(f->povIDPerson()), (QStringList{"First", "Third"}));
    EXPECT_EQ(selectedText(f->povIDPerson()), QStringLiteral("Third"));
    EXPECT_EQ(selectedText(f->povIDTense()), QStringLiteral("Past"));
    EXPECT_EQ(f->povIDMode()->currentIndex(), -1);
    EXPECT_EQ(f->povIDViewpoint()->currentIndex(), -1); // 999 is no POV row
    EXPECT_EQ(f->oodWant()->toPlainText(), QStringLiteral("the want"));
    EXPECT_EQ(f->oodNeed()->toPlainText(), QStringLiteral("the need"));
    EXPECT_EQ(f->GenreTheme()->toPlainText(), QStringLiteral("the theme"));

    // Twenty empty strings stand for the whole grid, so the comparison also proves that the scene
    // kept out of the grid and the other idea's scene fill no cell.
    QStringList expected(20);
    expected[0] = QStringLiteral("it starts");
    expected[13] = QStringLiteral("the big fight");
    EXPECT_EQ(grid(w), expected);
    EXPECT_TRUE(f->FCFC(0)->isEnabled());
    EXPECT_TRUE(f->btnSkeleton()->isEnabled());

    for (const LoggedWrite& write : log.writes())
        ADD_FAILURE() << "opening wrote " << write.op.toStdString() << " " << write.table.toStdString() << "."
                      << write.column.toStdString();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(FoolscapForm, WithoutAnIdeaTheGridAndTheSkeletonLoadTakeNothingUntilAnIdeaIsChosen)
{
    // The idea is added without being made the current one, so the window opens with idea id 0.
    const qint64 idea = AddIdea({.title = "Later", .external = 12});
    databases.refreshAppState();
    wFoolscap* w = open();
    ctFoolscap* f = w->fc();
    EXPECT_EQ(f->ideaId(), 0);
    // The genre popups are filled even without an idea, while the point of view popups stay empty
    // until one is chosen.
    EXPECT_EQ(rows(f->popGenre(1)), (QStringList{"Change", "Fall"}));
    EXPECT_EQ(f->popGenre(0)->currentIndex(), -1);
    EXPECT_FALSE(f->cbGenreGlobal(0)->isEnabled());
    EXPECT_FALSE(f->cbGenreGlobal(1)->isEnabled());
    EXPECT_EQ(f->povIDPerson()->count(), 0);
    for (int e = 0; e < 20; ++e)
        EXPECT_FALSE(f->FCFC(e)->isEnabled()) << "cell " << e;
    EXPECT_FALSE(f->btnSkeleton()->isEnabled());
    EXPECT_FALSE(f->Button2()->isEnabled());

    // Code that sets a line anyway stores no scene of no idea.
    f->FCFC(3)->setText(QStringLiteral("typed into nothing"));
    EXPECT_EQ(Count(QStringLiteral("Scenes"), QStringLiteral("1")), 0);

    choose(w, idea);
    EXPECT_EQ(f->ideaId(), idea);
    EXPECT_EQ(selectedText(f->popGenre(0)), QStringLiteral("Heist"));
    EXPECT_TRUE(f->FCFC(3)->isEnabled());
    EXPECT_EQ(f->FCFC(3)->text(), QString()); // the stray text went with the refill
    EXPECT_TRUE(f->btnSkeleton()->isEnabled());
    EXPECT_TRUE(f->Button2()->isEnabled());
    // One box for the whole run: neither the opening without an idea nor the stray text brought up
    // a message.
    EXPECT_EQ(messages->texts(), QStringList{"Current project has been changed."});
}

// What the form shows after each idea change, in one window, one row after
// the other.
struct LoadedIdea {
    const char* what;
    // An empty title stands for the idea made first, so the last row goes back to it instead of
    // adding another.
    FoolscapRows::Idea idea;
    QStringList genres;   // the selected genre of each popup
    // The order is external ticked, external enabled, internal ticked, internal enabled.
    QList<bool> boxes;    // checked, enabled, for each box
    QString expectations; // the genre whose conventions show ("" none)
    QString theme;        // the theme template's genre ("" empty)
    QString want;         // the want template's genre ("" empty)
};

TEST_F(FoolscapForm, AnotherIdeaShowsOnlyWhatThatIdeaHoldsAndStoresNothing)
{
    const qint64 first = AddIdea({.title = "First", .external = 11, .internal = 21, .global = 0}, true);
    AddScene(first, QStringLiteral("first's hook"), 1, 1);
    AddScene(first, QStringLiteral("first's payoff"), 4, 5);
    // The order of the rows matters, since each load has to clear what the one before left. The
    // first row keeps global 0, so the box does not change and its toggled signal does not fire,
    // yet the expectations must turn from Quest to Heist. The third must empty the expectations of
    // Fall, and the fourth the want template of Quest.
    const LoadedIdea loads[] = {
        {"another genre, its box ticked already",
         {.title = "Heist only", .external = 12, .internal = 0, .global = 0},
         {"Heist", ""}, {true, true, false, false}, "Heist", "Heist", "Heist"},
        {"the internal box, the external one unticked by the load",
         {.title = "Internal", .external = 11, .internal = 22, .global = 1},
         {"Quest", "Fall"}, {false, true, true, true}, "Fall", "Fall", "Quest"},
        {"no global genre",
         {.title = "No global", .external = 11, .internal = 22, .global = -1},
         {"Quest", "Fall"}, {false, true, false, true}, "", "", "Quest"},
        {"genre ids that no genre carries select none",
         {.title = "Imported", .external = 999, .internal = 998, .global = -1},
         {"", ""}, {false, false, false, false}, "", "", ""},
        {"back to the first idea", {}, {"Quest", "Change"}, {true, true, false, true}, "Quest", "Quest", "Quest"},
    };
    QList<qint64> ideas;
    for (const LoadedIdea& load : loads) {
        if (load.idea.title.isEmpty()) {
            ideas << first;
            continue;
        }
        ideas << AddIdea(load.idea);
        // The label doubles as the scene's caption. Row 2, column 3 is cell 1 * 5 + 2 = 7, where
        // it is looked for below.
        AddScene(ideas.last(), QString::fromLatin1(load.what), 2, 3);
    }
    databases.refreshAppState();
    wFoolscap* w = open();
    ctFoolscap* f = w->fc();

    // Each pass of the loop above appended one id, so ideas[i] belongs to loads[i].
    for (qsizetype i = 0; i < ideas.size(); ++i) {
        const LoadedIdea& load = loads[i];
        const qint64 idea = ideas[i];
        SCOPED_TRACE(load.what);
        const QStringList before = FoolscapScenes(idea);
        TableWriteLog log;

        choose(w, idea);

        EXPECT_EQ(f->ideaId(), idea);
        EXPECT_EQ((QStringList{selectedText(f->popGenre(0)), selectedText(f->popGenre(1))}), load.genres);
        EXPECT_EQ((QList<bool>{f->cbGenreGlobal(0)->isChecked(), f->cbGenreGlobal(0)->isEnabled(),
                               f->cbGenreGlobal(1)->isChecked(), f->cbGenreGlobal(1)->isEnabled()}),
                  load.boxes);
        const QString shown = load.expectations;
        EXPECT_EQ(f->taGenreObligatoryScenes()->toPlainText(), shown.isEmpty() ? QString() : GenreText(shown, "moments"));
        EXPECT_EQ(f->btnTheme()->GenreTemplate(), load.theme.isEmpty() ? QString() : GenreText(load.theme, "idea"));
        EXPECT_EQ(f->btnWant()->GenreTemplate(), load.want.isEmpty() ? QString() : GenreText(load.want, "need"));

        QStringList expected(20);
        if (idea == first) {
            expected[0] = QStringLiteral("first's hook");
            // Row 4, column 5 is cell 3 * 5 + 4 = 19, the last of the grid.
            expected[19] = QStringLiteral("first's payoff");
        } else {
            expected[7] = QString::fromLatin1(load.what);
        }
        EXPECT_EQ(grid(w), expected);
        EXPECT_EQ(FoolscapScenes(idea), before);
        // Only the current-project mark moves; no value of an idea changes.
        for (const LoggedWrite& write : log.writes())
            if (!(write.table == QLatin1String("Idea") && write.column == QLatin1String("currentproject")))
                ADD_FAILURE() << "the change wrote " << write.op.toStdString() << " " << write.table.toStdString()
                              << "." << write.column.toStdString();
    }
}

// Going to B and back fills the popups again in the same window. A refill that added to the old
// rows would list First and Third more than once.
TEST_F(FoolscapForm, AfterAnIdeaChangeEachPointOfViewRowIsListedOnce)
{
    const qint64 a = AddIdea({.title = "A", .pov = {101, 202, 301, 402}}, true);
    const qint64 b = AddIdea({.title = "B", .pov = {0, 0, 0, 0}});
    databases.refreshAppState();
    wFoolscap* w = open();
    ctFoolscap* f = w->fc();
    choose(w, b);
    choose(w, a);
    EXPECT_EQ(rows(f->povIDPerson()), (QStringList{"First", "Third"}));
    EXPECT_EQ(rows(f->povIDViewpoint()), (QStringList{"One", "Many"}));
    EXPECT_EQ((QStringList{selectedText(f->povIDPerson()), selectedText(f->povIDTense()), selectedText(f->povIDMode()),
                           selectedText(f->povIDViewpoint())}),
              (QStringList{"First", "Present", "Showing", "Many"}));
    choose(w, b);
    EXPECT_EQ(f->povIDPerson()->currentIndex(), -1);

    // The writer's choice is stored in the form's idea.
    f->povIDTense()->setCurrentIndex(0);
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povIDTense"), b).toLongLong(), 201);
    EXPECT_EQ(Column(QStringLiteral("Idea"), QStringLiteral("povIDTense"), a).toLongLong(), 202);
}

} // namespace
