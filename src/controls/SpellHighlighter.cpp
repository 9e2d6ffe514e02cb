#include "SpellHighlighter.h"

#include "SpellChecker.h"
#include "SpellMenu.h"
#include "qlnTextArea.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// The characters of a change marked at once; the rest waits for the idle
// slices. More than a window shows.
constexpr int kAtOnce = 4000;
// A slice of the idle checking.
constexpr qint64 kSliceNs = 4'000'000;
// At most so many paragraphs count as in view.
constexpr int kInViewMax = 64;

// The mark of a paragraph left for the idle checking.
class Unchecked : public QTextBlockUserData {};

bool isUnchecked(const QTextBlock& block) { return dynamic_cast<Unchecked*>(block.userData()) != nullptr; }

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
// an apostrophe between two of them ("don't").
bool inWord(const QString& t, int i)
{
    const QChar c = t.at(i);
    if (isWordChar(c))
        return true;
    return isApostrophe(c) && i > 0 && i + 1 < t.size() && isWordChar(t.at(i - 1)) && isWordChar(t.at(i + 1));
}

// Calls mark(start, length) for each misspelled word of the paragraph's text.
template <class Mark>
void forEachMisspelled(const QString& t, Mark mark)
{
    SpellChecker& checker = SpellChecker::Program();
    const int n = int(t.size());
    int i = 0;
    while (i < n) {
        if (!inWord(t, i)) {
            ++i;
            continue;
        }
        int j = i;
        bool digit = false;
        for (; j < n && inWord(t, j); ++j)
            digit = digit || t.at(j).isDigit();
        // Numbers and words with digits in them are not checked.
        if (!digit && !checker.isCorrect(t.mid(i, j - i)))
            mark(i, j - i);
        i = j;
    }
}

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
    : QSyntaxHighlighter(static_cast<QObject*>(area))
    , m_area(area)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &SpellHighlighter::idleSlice);
    // Before the highlighter's own handler, which marks the change.
    connect(area->document(), &QTextDocument::contentsChange, this, &SpellHighlighter::changeBegins);
    {
        // Given a document that holds text, the highlighter would mark all
        // of it at the event loop's next turn, telling that as a change of
        // the text, and mark no change until then: the text is marked now
        // instead, as a change, quietly.
        const QSignalBlocker quiet(area->document());
        setDocument(area->document());
        m_share = kAtOnce;
        rehighlight();
    }
    SpellChecker& checker = SpellChecker::Program();
    connect(&checker, &SpellChecker::Ready, this, &SpellHighlighter::Recheck);
    connect(&checker, &SpellChecker::WordsAccepted, this, &SpellHighlighter::wordsAccepted);
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
}

bool SpellHighlighter::showsHint() const
{
    const auto* bound = qobject_cast<const qlnTextArea*>(m_area);
    return bound && bound->showsHint();
}

void SpellHighlighter::changeBegins(int from, int, int)
{
    m_share = kAtOnce;
    if (m_pending)
        m_scanFrom = std::min(m_scanFrom, from);
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    QTextBlock block = currentBlock();
    SpellChecker& checker = SpellChecker::Program();
    // Nothing to mark yet: the dictionary's arrival and the hint's end
    // check the whole text.
    if (!checker.isReady() || showsHint()) {
        setCurrentBlockUserData(nullptr);
        return;
    }
    switch (m_pass) {
    case Pass::Change:
        if (m_share <= 0) {
            if (!isUnchecked(block))
                setCurrentBlockUserData(new Unchecked);
            schedule(block.position());
            return;
        }
        m_share -= block.length();
        break;
    case Pass::Whole:
        break;
    case Pass::Accepted:
        // Only the marked words are asked again; their answers are new.
        for (const QTextLayout::FormatRange& r : block.layout()->formats())
            if (isOurs(r) && !checker.isCorrect(text.mid(r.start, r.length)))
                setFormat(r.start, r.length, markFormat());
        return;
    }
    forEachMisspelled(text, [this](int start, int length) { setFormat(start, length, markFormat()); });
    setCurrentBlockUserData(nullptr);
}

void SpellHighlighter::remark(const QTextBlock& block, Pass pass)
{
    // A new mark changes no text, yet the document tells it as a change of
    // its contents: told, it would be stored as the writer's change.
    const QSignalBlocker quiet(document());
    const QScopedValueRollback<Pass> rollback(m_pass, pass);
    rehighlightBlock(block);
}

void SpellHighlighter::Recheck()
{
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next())
        if (!isUnchecked(b))
            b.setUserData(new Unchecked);
    schedule(0);
}

void SpellHighlighter::schedule(int from)
{
    m_scanFrom = m_pending ? std::min(m_scanFrom, from) : from;
    m_pending = true;
    m_idle.start();
}

void SpellHighlighter::idleSlice()
{
    if (!SpellChecker::Program().isReady() || showsHint()) {
        m_pending = false;
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // The paragraphs in view first.
    const int bottom = m_area->viewport()->height();
    QTextBlock b = m_area->cursorForPosition(QPoint(0, 0)).block();
    for (int i = 0; b.isValid() && i < kInViewMax; b = b.next(), ++i) {
        if (m_area->cursorRect(QTextCursor(b)).top() > bottom)
            break;
        if (isUnchecked(b))
            remark(b, Pass::Whole);
    }
    for (b = document()->findBlock(m_scanFrom); b.isValid(); b = b.next()) {
        if (!isUnchecked(b))
            continue;
        if (clock.nsecsElapsed() >= kSliceNs) {
            m_scanFrom = b.position();
            m_idle.start();
            return;
        }
        remark(b, Pass::Whole);
    }
    m_pending = false;
}

void SpellHighlighter::wordsAccepted()
{
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        const QList<QTextLayout::FormatRange> formats = b.layout()->formats();
        if (std::any_of(formats.begin(), formats.end(), isOurs))
            remark(b, Pass::Accepted);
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
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        if (isOurs(r) && r.start <= p && p <= r.start + r.length)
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
    return QSyntaxHighlighter::eventFilter(watched, event);
}
