/*
 * Stores a form's help key and announces it on every assignment.
 */
#include "qlnHelpForm.h"

qlnHelpForm::qlnHelpForm(QWidget* parent)
    : qlnContainer(parent)
{
}

void qlnHelpForm::setFld(const QString& key)
{
    mfld = key;
    emit GetHelp(key);
}
