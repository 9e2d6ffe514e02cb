/*
 * Sends the boxes and file dialogs through one installed service, made on first use when none is
 * set. The public calls keep the rules and the virtual show functions draw. A modal call first
 * closes the box told while typing and forgets its window; a typing failure first asks tellsOver,
 * which drops repeats. Two pointers carry the state between calls: m_toldOver for the run's window
 * and m_whileTyping for the open box, so closing the box alone does not end the run.
 */
#include "MessageService.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {
std::unique_ptr<MessageService>& installed()
{
    static std::unique_ptr<MessageService> service;
    return service;
}

// A box's texts often quote the writer's own (an entry's name, a file's
// path): they are shown as they are, never read as markup that could
// format them or load a picture. Qt makes the explanation's label only
// when the explanation is set, so this runs once every text is in.
void ShowTextsPlain(QMessageBox& box)
{
    for (QLabel* label : box.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
}

// The box owns both buttons, so the pointers hold only while it lives; alternate stays null when
// the request shows none.
struct DialogButtons {
    QPushButton* action = nullptr;
    QPushButton* alternate = nullptr;
};

// Gives the box the request's icon, texts and buttons.
DialogButtons Fill(QMessageBox& box, const MessageDialogRequest& request)
{
    switch (request.icon) {
    case DialogIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case DialogIcon::Note:
        box.setIcon(QMessageBox::Information);
        break;
    case DialogIcon::Caution:
        box.setIcon(QMessageBox::Warning);
        break;
    case DialogIcon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    box.setText(request.message);
    box.setInformativeText(request.explanation);
    ShowTextsPlain(box);
    DialogButtons buttons;
    buttons.action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
    if (request.alternateVisible)
        buttons.alternate = box.addButton(request.alternateCaption, QMessageBox::ActionRole);
    if (request.cancelVisible) {
        QPushButton* cancel = request.cancelCaption.isEmpty()
            ? box.addButton(QMessageBox::Cancel)
            : box.addButton(request.cancelCaption, QMessageBox::RejectRole);
        // Escape and the window's close button both press this button.
        box.setEscapeButton(cancel);
    }
    box.setDefaultButton(buttons.action);
    return buttons;
}
} // namespace

MessageService& Messages()
{
    // Tested at every call, so after setMessageService(nullptr) the next call makes a fresh Qt
    // service.
    if (!installed())
        installed() = std::make_unique<QtMessageService>();
    return *installed();
}

std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service)
{
    std::unique_ptr<MessageService> previous = std::move(installed());
    installed() = std::move(service);
    return previous;
}

void MessageService::plainMessage(const QString& text)
{
    beforeModal();
    showPlainMessage(text);
}

DialogButton MessageService::messageDialog(const MessageDialogRequest& request)
{
    beforeModal();
    return showMessageDialog(request);
}

QString MessageService::openFile(const FileDialogRequest& request)
{
    beforeModal();
    return showOpenFile(request);
}

QString MessageService::saveFile(const FileDialogRequest& request)
{
    beforeModal();
    return showSaveFile(request);
}

void MessageService::plainMessageWhileTyping(const QString& text, QWidget* field)
{
    if (tellsOver(field))
        showPlainMessageWhileTyping(text, m_toldOver);
}

void MessageService::messageDialogWhileTyping(const MessageDialogRequest& request, QWidget* field)
{
    if (tellsOver(field))
        showMessageDialogWhileTyping(request, m_toldOver);
}

void MessageService::endRunWhileTyping() { m_toldOver = nullptr; }

// Asks and records in one step: after true the run already belongs to this window, so the caller
// must show the message. Only the last window is remembered: failures in windows A, A, B, A are
// told at the first, third and fourth.
bool MessageService::tellsOver(QWidget* field)
{
    // The message belongs to the window the writer types in, the field's
    // own; every failure while typing is some field's.
    Q_ASSERT(field);
    QWidget* over = field->window();
    // The QPointer turns null when its window is destroyed, and over is not null, so the next
    // failure is then told again.
    if (m_toldOver == over)
        return false;
    m_toldOver = over;
    return true;
}

void MessageService::beforeModal()
{
    closeMessageWhileTyping();
    m_toldOver = nullptr;
}

void MessageService::showPlainMessageWhileTyping(const QString& text, QWidget*) { showPlainMessage(text); }

void MessageService::showMessageDialogWhileTyping(const MessageDialogRequest& request, QWidget*)
{
    showMessageDialog(request);
}

void QtMessageService::showPlainMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    ShowTextsPlain(box);
    box.exec();
}

DialogButton QtMessageService::showMessageDialog(const MessageDialogRequest& request)
{
    QMessageBox box;
    const DialogButtons buttons = Fill(box, request);
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == buttons.action)
        return DialogButton::Action;
    // Without the null test, a box closed with no clicked button would match a missing alternate
    // and answer Alternate.
    if (buttons.alternate && clicked == buttons.alternate)
        return DialogButton::Alternate;
    return DialogButton::Cancel;
}

void QtMessageService::showPlainMessageWhileTyping(const QString& text, QWidget* window)
{
    // On the heap, since show() returns at once and the box must outlive this call; the window as
    // parent deletes it at the latest.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, window);
    ShowTextsPlain(*box);
    showWhileTyping(box);
}

void QtMessageService::showMessageDialogWhileTyping(const MessageDialogRequest& request, QWidget* window)
{
    auto* box = new QMessageBox(window);
    Fill(*box, request);
    showWhileTyping(box);
}

void QtMessageService::showWhileTyping(QMessageBox* box)
{
    // Must come before m_whileTyping is overwritten, or the earlier box would stay open with
    // nothing pointing to it.
    closeMessageWhileTyping();
    // A modal box, or one given the focus, would take the keys the writer
    // types on: they would press its buttons and be lost to his field.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    // Deletion on close also clears the QPointer m_whileTyping.
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_whileTyping = box;
    box->show();
}

void QtMessageService::closeMessageWhileTyping()
{
    if (m_whileTyping) {
        // The box leaves the screen at once but is deleted from the event loop, so a handler of
        // its own that is still running does not lose it.
        m_whileTyping->hide();
        m_whileTyping->deleteLater();
        m_whileTyping = nullptr;
    }
}

QString QtMessageService::showOpenFile(const FileDialogRequest& request)
{
    return QFileDialog::getOpenFileName(nullptr, request.title, request.directory, request.filter);
}

QString QtMessageService::showSaveFile(const FileDialogRequest& request)
{
    QString start = request.directory;
    // Folder "/home/a" and name "ideas.js" start at "/home/a/ideas.js". With no folder the name
    // stands alone, since "/ideas.js" would mean the root.
    if (!request.suggestedName.isEmpty())
        start = start.isEmpty() ? request.suggestedName : start + QLatin1Char('/') + request.suggestedName;
    return QFileDialog::getSaveFileName(nullptr, request.title, start, request.filter);
}
