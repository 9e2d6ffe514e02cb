#include "dlgTextareaEnlarged.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "qlnMouseLabel.h"

#include <QPlainTextEdit>

namespace {
const ControlSpec kControls[] = {
    {.name = "taEnlarged",
     .make = Make<QPlainTextEdit>,
     .rect = {27, 27, 546, 353},
     .anchors = AnchorAll,
     .tabIndex = 0,
     .init = StyleLongTextArea,
     .spellCheck = true,
     .hideSelection = true},
    {.name = "lblClose",
     .make = Make<qlnMouseLabel>,
     .rect = {570, 0, 30, 30},
     .anchors = AnchorTop | AnchorRight,
     .tabIndex = 1,
     .text = "\u2715",
     .align = Qt::AlignCenter},
};
} // namespace

dlgTextareaEnlarged::dlgTextareaEnlarged(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("dlgTextareaEnlarged"));
    setWindowTitle(QStringLiteral("Untitled"));
    setModal(true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    FormBuilder::Build(this, {600, 400}, kControls);
    m_taEnlarged = Control<QPlainTextEdit>(this, QStringLiteral("taEnlarged"));
    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));

    connect(m_taEnlarged, &QPlainTextEdit::textChanged, this, &dlgTextareaEnlarged::taEnlarged_TextChanged);
    connect(m_lblClose, &qlnMouseLabel::MouseDown, this, &dlgTextareaEnlarged::lblClose_MouseDown);
}

void dlgTextareaEnlarged::taEnlarged_TextChanged()
{
    if (m_isStartup) {
        m_initText = m_taEnlarged->toPlainText();
        m_isStartup = false;
    }
}

void dlgTextareaEnlarged::showEvent(QShowEvent* event)
{
    // The opener's text is the one to compare with, also when putting it in
    // raised no change (an empty text into the empty area).
    if (m_isStartup) {
        m_initText = m_taEnlarged->toPlainText();
        m_isStartup = false;
    }
    QDialog::showEvent(event);
}

bool dlgTextareaEnlarged::isTextEdited() const
{
    // Before it was shown the opener's text is the one to compare with.
    const QString opened = m_isStartup ? m_taEnlarged->toPlainText() : m_initText;
    return m_taEnlarged->toPlainText() != opened;
}

bool dlgTextareaEnlarged::lblClose_MouseDown()
{
    // Case-sensitive: an edit that changes only the case of letters is an edit.
    m_action = isTextEdited() ? 1 : 0;
    if (isVisible())
        close();
    else
        done(QDialog::Rejected);
    return false;
}

void dlgTextareaEnlarged::done(int result)
{
    if (!m_closingRaised) {
        m_closingRaised = true;
        emit Closing(this);
    }
    QDialog::done(result);
}
