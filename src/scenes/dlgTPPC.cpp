/*
 * Builds a modal dialog on one plot turn and runs it from opening to closing. The constructor puts
 * the id into the dialog's own record context, builds the controls and connects them; showEvent
 * then runs the openings, which tag the category rows and fill the bound fields. A change of
 * category either restores the dialog's own one or closes the dialog. Closing by way of done
 * raises the Closing signal before the dialog ends, so the host can still read the chosen
 * category.
 */
#include "dlgTPPC.h"

#include "CloseMark.h"
#include "ControlStyle.h"
#include "FormStyle.h"
#include "GlobalRoutines.h"
#include "MainScreen.h"
#include "SceneStyle.h"
#include "qlnMouseLabel.h"
#include "qlnPopup.h"
#include "qlnTextArea.h"
#include "qlnTextfield.h"

#include <QLabel>
#include <QSignalBlocker>

namespace {

void setUpHeading(QWidget* w) { StyleLabel(w, 20, true, Qt::black); }

void setUpCategory(QWidget* w)
{
    // The dialog opens on the placeholder; putting it there is no change.
    const QSignalBlocker blocker(w);
    static_cast<qlnPopup*>(w)->setCurrentIndex(0);
}

void setUpClose(QWidget* w) { SetPaletteColor(w, QPalette::WindowText, Qt::black); }

} // namespace

dlgTPPC::dlgTPPC(qint64 tppcId, Category own, int height, const FramePlaces& places,
                 std::span<const ControlSpec> ownControls)
    : QDialog(nullptr)
    , m_ownCategory(own)
{
    // The dialog's record is its host's plot turn, and nothing else.
    ownContext() = RecordContext{.CurrentTPPCId = tppcId};

    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("TPPC: Details"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // Anchored left and right, the event line and the description grow with the dialog's width,
    // while their height stays fixed.
    const unsigned widening = AnchorLeft | AnchorTop | AnchorRight;
    std::vector<ControlSpec> controls{
        {.name = "Label18", .make = Make<QLabel>, .rect = places.Label18, .text = "Event", .init = StyleBoldLabel},
        {.name = "Label19", .make = Make<QLabel>, .rect = places.Label19, .text = "Category", .init = StyleBoldLabel},
        {.name = "tppccategory", .make = Make<qlnPopup>, .rect = places.tppccategory,
         .text = "-- Please select --\nProgressive Complication\nTurning Point", .table = "TPPC",
         .init = setUpCategory},
        {.name = "tppcevent", .make = Make<qlnTextfield>, .rect = places.tppcevent, .anchors = widening,
         .table = "TPPC", .init = StyleOneLineField},
        {.name = "Label1", .make = Make<QLabel>, .rect = places.Label1, .text = places.heading, .init = setUpHeading},
        {.name = "Label20", .make = Make<QLabel>, .rect = places.Label20, .text = "Description",
         .init = StyleBoldLabel},
        {.name = "tppccontent", .make = Make<qlnTextArea>, .rect = places.tppccontent, .anchors = widening,
         .table = "TPPC", .init = StyleLongTextArea, .spellCheck = true},
        {.name = "lblClose", .make = Make<qlnMouseLabel>, .rect = {570, 0, 30, 30}, .anchors = AnchorTop | AnchorRight,
         .text = "✕", .align = Qt::AlignCenter, .init = setUpClose},
    };
    // The derived dialog's controls join the same list because everything is built in one call,
    // before its constructor body looks them up.
    for (const ControlSpec& spec : ownControls)
        controls.push_back(spec);
    // The width of 600 fits the close mark, which starts at 570 and is 30 wide, so it sits flush
    // in the right corner.
    FormBuilder::Build(this, {600, height}, controls);

    m_Label1 = Control<QLabel>(this, QStringLiteral("Label1"));
    m_tppccategory = Control<qlnPopup>(this, QStringLiteral("tppccategory"));
    m_tppcevent = Control<qlnTextfield>(this, QStringLiteral("tppcevent"));
    m_tppccontent = Control<qlnTextArea>(this, QStringLiteral("tppccontent"));
    m_lblClose = Control<qlnMouseLabel>(this, QStringLiteral("lblClose"));

    // Connected before the dialog is shown, because showEvent is what sets off the openings.
    connect(m_tppccategory, &qlnPopup::Opening, this, &dlgTPPC::tppccategory_Opening);
    connect(m_tppccategory, &qlnPopup::SelectionChanged, this, &dlgTPPC::tppccategory_SelectionChanged);
    AttachCloseMark(m_lblClose);

    CentreOnMainScreen(this);
}

void dlgTPPC::showEvent(QShowEvent* event)
{
    // The controls open first (the category's tags), then the window.
    FormBuilder::RunOpening(this);
    QDialog::showEvent(event);
}

void dlgTPPC::Event_Opening()
{
    m_tppcevent->dbDisplayData();
    m_tppccategory->dbDisplayData();
    m_tppccontent->dbDisplayData();
}

void dlgTPPC::tppccategory_Opening()
{
    // The tags are the category codes, whatever the popup's own rule gave.
    for (int i = 0; i < m_tppccategory->count(); ++i)
        m_tppccategory->setItemData(i, QVariant::fromValue<qint64>(i), RowTagRole);
}

void dlgTPPC::tppccategory_SelectionChanged()
{
    // The popup has stored the code already.
    if (m_tppccategory->displayData())
        return;
    const int index = m_tppccategory->currentIndex();
    // In dlgPC, whose own category is 1, row 2 closes the dialog, row 0 goes back to 1, and rows 1
    // and -1 do nothing. If restoring the category raises this signal again, the index is then the
    // own category and matches neither branch, so the handler does not loop.
    if (index == NoCategory)
        m_tppccategory->setCurrentIndex(m_ownCategory);
    else if (index == (m_ownCategory == ProgressiveComplication ? TurningPoint : ProgressiveComplication))
        closeDialog();
}

void dlgTPPC::closeDialog()
{
    // QDialog turns a close into reject, and so into done, only while it is visible. A hidden
    // dialog has to call done directly, or Closing would not be raised.
    if (isVisible())
        close();
    else
        done(QDialog::Rejected);
}

void dlgTPPC::done(int result)
{
    // The flag is set before the signal goes out, so a receiver that closes the dialog again
    // cannot raise Closing twice. It is not reset, so a dialog object raises Closing for one
    // opening only.
    if (!m_closingRaised) {
        m_closingRaised = true;
        emit Closing(this);
    }
    QDialog::done(result);
}
