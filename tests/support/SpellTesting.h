#pragma once

// What the tests of spell checking share: the words an area underlines, the
// end of the checking left for idle time, the spelling entries of a context
// menu, and a checker started anew on the real en_US dictionary with a
// personal word list of its own.

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPlainTextEdit;

// The words the area shows with the spell-check underline, in order.
QStringList UnderlinedWords(const QPlainTextEdit* area);
// Their places: start and length in the document.
QList<std::pair<int, int>> UnderlinedRanges(const QPlainTextEdit* area);
// Waits for the dictionary, then runs the event loop until no area has
// paragraphs left to check.
void SettleSpelling();
// Starts the program's checker anew, as a new start of the program would,
// with the languages (by default en_US alone, whatever the locale); with
// forget, the personal word list is emptied first. Waits for the load.
void RestartSpelling(bool forget = true, const QStringList& languages = {QStringLiteral("en_US")});
// The area's context menu as the writer opens it with the mouse over the
// document position; it is left open (the active popup) for the test.
QMenu* OpenContextMenuAt(QPlainTextEdit* area, int position);
// The visible texts of the menu's entries, separators as "-".
QStringList MenuEntries(const QMenu* menu);
// The entry of the text; null when there is none.
QAction* MenuEntry(const QMenu* menu, const QString& text);
