#pragma once

// Counts the emissions of one signal for its scope (QtTest's QSignalSpy
// without the QtTest module).

#include <QObject>

class SignalCount {
public:
    template <class Sender, class Signal>
    SignalCount(const Sender* sender, Signal signal)
        : m_connection(QObject::connect(sender, signal, [this] { ++m_count; }))
    {
    }
    ~SignalCount() { QObject::disconnect(m_connection); }
    SignalCount(const SignalCount&) = delete;
    SignalCount& operator=(const SignalCount&) = delete;

    int count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};
