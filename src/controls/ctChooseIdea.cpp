#include "ctChooseIdea.h"

#include "ControlStyle.h"
#include "FormBuilder.h"
#include "GlobalRoutines.h"
#include "Globals.h"
#include "PopupRows.h"
#include "Quillnest.h"
#include "RecordContext.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <utility>

namespace {

// The idea popup notes the row it shows when the writer opens its list:
// choosing that row again changes no row, so QComboBox raises no change,
// yet the writer has chosen the idea and the form must hear of it.
class IdeaPopup : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        rowAtOpening = currentIndex();
        QComboBox::showPopup();
    }
    int rowAtOpening = -1;
};

void setUpSummary(QWidget* w)
{
    auto* ta = static_cast<QPlainTextEdit*>(w);
    ta->setReadOnly(true);
    ta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ta->setTabChangesFocus(true);
    // The group box's bold title font is not the summary's.
    StyleNotBold(ta);
    SetPaletteColor(ta, QPalette::Base, Qt::white);
    SetPaletteColor(ta, QPalette::Text, QColor(0x79, 0x79, 0x79));
}

const ControlSpec kControls[] = {
    {.name = "GroupBox1", .make = Make<QGroupBox>, .rect = {0, 0, 400, 144}, .anchors = AnchorAll,
     .text = "Idea / Project", .init = StyleBoldCaption},
    {.name = "popIdea", .make = Make<IdeaPopup>, .parent = "GroupBox1", .rect = {20, 29, 360, 20},
     .anchors = AnchorLeft | AnchorTop | AnchorRight, .tabIndex = 0, .init = StyleNotBold},
    {.name = "taIdea", .make = Make<QPlainTextEdit>, .parent = "GroupBox1", .rect = {20, 58, 360, 77},
     .anchors = AnchorAll, .tabIndex = 1, .text = "No What-If-Scenario yet. You can set it in 'Idea'.",
     .init = setUpSummary, .spellCheck = true},
};

} // namespace

ctChooseIdea::ctChooseIdea(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    SetWhiteBackground(this);

    FormBuilder::Build(this, {400, 144}, kControls);
    m_groupBox1 = Control<QGroupBox>(this, QStringLiteral("GroupBox1"));
    m_popIdea = Control<QComboBox>(this, QStringLiteral("popIdea"));
    m_taIdea = Control<QPlainTextEdit>(this, QStringLiteral("taIdea"));
    connect(m_popIdea, &QComboBox::currentIndexChanged, this, &ctChooseIdea::popIdea_SelectionChanged);
    connect(m_popIdea, &QComboBox::activated, this, &ctChooseIdea::popIdea_Activated);
}

void ctChooseIdea::Event_Opening() { popIdea_Opening(); }

void ctChooseIdea::popIdea_Opening()
{
    try {
        for (const DbRow& row : db.SelectSQL(QStringLiteral("SELECT * FROM IDEA ORDER BY title ASC"))) {
            AddPopupRow(m_popIdea, row.text("title"), row.int64("id"));
            // Selecting the marked idea is a selection change as the
            // writer's would be.
            if (row.int64("currentproject") == 1)
                m_popIdea->setCurrentIndex(m_popIdea->count() - 1);
        }
    } catch (const DbError& e) {
        MsgBox(QStringLiteral("Error: ") + e.message());
    }
}

void ctChooseIdea::popIdea_SelectionChanged(int index)
{
    if (index < 0)
        return;
    const qint64 id = PopupRowTag(m_popIdea, index);
    if (id != AppState->CurrentProjectID) {
        if (!AppState->dbUdateCurrentProject(id)) {
            // The move has shown "DB Error: "; the chooser stays where it was.
            const QSignalBlocker blocker(m_popIdea);
            m_popIdea->setCurrentIndex(m_shownRow);
            return;
        }
        AppState = std::make_shared<Quillnest>();
        ShowCautionMessage(QStringLiteral("Current project has been changed."),
                           QStringLiteral("The current project is now '") + m_popIdea->itemText(index)
                               + QStringLiteral("'"));
    }
    if (RecordContext* context = RecordContext::Of(this)) {
        if (context->CurrentProjectID != id)
            *context = RecordContext{.CurrentProjectID = id};
    }
    m_shownRow = index;
    showSummary();
    emit SelectionChanged(index);
}

void ctChooseIdea::popIdea_Activated(int index)
{
    // A choice of another row has run the selection change already; the
    // row the list opened on, chosen again, runs it now.
    const int opened = std::exchange(static_cast<IdeaPopup*>(m_popIdea)->rowAtOpening, -1);
    if (index >= 0 && index == opened)
        popIdea_SelectionChanged(index);
}

void ctChooseIdea::showSummary()
{
    const QString end = PlatformLineEnd();
    m_taIdea->setPlainText(QStringLiteral("What if: ") + AppState->whatif + end + QStringLiteral("Inciting Incident: ")
                           + AppState->incitingincident + end + QStringLiteral("Protagonist: ")
                           + AppState->protagonist);
}
