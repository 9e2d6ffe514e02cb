#include "ctTextareaEnlarge.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "ctLblAction.h"
#include "dlgTextareaEnlarged.h"

#include <QPlainTextEdit>

namespace {
const ControlSpec kControls[] = {
    {.name = "ta", .make = Make<QPlainTextEdit>, .rect = {0, 0, 500, 100}, .anchors = AnchorAll, .tabIndex = 0,
     .init = StyleLongTextArea, .spellCheck = true, .hideSelection = true},
    {.name = "ctLblAction1", .make = Make<ctLblAction>, .parent = "ta", .rect = {466, 1, 33, 20},
     .anchors = AnchorTop | AnchorRight},
};
} // namespace

ctTextareaEnlarge::ctTextareaEnlarge(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    FormBuilder::Build(this, {500, 100}, kControls);
    m_ta = Control<QPlainTextEdit>(this, QStringLiteral("ta"));
    m_ctLblAction1 = Control<ctLblAction>(this, QStringLiteral("ctLblAction1"));
    connect(m_ta, &QPlainTextEdit::textChanged, this, &ctTextareaEnlarge::ta_TextChanged);
    connect(m_ctLblAction1, &ctLblAction::Pressed, this, &ctTextareaEnlarge::ctLblAction1_Pressed);
}

void ctTextareaEnlarge::ta_TextChanged() { emit TextChanged(); }

void ctTextareaEnlarge::ctLblAction1_Pressed()
{
    dlgTextareaEnlarged dialog;
    dialog.taEnlarged()->setPlainText(m_ta->toPlainText());
    connect(&dialog, &dlgTextareaEnlarged::Closing, this, &ctTextareaEnlarge::taUpdate);
    dialog.exec();
}

void ctTextareaEnlarge::taUpdate(dlgTextareaEnlarged* dialog)
{
    // Copied back however the dialog was closed.
    m_ta->setPlainText(dialog->taEnlarged()->toPlainText());
}
