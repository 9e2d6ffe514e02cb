// The explanation panel: its key forms, the lookup across the three
// dictionaries, the reference-row pages and its three actions.

#include "DictionaryFixture.h"
#include "HtmlViewer.h"
#include "SignalCount.h"
#include "WidgetDriver.h"
#include "dlgDictEdit.h"
#include "qlnCanvas.h"
#include "qlnMouseLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Drives one explanation panel through setFld and checks what comes out in the page source
// (HTMLCode), the readable text, and which of the two buttons and the close mark show. A key
// without "||" is looked up in the three dictionaries, "html||" brings a finished page, and
// "id||table" builds a page from a row of a reference table. Rows must be inserted before the key
// is written, because the write is what reads them. Wrong keys and failing databases show up in
// the recorded messages, and prints in the recorded previews, so the tests can check both without
// a box or a printer.
class ExplanationPanel : public DictionaryTest {
protected:
    // Built after the base fixture's databases, recorders and version text are in place, and
    // destroyed before them, because it belongs to the derived class.
    ctHTML panel;

    // Whether "Edit ...", "Print!" and the close mark are shown.
    std::tuple<bool, bool, bool> Shows() const
    {
        // isHidden reads each widget's own flag. The tests here never show the panel itself, so
        // isVisible would be false for its children whatever the panel had decided.
        return {!panel.btnDictEdit()->isHidden(), !panel.btnPrint()->isHidden(), !panel.lblClose()->isHidden()};
    }
    // The text as a reader sees it, without markup. It can differ from HTMLCode, which after an
    // empty key still holds the previous page.
    QString Shown() const { return panel.html()->toPlainText(); }

    // The returned row id forms the first part of a "id||CharacterGoal" key.
    static qint64 Goal(const QString& caption, const QString& description)
    {
        db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterGoal (caption, description) VALUES (?, ?)"),
                      {caption, description});
        return db.LastRowID();
    }
};

using Visible = std::tuple<bool, bool, bool>;

// The state before any key: no button and no close mark shows although the close button is
// allowed, since there is no page yet to edit, print or close.
TEST_F(ExplanationPanel, ANewPanelIsClear)
{
    EXPECT_EQ(panel.fld(), QString());
    EXPECT_TRUE(panel.bShowCloseButton());
    EXPECT_EQ(Shows(), Visible(false, false, false));
    EXPECT_EQ(panel.lblExplanation()->text(), QStringLiteral("For explanations move your mouse over the areas."));
    EXPECT_EQ(panel.size(), QSize(465, 656));
    // Fixed geometry inside the 465 x 656 panel: the page ends at x = 444 and y = 614, which
    // leaves 21 pixels on the right and 42 below.
    EXPECT_EQ(panel.html()->geometry(), QRect(20, 52, 424, 562));
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(panel.Timer1()->interval(), 1000);
    EXPECT_FALSE(panel.Timer1()->isActive());
}

