#pragma once

// Spell checking of a text area: the words that the program's spell checker
// does not know are underlined with the platform's spell-check underline, as
// the writer types and whenever a text is shown, and the area's context menu
// offers, for a marked word, the dictionary's suggestions, "Add to
// Dictionary" and "Ignore" above its usual entries (SpellMenu).
//
// The underlines are formats of the paragraphs' layouts, not of the text:
// they change no text, make no undo step and raise no change, so nothing is
// ever written for them. A change of a few paragraphs is checked at once,
// and within a paragraph already checked a key asks only about the words
// around it; of a long text the paragraphs at the change are checked at once
// and the rest, those in view first, in short slices while the program is
// idle, so that a long text shows and takes keys at once.
//
// A bound text area that shows its hint is not checked (the hint is not the
// writer's text), nor a paragraph while an input method composes in it.
// Until the dictionary has loaded, and when there is none, nothing is
// underlined and the area works as one without checking.

#include <QObject>
#include <QTimer>

#include <optional>
#include <utility>

class QPlainTextEdit;
class QTextBlock;

class SpellHighlighter : public QObject {
    Q_OBJECT

public:
    // Turns spell checking on for the area (once; a second call changes
    // nothing) and begins the dictionary's load if it has not begun.
    static SpellHighlighter* Attach(QPlainTextEdit* area);
    // The area's spell checking; null when the area has none.
    static SpellHighlighter* Of(const QPlainTextEdit* area);

    // Checks the whole text again: those in view first, all while idle.
    void Recheck();
    // Whether paragraphs are left for the idle checking.
    bool isPending() const { return m_pending; }
    // The marked word at or just before the document position: its start
    // and length.
    std::optional<std::pair<int, int>> misspelledAt(int position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SpellHighlighter(QPlainTextEdit* area);

    bool showsHint() const;
    void contentsChange(int from, int removed, int added);
    // Checks the whole paragraph.
    void checkBlock(QTextBlock block);
    // A change inside a checked paragraph: the marks move with the text,
    // and only the words around the change are asked about.
    void checkAroundChange(const QTextBlock& block, int start, int removed, int added);
    void unmarkBlock(QTextBlock block);
    void wordsAccepted();
    void schedule(int from);
    void idleSlice();

    QPlainTextEdit* m_area;
    QTimer m_idle;
    bool m_pending = false;
    int m_scanFrom = 0;
    int m_blockCount = 0;
};
