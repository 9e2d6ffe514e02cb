/*
 * Builds the print preview dialog from one of two control tables and prints the viewer's document
 * on request. The public constructor picks the standard table, while the protected one takes the
 * design from a derived window. Construction builds the controls, looks them up by name, connects
 * the button and shows the window, so a caller receives it already open and with an empty page.
 */
#include "wPrint.h"

#include "CloseMark.h"
#include "ControlStyle.h"
#include "FormBuilder.h"
#include "HtmlViewer.h"
#include "PrintService.h"
#include "ctPrint.h"
#include "ctPrintMac.h"
#include "qlnMouseLabel.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Font sizes in pixels: the layout is measured in them.
void CaptionLook(QWidget* w)
{
    QFont f = w->font();
    f.setPixelSize(16);
    f.setBold(true);
    w->setFont(f);
    SetPaletteColor(w, QPalette::WindowText, QColor(0x21, 0x21, 0x21));
}

void CloseMarkLook(QWidget* w) { SetPaletteColor(w, QPalette::WindowText, Qt::black); }

// The tab position is a parameter because the two tables order the shared controls differently:
// the caption is 2 in kStandard and 1 in kMac.
ControlSpec Caption(int tab)
{
    return {.name = "lblPrintCaption", .make = Make<QLabel>, .rect = {20, 20, 716, 20}, .tabIndex = tab,
            .text = "Print", .init = CaptionLook};
}

ControlSpec CloseMark(int tab)
{
    return {.name = "lblClose", .make = Make<qlnMouseLabel>, .rect = {748, 10, 30, 30},
            .anchors = AnchorRight | AnchorTop, .tabIndex = tab, .text = "\u2715",
            .align = Qt::AlignRight | Qt::AlignVCenter, .init = CloseMarkLook};
}

// The right edge is 698 + 80 = 778, the same as for the preview (20 + 758) and the close mark (748
// + 30), which leaves a margin of 20 in the 798 wide layout.
ControlSpec PrintButton(int tab)
{
    return {.name = "Button1", .make = Make<QPushButton>, .rect = {698, 565, 80, 20},
            .anchors = AnchorRight | AnchorBottom, .tabIndex = tab, .text = "Print!", .init = StyleDefaultButton};
}

const ControlSpec kStandard[] = {
    {.name = "ctPrint1", .make = Make<ctPrint>, .rect = {20, 52, 758, 501}, .anchors = AnchorAll, .tabIndex = 0},
    CloseMark(1),
    Caption(2),
    PrintButton(3),
};

const ControlSpec kMac[] = {
    CloseMark(0),
    Caption(1),
    PrintButton(2),
    {.name = "ctPrint1", .make = Make<ctPrintMac>, .rect = {20, 52, 758, 500}, .anchors = AnchorAll, .tabIndex = 3},
};

} // namespace

wPrint::wPrint(QWidget* parent)
    : wPrint(Design::Standard, parent)
{
}

wPrint::wPrint(Design design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinMaxButtonsHint)
{
    const bool mac = design == Design::Mac;
    setObjectName(mac ? QStringLiteral("wPrintMac") : QStringLiteral("wPrint"));
    setWindowTitle(QStringLiteral("Untitled"));
    // Requires that the window is created with new, as closing it deletes the object.
    setAttribute(Qt::WA_DeleteOnClose);
    // Has to be set before show(), since Qt does not apply a changed modality to a visible window.
    setWindowModality(Qt::ApplicationModal);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setSizeGripEnabled(true);

    if (mac)
        FormBuilder::Build(this, {798, 605}, kMac);
    else
        FormBuilder::Build(this, {798, 605}, kStandard);
    // Both tables use the name "ctPrint1", and ctPrintMac derives from ctPrint, so one lookup
    // serves both designs. The lookups must follow Build, which makes the controls.
    m_ctPrint1 = Control<ctPrint>(this, QStringLiteral("ctPrint1"));
    m_lblPrintCaption = Control<QLabel>(this, QStringLiteral("lblPrintCaption"));
    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));
    m_button1 = Control<QPushButton>(this, QStringLiteral("Button1"));
    // Replaces the grey that ctPrint's constructor sets; only the standard design turns white.
    m_ctPrint1->setBackgroundColor(mac ? QColor(0xEC, 0xEC, 0xEC) : QColor(Qt::white));
    m_ctPrint1->setHtml(QString());

    AttachCloseMark(m_lblClose);
    connect(m_button1, &QPushButton::clicked, this, &wPrint::Button1_Pressed);

    // The window opens itself; the caller goes on at once.
    show();
}

// The document is fetched at the moment of the click, so a page set after construction is the one
// printed.
void wPrint::Button1_Pressed() { Printing().printDocument(*m_ctPrint1->htmlPrint()->document(), this); }
