#pragma once

// The few looks that the controls of this layer set by code.

#include <QColor>
#include <QPalette>

class QWidget;

// Sets one colour of the widget's palette.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);
// Makes the widget's own font bold or not, keeping the rest of it.
void SetFontBold(QWidget* widget, bool bold);
// A group box's bold caption. Its children take the bold font with it, so
// what the box holds is set back with StyleNotBold.
void StyleBoldCaption(QWidget* widget);
// The widget's own font, not bold.
void StyleNotBold(QWidget* widget);
// A container with a white background of its own.
void SetWhiteBackground(QWidget* widget);
// A plain text area for long texts: black on white, wrapped (no horizontal
// scroll bar), the Tab key moving the focus instead of typing a tab.
void StyleLongTextArea(QWidget* plainTextEdit);
// The same with its vertical scroll bar always shown, as the tool forms'
// answers have it.
void StyleScrollingTextArea(QWidget* plainTextEdit);
// A one-line field of a tool form: black text on white.
void StyleFormTextField(QWidget* lineEdit);
// The button that Return presses.
void StyleDefaultButton(QWidget* pushButton);
