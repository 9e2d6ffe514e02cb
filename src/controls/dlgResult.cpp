#include "dlgResult.h"

#include "MainScreen.h"
#include "qlnMouseLabel.h"

#include <QKeyEvent>
#include <QShowEvent>

dlgResult::dlgResult(QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
}

void dlgResult::btnAction_Pressed()
{
    m_action = 1;
    closeDialog();
}

bool dlgResult::lblClose_MouseDown()
{
    m_action = 0;
    closeDialog();
    return false;
}

void dlgResult::closeDialog()
{
    if (isVisible())
        close();
    else
        done(QDialog::Rejected);
}

void dlgResult::done(int result)
{
    if (!m_closingRaised) {
        m_closingRaised = true;
        emit Closing(this);
    }
    QDialog::done(result);
}

void dlgResult::attachCloseMark(qlnMouseLabel* label)
{
    connect(label, &qlnMouseLabel::MouseDown, this, &dlgResult::lblClose_MouseDown);
}

void dlgResult::keyPressEvent(QKeyEvent* event)
{
    // QDialog closes on Escape by default; this dialog has no cancel button.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void dlgResult::showEvent(QShowEvent* event)
{
    // Qt would centre a dialog without a parent on the screen under the
    // mouse; each showing closes once more.
    if (!event->spontaneous()) {
        CentreOnMainScreen(this);
        m_closingRaised = false;
    }
    QDialog::showEvent(event);
}
