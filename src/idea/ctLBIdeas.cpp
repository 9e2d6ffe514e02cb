/*
 * Shows the ideas of the database in a tree widget and passes the selected row on as an id. Both
 * queries, the full list and the search, run through one fill routine, which tags each row with
 * its id. The selection handler reads that tag back and emits it, so the row's texts are never
 * used to find an idea.
 */
#include "ctLBIdeas.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "ListBoxStyle.h"

#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

// Every row of the list, whatever the font.
constexpr int kRowHeight = 20;

// The cast holds only because the one spec that names this function makes a QTreeWidget. The fixed
// columns take 250 + 80 + 80 = 410 of the 760 pixels, which leaves at most 350 for the scenario.
void setUpList(QWidget* w)
{
    auto* list = static_cast<QTreeWidget*>(w);
    // "250, *, 80, 80": the scenario takes what the other three leave.
    StyleListBox(list, {QStringLiteral("Title"), QStringLiteral("Scenario"), QStringLiteral("Created"),
                        QStringLiteral("Modified")},
                 {250, 0, 80, 80});
    list->setDragEnabled(false);
    list->setFocusPolicy(Qt::StrongFocus);
}

const ControlSpec kControls[] = {
    {.name = "lbIdea", .make = Make<QTreeWidget>, .rect = {0, 0, 760, 200},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = setUpList},
};

// The aliases keep the formatted days apart from the raw created and modified columns that "*"
// also brings; a stored 2024-03-05 becomes 05.03.2024.
const QString kListColumns = QStringLiteral(
    "*, strftime('%d.%m.%Y', created) AS mCreated, strftime('%d.%m.%Y', modified) AS mModified");

} // namespace

ctLBIdeas::ctLBIdeas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    FormBuilder::Build(this, {760, 201}, kControls);
    m_lbIdea = Control<QTreeWidget>(this, QStringLiteral("lbIdea"));
    connect(m_lbIdea, &QTreeWidget::itemSelectionChanged, this, &ctLBIdeas::lbIdea_SelectionChanged);
}

void ctLBIdeas::Event_Opening() { lbIdea_Opening(); }

void ctLBIdeas::lbIdea_Opening() { ShowIdeas(); }

void ctLBIdeas::ShowIdeas()
{
    fill(QStringLiteral("SELECT ") + kListColumns + QStringLiteral(" FROM Idea ORDER BY title ASC"), {});
}

void ctLBIdeas::SearchIdeas(const QString& text)
{
    // The text is a bound value, never part of the query; its "%" and "_"
    // keep their meaning as LIKE's wildcards.
    fill(QStringLiteral("SELECT  ") + kListColumns
             + QStringLiteral(", (title || whatif || incitingincident || protagonist) AS What FROM Idea WHERE What "
                              "LIKE ?"),
         {QStringLiteral("%") + text + QStringLiteral("%")});
}

void ctLBIdeas::fill(const QString& sql, const QList<QVariant>& values)
{
    // A refill is no choice of the writer's: emptying and filling raise no
    // selection change.
    const QSignalBlocker blocker(m_lbIdea);
    // Must come after the blocker, or dropping a selected row would emit SelChanged(-1).
    m_lbIdea->clear();
    try {
        for (const DbRow& row : db.SelectSQL(sql, values)) {
            auto* item = new QTreeWidgetItem(QStringList{row.text("title"), row.text("whatif"),
                                                         row.text("mCreated"), row.text("mModified")});
            item->setData(0, RowTagRole, row.int64("id"));
            // A row is as high as its tallest column hint, so each column needs one; otherwise the
            // font could decide the height.
            for (int column = 0; column < item->columnCount(); ++column)
                item->setSizeHint(column, QSize(0, kRowHeight));
            m_lbIdea->addTopLevelItem(item);
        }
    } catch (const DbError& e) {
        // If the query itself fails, the list stays empty, because the old rows are already gone.
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    m_lbIdea->setCurrentItem(nullptr);
    m_lbIdea->clearSelection();
}

void ctLBIdeas::lbIdea_SelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_lbIdea->selectedItems();
    if (selected.isEmpty()) {
        emit SelChanged(-1);
        return;
    }
    emit SelChanged(selected.first()->data(0, RowTagRole).toLongLong());
}
