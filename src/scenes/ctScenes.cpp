#include "ctScenes.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "ListBoxStyle.h"

#include <QGroupBox>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

void setUpList(QWidget* w)
{
    auto* list = static_cast<QTreeWidget*>(w);
    // The group box's bold caption font is not the rows'.
    StyleNotBold(list);
    // "50,*,30": the caption takes what the other two leave.
    StyleListBox(list, {QStringLiteral("Q-Com"), QStringLiteral("Caption"), QStringLiteral("FC")}, {50, 0, 30});
    list->setDragEnabled(false);
}

const ControlSpec kControls[] = {
    {.name = "gbScenes", .make = Make<QGroupBox>, .rect = {0, 0, 764, 150}, .anchors = AnchorAll, .text = "Scenes",
     .init = StyleBoldCaption},
    {.name = "lbScenes", .make = Make<QTreeWidget>, .parent = "gbScenes", .rect = {20, 36, 724, 94},
     .anchors = AnchorAll, .tabIndex = 0, .init = setUpList},
};

} // namespace

ctScenes::ctScenes(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    FormBuilder::Build(this, {764, 150}, kControls);
    m_gbScenes = Control<QGroupBox>(this, QStringLiteral("gbScenes"));
    m_lbScenes = Control<QTreeWidget>(this, QStringLiteral("lbScenes"));
    connect(m_lbScenes, &QTreeWidget::itemSelectionChanged, this, &ctScenes::lbScenes_SelectionChanged);
}

void ctScenes::Event_Opening() { lbScenes_Opening(); }

void ctScenes::lbScenes_Opening()
{
    // The host's idea chooser opens first and has its form's scenes listed
    // already: the same rows again would only cost the writer the wait.
    if (!m_shown)
        ShowScenes();
}

void ctScenes::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    emit MouseEnter();
}

void ctScenes::ShowScenes()
{
    m_shown = true;
    {
        // Emptying the list is no choice of the writer's.
        const QSignalBlocker blocker(m_lbScenes);
        m_lbScenes->clear();
        m_lbScenes->setCurrentItem(nullptr);
    }
    const qint64 idea = recordContext().CurrentProjectID;
    if (idea == 0) {
        ShowCautionMessage(QStringLiteral("Ooops - no current project id!"), QStringLiteral("Please select an idea!"));
        return;
    }
    const QSignalBlocker blocker(m_lbScenes);
    try {
        const DbRowSet rows = db.SelectSQL(
            QStringLiteral("SELECT Scenes.id, Scenes.caption, (CASE WHEN isFoolscap=1 Then '✓' Else '' END) AS fc, "
                           "(Scenes.Quadrants_id || '-' || Scenes.FiveCommandments_id) AS qcom FROM Scenes WHERE ( "
                           "Scenes.Idea_id = ? ) ORDER BY qcom, isFoolscap DESC, id"),
            {idea});
        QList<QTreeWidgetItem*> items;
        items.reserve(rows.rowCount());
        for (const DbRow& row : rows) {
            auto* item = new QTreeWidgetItem(QStringList{row.text("qcom"), row.text("caption"), row.text("fc")});
            item->setData(0, RowTagRole, row.int64("id"));
            items.append(item);
        }
        // In one insertion: the view lays its rows out once, not per row.
        m_lbScenes->addTopLevelItems(items);
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
    m_lbScenes->setCurrentItem(nullptr);
    m_lbScenes->clearSelection();
}

void ctScenes::lbScenes_SelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_lbScenes->selectedItems();
    if (selected.isEmpty())
        return;
    setCurrentSceneID(selected.first()->data(0, RowTagRole).toLongLong());
    emit SceneSelected();
}
