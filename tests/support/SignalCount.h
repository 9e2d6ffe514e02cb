#pragma once

// Counts the emissions of one signal for its scope (QtTest's QSignalSpy
// without the QtTest module), and the rows a list is given.

#include <QAbstractItemModel>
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

// Counts the top-level rows added to a view's model for its scope: a list
// filled twice with the same rows is given each of them twice.
class RowsAdded {
public:
    explicit RowsAdded(const QAbstractItemModel* model)
        : m_connection(QObject::connect(model, &QAbstractItemModel::rowsInserted,
                                        [this](const QModelIndex& parent, int first, int last) {
                                            if (!parent.isValid())
                                                m_count += last - first + 1;
                                        }))
    {
    }
    ~RowsAdded() { QObject::disconnect(m_connection); }
    RowsAdded(const RowsAdded&) = delete;
    RowsAdded& operator=(const RowsAdded&) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
    QMetaObject::Connection m_connection;
};
