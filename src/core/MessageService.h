#pragma once

// Every box and file dialog of the program goes through this one service:
// the modal boxes and file dialogs, whose answer the program waits for, and
// the non-modal boxes told while the writer types (a keystroke's write that
// failed), with the rule of when a run of such failures is told again. The
// program installs the Qt implementation; tests install a recorder that
// answers from a script and keeps the texts.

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

    // The modal boxes and file dialogs. Each one first closes a message told
    // while typing that is still open, and ends its run, so that one message
    // stands on the screen: the modal one, whose answer the program waits
    // for.
    // The plain modal message box with one OK button.
    void plainMessage(const QString& text);
    DialogButton messageDialog(const MessageDialogRequest& request);
    // The chosen file's path, or empty when the writer cancelled.
    QString openFile(const FileDialogRequest& request);
    QString saveFile(const FileDialogRequest& request);

    // A failed write told while the writer types on: the same two boxes,
    // with the same icon, texts and action button, over the window of the
    // field whose write failed (the field's top-level window; a field is
    // always given), but non-modal and taking neither the focus nor any
    // key, so that every key he goes on typing stays in his field.
    // The box stays open until the writer closes it (with the mouse, or by
    // reaching it as a window and pressing its button); the call returns
    // at once.
    // A run of such failures is told once in each window where it happens:
    // a failure in the window over which the run was last told tells
    // nothing (also when the writer has closed the box since: he has read
    // it); a failure in another window tells it over that one, in place of
    // the box still open, so that at most one is open. The run ends, and
    // the next failure is told again wherever it happens, when a write
    // stores (endRunWhileTyping), when a modal message opens, and when the
    // window it was told over is gone.
    void plainMessageWhileTyping(const QString& text, QWidget* field);
    void messageDialogWhileTyping(const MessageDialogRequest& request, QWidget* field);
    // A write stored: the run of failures ends. An open box stays open
    // until the writer closes it.
    void endRunWhileTyping();

protected:
    // What each service shows and answers.
    virtual void showPlainMessage(const QString& text) = 0;
    virtual DialogButton showMessageDialog(const MessageDialogRequest& request) = 0;
    virtual QString showOpenFile(const FileDialogRequest& request) = 0;
    virtual QString showSaveFile(const FileDialogRequest& request) = 0;
    // Shows the box told while typing over the window, in place of one
    // still open. A service that shows nothing may leave it to the modal
    // box, as these do.
    virtual void showPlainMessageWhileTyping(const QString& text, QWidget* window);
    virtual void showMessageDialogWhileTyping(const MessageDialogRequest& request, QWidget* window);
    // Closes the box told while typing, when one is open.
    virtual void closeMessageWhileTyping() {}

private:
    // Whether a failure of the field is to be told, by the run's rules; it
    // is then told over the field's window (m_toldOver).
    bool tellsOver(QWidget* field);
    // The modal message opens: the box told while typing closes first.
    void beforeModal();

    // The window over which the run of failures was last told; none when
    // no run is told (or the window is gone).
    QPointer<QWidget> m_toldOver;
};

// The installed service (the Qt one unless a test replaced it).
MessageService& Messages();
// Installs a service and returns the one it replaces.
std::unique_ptr<MessageService> setMessageService(std::unique_ptr<MessageService> service);

// The service the program uses: Qt's message boxes and file dialogs, shown
// application-modal with no parent window, but for the boxes told while
// the writer types, which are the window's own. Every box shows its texts
// as plain text, never as markup.
class QtMessageService : public MessageService {
protected:
    void showPlainMessage(const QString& text) override;
    DialogButton showMessageDialog(const MessageDialogRequest& request) override;
    QString showOpenFile(const FileDialogRequest& request) override;
    QString showSaveFile(const FileDialogRequest& request) override;
    void showPlainMessageWhileTyping(const QString& text, QWidget* window) override;
    void showMessageDialogWhileTyping(const MessageDialogRequest& request, QWidget* window) override;
    void closeMessageWhileTyping() override;

private:
    void showWhileTyping(QMessageBox* box);

    // The box told while typing that is still open.
    QPointer<QMessageBox> m_whileTyping;
};
