#pragma once

// The context menu of a spell-checked text area. For a word marked as
// misspelled at the position: the dictionary's suggestions, best first
// (choosing one replaces the word as one edit that one undo takes back, and
// the area stores it as any edit of its text), then "Add to Dictionary"
// (the writer's personal word list, kept across starts) and "Ignore" (for
// the rest of the run); then the area's usual entries. A read-only area
// offers no suggestions. Elsewhere, and with no dictionary, it is the
// area's usual menu.

class QMenu;
class QPlainTextEdit;

// The menu for the document position; the caller shows it and owns it.
QMenu* CreateSpellingMenu(QPlainTextEdit* area, int position);
