/*
 * Lays out the window from a table of control specs, fills its list from the dictionary search and
 * opens dictionary windows for chosen rows. A term comes in through HandOver or from the window's
 * own box through ctSearch1_Pressed, and both end in SearchItem, which rebuilds the list. Each row
 * carries the tag of its entry under RowTagRole, and a selection passes that tag on to wSearch.
 * ImplicitInstance sets the shared s_instance and closeEvent clears it.
 */
#include "wSearchResults.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "HitList.h"
#include "HeaderPicture.h"
#include "ProgramPictures.h"
#include "MainScreen.h"
#include "SearchDictionary.h"
#include "ctSearch.h"
#include "wSearch.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

void setUpLogo(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(LogoQuillnest_200x200()); }

constexpr int kRowHeight = 20;

// Font sizes in pixels: the layout is measured in them.
void TextLook(QWidget* w, int pixelSize, bool bold)
{
    QFont f = w->font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    w->setFont(f);
    SetPaletteColor(w, QPalette::WindowText, Qt::black);
}

void Subtitle(QWidget* w) { TextLook(w, 16, false); }
void Headline(QWidget* w) { TextLook(w, 24, true); }

// The constructor looks the controls up by these names, so a renamed control has to be renamed
// there too.
const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {20, 22, 50, 54}, .init = setUpLogo},
    {.name = "Label1", .make = Make<QLabel>, .rect = {82, 56, 372, 20}, .text = "Search dictionary", .init = Subtitle},
    {.name = "lblHeadline", .make = Make<QLabel>, .rect = {82, 20, 482, 29}, .text = "Quillnest", .init = Headline},
    {.name = "lbSearch", .make = Make<QListWidget>, .rect = {20, 127, 760, 453}, .anchors = AnchorAll, .tabIndex = 1,
     .init = StyleHitList},
    {.name = "ctSearch1", .make = Make<ctSearch>, .rect = {20, 93, 760, 22},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 0},
};

} // namespace

QPointer<wSearchResults> wSearchResults::s_instance;

wSearchResults::wSearchResults(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("wSearchResults"));
    setWindowTitle(QStringLiteral("Quillnest: Search dictionary"));
    // The window deletes itself when closed, so it has to live on the heap, and a pointer to it
    // must not be used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(800, 600);
    setMaximumSize(32000, 32000);
    SetWhiteBackground(this);

    FormBuilder::Build(this, {800, 600}, kControls);
    m_cnvIcon = Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
    m_label1 = Control<QLabel>(this, QStringLiteral("Label1"));
    m_lblHeadline = Control<QLabel>(this, QStringLiteral("lblHeadline"));
    m_lbSearch = Control<QListWidget>(this, QStringLiteral("lbSearch"));
    m_ctSearch1 = Control<ctSearch>(this, QStringLiteral("ctSearch1"));
    CentreOnMainScreen(this);

    connect(m_lbSearch, &QListWidget::itemSelectionChanged, this, &wSearchResults::lbSearch_SelectionChanged);
    connect(m_ctSearch1, &ctSearch::PerformSearch, this, &wSearchResults::ctSearch1_PerformSearch);
    connect(m_ctSearch1, &ctSearch::Pressed, this, &wSearchResults::ctSearch1_Pressed);
}

wSearchResults* wSearchResults::ImplicitInstance()
{
    // The QPointer turns null when the window is destroyed, so a stale pointer is never handed
    // out.
    if (!s_instance)
        s_instance = new wSearchResults();
    return s_instance;
}

wSearchResults* wSearchResults::HandOver(const QString& term)
{
    wSearchResults* window = ImplicitInstance();
    window->show();
    window->raise();
    window->activateWindow();
    window->ctSearch1()->setDisplayData(true);
    window->ctSearch1()->sfDictionary()->setText(term);
    window->ctSearch1()->setDisplayData(false);
    window->SearchItem(term);
    return window;
}

void wSearchResults::SearchItem(const QString& term)
{
    const QList<ItemID> hits = SearchDictionary(term);
    // Blocks until the method ends. Otherwise clearing and refilling could reach
    // lbSearch_SelectionChanged, which would open a dictionary window for a row nobody chose.
    const QSignalBlocker quiet(m_lbSearch);
    m_lbSearch->clear();
    for (const ItemID& hit : ListedHits(hits))
        AddHitRow(m_lbSearch, hit.item.toString(), hit.id.toString(), kRowHeight);
    m_lbSearch->clearSelection();
}

void wSearchResults::lbSearch_SelectionChanged()
{
    // The signal also comes when a selection is removed; then there is nothing to open.
    const QList<QListWidgetItem*> selected = m_lbSearch->selectedItems();
    if (selected.isEmpty())
        return;
    wSearch::OpenEntry(selected.first()->data(RowTagRole).toString());
}

void wSearchResults::ctSearch1_PerformSearch()
{
    wSearch::OpenHit(m_ctSearch1->SelectedTag());
    repaint();
}

void wSearchResults::ctSearch1_Pressed(const QString& term)
{
    m_ctSearch1->HideResults();
    SearchItem(term);
}

void wSearchResults::closeEvent(QCloseEvent* event)
{
    // The base handler goes first, since the event's final state is read below: a refused close
    // keeps the window registered. The comparison with this keeps a window made directly by the
    // constructor from clearing the pointer to another one.
    QWidget::closeEvent(event);
    // A closed window is gone for the next hand-over, also before Qt has
    // deleted it.
    if (event->isAccepted() && s_instance == this)
        s_instance.clear();
}
