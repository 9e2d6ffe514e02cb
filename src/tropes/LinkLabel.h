#pragma once

// A label that opens its address (URL) in the system's browser when the
// mouse goes down on it. Only what OpenInBrowser accepts is opened (http,
// https and mailto): the address comes from the writer or from an imported
// file, so a file path or a program's own scheme is never handed on. The
// label adds no look of its own; its text and underline are its owner's.

#include <QLabel>
#include <QString>

class LinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)

public:
    explicit LinkLabel(QWidget* parent = nullptr);

    QString URL() const { return m_URL; }
    void setURL(const QString& url) { m_URL = url; }

    // The press at (x, y): opens a non-empty address, raises MouseDown and
    // answers false, so the press is not claimed.
    virtual bool Event_MouseDown(int x, int y);

signals:
    void MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_URL;
};
