/*
 * Lays out a grey band and two labels from a table and writes the credit when the strip opens. The
 * constructor builds the controls through FormBuilder, fetches them by the names given in
 * kControls and connects their mouse signals. Event_Opening comes later and uses the fetched
 * pointers, taking the version from the App object. A name changed in the table must change in the
 * constructor too.
 */
#include "ctCopyright.h"

#include "App.h"
#include "Errors.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "FormStyle.h"
#include "LinkCursor.h"
#include "RectangleShape.h"
#include "Settings.h"
#include "UrlOpener.h"
#include "qlnMouseLabel.h"

#include <QUrl>

namespace {

// Who made the program: the developer, then the maker's company.
const char* const kDeveloperCredit = "the Quillnest team, Quillnest Software";

void styleBand(QWidget* w)
{
    auto* band = static_cast<RectangleShape*>(w);
    band->setBorderWidth(1);
    band->setBorderColor(QColor(0xC0, 0xC0, 0xC0));
    band->setFillColor(QColor(0xEC, 0xEC, 0xEC));
    band->setCornerSize(16);
}

// At the design width of 666 the band runs from -8 to 672, so its left and right border lines fall
// outside the strip and only the middle part shows.
const ControlSpec kControls[] = {
    {.name = "Rectangle1", .make = Make<RectangleShape>, .rect = {-8, 0, 680, 22},
     .anchors = AnchorLeft | AnchorRight | AnchorBottom, .tabIndex = 1, .init = styleBand},
    {.name = "lblBugs", .make = Make<qlnMouseLabel>, .parent = "Rectangle1", .rect = {572, 0, 74, 20},
     .anchors = AnchorRight | AnchorTop, .tabIndex = 0, .text = "Known bugs",
     .align = Qt::AlignRight | Qt::AlignVCenter,
     .init = [](QWidget* w) {
         StyleLabel(w, 10, false, QColor(0x04, 0x33, 0xFF));
         w->hide();
     }},
    // Its text is written when it opens.
    {.name = "lblCopyright", .make = Make<qlnMouseLabel>, .rect = {86, 0, 492, 20},
     .anchors = AnchorLeft | AnchorRight | AnchorTop, .tabIndex = 2, .text = "Copyright",
     .align = Qt::AlignCenter, .init = [](QWidget* w) { StyleLabel(w, 10, false, QColor(0x5E, 0x5E, 0x5E)); }},
};

} // namespace

ctCopyright::ctCopyright(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
    // Has to come before the lookups below, which search for the controls it makes.
    FormBuilder::Build(this, QSize(666, 20), kControls);
    m_rectangle = Control<RectangleShape>(this, QStringLiteral("Rectangle1"));
    m_bugs = Control<qlnMouseLabel>(this, QStringLiteral("lblBugs"));
    m_copyright = Control<qlnMouseLabel>(this, QStringLiteral("lblCopyright"));

    connect(m_bugs, &qlnMouseLabel::MouseEnter, this, &ShowLinkCursor);
    connect(m_bugs, &qlnMouseLabel::MouseExit, this, &ShowStandardCursor);
    connect(m_bugs, &qlnMouseLabel::MouseDown, this, &ctCopyright::lblBugs_MouseDown);
    connect(m_copyright, &qlnMouseLabel::MouseDown, this, &ctCopyright::lblCopyright_MouseDown);
    connect(m_copyright, &qlnMouseLabel::MouseEnter, this, &ShowLinkCursor);
    connect(m_copyright, &qlnMouseLabel::MouseExit, this, &ShowStandardCursor);
}

// Version "1.2" with number 34 ends the credit in ", Version 1.2 (34)".
QString ctCopyright::CreditText(const QString& version, qint64 nonReleaseVersion)
{
    return QStringLiteral("Developed by ") + QString::fromUtf8(kDeveloperCredit) + QStringLiteral(", Version ")
        + version + QStringLiteral(" (") + QString::number(nonReleaseVersion) + QStringLiteral(")");
}

void ctCopyright::Event_Opening()
{
    lblBugs_Opening();
    lblCopyright_Opening();
}

void ctCopyright::lblBugs_Opening() { m_bugs->hide(); }

void ctCopyright::lblBugs_MouseDown() { ShowCautionMessage(QStringLiteral("Known bugs:"), QString()); }

void ctCopyright::lblCopyright_Opening()
{
    const App* app = TheApp();
    // Without the App object there is no version to show, so opening fails with an exception and
    // the label keeps its placeholder text from the table.
    if (!app)
        throw MissingObject(QStringLiteral("App"));
    m_copyright->setText(CreditText(app->Version(), app->NonReleaseVersion()));
}

void ctCopyright::lblCopyright_MouseDown() { OpenInBrowser(QUrl(Settings::homePage())); }
