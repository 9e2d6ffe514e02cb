#include "ctAvatarList.h"

#include "ControlStyle.h"
#include "ListBoxStyle.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

void setUpList(QWidget* w)
{
    StyleListBox(w, {QStringLiteral("Name"), QStringLiteral("Sex"), QStringLiteral("Role"), QStringLiteral("Want")});
    auto* list = static_cast<QTreeWidget*>(w);
    // The group box's bold caption font is not the rows'.
    StyleNotBold(list);
    // "150,60,100,*": the want takes what the other three leave.
    QHeaderView* header = list->header();
    header->setSectionsMovable(false);
    header->setStretchLastSection(true);
    for (int column = 0; column < 3; ++column)
        header->setSectionResizeMode(column, QHeaderView::Fixed);
    header->resizeSection(0, 150);
    header->resizeSection(1, 60);
    header->resizeSection(2, 100);
}

const ControlSpec kControls[] = {
    {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {0, 0, 764, 150},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .text = "Avatars", .init = StyleBoldCaption},
    {.name = "lbAvatar", .make = Make<QTreeWidget>, .parent = "GroupBox1", .rect = {20, 33, 724, 104},
     .anchors = AnchorLeft | AnchorTop | AnchorBottom, .tabIndex = 0, .init = setUpList},
};

// Only the avatars with a role and a sex row are listed.
const QString kAvatarsOfIdea = QStringLiteral(
    "SELECT Avatar.*, AvatarRole.caption AS Role, AvatarSex.caption AS Sex FROM AvatarRole INNER JOIN Avatar ON "
    "AvatarRole.id = Avatar.AvatarRole_id INNER JOIN AvatarSex ON AvatarSex.id = Avatar.AvatarSex_id WHERE ( "
    "Avatar.Idea_id = ? ) ORDER BY Avatar.AvatarRole_id");

} // namespace

ctAvatarList::ctAvatarList(QWidget* parent)
    : qlnContainer(parent)
{
    setObjectName(QStringLiteral("ctAvatarList"));
    setFocusPolicy(Qt::NoFocus);
    FormBuilder::Build(this, {764, 150}, kControls);
    m_groupBox1 = Control<QGroupBox>(this, QStringLiteral("GroupBox1"));
    m_lbAvatar = Control<QTreeWidget>(this, QStringLiteral("lbAvatar"));
    connect(m_lbAvatar, &QTreeWidget::itemSelectionChanged, this, &ctAvatarList::lbAvatar_SelectionChanged);
}

void ctAvatarList::Event_Opening() { lbAvatar_Opening(); }

void ctAvatarList::lbAvatar_Opening()
{
    // The form's idea chooser opens first and has had the idea's avatars
    // listed already, with the form's current avatar (none) selected: the
    // same rows again would only cost the writer the wait.
    if (!m_shown)
        ShowAvatars();
}

void ctAvatarList::ShowAvatars()
{
    m_shown = true;
    const RecordContext& context = recordContext();
    QTreeWidgetItem* toSelect = nullptr;
    {
        // Emptying and filling are no choice: the one selection is below.
        const QSignalBlocker blocker(m_lbAvatar);
        m_lbAvatar->clear();
        try {
            const DbRowSet rows = db.SelectSQL(kAvatarsOfIdea, {context.CurrentProjectID});
            QList<QTreeWidgetItem*> items;
            items.reserve(rows.rowCount());
            for (const DbRow& row : rows) {
                auto* item = new QTreeWidgetItem(QStringList{row.text("AvatarName"), row.text("Sex"),
                                                             row.text("Role"), row.text("AvatarWant")});
                const qint64 id = row.int64("id");
                item->setData(0, RowTagRole, id);
                items.append(item);
                if (id == context.CurrentAvatarID)
                    toSelect = item;
            }
            // In one insertion: the view lays its rows out once, not per row.
            m_lbAvatar->addTopLevelItems(items);
        } catch (const DbError& e) {
            MsgBox(QStringLiteral("Error: ") + e.message());
        }
        m_lbAvatar->setCurrentItem(nullptr);
        m_lbAvatar->clearSelection();
    }
    // A selection as the writer's: the handler makes the avatar current
    // and raises AvatarSelected.
    if (toSelect)
        m_lbAvatar->setCurrentItem(toSelect);
}

void ctAvatarList::lbAvatar_SelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = m_lbAvatar->selectedItems();
    setCurrentAvatarID(selected.isEmpty() ? 0 : selected.first()->data(0, RowTagRole).toLongLong());
    emit AvatarSelected();
}
