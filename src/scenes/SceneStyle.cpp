#include "SceneStyle.h"

#include "ControlStyle.h"

#include <QLineEdit>

#include <climits>

void StyleOneLineField(QWidget* lineEdit)
{
    // QLineEdit cuts a text at 32767 characters by default.
    static_cast<QLineEdit*>(lineEdit)->setMaxLength(INT_MAX);
    StyleFormTextField(lineEdit);
}
