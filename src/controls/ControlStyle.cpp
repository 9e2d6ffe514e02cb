/*
 * Sets the looks of widgets through their palette, font and text area settings. The functions of
 * one parameter take a plain QWidget, so they fit the init of a ControlSpec row; those for text
 * areas and buttons cast it unchecked, so the row must make the right class.
 */
#include "ControlStyle.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = widget->palette();
    // A colour already in place returns early, which spares the widget a needless palette change.
    if (p.color(role) == color)
        return;
    p.setColor(role, color);
    widget->setPalette(p);
}

void SetFontBold(QWidget* widget, bool bold)
{
    QFont f = widget->font();
    f.setBold(bold);
    widget->setFont(f);
}

void StyleBoldCaption(QWidget* widget) { SetFontBold(widget, true); }

void StyleNotBold(QWidget* widget) { SetFontBold(widget, false); }

void SetWhiteBackground(QWidget* widget)
{
    // Without this a plain child widget does not paint its Window colour, and its parent shows
    // through.
    widget->setAutoFillBackground(true);
    SetPaletteColor(widget, QPalette::Window, Qt::white);
}

void StyleLongTextArea(QWidget* plainTextEdit)
{
    auto* ta = static_cast<QPlainTextEdit*>(plainTextEdit);
    ta->setTabChangesFocus(true);
    ta->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetPaletteColor(ta, QPalette::Text, Qt::black);
    SetPaletteColor(ta, QPalette::Base, Qt::white);
}

void StyleScrollingTextArea(QWidget* plainTextEdit)
{
    StyleLongTextArea(plainTextEdit);
    static_cast<QPlainTextEdit*>(plainTextEdit)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void StyleFormTextField(QWidget* lineEdit)
{
    SetPaletteColor(lineEdit, QPalette::Base, Qt::white);
    SetPaletteColor(lineEdit, QPalette::Text, Qt::black);
}

void StyleDefaultButton(QWidget* pushButton) { static_cast<QPushButton*>(pushButton)->setDefault(true); }
