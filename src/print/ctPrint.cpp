/*
 * Wraps one HTML viewer and keeps the page it was last given, so that setHtml stores first and
 * LoadHTML then shows what is stored.
 */
#include "ctPrint.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "HtmlViewer.h"
#include "ReportTemplate.h"

namespace {
const ControlSpec kControls[] = {
    {.name = "htmlPrint", .make = Make<HtmlViewer>, .rect = {0, 0, 556, 500}, .anchors = AnchorAll, .tabIndex = 1},
};
} // namespace

ctPrint::ctPrint(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ctPrint"));
    setFocusPolicy(Qt::NoFocus);
    setBackgroundColor(QColor(0xEC, 0xEC, 0xEC));
    FormBuilder::Build(this, {556, 500}, kControls);
    m_htmlPrint = Control<HtmlViewer>(this, QStringLiteral("htmlPrint"));
}

void ctPrint::setHtml(const QString& page)
{
    m_mhtml = page;
    LoadHTML();
}

// The empty page is substituted only for display; html() still returns the empty text that was
// set.
void ctPrint::LoadHTML() { m_htmlPrint->LoadPage(m_mhtml.isEmpty() ? EmptyPage() : m_mhtml); }

void ctPrint::setBackgroundColor(const QColor& color)
{
    SetPaletteColor(this, QPalette::Window, color);
    // Without this a child widget does not paint the palette's window colour itself.
    setAutoFillBackground(true);
}