// The source follows the content after an <hr>, inside the same body. The Edit button shows as
// well because the key names a dictionary entry.
TEST_F(ExplanationPanel, AShippedEntryIsShownWithItsSource)
{
    Shipped(QStringLiteral("IdeaPlot"), QStringLiteral("Plot"), QStringLiteral("<p>What happens.</p>"),
            QStringLiteral("<p>The method's book</p>"));
    panel.setFld(QStringLiteral("IdeaPlot"));
    EXPECT_EQ(panel.HTMLCode(), Page(QStringLiteral("Plot"), QStringLiteral("<p>What happens.</p><hr><p>The method's book</p>")));
    EXPECT_EQ(Shows(), Visible(true, true, true));
    EXPECT_TRUE(Shown().contains(QStringLiteral("What happens.")));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Which dictionary gives the caption and the content; the source always
// comes from db.
TEST_F(ExplanationPanel, TheDictionariesTakePrecedenceInTheirOrder)
{
    // A dbs row replaces the caption and content of db even when its content is empty. dbu is
    // asked only if the content is still empty after that. With "shipped", "" and "own" the dbs
    // row blanks the content, dbu then supplies caption and content, and "src" still comes from
    // db, giving "own<hr>src". "dbu alone" has no db row, so neither source nor <hr> appears.
    struct Case {
        const char* what;
        const char* db;  // content in db, nullptr: no row
        const char* dbs; // content in dbs
        const char* dbu; // content in dbu
        const char* caption;
        const char* content; // nullptr: the empty page
    } cases[] = {
        {"db alone", "shipped", nullptr, nullptr, "db", "shipped<hr>src"},
        {"dbs overrides db", "shipped", "changed", nullptr, "dbs", "changed<hr>src"},
        {"an empty dbs content hides db", "shipped", "", nullptr, nullptr, nullptr},
        {"dbu fills an empty dbs", "shipped", "", "own", "dbu", "own<hr>src"},
        {"dbu is not read when db has content", "shipped", nullptr, "own", "db", "shipped<hr>src"},
        {"dbu alone", nullptr, nullptr, "own", "dbu", "own"},
        {"nowhere", nullptr, nullptr, nullptr, nullptr, nullptr},
        {"no content anywhere", "", "", "", nullptr, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new key for each case keeps the rows of earlier cases out of the lookup.
        const QString key = QStringLiteral("Key%1").arg(++n);
        if (c.db)
            Shipped(key, QStringLiteral("db"), QString::fromUtf8(c.db), QStringLiteral("src"));
        // The pointer is tested, not the text: "" still inserts a row with empty content, which is
        // a different case from having no row.
        if (c.dbs)
            System(key, QStringLiteral("dbs"), QString::fromUtf8(c.dbs));
        if (c.dbu)
            User(key, QStringLiteral("dbu"), QString::fromUtf8(c.dbu));
        panel.setFld(key);
        if (c.content) {
            EXPECT_EQ(panel.HTMLCode(), Page(QString::fromUtf8(c.caption), QString::fromUtf8(c.content))) << c.what;
            EXPECT_EQ(Shows(), Visible(true, true, true)) << c.what;
        } else {
            // A lookup that finds no content replaces HTMLCode with the empty page, unlike the
            // empty key, which leaves HTMLCode alone.
            EXPECT_EQ(panel.HTMLCode(), EmptyPage()) << c.what;
            EXPECT_TRUE(Shown().isEmpty()) << c.what;
            EXPECT_EQ(Shows(), Visible(false, false, false)) << c.what;
        }
    }
    EXPECT_TRUE(messages->texts().isEmpty());
}

// The second write carries the same key as the first, so setFld must not return early on an
// unchanged key; otherwise a freshly saved entry would not appear.
TEST_F(ExplanationPanel, EveryWriteReadsTheDictionariesAnew)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>first</p>"));
    panel.setFld(QStringLiteral("Theme"));
    System(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>second</p>"));
    panel.setFld(QStringLiteral("Theme"));
    EXPECT_EQ(panel.HTMLCode(), Page(QStringLiteral("Theme"), QStringLiteral("<p>second</p>")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("second")));
}

// The texts contain words that look like template placeholders. If the page were filled by one
// replacement after another, "@content" in the caption would be swapped for the body in a later
// step; here all of them must come through literally.
TEST_F(ExplanationPanel, AnEntrysTextIsPutInOnceAndNeverReadAgain)
{
    Shipped(QStringLiteral("Odd"), QStringLiteral("About @content and @css"), QStringLiteral("<p>@caption</p>"),
            QStringLiteral("@copyright"));
    panel.setFld(QStringLiteral("Odd"));
    EXPECT_EQ(panel.HTMLCode(),
              Page(QStringLiteral("About @content and @css"), QStringLiteral("<p>@caption</p><hr>@copyright")));
}

// A NULL caption counts as empty text, and the heading element stays in the page.
TEST_F(ExplanationPanel, AnEmptyCaptionGivesAnEmptyHeading)
{
    Shipped(QStringLiteral("NoCaption"), QVariant(), QStringLiteral("<p>text</p>"));
    panel.setFld(QStringLiteral("NoCaption"));
    EXPECT_TRUE(panel.HTMLCode().contains(QStringLiteral("<h1></h1>")));
}

// With dbs closed its lookup reports one error and then counts as having no row, so caption,
// content and source all come from db.
TEST_F(ExplanationPanel, AFailingDictionaryCostsOnlyItsShare)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>shipped</p>"), QStringLiteral("src"));
    dbs.Close();
    panel.setFld(QStringLiteral("Theme"));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(QStringLiteral("Error: ")));
    EXPECT_EQ(panel.HTMLCode(), Page(QStringLiteral("Theme"), QStringLiteral("<p>shipped</p><hr>src")));
}

