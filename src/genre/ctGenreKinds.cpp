// The time, structure, style and reality genres: the stored choice shown when
// the controls open, the page and button state of each new choice, and the
// four store buttons. Every store goes to the idea the form shows.

#include "ctGenre.h"

#include "GenreLists.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "Quillnest.h"
#include "RadioGroup.h"
#include "RecordGone.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The caption of the selected item, or "" for none.
QString SelectedCaption(const RadioGroup* group)
{
    const QRadioButton* b = group->button(group->SelectedIndex());
    return b ? b->text() : QString();
}

} // namespace

// --- Opening ----------------------------------------------------------------------------

void ctGenre::rgTime_Opening()
{
    const GenreChoices& stored = m_stored;
    // The selection before the text: the button follows the text.
    m_rgTime->setSelectedIndex(GenreChoices::ButtonOf(stored.GenreTimeID));
    m_taTimeAvatar->setPlainText(stored.GenreTimeAvatar);
}

void ctGenre::rgStructure_Opening()
{
    m_rgStructure->setSelectedIndex(GenreChoices::ButtonOf(m_stored.GenreStructureID));
}

void ctGenre::rgStyleCategory_Opening()
{
    m_rgStyleCategory->setSelectedIndex(GenreChoices::ButtonOf(m_stored.GenreStyleCategoryID));
}

void ctGenre::rgReality_Opening()
{
    m_rgReality->setSelectedIndex(GenreChoices::ButtonOf(m_stored.GenreRealityID));
}

void ctGenre::lbStyleMedium_Opening()
{
    const qint64 stored = m_stored.GenreStyleMediumID;
    RemoveAllListRows(m_lbStyleMedium);
    int toSelect = -1;
    try {
        // By id, not by caption; the stored medium is found by its id.
        for (const DbRow& r : db.SelectSQL(QStringLiteral("SELECT * FROM StyleGenreMedium ORDER BY id"))) {
            const qint64 id = r.int64("id");
            AddListRow(m_lbStyleMedium, r.text("caption"), &id);
            if (ListRowTag(m_lbStyleMedium, m_lbStyleMedium->count() - 1) == stored)
                toSelect = m_lbStyleMedium->count() - 1;
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    if (toSelect >= 0)
        SelectListRow(m_lbStyleMedium, toSelect);
}

// --- Choosing ---------------------------------------------------------------------------

void ctGenre::rgTime_SelectionChanged()
{
    setHTMLCode(HTMLGenreTime());
    enableTime();
}

void ctGenre::taTimeAvatar_TextChanged() { enableTime(); }

void ctGenre::enableTime()
{
    // Any character counts as a text, a single blank too.
    m_btnTime->setEnabled(m_rgTime->SelectedIndex() >= 0 && !m_taTimeAvatar->toPlainText().isEmpty()
                          && ideaId() >= 1);
}

void ctGenre::rgStructure_SelectionChanged()
{
    setHTMLCode(HTMLGenreStructure());
    m_btnStructure->setEnabled(m_rgStructure->SelectedIndex() >= 0 && ideaId() >= 1);
}

void ctGenre::rgStyleCategory_SelectionChanged()
{
    setHTMLCode(HTMLGenreStyle());
    enableStyle();
}

void ctGenre::lbStyleMedium_SelectionChanged()
{
    setHTMLCode(HTMLGenreStyle());
    enableStyle();
}

void ctGenre::enableStyle()
{
    m_btnStyle->setEnabled(m_rgStyleCategory->SelectedIndex() >= 0 && SelectedRow(m_lbStyleMedium) >= 0
                           && ideaId() >= 1);
}

void ctGenre::rgReality_SelectionChanged()
{
    setHTMLCode(HTMLGenreReality());
    m_btnReality->setEnabled(m_rgReality->SelectedIndex() >= 0 && ideaId() >= 1);
}

// --- Storing ----------------------------------------------------------------------------

void ctGenre::btnTime_Pressed()
{
    if (m_rgTime->SelectedIndex() < 0)
        return;
    if (!storeChoice(QStringLiteral("UPDATE Idea SET GenreTimeID=?, GenreTimeAvatar=? WHERE id=?"),
                     {qint64(m_rgTime->SelectedIndex() + 1), m_taTimeAvatar->toPlainText(), ideaId()}))
        return;
    // The caption up to its word count: "Novella (17,500 - ...)" is a Novella.
    const QString caption = SelectedCaption(m_rgTime);
    const qsizetype cut = caption.indexOf(QStringLiteral(" ("));
    MsgBox(QStringLiteral("Time Genre was updated to '") + (cut < 0 ? caption : caption.left(cut))
           + QStringLiteral("'"));
}

void ctGenre::btnStructure_Pressed()
{
    if (m_rgStructure->SelectedIndex() < 0)
        return;
    if (!storeChoice(QStringLiteral("UPDATE Idea SET GenreStructureID=? WHERE id=?"),
                     {qint64(m_rgStructure->SelectedIndex() + 1), ideaId()}))
        return;
    MsgBox(QStringLiteral("Structure Genre was updated to '") + SelectedCaption(m_rgStructure) + QStringLiteral("'"));
}

void ctGenre::btnStyle_Pressed()
{
    const int medium = SelectedRow(m_lbStyleMedium);
    if (m_rgStyleCategory->SelectedIndex() < 0 || medium < 0)
        return;
    if (!storeChoice(QStringLiteral("UPDATE Idea SET GenreStyleCategoryID=?, GenreStyleMediumID=? WHERE id=?"),
                     {qint64(m_rgStyleCategory->SelectedIndex() + 1), ListRowTag(m_lbStyleMedium, medium), ideaId()}))
        return;
    MsgBox(QStringLiteral("Style Genre was updated to '") + SelectedCaption(m_rgStyleCategory) + QStringLiteral(" (")
           + m_lbStyleMedium->item(medium)->text() + QStringLiteral(")") + QStringLiteral("'"));
}

void ctGenre::btnReality_Pressed()
{
    if (m_rgReality->SelectedIndex() < 0)
        return;
    if (!storeChoice(QStringLiteral("UPDATE Idea SET GenreRealityID=? WHERE id=?"),
                     {qint64(m_rgReality->SelectedIndex() + 1), ideaId()}))
        return;
    MsgBox(QStringLiteral("Reality Genre was updated to '") + SelectedCaption(m_rgReality) + QStringLiteral("'"));
}

bool ctGenre::storeChoice(const QString& sql, const QList<QVariant>& values)
{
    // The idea is looked for anew at every press: one deleted meanwhile
    // (in another window) takes no write, and nothing says it did.
    if (!RecordGone::Update(RecordContext::Table::Idea, sql, values, QStringLiteral("Your choice was not stored.")))
        return false;
    // The other tools read the idea's genres from the state: it follows
    // the row just written.
    AppState = std::make_shared<Quillnest>();
    return true;
}
