#pragma once

// Every modal box and file dialog of the program goes through this one
// service. The program installs the Qt implementation; tests install a
// recorder that answers from a script and keeps the texts.

#include <QPointer>
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

enum class DialogIcon { None, Note, Caution, Stop };

enum class DialogButton { Action, Alternate, Cancel };

// A message dialog with icon, message, explanation and up to three buttons.
// The action button is the default button (Return); the cancel button
// answers Escape; closing the box any other way counts as Cancel.
struct MessageDialogRequest {
    DialogIcon icon = DialogIcon::Caution;
    QString message;
    QString explanation;
    QString actionCaption = QStringLiteral("OK");
    bool alternateVisible = false;
    QString alternateCaption;
    bool cancelVisible = false;
    QString cancelCaption; // empty: the platform's own caption
};

struct FileDialogRequest {
    QString title;
    QString directory;     // folder to start in; empty: the platform's choice
    QString suggestedName; // save dialog: the proposed file name
    QString filter;        // e.g. "Idea files (*.js)"; empty: every file
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // The plain modal message box with one OK button.
    virtual void plainMessage(const QString& text) = 0;
    virtual DialogButton messageDialog(const MessageDialogRequest& request) = 0;
    // The same two boxes told while the writer types: the same icon, texts
    // and action button, over the window (none: on its own), but non-modal
    // and taking neither the focus nor any key, so that every key he goes
    // on typing stays in his field. The box stays open until the writer
    // closes it (with the mouse, or by reaching it as a window and pressing
    // its button); the call returns at once. At most one is open: a newer
    // one takes the place of one still open. A service that shows nothing
    // may leave them to the modal two.
    virtual void plainMessageWhileTyping(const QString& text, QWidget* over);
    virtual void messageDialogWhileTyping(const MessageDialogRequest& request, QWidget* over);
    // The chosen file's path, or empty when the writer cancelled.
    virtual QString openFile(const FileDialogRequest& request) = 0;
    virtual QString saveFile(const FileDialogRequest& request) = 0;
};

// The installed service (the Qt one unless a test replaced it).
MessageService& Messages();
// Installs a service and returns the one it replaces.
std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service);

// The service the program uses: Qt's message boxes and file dialogs, shown
// application-modal with no parent window, but for the boxes told while
// the writer types. Every box shows its texts as plain text, never as
// markup.
class QtMessageService : public MessageService {
public:
    void plainMessage(const QString& text) override;
    DialogButton messageDialog(const MessageDialogRequest& request) override;
    void plainMessageWhileTyping(const QString& text, QWidget* over) override;
    void messageDialogWhileTyping(const MessageDialogRequest& request, QWidget* over) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;

private:
    void showWhileTyping(QMessageBox* box);

    // The box told while typing that is still open.
    QPointer<QMessageBox> m_whileTyping;
};
