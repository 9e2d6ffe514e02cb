/*
 * Adds entries for a misspelled word to the area's standard context menu. SpellHighlighter
 * supplies the marked range, SpellChecker the suggestions and the handling of accepted words. The
 * new entries are gathered in one list, then put above the usual ones in one step.
 */
#include "SpellMenu.h"

#include "SpellChecker.h"
#include "SpellHighlighter.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>

namespace {

// The area's text from start, of the length, as a cursor selecting it.
QTextCursor selecting(QPlainTextEdit* area, int start, int length)
{
    // A copy of the area's cursor, so the visible selection stays as it is. With start 10 and
    // length 4 the anchor is at 10 and the position at 14.
    QTextCursor c = area->textCursor();
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    return c;
}

} // namespace

QMenu* CreateSpellingMenu(QPlainTextEdit* area, int position)
{
    QMenu* menu = area->createStandardContextMenu();
    const SpellHighlighter* spelling = SpellHighlighter::Of(area);
    const auto marked = spelling ? spelling->misspelledAt(position) : std::nullopt;
    if (!marked)
        return menu;
    const auto [start, length] = *marked;
    const QString word = selecting(area, start, length).selectedText();

    // Null if the standard menu is empty; insertActions then appends.
    QAction* usual = menu->actions().value(0);
    QList<QAction*> entries;
    QPointer<QPlainTextEdit> target(area);
    if (!area->isReadOnly()) {
        for (const QString& suggestion : SpellChecker::Program().suggestions(word)) {
            QString caption = suggestion;
            // A single "&" in a caption would mark a shortcut key, so it is doubled there; the
            // text inserted later is the plain suggestion.
            auto* action = new QAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")), menu);
            // The bindings go in as copies by name: Clang before 16 takes
            // no structured binding in a capture list.
            QObject::connect(action, &QAction::triggered, area, [target, start = start, length = length, word, suggestion] {
                if (!target || target->isReadOnly())
                    return;
                // The range was taken when the menu was made, so it is selected anew and compared
                // with the word before anything is replaced.
                QTextCursor c = selecting(target, start, length);
                // The text may have changed while the menu was open.
                if (c.selectedText() != word)
                    return;
                c.insertText(suggestion);
                target->setTextCursor(c);
            });
            entries << action;
        }
        if (!entries.isEmpty()) {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            entries << separator;
        }
    }
    // Offered for a read-only area too, since these two entries leave its text alone.
    auto* add = new QAction(QStringLiteral("Add to Dictionary"), menu);
    QObject::connect(add, &QAction::triggered, menu, [word] { SpellChecker::Program().addToDictionary(word); });
    auto* ignore = new QAction(QStringLiteral("Ignore"), menu);
    QObject::connect(ignore, &QAction::triggered, menu, [word] { SpellChecker::Program().ignore(word); });
    auto* separator = new QAction(menu);
    separator->setSeparator(true);
    entries << add << ignore << separator;
    menu->insertActions(usual, entries);
    return menu;
}
