#include "SpellHighlighter.h"

#include "SpellChecker.h"
#include "SpellMenu.h"
#include "qlnTextArea.h"

#include <QContextMenuEvent>
#include <QScopedValueRollback>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace {

// The user state of a paragraph checked with the loaded dictionary; any
// other value (-1 for a new paragraph) means not checked.
constexpr int kChecked = 0x5C1;
// The characters of a change checked at once; the rest waits for the idle
// slices. More than a window shows.
constexpr int kAtOnce = 4000;
// A slice of the idle checking.
constexpr qint64 kSliceNs = 4'000'000;
// At most so many paragraphs count as in view.
constexpr int kInViewMax = 64;

using Ranges = QList<QTextLayout::FormatRange>;

int endOf(const QTextCursor& c) { return c.selectionEnd(); }

bool isOurs(const QTextLayout::FormatRange& r)
{
    return r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline;
}

const QTextCharFormat& markFormat()
{
    static const QTextCharFormat format = [] {
        QTextCharFormat f;
        f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        f.setUnderlineColor(Qt::red);
        return f;
    }();
    return format;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c.isMark() || c.isSurrogate(); }

bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

// Whether the character at i belongs to a word: a letter, digit or mark, or
// an apostrophe between two of them ("don't"). It depends on the character
// and its two neighbours only, so a change moves word ends only next to it.
bool inWord(const QString& t, int i)
{
    const QChar c = t.at(i);
    if (isWordChar(c))
        return true;
    return isApostrophe(c) && i > 0 && i + 1 < t.size() && isWordChar(t.at(i - 1)) && isWordChar(t.at(i + 1));
}

// The marks of the misspelled words that lie wholly in [from, to) of the
// paragraph's text; from and to lie at word ends.
void markWords(const QString& t, int from, int to, Ranges& out)
{
    SpellChecker& checker = SpellChecker::Program();
    int i = from;
    while (i < to) {
        if (!inWord(t, i)) {
            ++i;
            continue;
        }
        int j = i;
        bool digit = false;
        for (; j < to && inWord(t, j); ++j)
            digit = digit || t.at(j).isDigit();
        // Numbers and words with digits in them are not checked.
        if (!digit && !checker.isCorrect(t.mid(i, j - i)))
            out.append({i, j - i, markFormat()});
        i = j;
    }
}

// Puts the marks into the paragraph's layout beside the formats of others
// (an input method's); when they changed, the paragraph is laid out again,
// by the document's layout where it lays the paragraph out for the change
// under way anyway (relayout false): marking it dirty would widen the change
// and make the layout of a typed key wait until after the key's write.
void applyMarks(const QTextBlock& block, Ranges marks, bool relayout = true)
{
    QTextLayout* layout = block.layout();
    const Ranges before = layout->formats();
    Ranges after;
    for (const QTextLayout::FormatRange& r : before)
        if (!isOurs(r))
            after.append(r);
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    after.append(marks);
    if (after == before)
        return;
    layout->setFormats(after);
    if (relayout)
        const_cast<QTextDocument*>(block.document())->markContentsDirty(block.position(), block.length());
}

Ranges marksOf(const QTextBlock& block)
{
    Ranges marks;
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (isOurs(r))
            marks.append(r);
    return marks;
}

bool composing(const QTextBlock& block) { return !block.layout()->preeditAreaText().isEmpty(); }

} // namespace

SpellHighlighter* SpellHighlighter::Attach(QPlainTextEdit* area)
{
    if (SpellHighlighter* existing = Of(area))
        return existing;
    return new SpellHighlighter(area);
}

