#pragma once

// The look that the scene editor and the plot-turn dialogs share.

class QWidget;

// A one-line field: black text on white, any length.
void StyleOneLineField(QWidget* lineEdit);
