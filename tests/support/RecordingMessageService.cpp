/*
 * Turns each request for a box or file dialog into a RecordedMessage and returns a scripted answer
 * at once. The show functions all go through record(), which stores the message and runs the
 * probe; only then is an answer taken from the front of its queue. Buttons and file paths have
 * separate queues, so a script for one does not shift the other.
 */
#include "RecordingMessageService.h"

void RecordingMessageService::record(RecordedMessage message)
{
    // Appended first, so a probe that reads messages() finds the box being shown as the last
    // entry.
    m_messages.append(std::move(message));
    if (m_probe)
        m_probe(m_messages.last());
}

void RecordingMessageService::showPlainMessage(const QString& text)
{
    record({RecordedMessage::Kind::Plain, text, QString(), {}, {}});
}

DialogButton RecordingMessageService::showMessageDialog(const MessageDialogRequest& request)
{
    record({RecordedMessage::Kind::Dialog, request.message, request.explanation, request, {}});
    if (m_buttons.empty())
        return DialogButton::Action;
    const DialogButton b = m_buttons.front();
    m_buttons.pop_front();
    return b;
}

void RecordingMessageService::showPlainMessageWhileTyping(const QString& text, QWidget* window)
{
    // The trailing false marks the box as not modal. Boxes told while typing return nothing and
    // leave the scripted buttons untouched.
    record({RecordedMessage::Kind::Plain, text, QString(), {}, {}, false, window});
}

void RecordingMessageService::showMessageDialogWhileTyping(const MessageDialogRequest& request, QWidget* window)
{
    record({RecordedMessage::Kind::Dialog, request.message, request.explanation, request, {}, false, window});
}

QString RecordingMessageService::showOpenFile(const FileDialogRequest& request)
{
    record({RecordedMessage::Kind::OpenFile, request.title, QString(), {}, request});
    if (m_files.empty())
        return QString();
    const QString f = m_files.front();
    m_files.pop_front();
    return f;
}

QString RecordingMessageService::showSaveFile(const FileDialogRequest& request)
{
    record({RecordedMessage::Kind::SaveFile, request.title, QString(), {}, request});
    if (m_files.empty())
        return QString();
    const QString f = m_files.front();
    m_files.pop_front();
    return f;
}

QStringList RecordingMessageService::texts() const
{
    QStringList t;
    // File dialogs are recorded in the same list but left out here; their titles are no boxes'
    // texts.
    for (const RecordedMessage& m : m_messages)
        if (m.kind == RecordedMessage::Kind::Plain || m.kind == RecordedMessage::Kind::Dialog)
            t << m.text;
    return t;
}

MessageBoxes RecordingMessageService::textsWithExplanations() const
{
    MessageBoxes t;
    for (const RecordedMessage& m : m_messages)
        if (m.kind == RecordedMessage::Kind::Plain || m.kind == RecordedMessage::Kind::Dialog)
            t << qMakePair(m.text, m.explanation);
    return t;
}

ScopedMessageRecorder::ScopedMessageRecorder()
{
    auto recorder = std::make_unique<RecordingMessageService>();
    // The plain pointer is taken before the move, which empties the unique_ptr; from then on the
    // installed service is owned elsewhere and m_recorder only refers to it.
    m_recorder = recorder.get();
    m_previous = setMessageService(std::move(recorder));
}

ScopedMessageRecorder::~ScopedMessageRecorder() { setMessageService(std::move(m_previous)); }