SpellHighlighter* SpellHighlighter::Of(const QPlainTextEdit* area)
{
    return area ? area->findChild<SpellHighlighter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

SpellHighlighter::SpellHighlighter(QPlainTextEdit* area)
    : QObject(area)
    , m_area(area)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &SpellHighlighter::idleSlice);
    m_release.setSingleShot(true);
    m_release.setInterval(0);
    connect(&m_release, &QTimer::timeout, this, [this] { m_dropped.clear(); });
    m_blockCount = area->document()->blockCount();
    // After the bound area's own handling of the change, which begins the
    // change's write: the checking runs while the disk commits it.
    connect(area->document(), &QTextDocument::contentsChange, this, &SpellHighlighter::contentsChange);
    // The marks of a change are shown once its paragraphs are laid out: the
    // selections' places are read from the layout.
    connect(area->document(), &QTextDocument::contentsChanged, this, &SpellHighlighter::showCursorMarks);
    connect(area, &QPlainTextEdit::cursorPositionChanged, this, &SpellHighlighter::cursorMoved);
    SpellChecker& checker = SpellChecker::Program();
    connect(&checker, &SpellChecker::Ready, this, &SpellHighlighter::Recheck);
    connect(&checker, &SpellChecker::WordsAccepted, this, &SpellHighlighter::wordsAccepted);
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    if (checker.isReady())
        Recheck();
}

bool SpellHighlighter::showsHint() const
{
    const auto* bound = qobject_cast<const qlnTextArea*>(m_area);
    return bound && bound->showsHint();
}

void SpellHighlighter::Recheck()
{
    QTextDocument* doc = m_area->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        b.setUserState(-1);
    m_blockCount = doc->blockCount();
    schedule(0);
}

void SpellHighlighter::schedule(int from)
{
    m_scanFrom = m_pending ? std::min(m_scanFrom, from) : from;
    m_pending = true;
    m_idle.start();
}

bool SpellHighlighter::relayoutNeeded(const QTextBlock& block) const
{
    // The document's layout lays out the paragraphs of its change, from the
    // change's first to the one at its reckoned end.
    return block.position() > m_changeEnd;
}

void SpellHighlighter::dropCursorMarks(int from, int to)
{
    for (qsizetype i = 0; i < m_cursorMarks.size();) {
        const QTextCursor& c = m_cursorMarks.at(i).cursor;
        const int start = c.selectionStart();
        const int end = endOf(c);
        if (start == end ? start >= from && start <= to : start < to && end > from)
            dropCursorMark(i);
        else
            ++i;
    }
}

void SpellHighlighter::dropCursorMark(qsizetype index)
{
    // A cursor let go while the document empties itself (its clear()) would
    // leave the document holding it: the dropped ones go when the change is
    // over.
    m_dropped.append(m_cursorMarks.takeAt(index));
    m_cursorMarksChanged = true;
    m_release.start();
}

void SpellHighlighter::addCursorMark(int start, int length)
{
    QTextCursor c(m_area->document());
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    const auto at = std::find_if(m_cursorMarks.begin(), m_cursorMarks.end(), [start](const auto& m) {
        return m.cursor.selectionStart() > start;
    });
    m_cursorMarks.insert(at, {c, markFormat()});
    m_cursorMarksChanged = true;
}

void SpellHighlighter::showCursorMarks()
{
    if (!m_cursorMarksChanged)
        return;
    m_cursorMarksChanged = false;
    m_area->setExtraSelections(m_cursorMarks);
}

void SpellHighlighter::setBlockMarks(const QTextBlock& block, const Ranges& marks)
{
    dropCursorMarks(block.position(), block.position() + block.length());
    if (block != m_area->textCursor().block()) {
        applyMarks(block, marks, relayoutNeeded(block));
        return;
    }
    if (!marksOf(block).isEmpty())
        applyMarks(block, {}, relayoutNeeded(block));
    for (const QTextLayout::FormatRange& r : marks)
        addCursorMark(block.position() + r.start, r.length);
}

void SpellHighlighter::unmarkBlock(QTextBlock block)
{
    if (!composing(block))
        setBlockMarks(block, {});
    block.setUserState(-1);
}

void SpellHighlighter::checkBlock(QTextBlock block)
{
    if (composing(block))
        return;
    Ranges marks;
    const QString text = block.text();
    markWords(text, 0, int(text.size()), marks);
    setBlockMarks(block, marks);
    block.setUserState(kChecked);
}

