/*
 * Adds to the dlgTPPC frame two text fields and a pair of check boxes that share one database
 * column. The text fields are bound controls, filled in Event_Opening after the frame's own. The
 * boxes are not bound: their Opening signal reads the column and splits it into two ticks, and
 * their ValueChanged signal joins the ticks and writes them back. Both directions use the plot
 * turn id in the dialog's record context.
 */
#include "dlgTP.h"

#include "ChangeWriteReporter.h"
#include "RecordGone.h"
#include "DisplayDataGuard.h"
#include "FormStyle.h"
#include "SceneStyle.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "qlnTextfield.h"
#include "tphowBox.h"

#include <QLabel>

namespace {

// The description starts at 228 to leave room for the controls below, the last of which ends at
// 194 + 22 = 216.
const dlgTPPC::FramePlaces kPlaces{
    .Label18 = {20, 62, 71, 20},
    .Label19 = {20, 96, 71, 20},
    .tppccategory = {134, 96, 201, 20},
    .tppcevent = {134, 62, 446, 22},
    .Label1 = {20, 20, 284, 25},
    .Label20 = {20, 228, 80, 20},
    .tppccontent = {134, 228, 446, 60},
    .heading = "Details for Turning Point",
};

// Both boxes carry the name "tphow" and are told apart by index. They name no table, since neither
// box alone holds the whole column value.
const ControlSpec kOwnControls[] = {
    {.name = "Label21", .make = Make<QLabel>, .rect = {20, 128, 80, 20}, .text = "How?", .init = StyleBoldLabel},
    {.name = "tphow", .make = Make<tphowBox>, .rect = {134, 128, 70, 20}, .text = "Active", .index = 0},
    {.name = "tphow", .make = Make<tphowBox>, .rect = {216, 128, 197, 20}, .text = "Revelatory", .index = 1},
    {.name = "Label22", .make = Make<QLabel>, .rect = {20, 162, 102, 20}, .text = "Initial strategy",
     .init = StyleBoldLabel},
    {.name = "tpinitstrategy", .make = Make<qlnTextfield>, .rect = {134, 160, 446, 22},
     .hint = "Strategy that the protagonist follows in response to the inciting incident", .table = "TPPC",
     .init = StyleOneLineField},
    {.name = "Label23", .make = Make<QLabel>, .rect = {20, 194, 102, 20}, .text = "Change", .init = StyleBoldLabel},
    {.name = "tpchange", .make = Make<qlnTextfield>, .rect = {134, 194, 446, 22},
     .hint = "How does the protagonist change the initial strategy?", .table = "TPPC", .init = StyleOneLineField},
};

} // namespace

dlgTP::dlgTP(qint64 tppcId)
    : dlgTPPC(tppcId, TurningPoint, 308, kPlaces, kOwnControls)
{
    setObjectName(QStringLiteral("dlgTP"));
    // The array position is also the character position in the stored text, so swapping the two
    // would swap their meaning in existing rows.
    m_tphow[0] = Control<tphowBox>(this, QStringLiteral("tphow"), 0);
    m_tphow[1] = Control<tphowBox>(this, QStringLiteral("tphow"), 1);
    m_tpinitstrategy = Control<qlnTextfield>(this, QStringLiteral("tpinitstrategy"));
    m_tpchange = Control<qlnTextfield>(this, QStringLiteral("tpchange"));
    for (tphowBox* member : m_tphow) {
        connect(member, &tphowBox::Opening, this, &dlgTP::tphow_Opening);
        connect(member, &tphowBox::ValueChanged, this, &dlgTP::tphow_ValueChanged);
    }
}

void dlgTP::Event_Opening()
{
    dlgTPPC::Event_Opening();
    m_tpinitstrategy->dbDisplayData();
    m_tpchange->dbDisplayData();
}

void dlgTP::tphow_Opening()
{
    // Both boxes are guarded, not just the one that is opening, because the fill sets both;
    // tphow_ValueChanged returns early for a box whose displayData is on, so nothing is written.
    const DisplayDataGuard active(*m_tphow[0]);
    const DisplayDataGuard revelatory(*m_tphow[1]);
    QString flags;
    try {
        for (const DbRow& row :
             db.SelectSQL(QStringLiteral("SELECT * FROM TPPC WHERE id=?"), {recordContext().CurrentTPPCId}))
            flags = row.text("tphow");
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
        // An empty text matches none of the three values below, so after a failed read the boxes
        // stay as they are.
        flags.clear();
    }
    // Only these three whole values tick a box; any other leaves both as
    // they are, so that opening the dialog never rewrites what is stored.
    if (flags == QLatin1String("10")) {
        m_tphow[0]->setChecked(true);
        m_tphow[1]->setChecked(false);
    } else if (flags == QLatin1String("01")) {
        m_tphow[0]->setChecked(false);
        m_tphow[1]->setChecked(true);
    } else if (flags == QLatin1String("11")) {
        m_tphow[0]->setChecked(true);
        m_tphow[1]->setChecked(true);
    }
}

void dlgTP::tphow_ValueChanged(tphowBox* member)
{
    if (member->displayData())
        return;
    // Active ticked and Revelatory not gives "10"; unticking Active as well gives "00", which
    // ticks nothing at the next opening.
    const QString flags = QLatin1String(m_tphow[0]->isChecked() ? "1" : "0")
                          + QLatin1String(m_tphow[1]->isChecked() ? "1" : "0");
    const qint64 id = recordContext().CurrentTPPCId;
    // A failure keeps the boxes as the writer set them; the next change
    // stores both again. A plot turn deleted in another window takes
    // nothing, and the writer hears it.
    if (id == 0)
        return;
    ChangeWriteReporter::RunOnRecord(
        this, [&] { return db.ExecuteSQL(QStringLiteral("UPDATE TPPC SET tphow=? WHERE id=?"), {flags, id}); },
        RecordGone::Message(RecordContext::Table::TPPC),
        RecordGone::Explanation(QStringLiteral("Your choice was not stored.")));
}
