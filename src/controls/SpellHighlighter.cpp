#include "SpellHighlighter.h"

#include "SpellChecker.h"
#include "SpellMenu.h"
#include "qlnTextArea.h"

#include <QContextMenuEvent>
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
// (an input method's), and has the paragraph laid out again when they
// changed. Inside the document's change signal the layout takes it with the
// change itself.
void applyMarks(const QTextBlock& block, Ranges marks)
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
    m_blockCount = area->document()->blockCount();
    // After the bound area's own handling of the change, which begins the
    // change's write: the checking runs while the disk commits it.
    connect(area->document(), &QTextDocument::contentsChange, this, &SpellHighlighter::contentsChange);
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

void SpellHighlighter::unmarkBlock(QTextBlock block)
{
    if (!composing(block))
        applyMarks(block, {});
    block.setUserState(-1);
}

void SpellHighlighter::checkBlock(QTextBlock block)
{
    if (composing(block))
        return;
    Ranges marks;
    const QString text = block.text();
    markWords(text, 0, int(text.size()), marks);
    applyMarks(block, std::move(marks));
    block.setUserState(kChecked);
}

void SpellHighlighter::checkAroundChange(const QTextBlock& block, int start, int removed, int added)
{
    if (composing(block))
        return;
    const QString text = block.text();
    const int n = int(text.size());
    const int oldEnd = start + removed;
    const int newEnd = start + added;
    const int shift = added - removed;
    // The words that may have changed: those touching the change or the
    // characters beside it, whose belonging to a word may have changed.
    int from = std::max(0, start - 1);
    while (from > 0 && inWord(text, from - 1))
        --from;
    int to = std::min(n, newEnd + 1);
    while (to < n && inWord(text, to))
        ++to;
    Ranges marks;
    for (QTextLayout::FormatRange r : marksOf(block)) {
        if (r.start + r.length <= start) {
        } else if (r.start >= oldEnd) {
            r.start += shift;
        } else {
            continue;
        }
        if (r.start + r.length <= from || r.start >= to)
            marks.append(r);
    }
    markWords(text, from, to, marks);
    applyMarks(block, std::move(marks));
}

void SpellHighlighter::contentsChange(int from, int removed, int added)
{
    QTextDocument* doc = m_area->document();
    const int count = doc->blockCount();
    const bool sameParagraphs = count == m_blockCount;
    m_blockCount = count;
    if (!SpellChecker::Program().isReady())
        return;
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
        return;
    }
    if (m_pending)
        m_scanFrom = std::min(m_scanFrom, first.position());
    if (sameParagraphs && first == last && first.userState() == kChecked) {
        checkAroundChange(first, from - first.position(), removed, added);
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
            return;
        }
        checkBlock(b);
    }
    m_pending = false;
}

void SpellHighlighter::wordsAccepted()
{
    // Only the marked words are asked again; their answers are new.
    SpellChecker& checker = SpellChecker::Program();
    for (QTextBlock b = m_area->document()->begin(); b.isValid(); b = b.next()) {
        Ranges marks = marksOf(b);
        if (marks.isEmpty())
            continue;
        const QString text = b.text();
        marks.removeIf([&](const QTextLayout::FormatRange& r) { return checker.isCorrect(text.mid(r.start, r.length)); });
        applyMarks(b, std::move(marks));
    }
}

std::optional<std::pair<int, int>> SpellHighlighter::misspelledAt(int position) const
{
    if (showsHint())
        return std::nullopt;
    const QTextBlock block = m_area->document()->findBlock(position);
    if (!block.isValid())
        return std::nullopt;
    const int p = position - block.position();
    for (const QTextLayout::FormatRange& r : marksOf(block))
        if (r.start <= p && p <= r.start + r.length)
            return std::make_pair(block.position() + r.start, r.length);
    return std::nullopt;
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