// Only the first "||" separates the prefix from the page, so the one inside the paragraph
// survives. The Edit button stays hidden because no dictionary entry stands behind such a page.
TEST_F(ExplanationPanel, AReadyPageIsShownWhole)
{
    const QString page = QStringLiteral("<html><body><p>left || right</p></body></html>");
    panel.setFld(QStringLiteral("html||") + page);
    EXPECT_EQ(panel.HTMLCode(), page);
    EXPECT_TRUE(Shown().contains(QStringLiteral("left || right")));
    EXPECT_EQ(Shows(), Visible(false, true, true));

    panel.setFld(QStringLiteral("HTML||<p>capitals</p>"));
    EXPECT_EQ(panel.HTMLCode(), QStringLiteral("<p>capitals</p>"));

    // An empty ready page is still a page: Print and the close mark show, whereas the empty key
    // hides them.
    panel.setFld(QStringLiteral("html||"));
    EXPECT_EQ(panel.HTMLCode(), QString());
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(Shows(), Visible(false, true, true));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Clearing touches the view and the buttons but not HTMLCode. The timer stays idle because the
// fixture's version text names Linux, so the view empties within setFld itself.
TEST_F(ExplanationPanel, TheEmptyKeyClearsThePageButKeepsWhatPrintWouldPrint)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>text</p>"));
    panel.setFld(QStringLiteral("Theme"));
    const QString page = panel.HTMLCode();
    panel.setFld(QString());
    EXPECT_TRUE(Shown().isEmpty());
    EXPECT_EQ(Shows(), Visible(false, false, false));
    EXPECT_EQ(panel.HTMLCode(), page);
    EXPECT_FALSE(panel.Timer1()->isActive());
}

// The version text set here replaces the fixture's, and the fixture's destructor resets it, so the
// delay does not leak into other tests.
TEST_F(ExplanationPanel, OnWindowsTheEmptyPageComesWhenTheTimerFires)
{
    ctHTML::setVersionTextSource([] { return QStringLiteral("Microsoft WINDOWS 11"); });
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>text</p>"));
    Shipped(QStringLiteral("Premise"), QStringLiteral("Premise"), QStringLiteral("<p>premise</p>"));
    panel.setFld(QStringLiteral("Theme"));

    // Without a later key: the old page stays until the timer fires.
    panel.setFld(QString());
    // The buttons and the mark vanish at once; just the page text waits for the timer.
    EXPECT_EQ(Shows(), Visible(false, false, false));
    EXPECT_TRUE(panel.Timer1()->isActive());
    EXPECT_TRUE(panel.Timer1()->isSingleShot());
    EXPECT_EQ(panel.Timer1()->interval(), 1000);
    EXPECT_TRUE(Shown().contains(QStringLiteral("text")));
    // Changing the interval of a running QTimer restarts it with the new value, so the next
    // processEvents fires it without a real wait of one second.
    panel.Timer1()->setInterval(0);
    QApplication::processEvents();
    EXPECT_FALSE(panel.Timer1()->isActive());
    EXPECT_TRUE(Shown().isEmpty());

    // A key written before the timer fires shows at once, and once more
    // when it fires; the empty page never comes.
    panel.Timer1()->setInterval(1000);
    panel.setFld(QString());
    // This write does not cancel the pending timer. When the timer fires it must go by the key
    // current at that moment, not by the empty key that started it.
    panel.setFld(QStringLiteral("Premise"));
    EXPECT_TRUE(Shown().contains(QStringLiteral("premise")));
    panel.Timer1()->setInterval(0);
    QApplication::processEvents();
    EXPECT_TRUE(Shown().contains(QStringLiteral("premise")));
    EXPECT_EQ(Shows(), Visible(true, true, true));
}

// The preview receives the HTML source of the page, the same text HTMLCode returns, for a
// looked-up entry as well as for a ready page.
TEST_F(ExplanationPanel, PrintHandsTheShownPageToThePreview)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>text</p>"));
    panel.setFld(QStringLiteral("Theme"));
    panel.btnPrint()->click();
    panel.setFld(QStringLiteral("html||<p>ready</p>"));
    panel.btnPrint()->click();
    ASSERT_EQ(printer->previews().size(), 2);
    EXPECT_EQ(printer->previews()[0].title, QStringLiteral("Print preview"));
    EXPECT_EQ(printer->previews()[0].page, Page(QStringLiteral("Theme"), QStringLiteral("<p>text</p>")));
    EXPECT_EQ(printer->previews()[1].title, QStringLiteral("Print preview"));
    EXPECT_EQ(printer->previews()[1].page, QStringLiteral("<p>ready</p>"));
}

