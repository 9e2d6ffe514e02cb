// Spell checking of the text areas on the real en_US dictionary, with a
// personal word list of the test's own: the underlines as the writer types
// and when a text is shown, the context menu's suggestions, "Add to
// Dictionary" and "Ignore", the long text checked while idle, and that the
// checking stores nothing of its own.

#include "ControlsFixture.h"
#include "SpellChecker.h"
#include "SpellHighlighter.h"
#include "SpellTesting.h"
#include "WidgetDriver.h"
#include "qlnTextArea.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextBlock>

namespace {

// Follows spell checking from the text areas through the highlighter to the shared checker and its
// word list. Text comes in by a fill, by typing or by code; the first part is marked at once and
// the rest of a long text while idle. SettleSpelling lets the idle work finish, so a test that
// looks at the marks without it checks what is there immediately. The checker is shared by the
// program, and the fixture therefore restarts it before it builds its form. Database logs and
// change signals show that marking does not count as an edit.
void setReadOnly(QWidget* w) { static_cast<QPlainTextEdit*>(w)->setReadOnly(true); }

// Types the text, a line end as the Return key.
void TypeLines(QWidget* area, const QString& text)
{
    // Empty parts are kept and Return goes before each line but the first, so a text that ends in
    // a line end is typed with its last Return.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            PressKey(area, Qt::Key_Return);
        TypeText(area, lines.at(i));
    }
}

// Paragraphs of the count, each with one misspelled word.
QString writterParagraphs(int count)
{
    QString text;
    // The misspelled word is the same each time, so 400 paragraphs give 400 underlines and
    // ignoring that one word removes them all. The text ends in a line end, which leaves an empty
    // last paragraph.
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("Paragraph %1 of the writter story, told at length.\n").arg(i);
    return text;
}

// The checker of each test starts anew, before the test's areas are made.
struct FreshSpelling {
    FreshSpelling() { RestartSpelling(); }
};

// The areas differ in what the tests compare: two bound ones with checking, one of them with a
// misspelled hint; a bound one without checking; an unbound one; and a read-only one. The line
// edit is there to take the focus away.
const ControlSpec kForm[] = {
    {.name = "premise", .make = Make<qlnTextArea>, .rect = {10, 10, 400, 100}, .tabIndex = 0, .spellCheck = true},
    {.name = "storyPassion", .make = Make<qlnTextArea>, .rect = {10, 120, 400, 60}, .tabIndex = 1,
     .hint = "Yuor pasion", .spellCheck = true},
    {.name = "storyTheme", .make = Make<qlnTextArea>, .rect = {10, 190, 400, 60}, .tabIndex = 2},
    {.name = "plain", .make = Make<QPlainTextEdit>, .rect = {10, 260, 400, 60}, .tabIndex = 3, .spellCheck = true},
    {.name = "shown", .make = Make<QPlainTextEdit>, .rect = {10, 330, 400, 60}, .tabIndex = 4, .init = setReadOnly,
     .spellCheck = true},
    {.name = "line", .make = Make<QLineEdit>, .rect = {10, 400, 400, 22}, .tabIndex = 5},
};

