/*
 * Closes a label's window when the label is pressed.
 */
#include "CloseMark.h"

#include "qlnMouseLabel.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

bool lblClose_MouseDown(QWidget* label)
{
    if (label)
        label->window()->close();
    return false;
}

void AttachCloseMark(qlnMouseLabel* label)
{
    // With the label as context, the connection ends when it is destroyed.
    QObject::connect(label, &qlnMouseLabel::MouseDown, label, [label] { lblClose_MouseDown(label); });
}
