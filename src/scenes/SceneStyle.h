#pragma once

// The looks that the scene editor and the plot-turn dialogs share.

class QWidget;

// A bold black label in the form's font.
void StyleBoldLabel(QWidget* label);
// A one-line field: black text on white, any length.
void StyleOneLineField(QWidget* lineEdit);
