#pragma once

// The close mark "✕" in the top-right corner of the print windows and of
// several dialogs: a mouse down on it closes its window.

class QWidget;
class qlnMouseLabel;

// Closes the window that holds the label and returns false (the press is
// not handled further). It sets no result first: a dialog closed this way
// reports whatever its result properties hold.
bool lblClose_MouseDown(QWidget* label);

// Connects the label's mouse down to lblClose_MouseDown.
void AttachCloseMark(qlnMouseLabel* label);