// The mark merely raises the signal. The key stays as it was, and clearing it is left to whoever
// is connected.
TEST_F(ExplanationPanel, TheCloseMarkRaisesCloseExplanation)
{
    panel.setFld(QStringLiteral("html||<p>x</p>"));
    SignalCount closes(&panel, &ctHTML::CloseExplanation);
    MouseDownOn(panel.lblClose());
    EXPECT_EQ(closes.count(), 1);
    EXPECT_EQ(panel.fld(), QStringLiteral("html||<p>x</p>"));
}

// The key travels from form to panel. The press on the mark travels back as CloseExplanation,
// which empties the form's key, and that change in turn empties the panel's. Both ends must finish
// empty, or form and panel would disagree about what is shown.
TEST_F(ExplanationPanel, AFormAndItsPanelAreConnectedBothWays)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>text</p>"));
    qlnCanvas form;
    ConnectExplanation(&form, &panel);
    form.setFld(QStringLiteral("Theme"));
    EXPECT_EQ(panel.fld(), QStringLiteral("Theme"));
    EXPECT_EQ(Shows(), Visible(true, true, true));
    MouseDownOn(panel.lblClose());
    EXPECT_EQ(form.fld(), QString());
    EXPECT_EQ(panel.fld(), QString());
    EXPECT_EQ(Shows(), Visible(false, false, false));
    EXPECT_TRUE(Shown().isEmpty());
}

// The last key is one for which Edit and Print show, so the hidden mark can come only from the
// switch and not from an empty page.
TEST_F(ExplanationPanel, WithoutTheCloseButtonTheMarkNeverShows)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>text</p>"));
    panel.setBShowCloseButton(false);
    for (const QString& key : {QStringLiteral("Theme"), QStringLiteral("html||<p>x</p>"), QString()})
        panel.setFld(key);
    panel.setFld(QStringLiteral("Theme"));
    EXPECT_EQ(Shows(), Visible(true, true, false));
}

TEST_F(ExplanationPanel, EditSavesTheEntryAndThePanelShowsItAsSaved)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>shipped</p>"));
    panel.setFld(QStringLiteral("Theme"));
    bool edited = false;
    // Registered before the click because the click opens a modal dialog and returns only after it
    // has closed.
    WhenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<dlgDictEdit*>(w);
        // A failing ASSERT leaves just this lambda, not the test. That is why edited is set as its
        // last step and checked after the click.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fld(), QStringLiteral("Theme"));
        EXPECT_EQ(dialog->parentWidget(), nullptr);
        dialog->taContent()->setPlainText(QStringLiteral("<p>my own words</p>"));
        dialog->btnDBAction()->click();
        edited = true;
    });
    panel.btnDictEdit()->click();
    EXPECT_TRUE(edited);
    // The edit becomes a row in dbs, which takes precedence over the shipped one. The panel has
    // read it again by the time the click returns, without a setFld from the test.
    EXPECT_EQ(Rows(dbs), 1);
    EXPECT_EQ(panel.HTMLCode(), Page(QStringLiteral("Theme"), QStringLiteral("<p>my own words</p>")));
    EXPECT_TRUE(Shown().contains(QStringLiteral("my own words")));
}

// The keys cover the different forms: a dictionary entry, a ready page, an unknown entry, a
// reference row and the empty key. The caption belongs to the host, so none of them may reset it.
TEST_F(ExplanationPanel, NoKeyChangesTheCaption)
{
    Shipped(QStringLiteral("Theme"), QStringLiteral("Theme"), QStringLiteral("<p>text</p>"));
    panel.lblExplanation()->setText(QStringLiteral("The host's own caption"));
    for (const QString& key : {QStringLiteral("Theme"), QStringLiteral("html||<p>x</p>"), QStringLiteral("Nothing"),
                               QStringLiteral("1||CharacterGoal"), QString()})
        panel.setFld(key);
    EXPECT_EQ(panel.lblExplanation()->text(), QStringLiteral("The host's own caption"));
}

// Reference rows ---------------------------------------------------------

