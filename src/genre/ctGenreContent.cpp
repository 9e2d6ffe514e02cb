// The content genre and its sub-genre: the two lists that narrow each other,
// the store of the global content genre, the sub-genre dialog and the
// print button.

#include "ctGenre.h"

#include "DisplayDataGuard.h"
#include "GenreLists.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "ShowPrintPreview.h"
#include "dlgGenreSub.h"
#include "qlnTextfield.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {
const QString kCoreValue = QStringLiteral("CoreValue");
const QString kGenre = QStringLiteral("Genre");
} // namespace

// --- The two lists --------------------------------------------------------------------

void ctGenre::populateLBGenre(QTreeWidget* listBox, bool filtered)
{
    const bool hadSelection = SelectedRow(listBox) >= 0;
    RemoveAllListRows(listBox);
    // Removing the selected row is a selection change to none.
    if (hadSelection && listBox == m_lbContentGenre)
        lbContentGenre_SelectionChanged();

    const qint64 stored = isStartup() ? m_stored.GenreIDGlobal() : 0;
    int toSelect = -1;
    try {
        const DbRowSet rows = filtered
            ? db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre WHERE value=? ORDER BY id ASC"),
                           {m_ValueSelected})
            : db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre ORDER BY id ASC"));
        for (const DbRow& r : rows) {
            AddListRow(listBox, {r.text("caption"), r.text("category")}, r.int64("id"));
            if (stored > 0 && r.int64("id") == stored && toSelect < 0)
                toSelect = listBox->topLevelItemCount() - 1;
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (toSelect >= 0)
        SelectListRow(listBox, toSelect);
    if (filtered && listBox->topLevelItemCount() == 1) {
        SelectListRow(listBox, 0);
        if (const int row = SelectedRow(listBox); row >= 0)
            m_idGenreSelected = ListRowTag(listBox, row);
    }
    populateSubGenre();
}

void ctGenre::populateLBValue(QListWidget* listBox, bool filtered)
{
    const int genreRow = SelectedRow(m_lbContentGenre);
    if (filtered && genreRow < 0)
        return;
    RemoveAllListRows(listBox);
    try {
        const DbRowSet rows = filtered
            ? db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre WHERE id = ?"),
                           {ListRowTag(m_lbContentGenre, genreRow)})
            : db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenre GROUP BY value ORDER BY value ASC"));
        for (const DbRow& r : rows)
            AddListRow(listBox, r.text("value"));
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (filtered && listBox->count() == 1)
        SelectListRow(listBox, 0);
}

void ctGenre::lbCoreValue_SelectionChanged()
{
    const int row = SelectedRow(m_lbCoreValue);
    if (row < 0)
        return;
    // While the genre list leads, the core values only follow it.
    if (m_SelectionLB == kCoreValue || m_SelectionLB.isEmpty()) {
        const QString text = m_lbCoreValue->item(row)->text();
        if (text == m_ValueSelected) {
            // The leading value chosen again: the narrowing ends.
            m_SelectionLB.clear();
            m_ValueSelected.clear();
            ClearListSelection(m_lbCoreValue);
            populateLBGenre(m_lbContentGenre, false);
        } else {
            m_SelectionLB = kCoreValue;
            m_ValueSelected = text;
            populateLBGenre(m_lbContentGenre, true);
        }
    }
    refreshContent();
}

void ctGenre::lbContentGenre_SelectionChanged()
{
    const int row = SelectedRow(m_lbContentGenre);
    m_btnSubGenre->setEnabled(row >= 0);
    if (row < 0)
        return;
    const qint64 tag = ListRowTag(m_lbContentGenre, row);
    // A sub-genre chosen for another genre does not come along.
    keepPendingFor(tag);
    if (m_SelectionLB == kGenre || m_SelectionLB.isEmpty()) {
        if (tag == m_idGenreSelected) {
            // The leading genre chosen again: the narrowing ends.
            m_SelectionLB.clear();
            m_idGenreSelected = 0;
            ClearListSelection(m_lbContentGenre);
            populateLBValue(m_lbCoreValue, false);
        } else {
            m_SelectionLB = kGenre;
            m_idGenreSelected = tag;
            populateLBValue(m_lbCoreValue, true);
        }
    } else if (m_SelectionLB == kCoreValue) {
        m_idGenreSelected = tag;
    }
    refreshContent();
}

void ctGenre::refreshContent()
{
    const bool ready = SelectedRow(m_lbContentGenre) >= 0 && SelectedRow(m_lbCoreValue) >= 0 && ideaId() >= 1;
    m_btnContent->setEnabled(ready);
    setHTMLCode(ready ? HTMLGenreContent() : QString());
}

// --- Storing the global content genre -------------------------------------------------------

void ctGenre::btnContent_Pressed()
{
    const int row = SelectedRow(m_lbContentGenre);
    if (row < 0)
        return;
    const QTreeWidgetItem* item = m_lbContentGenre->topLevelItem(row);
    const QString category = item->text(1);
    QString column;
    qint64 global = 0;
    if (category == QLatin1String("External")) {
        column = QStringLiteral("GenreIDExternal");
        global = 0;
    } else if (category == QLatin1String("Internal")) {
        column = QStringLiteral("GenreIDInternal");
        global = 1;
    } else {
        MsgBox(QStringLiteral("Ooops - I don't know this: ") + category);
        return;
    }
    // The genre highlighted is the one stored and named; its pending
    // sub-genre belongs to it (keepPendingFor) and goes in with its name.
    const qint64 genre = ListRowTag(m_lbContentGenre, row);
    if (!storeChoice(QStringLiteral("UPDATE Idea SET ") + column
                         + QStringLiteral("=?, GenreGlobal=?, ContentGenreSub_id = ?, GenreGlobalSub = ? WHERE id=?"),
                     {genre, global, m_pendingSub.id, m_pendingSub.name, ideaId()}))
        return;
    // What comes back when the writer returns to this genre.
    m_storedSub = m_pendingSub.id != 0 ? m_pendingSub : PendingSubGenre{};
    MsgBox(QStringLiteral("Global Content Genre was updated to '") + item->text(0) + QStringLiteral("'"));
}

void ctGenre::btnPrintFCL_Pressed()
{
    const QString page = HTMLGenre();
    ShowPrintPreview(QStringLiteral("Print Genre Five Leaf Clover"), page);
}

// --- The sub-genre ----------------------------------------------------------------------------

void ctGenre::btnSubGenre_Pressed()
{
    const int row = SelectedRow(m_lbContentGenre);
    if (row < 0)
        return;
    dlgGenreSub dialog;
    connect(&dialog, &dlgResult::Closing, this, &ctGenre::ahSubGenre);
    dialog.lblCaption()->setText(QStringLiteral("Sub genre for '") + m_lbContentGenre->topLevelItem(row)->text(0)
                                 + QStringLiteral("'"));
    // The genre highlighted, whichever the idea's global genre is.
    dialog.setIdGenre(ListRowTag(m_lbContentGenre, row));
    dialog.setIdSubGenre(m_pendingSub.id);
    dialog.exec();
}

void ctGenre::ahSubGenre(dlgResult* closing)
{
    auto* dialog = static_cast<dlgGenreSub*>(closing);
    // Confirmed on "-- Select --": no sub-genre is pending any more.
    if (dialog->action() == 1 && dialog->popSubGenre()->currentIndex() >= 0) {
        const qint64 id = dialog->chosenSubGenreId();
        setPendingSubGenre({id, dialog->chosenSubGenreName(), dialog->idGenre()});
    }
    disconnect(dialog, &dlgResult::Closing, this, &ctGenre::ahSubGenre);
}

void ctGenre::setPendingSubGenre(const PendingSubGenre& pending)
{
    m_pendingSub = pending;
    showSubGenreName(m_pendingSub.name);
}

void ctGenre::keepPendingFor(qint64 genre)
{
    // A choice made for another genre does not come along.
    if (m_pendingSub.genre != 0 && m_pendingSub.genre != genre)
        m_pendingSub = PendingSubGenre{};
    // Back on the genre stored with the idea, its stored sub-genre is
    // pending again: the writer never cleared it.
    if (m_pendingSub.id == 0 && m_pendingSub.genre == 0 && m_storedSub.id != 0 && m_storedSub.genre == genre)
        m_pendingSub = m_storedSub;
    showSubGenreName(m_pendingSub.name);
}

void ctGenre::showSubGenreName(const QString& name)
{
    // Shown, never stored from here: "Set global content genre" stores it.
    DisplayDataGuard guard(*m_GenreGlobalSub);
    m_GenreGlobalSub->setText(name);
}

ctGenre::PendingSubGenre ctGenre::StoredSubGenre(const GenreChoices& stored)
{
    PendingSubGenre sub{stored.GenreIDGlobalSub, stored.GenreCaptionGlobalSub, 0};
    if (sub.id == 0)
        return PendingSubGenre{};
    try {
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenreSub WHERE id=?"), {sub.id}))
            sub.genre = r.int64("ContentGenre_id");
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    return sub;
}

void ctGenre::populateSubGenre()
{
    // The name follows the pending id; an id that names no sub-genre
    // leaves none pending.
    try {
        const DbRowSet rows =
            db.SelectSQL(QStringLiteral("SELECT * FROM ContentGenreSub WHERE id=?"), {m_pendingSub.id});
        if (rows.isEmpty()) {
            // None pending; a choice of none for a genre stays its choice.
            m_pendingSub = PendingSubGenre{0, QString(), m_pendingSub.id == 0 ? m_pendingSub.genre : 0};
        } else {
            m_pendingSub.name = rows.first().text("subgenre");
            m_pendingSub.genre = rows.first().int64("ContentGenre_id");
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    showSubGenreName(m_pendingSub.name);
}
