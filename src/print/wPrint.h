#pragma once

// The print preview window: the report's title in bold, the page in the
// preview container, the close mark and "Print!", which prints the page
// shown through the print service (the system's print dialog). The window
// is a modal dialog that shows itself when it is made and does not wait:
// the caller then sets the caption and the page. It stays open after
// printing, can print again, and is deleted when closed. The title bar
// always reads "Untitled".

#include <QDialog>

class QLabel;
class QPushButton;
class ctPrint;
class qlnMouseLabel;

class wPrint : public QDialog {
    Q_OBJECT

public:
    explicit wPrint(QWidget* parent = nullptr);

    ctPrint* ctPrint1() const { return m_ctPrint1; }
    QLabel* lblPrintCaption() const { return m_lblPrintCaption; }
    qlnMouseLabel* lblClose() const { return m_lblClose; }
    QPushButton* Button1() const { return m_button1; }

    // Prints the page that the viewer shows now.
    void Button1_Pressed();

protected:
    // The macOS window hosts ctPrintMac, first in its order of controls
    // and on a grey background.
    enum class Design { Standard, Mac };
    wPrint(Design design, QWidget* parent);

private:
    ctPrint* m_ctPrint1;
    QLabel* m_lblPrintCaption;
    qlnMouseLabel* m_lblClose;
    QPushButton* m_button1;
};
