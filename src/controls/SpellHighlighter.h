#pragma once

// Spell checking of a text area: the words that the program's spell checker
// does not know are underlined with the platform's spell-check underline, as
// the writer types and whenever a text is shown, and the area's context menu
// offers, for a marked word, the dictionary's suggestions, "Add to
// Dictionary" and "Ignore" above its usual entries (SpellMenu).
//
// The framework's highlighter marks each paragraph the document changes,
// from the checker's verdicts, which it keeps for the run. Of a long text
// the paragraphs at the change are marked at once and the rest while the
// program is idle, those in view first, so that a long text shows and takes
// keys at once. The underlines change no text, make no undo step and raise
// no change, so nothing is ever written for them.
//
// A bound text area that shows its hint is not checked (the hint is not the
// writer's text). Until the dictionary has loaded, and when there is none,
// nothing is underlined and the area works as one without checking.

#include <QSyntaxHighlighter>
#include <QTimer>

#include <optional>
#include <utility>

class QPlainTextEdit;
class QTextBlock;

class SpellHighlighter : public QSyntaxHighlighter {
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
    void highlightBlock(const QString& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SpellHighlighter(QPlainTextEdit* area);

    // What highlightBlock does with the paragraph it is given.
    enum class Pass {
        Change,   // of a change: marks it while the change's share lasts
        Whole,    // marks it
        Accepted, // keeps those of its marks that are still misspelled
    };

    bool showsHint() const;
    // Before the highlighter marks a change's paragraphs: the change gets
    // its share of paragraphs marked at once.
    void changeBegins(int from, int removed, int added);
    // Marks the paragraph anew in the pass, outside any change of the text.
    void remark(const QTextBlock& block, Pass pass);
    void wordsAccepted();
    void schedule(int from);
    void idleSlice();

    QPlainTextEdit* m_area;
    QTimer m_idle;
    Pass m_pass = Pass::Change;
    // The characters of the change under way still marked at once.
    int m_share = 0;
    bool m_pending = false;
    int m_scanFrom = 0;
};
