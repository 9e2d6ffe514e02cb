#include "qlnButtonEnlargeTA.h"

#include "dlgTextareaEnlarged.h"
#include "qlnTextArea.h"

#include <QPlainTextEdit>

qlnButtonEnlargeTA::qlnButtonEnlargeTA(QWidget* parent)
    : QPushButton(parent)
{
}

void qlnButtonEnlargeTA::ShowDlgEnlargedTxt(QPlainTextEdit* ta)
{
    m_taFld = ta;
    if (!ta)
        return;
    // The hint is not the writer's text: it is never handed over.
    const auto* bound = qobject_cast<const qlnTextArea*>(ta);
    const QString text = bound ? bound->valueText() : ta->toPlainText();

    dlgTextareaEnlarged dialog;
    dialog.taEnlarged()->setPlainText(text);
    connect(&dialog, &dlgTextareaEnlarged::Closing, this, &qlnButtonEnlargeTA::taUpdate);
    dialog.exec();
}

void qlnButtonEnlargeTA::taUpdate(dlgTextareaEnlarged* dialog)
{
    // Not only the close mark's: action() keeps its meaning, yet Escape or
    // the title bar's close carry the writer's text back as well.
    if (!dialog->isTextEdited() || !m_taFld)
        return;
    m_taFld->setPlainText(dialog->taEnlarged()->toPlainText());
}
