#pragma once

// "Selection hidden while the area has no focus": the highlight of the
// area's selection is not drawn while the focus is elsewhere (another
// control, another window); the selection itself stays, and shows again
// when the focus comes back. A focus lost to the area's own context menu
// keeps the highlight, so the writer sees what the menu's entries act on.

class QPlainTextEdit;

// Turns the hiding on for the area (at once: a new area has no focus).
void HideSelectionWithoutFocus(QPlainTextEdit* area);
// Whether the area hides its selection so.
bool HidesSelectionWithoutFocus(const QPlainTextEdit* area);
