#pragma once

// A message service for tests: it records every box and file dialog and
// answers them from a script instead of showing anything.

#include "MessageService.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

struct RecordedMessage {
    enum class Kind { Plain, Dialog, OpenFile, SaveFile };
    Kind kind;
    QString text;        // plain box: its text; dialog: the message
    QString explanation; // dialog only
    MessageDialogRequest dialog;
    FileDialogRequest file;
    // False for a box told while the writer types: non-modal, taking no key.
    bool modal = true;
    // The window a box told while typing stands over (none once it is gone).
    QPointer<QWidget> over = {};
};

// Boxes as their text and explanation: {{"Ooops - ...", "It may ..."}}.
using MessageBoxes = QList<QPair<QString, QString>>;

class RecordingMessageService : public MessageService {
public:
    // Answers for the next dialogs, in order; without one a dialog is
    // answered with its action button.
    void answerNext(DialogButton button) { m_buttons.push_back(button); }
    // Paths for the next file dialogs, in order; without one a file dialog
    // is cancelled ("").
    void answerNextFile(const QString& path) { m_files.push_back(path); }

    // Runs at every box and file dialog while it is shown, before it is
    // answered: a test sees what the program holds open meanwhile.
    void whileShown(std::function<void(const RecordedMessage&)> probe) { m_probe = std::move(probe); }

    const QList<RecordedMessage>& messages() const { return m_messages; }
    // The text of every box in order: a plain box's text, a dialog's message.
    QStringList texts() const;
    // The same with each box's explanation (empty for a plain box).
    MessageBoxes textsWithExplanations() const;
    void clear() { m_messages.clear(); }

protected:
    void showPlainMessage(const QString& text) override;
    DialogButton showMessageDialog(const MessageDialogRequest& request) override;
    void showPlainMessageWhileTyping(const QString& text, QWidget* window) override;
    void showMessageDialogWhileTyping(const MessageDialogRequest& request, QWidget* window) override;
    QString showOpenFile(const FileDialogRequest& request) override;
    QString showSaveFile(const FileDialogRequest& request) override;

private:
    void record(RecordedMessage message);

    QList<RecordedMessage> m_messages;
    std::function<void(const RecordedMessage&)> m_probe;
    std::deque<DialogButton> m_buttons;
    std::deque<QString> m_files;
};

// Installs a recorder for the scope of a test and puts back the previous
// service afterwards.
class ScopedMessageRecorder {
public:
    ScopedMessageRecorder();
    ~ScopedMessageRecorder();
    RecordingMessageService* operator->() { return m_recorder; }
    RecordingMessageService& operator*() { return *m_recorder; }

private:
    RecordingMessageService* m_recorder;
    std::unique_ptr<MessageService> m_previous;
};
