#include "dlgGenTxtFld.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "FormStyle.h"
#include "qlnMouseLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void setUpCloseMark(QWidget* w) { StyleLabel(w, 13, false, Qt::black); }

void setUpCaption(QWidget* w) { StyleLabel(w, 20, true, Qt::black); }

void setUpAction(QWidget* w)
{
    auto* button = static_cast<QPushButton*>(w);
    button->setDefault(true);
    button->setAutoDefault(true);
}

const ControlSpec kControls[] = {
    {.name = "lblClose", .make = Make<qlnMouseLabel>, .rect = {470, 0, 30, 30}, .anchors = AnchorTop | AnchorRight,
     .text = "\u2715", .align = Qt::AlignCenter, .init = setUpCloseMark},
    {.name = "lblCaption", .make = Make<QLabel>, .rect = {20, 20, 438, 25},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .text = "Enter link to source:", .init = setUpCaption},
    {.name = "txtInput", .make = Make<QLineEdit>, .rect = {20, 57, 460, 22},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 0, .init = StyleFormTextField},
    {.name = "btnAction", .make = Make<QPushButton>, .rect = {400, 91, 80, 20}, .tabIndex = 1, .text = "OK",
     .init = setUpAction},
};

} // namespace

dlgGenTxtFld::dlgGenTxtFld(QWidget* parent)
    : dlgResult(parent)
{
    setObjectName(QStringLiteral("dlgGenTxtFld"));
    setWindowTitle(QStringLiteral("Enter information"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    FormBuilder::Build(this, {500, 131}, kControls);
    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));
    m_lblCaption = Control<QLabel>(this, QStringLiteral("lblCaption"));
    m_txtInput = Control<QLineEdit>(this, QStringLiteral("txtInput"));
    m_btnAction = Control<QPushButton>(this, QStringLiteral("btnAction"));
    m_lblClose->setFocusPolicy(Qt::NoFocus);
    attachCloseMark(m_lblClose);
    connect(m_btnAction, &QPushButton::clicked, this, &dlgResult::btnAction_Pressed);
}

void dlgGenTxtFld::showEvent(QShowEvent* event)
{
    // Placed on the main screen by the base.
    dlgResult::showEvent(event);
    m_txtInput->setFocus();
}
