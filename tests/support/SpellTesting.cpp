/*
 * Lets tests see spelling marks and the context menu as the writer would. Underlines are read from
 * what a text area draws, not from the checker, so the marks must have settled first:
 * RestartSpelling() loads a fresh checker, SettleSpelling() runs the event loop until no
 * highlighter has work pending, and then the ranges or words can be read. The menu helpers open a
 * menu by a synthetic event and look up its entries.
 */
#include "SpellTesting.h"

#include "SpellChecker.h"
#include "SpellHighlighter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

QList<std::pair<int, int>> UnderlinedRanges(const QPlainTextEdit* area)
{
    // What the area draws underlined: its paragraphs' layout formats and its
    // extra selections.
    QList<std::pair<int, int>> out;
    // Layout formats count from their paragraph's start, so the block's position is added: a range
    // at 3 in a block at 10 is reported at 13.
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
        for (const QTextLayout::FormatRange& r : b.layout()->formats())
            if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                out.append({b.position() + r.start, r.length});
    for (const QTextEdit::ExtraSelection& s : area->extraSelections())
        if (s.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline && s.cursor.hasSelection())
            out.append({s.cursor.selectionStart(), s.cursor.selectionEnd() - s.cursor.selectionStart()});
    // The two sources are appended one after the other; sorting puts them in text order.
    std::sort(out.begin(), out.end());
    return out;
}

QStringList UnderlinedWords(const QPlainTextEdit* area)
{
    QStringList words;
    const QString text = area->document()->toPlainText();
    for (const auto& [start, length] : UnderlinedRanges(area))
        words << text.mid(start, length);
    return words;
}

void SettleSpelling()
{
    SpellChecker::Program().waitLoaded();
    QApplication::processEvents();
    // After ten seconds the wait simply returns, with no failure reported, so that a highlighter
    // that never finishes cannot hang the test.
    const QDeadlineTimer deadline(10000);
    for (;;) {
        bool pending = false;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* area = qobject_cast<QPlainTextEdit*>(w))
                if (SpellHighlighter* h = SpellHighlighter::Of(area))
                    pending = pending || h->isPending();
        if (!pending || deadline.hasExpired())
            return;
        QApplication::processEvents();
    }
}

void RestartSpelling(bool forget, const QStringList& languages)
{
    // The word list is removed before the restart, so that the new checker starts without it. With
    // XDG_CONFIG_HOME unset or empty nothing is deleted.
    if (forget) {
        // Enchant keeps the personal word list in the configuration folder.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (!config.isEmpty())
            QDir(config + QStringLiteral("/enchant")).removeRecursively();
    }
    SpellChecker::Restart(languages);
    SpellChecker::Program().waitLoaded();
}

QMenu* OpenContextMenuAt(QPlainTextEdit* area, int position)
{
    QTextCursor at(area->document());
    at.setPosition(position);
    const QPoint pos = area->cursorRect(at).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, area->viewport()->mapToGlobal(pos));
    // sendEvent() delivers before it returns, so a menu popped up by the handler is already the
    // active popup below; without one the result is null.
    QApplication::sendEvent(area->viewport(), &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList MenuEntries(const QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QAction* MenuEntry(const QMenu* menu, const QString& text)
{
    // The whole text must match, including any "&" of a mnemonic; the first match wins, and null
    // means no such entry.
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->text() == text)
            return a;
    return nullptr;
}