TEST_F(ExplanationPanel, AGoalsPage)
{
    // The description mixes three kinds of line break, and each must give one <br>. "\r\n" has to
    // count as a single break; replacing "\r" and "\n" separately would give two before "four".
    const qint64 id = Goal(QStringLiteral("Freedom"), QStringLiteral("one\rtwo\nthree\r\nfour"));
    panel.setFld(QStringLiteral("%1||CharacterGoal").arg(id));
    EXPECT_EQ(panel.HTMLCode(), Page(QStringLiteral("Freedom archetype"), QStringLiteral("<p>one<br>two<br>three<br>four</p>")));
    EXPECT_EQ(Shows(), Visible(false, true, true));
    // The table's name in any letter case, and parts after the second.
    panel.setFld(QStringLiteral("%1||charactergoal||extra").arg(id));
    EXPECT_EQ(panel.HTMLCode(), Page(QStringLiteral("Freedom archetype"), QStringLiteral("<p>one<br>two<br>three<br>four</p>")));
    EXPECT_TRUE(messages->texts().isEmpty());
}

// Line breaks become <br> in the description but stay as they are in the level texts, as "L2\nL2b"
// shows. The alternate caption appears in parentheses only if there is one, and NULL columns leave
// their labels standing with nothing behind them.
TEST_F(ExplanationPanel, AnArchetypesPage)
{
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterArchetype (caption, captionalternate, description, "
                                 "incitingincident, level1, level2, level3, shadow, examples) "
                                 "VALUES ('Hero', 'Warrior', 'Brave\nand bold', 'A call', 'L1', 'L2\nL2b', 'L3', "
                                 "'Bully', 'Achilles')"));
    // Read before the next INSERT, which would move LastRowID on to the Sage row.
    const qint64 hero = db.LastRowID();
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterArchetype (caption) VALUES ('Sage')"));
    const qint64 sage = db.LastRowID();

    panel.setFld(QStringLiteral("%1||CharacterArchetype").arg(hero));
    EXPECT_EQ(panel.HTMLCode(),
              Page(QStringLiteral("Hero archetype (Warrior)"),
                   QStringLiteral("<p>Brave<br>and bold</p><p>Inciting Incident: A call<br>Level 1: L1<br>Level 2: "
                                  "L2\nL2b<br>Level 3: L3<br>Shadow: Bully</p><p>Examples: Achilles</p>")));

    panel.setFld(QStringLiteral("%1||CharacterArchetype").arg(sage));
    EXPECT_EQ(panel.HTMLCode(),
              Page(QStringLiteral("Sage archetype"),
                   QStringLiteral("<p></p><p>Inciting Incident: <br>Level 1: <br>Level 2: <br>Level 3: <br>Shadow: "
                                  "</p><p>Examples: </p>")));
}

// The source is put in as HTML after the description's paragraph, with its line break untouched
// and without an <hr>, unlike the source of a dictionary entry.
TEST_F(ExplanationPanel, AMethodologysPageEndsWithItsSource)
{
    db.ExecuteSQL(QStringLiteral("INSERT INTO CharacterMethodology (caption, description, source) "
                                 "VALUES ('Twelve', 'Twelve types', '<p>After\nthe book</p>')"));
    panel.setFld(QStringLiteral("%1||CharacterMethodology").arg(db.LastRowID()));
    EXPECT_EQ(panel.HTMLCode(),
              Page(QStringLiteral("Twelve archetype"), QStringLiteral("<p>Twelve types</p><p>After\nthe book</p>")));
}

// An unknown table name is reported, while a missing row or an id that is not a number gives the
// same empty page silently. Print and the close mark show even so.
TEST_F(ExplanationPanel, AnUnknownTableOrRowGivesAnEmptyPage)
{
    panel.setFld(QStringLiteral("1||Idea"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Ooops - I don't know this: Idea")});
    EXPECT_EQ(panel.HTMLCode(), QString());
    EXPECT_EQ(Shows(), Visible(false, true, true));

    messages->clear();
    panel.setFld(QStringLiteral("999||CharacterGoal"));
    panel.setFld(QStringLiteral("x||CharacterGoal"));
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(panel.HTMLCode(), QString());
    EXPECT_TRUE(Shown().isEmpty());
}

// Idea is a real table, yet the test above shows it refused, so names are matched against known
// ones rather than against the database. The whole second part of the key counts as the name and
// appears unchanged in the message.
TEST_F(ExplanationPanel, ATableNameFromTheKeyNeverReachesTheSql)
{
    panel.setFld(QStringLiteral("1||CharacterGoal; DROP TABLE Idea"));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Ooops - I don't know this: CharacterGoal; DROP TABLE Idea")});
    EXPECT_TRUE(db.hasTable(QStringLiteral("Idea")));
}

} // namespace
