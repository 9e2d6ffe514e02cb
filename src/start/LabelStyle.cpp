/*
 * Derives the font from the application's own, so the family is kept; the widget passed in must be
 * a QLabel, as the cast does not check it.
 */
#include "LabelStyle.h"

#include "ControlStyle.h"

#include <QApplication>
#include <QLabel>

void StyleLabel(QWidget* w, int pixelSize, bool bold, const QColor& color)
{
    auto* label = static_cast<QLabel*>(w);
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    label->setFont(font);
    label->setWordWrap(false);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(false);
    SetPaletteColor(label, QPalette::WindowText, color);
}
