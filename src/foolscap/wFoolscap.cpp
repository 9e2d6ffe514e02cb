#include "wFoolscap.h"

#include "ControlStyle.h"
#include "FoolscapReport.h"
#include "FormBuilder.h"
#include "MainScreen.h"
#include "ctFoolscap.h"
#include "ctHTML.h"
#include "ShowPrintPreview.h"
#include "qlnCanvas.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

void whiteBackground(QWidget* w) { SetWhiteBackground(w); }

void scrollBar(QWidget* w)
{
    auto* bar = static_cast<QScrollBar*>(w);
    bar->setOrientation(Qt::Vertical);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setSingleStep(5);
    bar->setPageStep(100);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
}

// Later rows lie above the earlier ones: the canvas covers the scroll bar
// but for its right-most strip.
const ControlSpec kControls[] = {
    {.name = "Scrollbar1", .make = Make<QScrollBar>, .rect = {145, 20, 648, 676},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 3, .init = scrollBar},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {805, 20, 455, 676}, .anchors = AnchorAll, .tabIndex = 1,
     .init = whiteBackground},
    {.name = "cnvScroll", .make = Make<qlnCanvas>, .rect = {14, 20, 764, 676},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 2},
};

// The wheel's vertical step as the window counts it: positive downwards, a
// notch of the wheel is as many points as the system scrolls lines.
int wheelDeltaY(const QWheelEvent* event)
{
    if (!event->pixelDelta().isNull())
        return -event->pixelDelta().y();
    return -event->angleDelta().y() * QApplication::wheelScrollLines() / 120;
}

int wheelDeltaX(const QWheelEvent* event)
{
    if (!event->pixelDelta().isNull())
        return -event->pixelDelta().x();
    return -event->angleDelta().x() * QApplication::wheelScrollLines() / 120;
}

} // namespace

wFoolscap::wFoolscap(QWidget* parent)
    : qlnHelpWindow(parent)
{
    setObjectName(QStringLiteral("wFoolscap"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Quillnest: Foolscap"));
    SetWhiteBackground(this);
    setMinimumSize(1280, 720);
    setMaximumSize(32000, 32000);

    FormBuilder::Build(this, {1280, 720}, kControls);
    m_Scrollbar1 = Control<QScrollBar>(this, QStringLiteral("Scrollbar1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_cnvScroll = Control<qlnCanvas>(this, QStringLiteral("cnvScroll"));
    m_ctHTML1->setBShowCloseButton(true);

    connect(m_Scrollbar1, &QScrollBar::valueChanged, this, &wFoolscap::Scrollbar1_ValueChanged);
    connect(m_cnvScroll, &qlnCanvas::Print, this, &wFoolscap::cnvScroll_Print);
    m_Scrollbar1->installEventFilter(this);
    m_focusWatch =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocused(now); });
    setHelpSource(m_cnvScroll);
    setHelpPanel(m_ctHTML1);

    CentreOnMainScreen(this);

    maskScrollBar();
    Scrollbar1_Opening();
    Event_Opening();
    // The form came after the window's controls: its controls go into the
    // window's Tab ring at the canvas's place.
    FormBuilder::ApplyTabOrder(this);
    // The genre popups fill themselves, the chooser loads the current idea
    // and the form fills its grid before the writer sees the window.
    FormBuilder::RunOpening(this);
}

// The watch of the focus ends with the window's own part: a window deleted
// while it is shown is hidden by the base's destructor, and the focus that
// moves then must not reach a window that is no longer one.
wFoolscap::~wFoolscap() { disconnect(m_focusWatch); }

void wFoolscap::Event_Opening()
{
    // The canvas is the form's parent, which both relays rely on; the form
    // keeps its designed size.
    m_fc = new ctFoolscap(m_cnvScroll);
    m_fc->move(0, 0);
    m_fc->show();
    // Closing the explanation empties the form's key, not only the canvas's.
    setHelpKeyHolder(m_fc);
}

void wFoolscap::computeScrollRange() { m_Scrollbar1->setMaximum(kFormHeight - m_cnvScroll->height()); }

void wFoolscap::Scrollbar1_Opening() { computeScrollRange(); }

void wFoolscap::Event_Resized() { computeScrollRange(); }

void wFoolscap::resizeEvent(QResizeEvent* event)
{
    // The placement has followed the new size already (it filters the
    // window's resize events), so the canvas has its new height.
    qlnHelpWindow::resizeEvent(event);
    maskScrollBar();
    Event_Resized();
}

void wFoolscap::maskScrollBar()
{
    // The canvas lies above all of the scroll bar but its right-hand strip:
    // only that strip is ever seen or clicked. Without the mask every paint
    // of a control of the form, a key's in a scene line among them, would
    // draw the whole wide bar beneath the transparent canvas first.
    const QRegion shown = QRegion(m_Scrollbar1->rect())
        - QRegion(m_cnvScroll->geometry().translated(-m_Scrollbar1->pos()));
    m_Scrollbar1->setMask(shown);
}

void wFoolscap::Scrollbar1_ValueChanged(int value)
{
    // The canvas's content moves by the change: the form, its only content,
    // goes up when the value grows.
    const qint64 d = m_YScrollLast - value;
    if (m_fc)
        m_fc->move(m_fc->x(), m_fc->y() + int(d));
    m_YScrollLast = value;
}

void wFoolscap::showFocused(QWidget* now)
{
    if (!now || !m_fc || !m_fc->isAncestorOf(now))
        return;
    // Where the control lies in the form, and the part of the form the
    // canvas shows: the form's top is the scroll bar's value above the
    // canvas's top.
    constexpr int kMargin = 12;
    const int top = now->mapTo(m_fc, QPoint(0, 0)).y();
    const int bottom = top + now->height();
    const int shownTop = -m_fc->y();
    const int shownBottom = shownTop + m_cnvScroll->height();
    int value = m_Scrollbar1->value();
    if (top < shownTop || bottom - top > m_cnvScroll->height())
        value = top - kMargin;
    else if (bottom > shownBottom)
        value = bottom + kMargin - m_cnvScroll->height();
    else
        return;
    // The scroll bar keeps the value in its range and moves the form.
    m_Scrollbar1->setValue(value);
}

bool wFoolscap::Scrollbar1_MouseWheel(int, int deltaY)
{
    m_Scrollbar1->setValue(m_Scrollbar1->value() + deltaY);
    return false;
}

bool wFoolscap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_Scrollbar1 && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        Scrollbar1_MouseWheel(wheelDeltaX(wheel), wheelDeltaY(wheel));
        // The window's own step replaces the scroll bar's.
        return true;
    }
    return qlnHelpWindow::eventFilter(watched, event);
}

void wFoolscap::cnvScroll_Print()
{
    // Built anew from what the form shows at this press.
    ShowPrintPreview(QStringLiteral("Print Foolscap"), FoolscapReport::Page(m_fc));
}