class Spelling : public ControlsTest {
protected:
    void SetUp() override
    {
        form.setCurrentProjectID(id);
        form.show();
    }
    void TearDown() override
    {
        // A test that stops at a failed assertion can leave its context menu open, and an open
        // popup would take the input of the next test.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // Puts the column's text into the area as a fill shows it.
    void show(qlnTextArea* area, const QString& text)
    {
        // A column name cannot be a bound value, so it is put into the statement from the object
        // name, while the text itself is bound.
        db.ExecuteSQL(QStringLiteral("UPDATE Idea SET %1=? WHERE id=?").arg(area->objectName()), {text, id});
        area->dbDisplayData();
    }

    // Has to stay above the form: members are built in the order declared, and the areas must meet
    // the restarted checker.
    FreshSpelling fresh;
    qint64 id = Idea(QStringLiteral("t"));
    TestForm form{kForm, {420, 430}};
    qlnTextArea* premise = form.get<qlnTextArea>("premise");
    qlnTextArea* passion = form.get<qlnTextArea>("storyPassion");
    qlnTextArea* theme = form.get<qlnTextArea>("storyTheme");
    QPlainTextEdit* plain = form.get<QPlainTextEdit>("plain");
    QPlainTextEdit* shownArea = form.get<QPlainTextEdit>("shown");
    QLineEdit* line = form.get<QLineEdit>("line");
};

TEST_F(Spelling, TheDictionaryIsTheRealEnUs)
{
    ASSERT_TRUE(SpellChecker::Program().isReady());
    EXPECT_EQ(SpellChecker::Program().language(), QStringLiteral("en_US"));
}

TEST_F(Spelling, AWordTypedOrShownIsUnderlinedWhenMisspelledAndNotWhenRight)
{
    struct Case {
        const char* text;
        QStringList underlined;
    };
    // The cases fix what counts as a word: straight and curly apostrophes belong to it, a
    // hyphenated word passes, and 3b with its digit is not checked. In the case with line ends,
    // the right word between two wrong ones stays unmarked.
    const Case cases[] = {
        {"The writer", {}},
        {"The writter", {"writter"}},
        {"Teh writer wrote", {"Teh"}},
        {"don't don\u2019t it's", {}},
        {"a well-known plan", {}},
        {"chapter 12, scene 3b and 2024", {}},
        {"helo\nworld\nwrold", {"helo", "wrold"}},
        {"na\u00efve cafe", {"na\u00efve"}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        show(premise, text);
        EXPECT_EQ(UnderlinedWords(premise), c.underlined) << "shown";
        GiveFocus(plain);
        // The area still holds the text of the previous case, which would add its own underlines.
        plain->clear();
        TypeLines(plain, text);
        EXPECT_EQ(UnderlinedWords(plain), c.underlined) << "typed";
    }
}

TEST_F(Spelling, AnAreaWithoutCheckingAndAShownHintUnderlineNothing)
{
    show(theme, QStringLiteral("The writter"));
    EXPECT_TRUE(UnderlinedWords(theme).isEmpty());

    // The hint "Yuor pasion" is the area's text while it shows.
    show(passion, QString());
    ASSERT_TRUE(passion->showsHint());
    // Idle checking gets its chance first; without this the empty result could just mean that it
    // had not run yet.
    SettleSpelling();
    EXPECT_TRUE(UnderlinedWords(passion).isEmpty());
    QMenu* menu = OpenContextMenuAt(passion, 2);
    ASSERT_NE(menu, nullptr);
    // A menu over the hint must not offer its words for the dictionary, since they are not the
    // writer's text.
    EXPECT_EQ(MenuEntry(menu, QStringLiteral("Add to Dictionary")), nullptr);
    menu->close();

    // The writer's text is checked once the hint has gone.
    GiveFocus(passion);
    TypeText(passion, QStringLiteral("Yuor"));
    EXPECT_EQ(UnderlinedWords(passion), QStringList{"Yuor"});
    // Leaving it empty brings the hint back without marks.
    passion->selectAll();
    PressKey(passion, Qt::Key_Backspace);
    // The hint comes back when the empty area loses the focus, so the focus has to go elsewhere
    // before the check.
    GiveFocus(line);
    ASSERT_TRUE(passion->showsHint());
    EXPECT_TRUE(UnderlinedWords(passion).isEmpty());
}

TEST_F(Spelling, TextPutInByCodeWhileTheHintShowsIsChecked)
{
    show(passion, QString());
    ASSERT_TRUE(passion->showsHint());
    // Text set by code takes the place of the hint, and from then on it must be checked like typed
    // text.
    passion->setPlainText(QStringLiteral("A templat from the genre"));
    ASSERT_FALSE(passion->showsHint());
    SettleSpelling();
    EXPECT_EQ(UnderlinedWords(passion), QStringList{"templat"});
}

TEST_F(Spelling, ASuggestionChosenFromTheMenuReplacesTheWordAsOneUndoableEditStoredOnce)
{
    show(premise, QStringLiteral("The writter wrote"));
    GiveFocus(premise);
    // Begins after the fill, so that the lists below hold just the edits made through the menu and
    // the undo.
    TableWriteLog log;

    // Position 6 lies inside the misspelled word, which runs from 4 to 10.
    QMenu* menu = OpenContextMenuAt(premise, 6);
    ASSERT_NE(menu, nullptr);
    const QStringList entries = MenuEntries(menu);
    // The suggestions first, then the two entries, then the usual ones.
    ASSERT_GE(entries.size(), 5);
    EXPECT_EQ(entries.first(), QStringLiteral("writer"));
    const qsizetype add = entries.indexOf(QStringLiteral("Add to Dictionary"));
    // At least one suggestion and a separator stand before this entry, so its index is 2 or more.
    // This also makes the look at add - 1 valid.
    ASSERT_GT(add, 1);
    EXPECT_EQ(entries.at(add - 1), QStringLiteral("-"));
    EXPECT_EQ(entries.at(add + 1), QStringLiteral("Ignore"));
    EXPECT_EQ(entries.at(add + 2), QStringLiteral("-"));
    QMenu* usual = premise->createStandardContextMenu();
    EXPECT_EQ(entries.mid(add + 3), MenuEntries(usual));
    // createStandardContextMenu hands its menu to the caller, who has to delete it.
    delete usual;
    EXPECT_TRUE(log.writes().isEmpty()) << "opening the menu stores nothing";

    MenuEntry(menu, QStringLiteral("writer"))->trigger();
    EXPECT_EQ(premise->toPlainText(), QStringLiteral("The writer wrote"));
    // A single value shows that the replacement is one edit. Removing the word and inserting the
    // new one as two changes would also store the text without the word.
    EXPECT_EQ(log.valuesSet("Idea", "premise"), QList<QVariant>{"The writer wrote"});
    EXPECT_TRUE(UnderlinedWords(premise).isEmpty());

    // One undo takes the whole replacement back, and stores that too.
    premise->undo();
    EXPECT_EQ(premise->toPlainText(), QStringLiteral("The writter wrote"));
    EXPECT_EQ(log.valuesSet("Idea", "premise"), (QList<QVariant>{"The writer wrote", "The writter wrote"}));
    EXPECT_EQ(UnderlinedWords(premise), QStringList{"writter"});
}

TEST_F(Spelling, TheMenuFromTheKeyboardIsAboutTheWordAtTheCursor)
{
    GiveFocus(plain);
    TypeText(plain, QStringLiteral("We wrot"));
    // A menu asked for by keyboard has no clicked word. The cursor stands just behind the last
    // typed letter, and that word must still be the one offered for correction.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, plain->cursorRect().center(),
                            plain->mapToGlobal(plain->cursorRect().center()));
    QApplication::sendEvent(plain, &event);
    // The cast gives null if no popup opened or if it is not a menu, and the assertion below then
    // ends the test.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(MenuEntry(menu, QStringLiteral("wrote")), nullptr);
    MenuEntry(menu, QStringLiteral("wrote"))->trigger();
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("We wrote"));
    // Typing goes on after the replaced word.
    TypeText(plain, QStringLiteral("!"));
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("We wrote!"));
}