void SpellHighlighter::checkAroundChange(const QTextBlock& block, int start, int added)
{
    const QString text = block.text();
    const int n = int(text.size());
    // The words that may have changed: those touching the change or the
    // characters beside it, whose belonging to a word may have changed.
    int from = std::max(0, start - 1);
    while (from > 0 && inWord(text, from - 1))
        --from;
    int to = std::min(n, start + added + 1);
    while (to < n && inWord(text, to))
        ++to;
    const int at = block.position();
    dropCursorMarks(at + from, at + to);
    Ranges marks;
    markWords(text, from, to, marks);
    for (const QTextLayout::FormatRange& r : marks)
        addCursorMark(at + r.start, r.length);
}

void SpellHighlighter::contentsChange(int from, int removed, int added)
{
    QTextDocument* doc = m_area->document();
    const int count = doc->blockCount();
    const bool sameParagraphs = count == m_blockCount;
    m_blockCount = count;
    if (!SpellChecker::Program().isReady())
        return;
    const QScopedValueRollback<int> changeEnd(m_changeEnd, std::max(0, from + removed + added - 1));
    QTextBlock first = doc->findBlock(from);
    QTextBlock last = doc->findBlock(from + added);
    if (!last.isValid())
        last = doc->lastBlock();
    if (!first.isValid())
        first = last;
    if (showsHint()) {
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            unmarkBlock(b);
            if (b == last)
                break;
        }
        dropCursorMarks(0, INT_MAX);
        return;
    }
    if (m_pending)
        m_scanFrom = std::min(m_scanFrom, first.position());
    // A key in the cursor's paragraph: its layout formats stay as they are.
    if (sameParagraphs && first == last && first.userState() == kChecked && first == m_area->textCursor().block()
        && !composing(first) && marksOf(first).isEmpty()) {
        // The marks dropped before this key go now: the document moves every
        // cursor it holds at each key, so keys that come faster than the
        // event loop runs would pile them up. Safe here, as the document is
        // not emptying itself: its new paragraph would not be checked.
        m_dropped.clear();
        checkAroundChange(first, from - first.position(), added);
        return;
    }
    int budget = kAtOnce;
    bool left = false;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (budget > 0) {
            checkBlock(b);
            budget -= b.length();
        } else {
            b.setUserState(-1);
            left = true;
        }
        if (b == last)
            break;
    }
    if (left)
        schedule(first.position());
}

void SpellHighlighter::cursorMoved()
{
    if (m_cursorMarks.isEmpty() && !SpellChecker::Program().isReady())
        return;
    const QTextBlock now = m_area->textCursor().block();
    // The marks of the paragraphs left go into their layouts.
    QList<std::pair<QTextBlock, Ranges>> left;
    for (qsizetype i = 0; i < m_cursorMarks.size();) {
        const QTextCursor& c = m_cursorMarks.at(i).cursor;
        const int start = c.selectionStart();
        if (now.contains(start) && endOf(c) > start) {
            ++i;
            continue;
        }
        if (endOf(c) > start) {
            const QTextBlock b = m_area->document()->findBlock(start);
            auto it = std::find_if(left.begin(), left.end(), [&](const auto& p) { return p.first == b; });
            if (it == left.end())
                it = left.insert(left.end(), {b, marksOf(b)});
            it->second.append({start - b.position(), endOf(c) - start, markFormat()});
        }
        dropCursorMark(i);
    }
    for (const auto& [block, marks] : left)
        applyMarks(block, marks, relayoutNeeded(block));
    // The marks of the paragraph entered move with the text from now on.
    const Ranges entered = marksOf(now);
    if (!entered.isEmpty()) {
        applyMarks(now, {}, relayoutNeeded(now));
        for (const QTextLayout::FormatRange& r : entered)
            addCursorMark(now.position() + r.start, r.length);
    }
    showCursorMarks();
}

