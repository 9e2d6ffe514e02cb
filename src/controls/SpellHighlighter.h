#pragma once

// Spell checking of a text area: the words that the program's spell checker
// does not know are underlined with the platform's spell-check underline, as
// the writer types and whenever a text is shown, and the area's context menu
// offers, for a marked word, the dictionary's suggestions, "Add to
// Dictionary" and "Ignore" above its usual entries (SpellMenu).
//
// The underlines change no text, make no undo step and raise no change, so
// nothing is ever written for them. They are formats of the paragraphs'
// layouts, but for the paragraph with the text cursor, where the writer
// types: its marks are the area's extra selections, which move with the
// text by themselves. A change of a paragraph's layout formats has the
// paragraph laid out after the key instead of while the key's write is
// committed; so no key changes them.
//
// A change of a few paragraphs is checked at once, and within the cursor's
// paragraph a key asks only about the words around it; of a long text the
// paragraphs at the change are checked at once and the rest, those in view
// first, in short slices while the program is idle, so that a long text
// shows and takes keys at once.
//
// A bound text area that shows its hint is not checked (the hint is not the
// writer's text), nor a paragraph while an input method composes in it.
// Until the dictionary has loaded, and when there is none, nothing is
// underlined and the area works as one without checking.

#include <QList>
#include <QObject>
#include <QTextEdit>
#include <QTextLayout>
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
    // Every marked word: start and length in the document, in order.
    QList<std::pair<int, int>> marks() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Ranges = QList<QTextLayout::FormatRange>;

    explicit SpellHighlighter(QPlainTextEdit* area);

    bool showsHint() const;
    void contentsChange(int from, int removed, int added);
    // Checks the whole paragraph.
    void checkBlock(QTextBlock block);
    // A change inside the cursor's checked paragraph: only the words
    // around it are asked about; the other marks have moved with the text.
    void checkAroundChange(const QTextBlock& block, int start, int added);
    void unmarkBlock(QTextBlock block);
    // The paragraph's marks (relative to it) in its layout, or for the
    // cursor's paragraph in the extra selections.
    void setBlockMarks(const QTextBlock& block, const Ranges& marks);
    // The cursor's marks within [from, to) of the document, or empty there.
    void dropCursorMarks(int from, int to);
    void dropCursorMark(qsizetype index);
    void addCursorMark(int start, int length);
    void showCursorMarks();
    // The cursor went to another paragraph: the marks of the one it left go
    // into its layout, those of the one it entered into the selections.
    void cursorMoved();
    // Whether a paragraph whose layout formats changed is to be laid out
    // anew by the highlighter: not when the document's change under way
    // does it.
    bool relayoutNeeded(const QTextBlock& block) const;
    void wordsAccepted();
    void schedule(int from);
    void idleSlice();

    QPlainTextEdit* m_area;
    QTimer m_idle;
    bool m_pending = false;
    int m_scanFrom = 0;
    int m_blockCount = 0;
    // While a change of the document is handled: the end of the range its
    // layout lays out anew; else -1 (nothing is laid out for us).
    int m_changeEnd = -1;
    // The marks of the cursor's paragraph, in order.
    QList<QTextEdit::ExtraSelection> m_cursorMarks;
    bool m_cursorMarksChanged = false;
    // Marks dropped during a change, let go after it (m_release).
    QList<QTextEdit::ExtraSelection> m_dropped;
    QTimer m_release;
};