TEST_F(Spelling, AReadOnlyAreaUnderlinesButOffersNoReplacement)
{
    shownArea->setPlainText(QStringLiteral("No writter yet"));
    EXPECT_EQ(UnderlinedWords(shownArea), QStringList{"writter"});
    QMenu* menu = OpenContextMenuAt(shownArea, 6);
    ASSERT_NE(menu, nullptr);
    const QStringList entries = MenuEntries(menu);
    // With no suggestions in front, the spelling entries start the menu. value(0) gives an empty
    // string for an empty list, where at(0) would fail.
    EXPECT_EQ(entries.value(0), QStringLiteral("Add to Dictionary"));
    EXPECT_FALSE(entries.contains(QStringLiteral("writer")));
    // Accepting a word changes the checker and not the text, so it stays available in a read-only
    // area.
    MenuEntry(menu, QStringLiteral("Ignore"))->trigger();
    EXPECT_EQ(shownArea->toPlainText(), QStringLiteral("No writter yet"));
    EXPECT_TRUE(UnderlinedWords(shownArea).isEmpty());
}

TEST_F(Spelling, AddToDictionaryRemovesTheUnderlineNowEverywhereAndAfterARestart)
{
    show(premise, QStringLiteral("Mara of Vennholt sails"));
    plain->setPlainText(QStringLiteral("Vennholt burns; Korrin waits"));
    ASSERT_EQ(UnderlinedWords(premise), QStringList{"Vennholt"});
    ASSERT_EQ(UnderlinedWords(plain), (QStringList{"Vennholt", "Korrin"}));
    TableWriteLog log;

    // The word runs from 8 to 16 here, so position 10 is inside it. In the other area, position 18
    // falls into the name that starts at 16.
    QMenu* menu = OpenContextMenuAt(premise, 10);
    ASSERT_NE(menu, nullptr);
    MenuEntry(menu, QStringLiteral("Add to Dictionary"))->trigger();
    EXPECT_TRUE(UnderlinedWords(premise).isEmpty());
    // Checked without settling: accepting a word in one area removes its marks in the other
    // immediately, while the second unknown name stays underlined.
    EXPECT_EQ(UnderlinedWords(plain), QStringList{"Korrin"});

    menu = OpenContextMenuAt(plain, 18);
    ASSERT_NE(menu, nullptr);
    MenuEntry(menu, QStringLiteral("Ignore"))->trigger();
    EXPECT_TRUE(UnderlinedWords(plain).isEmpty());
    EXPECT_TRUE(log.writes().isEmpty()) << "the word list is not the database";

    // A new start keeps the added word and forgets the ignored one.
    RestartSpelling(false);
    // A new form, made after the restart, stands for the next start of the program. The word added
    // above must come from the stored list, as nothing in this form has accepted it.
    TestForm again{kForm, {420, 430}};
    auto* area = again.get<QPlainTextEdit>("plain");
    area->setPlainText(QStringLiteral("Vennholt burns; Korrin waits"));
    EXPECT_EQ(UnderlinedWords(area), QStringList{"Korrin"});
}