void SpellHighlighter::idleSlice()
{
    if (!SpellChecker::Program().isReady() || showsHint()) {
        m_pending = false;
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QTextDocument* doc = m_area->document();
    // The paragraphs in view first.
    const int bottom = m_area->viewport()->height();
    QTextBlock b = m_area->cursorForPosition(QPoint(0, 0)).block();
    for (int i = 0; b.isValid() && i < kInViewMax; b = b.next(), ++i) {
        if (m_area->cursorRect(QTextCursor(b)).top() > bottom)
            break;
        if (b.userState() != kChecked)
            checkBlock(b);
    }
    for (b = doc->findBlock(m_scanFrom); b.isValid(); b = b.next()) {
        if (b.userState() == kChecked || composing(b))
            continue;
        if (clock.nsecsElapsed() >= kSliceNs) {
            m_scanFrom = b.position();
            m_idle.start();
            showCursorMarks();
            return;
        }
        checkBlock(b);
    }
    m_pending = false;
    showCursorMarks();
}

void SpellHighlighter::wordsAccepted()
{
    // Only the marked words are asked again; their answers are new.
    SpellChecker& checker = SpellChecker::Program();
    for (qsizetype i = 0; i < m_cursorMarks.size();) {
        if (checker.isCorrect(m_cursorMarks.at(i).cursor.selectedText()))
            dropCursorMark(i);
        else
            ++i;
    }
    for (QTextBlock b = m_area->document()->begin(); b.isValid(); b = b.next()) {
        Ranges marks = marksOf(b);
        if (marks.isEmpty())
            continue;
        const QString text = b.text();
        marks.removeIf([&](const QTextLayout::FormatRange& r) { return checker.isCorrect(text.mid(r.start, r.length)); });
        applyMarks(b, std::move(marks));
    }
    showCursorMarks();
}

std::optional<std::pair<int, int>> SpellHighlighter::misspelledAt(int position) const
{
    if (showsHint())
        return std::nullopt;
    for (const QTextEdit::ExtraSelection& m : m_cursorMarks) {
        const int start = m.cursor.selectionStart();
        const int end = endOf(m.cursor);
        if (start < end && start <= position && position <= end)
            return std::make_pair(start, end - start);
    }
    const QTextBlock block = m_area->document()->findBlock(position);
    if (!block.isValid())
        return std::nullopt;
    const int p = position - block.position();
    for (const QTextLayout::FormatRange& r : marksOf(block))
        if (r.start <= p && p <= r.start + r.length)
            return std::make_pair(block.position() + r.start, r.length);
    return std::nullopt;
}

QList<std::pair<int, int>> SpellHighlighter::marks() const
{
    QList<std::pair<int, int>> out;
    for (QTextBlock b = m_area->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& r : marksOf(b))
            out.append({b.position() + r.start, r.length});
    for (const QTextEdit::ExtraSelection& m : m_cursorMarks)
        if (endOf(m.cursor) > m.cursor.selectionStart())
            out.append({m.cursor.selectionStart(), endOf(m.cursor) - m.cursor.selectionStart()});
    std::sort(out.begin(), out.end());
    return out;
}

bool SpellHighlighter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        // From the keyboard the menu is about the word at the cursor, from
        // the mouse about the word under it.
        const int position = e->reason() == QContextMenuEvent::Keyboard
                                 ? m_area->textCursor().position()
                                 : m_area->cursorForPosition(watched == m_area ? m_area->viewport()->mapFrom(m_area, e->pos())
                                                                               : e->pos())
                                       .position();
        QMenu* menu = CreateSpellingMenu(m_area, position);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
        e->accept();
        return true;
    }
    if (event->type() == QEvent::InputMethod && watched == m_area) {
        // The input method sets formats of its own in the paragraph it
        // composes in; once it is done the paragraph is checked again.
        QTimer::singleShot(0, this, [this] {
            QTextBlock block = m_area->textCursor().block();
            block.setUserState(-1);
            schedule(block.position());
        });
    }
    return QObject::eventFilter(watched, event);
}
