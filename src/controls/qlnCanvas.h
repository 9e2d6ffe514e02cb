#pragma once

// The frame of a scrolling tool form: it passes the embedded form's help
// keys and print requests on to its window.

#include <QWidget>

class qlnCanvas : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fld READ fld WRITE setFld)

public:
    explicit qlnCanvas(QWidget* parent = nullptr)
        : QWidget(parent)
    {
    }

    QString fld() const { return m_fld; }
    // Stores the key and raises GetHelp with it, every time.
    void setFld(const QString& key)
    {
        m_fld = key;
        emit GetHelp(key);
    }
    // Raises Print.
    virtual void PrintContainer() { emit Print(); }

signals:
    void GetHelp(const QString& key);
    void Print();

private:
    QString m_fld;
};