TEST_F(Spelling, AFillAnIdleRecheckAndAReHighlightRunNoStatementWhileAKeyRunsOneUpdate)
{
    // Long enough that the fill cannot check it in one go, which the pending check below relies
    // on.
    const QString longText = writterParagraphs(400);
    db.ExecuteSQL(QStringLiteral("UPDATE Idea SET premise=? WHERE id=?"), {longText, id});
    TableWriteLog log;

    premise->dbDisplayData();
    EXPECT_TRUE(SpellHighlighter::Of(premise)->isPending()) << "the rest is left for idle time";
    SettleSpelling();
    EXPECT_EQ(UnderlinedWords(premise).size(), 400);
    SpellHighlighter::Of(premise)->Recheck();
    SettleSpelling();
    SpellChecker::Program().ignore(QStringLiteral("writter"));
    // No settling in between: ignoring the word clears all 400 marks at once.
    EXPECT_TRUE(UnderlinedWords(premise).isEmpty());
    EXPECT_TRUE(log.writes().isEmpty());
    EXPECT_EQ(premise->toPlainText(), longText);
    EXPECT_FALSE(premise->document()->isUndoAvailable()) << "marks are no edits";

    GiveFocus(premise);
    premise->moveCursor(QTextCursor::End);
    TypeText(premise, QStringLiteral("x"));
    SettleSpelling();
    // After the fill, two full checks and the ignored word, this is the first write, and there is
    // one for the one key.
    EXPECT_EQ(log.valuesSet("Idea", "premise"), QList<QVariant>{longText + QStringLiteral("x")});
}

