/*
 * Shows one dictionary entry in a window of its own, with a search box for moving to another. An
 * entry tag names a database and a row; setId reads that row only for its field name and hands the
 * name to the ctHTML panel, which looks up the page itself. A row chosen in the search box reloads
 * this same window, while Enter passes the term to wSearchResults and closes it.
 */
#include "wSearch.h"

#include "ControlStyle.h"
#include "Database.h"
#include "EntryTag.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "HeaderPicture.h"
#include "ProgramPictures.h"
#include "MainScreen.h"
#include "ctHTML.h"
#include "ctSearch.h"
#include "dlgDictEdit.h"
#include "wSearchResults.h"

#include <QLabel>

namespace {

void setUpLogo(QWidget* w) { static_cast<HeaderPicture*>(w)->setPicture(LogoQuillnest_200x200()); }

// Font sizes in pixels: the layout is measured in them.
void CaptionFont(QWidget* w)
{
    QFont f = w->font();
    f.setPixelSize(20);
    f.setBold(true);
    w->setFont(f);
    SetPaletteColor(w, QPalette::WindowText, Qt::black);
}

void BlackText(QWidget* w) { SetPaletteColor(w, QPalette::WindowText, Qt::black); }

const ControlSpec kControls[] = {
    {.name = "cnvIcon", .make = Make<HeaderPicture>, .rect = {20, 20, 60, 60}, .tabIndex = 0, .init = setUpLogo},
    {.name = "lblCaption", .make = Make<QLabel>, .rect = {92, 22, 698, 24}, .tabIndex = 1, .text = "Dictionary",
     .init = CaptionFont},
    {.name = "Label1", .make = Make<QLabel>, .rect = {92, 54, 354, 20}, .tabIndex = 3,
     .text = "Your vocabulary for developing stories", .init = BlackText},
    {.name = "ctHTML1", .make = Make<ctHTML>, .rect = {20, 92, 760, 491}, .anchors = AnchorAll, .tabIndex = 4},
    {.name = "ctSearch1", .make = Make<ctSearch>, .rect = {458, 20, 322, 22},
     .anchors = AnchorTop | AnchorLeft | AnchorRight, .tabIndex = 5},
};

} // namespace

wSearch::wSearch(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("wSearch"));
    setWindowTitle(QStringLiteral("Quillnest: Dictionary"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    SetWhiteBackground(this);

    FormBuilder::Build(this, {800, 600}, kControls);
    m_cnvIcon = Control<HeaderPicture>(this, QStringLiteral("cnvIcon"));
    m_lblCaption = Control<QLabel>(this, QStringLiteral("lblCaption"));
    m_label1 = Control<QLabel>(this, QStringLiteral("Label1"));
    m_ctHTML1 = Control<ctHTML>(this, QStringLiteral("ctHTML1"));
    m_ctSearch1 = Control<ctSearch>(this, QStringLiteral("ctSearch1"));
    CentreOnMainScreen(this);

    connect(m_ctSearch1, &ctSearch::PerformSearch, this, &wSearch::ctSearch1_PerformSearch);
    connect(m_ctSearch1, &ctSearch::Pressed, this, &wSearch::ctSearch1_Pressed);
    // Comes last, when the control pointers are set and the signals connected.
    FormBuilder::RunOpening(this);
}

void wSearch::setId(const QString& tag)
{
    m_mid = tag;
    const QString name = EntryTagDatabaseName(tag);
    Database* dictionary = EntryTagDatabase(name);
    // An unknown database name leaves the panel as it was, although m_mid already holds the new
    // tag. A row that no longer exists also leaves the panel unchanged, without a message.
    if (!dictionary) {
        MsgBox(QStringLiteral("Ooops - I don't know this database: ") + name);
        return;
    }
    try {
        const DbRowSet rows =
            dictionary->SelectSQL(QStringLiteral("SELECT * FROM Dictionary WHERE id=?"), {EntryTagRowID(tag)});
        for (const DbRow& r : rows) {
            // Must precede setFld, which shows the page at once and would let the close mark
            // follow the key.
            m_ctHTML1->setBShowCloseButton(false);
            m_ctHTML1->lblExplanation()->setText(QStringLiteral("You can edit the content - please use HTML-Format."));
            m_ctHTML1->setFld(r.text("fldName"));
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
}

// The window has no parent and deletes itself on closing, so the returned pointer must not be used
// after that.
wSearch* wSearch::OpenEntry(const QString& tag)
{
    auto* window = new wSearch();
    window->setId(tag);
    window->show();
    return window;
}

void wSearch::OpenHit(const QString& tag)
{
    if (EntryTagRowID(tag) == NewEntryRowID)
        dlgDictEdit::OpenNewEntry();
    else
        OpenEntry(tag);
}

// The row "Create new ..." carries the row id NewEntryRowID and no stored entry, so it must be
// sorted out before setId queries by id.
void wSearch::ctSearch1_PerformSearch()
{
    const QString tag = m_ctSearch1->SelectedTag();
    if (EntryTagRowID(tag) == NewEntryRowID)
        dlgDictEdit::OpenNewEntry();
    else
        setId(tag);
}

void wSearch::ctSearch1_Pressed(const QString& term)
{
    wSearchResults::HandOver(term);
    close();
}
