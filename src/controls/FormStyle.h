#pragma once

// The looks of the plain labels of the start window and of the tool forms:
// the platform's font at a size in pixels (the layout's sizes are pixels,
// so that a text fits its designed height), black text.

#include <QColor>

class QWidget;

// A plain one-line label: the given pixel size and colour, no selection.
void StyleLabel(QWidget* label, int pixelSize, bool bold, const QColor& color);

// A tool form's label: black text in the form's own font.
void StyleFormLabel(QWidget* label);
// The same in bold.
void StyleBoldLabel(QWidget* label);
// A form label whose text wraps, aligned to its top left.
void StyleFormWrappingLabel(QWidget* label);
// The heading beside the header picture: bold, 24 pixels, or smaller
// where the text would not fit its width.
void StyleFormHeading(QWidget* label);
// A heading of another designed size (a dialog's): bold, the size or
// smaller where the text would not fit its width.
void StyleHeading(QWidget* label, int pixelSize);
// The introduction under the heading: wrapping, 16 pixels.
void StyleFormIntroduction(QWidget* label);
