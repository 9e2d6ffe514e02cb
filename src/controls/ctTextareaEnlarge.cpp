#include "ctTextareaEnlarge.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "ctLblAction.h"
#include "dlgTextareaEnlarged.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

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

    // The area raises its scroll bars whenever it lays them out; the mark
    // goes back on top of them each time, so that it shows and takes the
    // press over the bar's top.
    for (QScrollBar* bar : {m_ta->verticalScrollBar(), m_ta->horizontalScrollBar()})
        if (QWidget* holder = bar->parentWidget(); holder && holder != m_ta)
            holder->installEventFilter(this);
    m_ctLblAction1->raise();
}

bool ctTextareaEnlarge::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ZOrderChange)
        m_ctLblAction1->raise();
    return QWidget::eventFilter(watched, event);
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
    // Copied back however the dialog was closed, and only when edited: an
    // unchanged text is no change of the host's field.
    if (dialog->isTextEdited())
        m_ta->setPlainText(dialog->taEnlarged()->toPlainText());
}
