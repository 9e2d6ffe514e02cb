#include "FormStyle.h"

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

void StyleFormLabel(QWidget* w) { SetPaletteColor(w, QPalette::WindowText, Qt::black); }

void StyleFormWrappingLabel(QWidget* w)
{
    StyleFormLabel(w);
    auto* label = static_cast<QLabel*>(w);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void StyleFormHeading(QWidget* w)
{
    StyleFormLabel(w);
    QFont f = w->font();
    f.setBold(true);
    f.setPixelSize(24);
    w->setFont(f);
}

void StyleFormIntroduction(QWidget* w)
{
    StyleFormWrappingLabel(w);
    QFont f = w->font();
    f.setPixelSize(16);
    w->setFont(f);
}