// The marks change no text: an area whose every change is stored by
// whoever listens to it (not only a bound one) hears of none of them.
TEST_F(Spelling, MarkingWhileIdleAndAfterAWordIsAcceptedRaisesNoChangeOfTheText)
{
    const QString longText = writterParagraphs(400);
    plain->setPlainText(longText);
    // The spy starts after the text is set, as that is a real change and would be counted.
    QSignalSpy changes(plain, &QPlainTextEdit::textChanged);
    SettleSpelling();
    ASSERT_EQ(UnderlinedWords(plain).size(), 400);
    SpellHighlighter::Of(plain)->Recheck();
    SettleSpelling();
    SpellChecker::Program().ignore(QStringLiteral("writter"));
    EXPECT_TRUE(UnderlinedWords(plain).isEmpty());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(Spelling, AnAreaThatHoldsTextWhenItsCheckingBeginsIsMarkedAndMarksTheNextKey)
{
    auto* area = new QPlainTextEdit(&form);
    area->setPlainText(QStringLiteral("An old wrod"));
    // Placed between setting the text and attaching the highlighter, so the signal for the old
    // text is left out and one raised by the attaching would be caught.
    QSignalSpy changes(area, &QPlainTextEdit::textChanged);
    SpellHighlighter::Attach(area);
    // Attaching marks the text already there without waiting for idle time.
    EXPECT_EQ(UnderlinedWords(area), QStringList{"wrod"});
    area->moveCursor(QTextCursor::End);
    TypeText(area, QStringLiteral(" agian"));
    EXPECT_EQ(UnderlinedWords(area), (QStringList{"wrod", "agian"}));
    SettleSpelling();
    EXPECT_EQ(UnderlinedWords(area), (QStringList{"wrod", "agian"}));
    // The typed text is a space and five letters, which makes six changes. The first check, the
    // marks after each key and the idle pass add none.
    EXPECT_EQ(changes.count(), 6) << "one for each key, none for the marks";
}

TEST_F(Spelling, ALongTextShowsItsFirstParagraphsMarkedAtOnceAndTheRestWhenIdle)
{
    QString longText;
    // One misspelled word in each line, and a different one in the last, so the mark at the very
    // end can be told from those at the top.
    while (longText.size() < 200000)
        longText += QStringLiteral("The captain sailed the nigth sea towards the harbor of the old town.\n");
    longText += QStringLiteral("The last wrod");
    show(premise, longText);
    // The paragraphs at the top are marked with the fill, the last one later.
    ASSERT_EQ(UnderlinedWords(premise).value(0), QStringLiteral("nigth"));
    EXPECT_FALSE(UnderlinedWords(premise).contains(QStringLiteral("wrod")));
    SettleSpelling();
    EXPECT_EQ(UnderlinedWords(premise).last(), QStringLiteral("wrod"));
    // Each paragraph has exactly one mark, the last one included, so none was skipped or marked
    // twice between the first part and the idle passes.
    EXPECT_EQ(UnderlinedWords(premise).size(), premise->document()->blockCount());
}

// A key inside a long paragraph asks only about the words around it; the
// marks it leaves are those of a check of the whole paragraph.
TEST_F(Spelling, EditsInsideAParagraphLeaveTheMarksOfAWholeCheck)
{
    // Apostrophes, hyphens, digits and blanks are mixed in because they decide where a word begins
    // and ends. An edit beside one can join two words or split one, which changes marks away from
    // the typed letter.
    const QStringList words = {"the",  "writter", "don't", "a",  "cat's", "teh", "plan", "'",
                               "well", "-",       "known", "12", "b3",    " ",   "  ",   "x"};
    QString text;
    // A fixed seed gives the same edits in each run, so the edit number in a failure message can
    // be reached again.
    QRandomGenerator random(32);
    for (int i = 0; i < 300; ++i)
        text += words.at(random.bounded(int(words.size()))) + QLatin1Char(' ');
    plain->setPlainText(text);
    GiveFocus(plain);
    auto* fresh = new QPlainTextEdit(&form);
    SpellHighlighter::Attach(fresh);
    for (int edit = 0; edit < 300; ++edit) {
        QTextCursor c = plain->textCursor();
        // characterCount includes the paragraph separator that a document has at its end, which is
        // not a place to edit behind.
        const int length = int(plain->document()->characterCount()) - 1;
        c.setPosition(random.bounded(length + 1));
        // About one edit in three deletes. At the end of the text there is nothing to delete, so
        // an insertion is made instead.
        if (random.bounded(3) == 0 && c.position() < length) {
            // The upper bound is exclusive, so one to five characters are taken, cut off at the
            // end of the text.
            c.setPosition(std::min(length, c.position() + random.bounded(1, 6)), QTextCursor::KeepAnchor);
            c.removeSelectedText();
        } else {
            static const QString inserts[] = {"e", "'", " ", "w", "rit", "-", "1", "t"};
            c.insertText(inserts[random.bounded(8)]);
        }
        // Replacing the whole text makes the second area check it from nothing. Its marks are the
        // measure for those the first area keeps up edit by edit.
        fresh->setPlainText(plain->toPlainText());
        // Ranges are compared and not words, because the same wrong word occurs many times and a
        // mark on the wrong one would go unnoticed.
        ASSERT_EQ(UnderlinedRanges(plain), UnderlinedRanges(fresh)) << "after edit " << edit;
    }
}

// Keys that come faster than the event loop runs, each making a word wrong
// or right again, and the text emptied and filled between them.
TEST_F(Spelling, KeysFasterThanTheEventLoopLeaveTheRightMarks)
{
    GiveFocus(plain);
    TypeText(plain, QStringLiteral("The wniter counted the lanterns again"));
    QTextCursor c = plain->textCursor();
    // Three letters into the word, so the typed letter splits it as lan-a-terns and Backspace
    // makes it right again.
    c.setPosition(int(plain->toPlainText().indexOf(QStringLiteral("lanterns"))) + 3);
    plain->setTextCursor(c);
    for (int i = 0; i < 200; ++i) {
        TypeText(plain, QStringLiteral("a"));
        // Looked at right after the key, without settling: the marks may not wait for the event
        // loop. The other wrong word must keep its mark through all 200 rounds.
        ASSERT_EQ(UnderlinedWords(plain), (QStringList{"wniter", "lanaterns"})) << "key " << i;
        PressKey(plain, Qt::Key_Backspace);
        ASSERT_EQ(UnderlinedWords(plain), QStringList{"wniter"}) << "key " << i;
    }
    TypeText(plain, QStringLiteral("a"));
    // The text goes away directly after a key that made a word wrong. Work still waiting for that
    // word must not mark anything in the empty area or in the text that follows.
    plain->clear();
    EXPECT_TRUE(UnderlinedWords(plain).isEmpty());
    TypeText(plain, QStringLiteral("Teh end"));
    plain->setPlainText(QStringLiteral("Once mroe"));
    plain->moveCursor(QTextCursor::End);
    TypeText(plain, QStringLiteral(" agian"));
    EXPECT_EQ(UnderlinedWords(plain), (QStringList{"mroe", "agian"}));
    SettleSpelling();
    // The same answer before and after settling, so no late check brings back a mark of the
    // replaced text.
    EXPECT_EQ(UnderlinedWords(plain), (QStringList{"mroe", "agian"}));
}

TEST_F(Spelling, ComposedTextIsCheckedOnceTheInputMethodHasCommittedIt)
{
    GiveFocus(plain);
    TypeText(plain, QStringLiteral("The "));
    // An input method delivers the word in one commit and not as single keys, so this takes
    // another way into the area than TypeText.
    CommitText(plain, QStringLiteral("writter"));
    SettleSpelling();
    EXPECT_EQ(UnderlinedWords(plain), QStringList{"writter"});
}

class WithoutDictionary : public ControlsTest {
protected:
    // The checker is shared by the program, so the next tests need the dictionary back.
    void TearDown() override { RestartSpelling(); }
    // As a member it exists before the test body restarts the checker, which is when the missing
    // dictionary can first be reported.
    LogCapture logged;
};

TEST_F(WithoutDictionary, TheAreasWorkAndStoreAsBeforeAndTheLogSaysWhyOnce)
{
    RestartSpelling(true, {QStringLiteral("xx_XX")});
    const qint64 id = Idea(QStringLiteral("t"));
    TestForm form{kForm, {420, 430}};
    form.setCurrentProjectID(id);
    form.show();
    auto* premise = form.get<qlnTextArea>("premise");
    premise->dbDisplayData();
    TableWriteLog log;

    GiveFocus(premise);
    TypeText(premise, QStringLiteral("Teh writter"));
    SettleSpelling();
    EXPECT_EQ(log.valuesSet("Idea", "premise").value(10), QVariant(QStringLiteral("Teh writter")));
    // The typed text has 11 characters and each key stores the text so far, so the complete text
    // is the entry at index 10.
    EXPECT_EQ(log.valuesSet("Idea", "premise").size(), 11);
    EXPECT_TRUE(UnderlinedWords(premise).isEmpty());
    QMenu* menu = OpenContextMenuAt(premise, 6);
    ASSERT_NE(menu, nullptr);
    QMenu* usual = premise->createStandardContextMenu();
    // Without a dictionary the menu over a wrong word is just the standard one, with no spelling
    // entries or extra separators.
    EXPECT_EQ(MenuEntries(menu), MenuEntries(usual));
    delete usual;
    menu->close();

    // One line in the log, although the form has several areas that ask for checking.
    EXPECT_EQ(logged.lines().filter(QStringLiteral("Spell checking is off")),
              QStringList{"Spell checking is off: no dictionary for xx_XX is installed"});
}

} // namespace
