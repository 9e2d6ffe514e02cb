#include "SceneStyle.h"

#include "ControlStyle.h"
#include "FormStyle.h"

#include <QLineEdit>

#include <climits>

void StyleBoldLabel(QWidget* label)
{
    StyleFormLabel(label);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
}

void StyleOneLineField(QWidget* lineEdit)
{
    // QLineEdit cuts a text at 32767 characters by default.
    static_cast<QLineEdit*>(lineEdit)->setMaxLength(INT_MAX);
    SetPaletteColor(lineEdit, QPalette::Text, Qt::black);
    SetPaletteColor(lineEdit, QPalette::Base, Qt::white);
}
