#pragma once

// The look of the start window's plain labels: the platform's font at a
// size in pixels (so that the text fits the designed height), one line, no
// selection, the text colour given.

#include <QColor>

class QWidget;

void StyleLabel(QWidget* label, int pixelSize, bool bold, const QColor& color);
