#pragma once

// The start window, the program's main window.

#include <QMainWindow>
#include <QPointer>

class wStart : public QMainWindow {
    Q_OBJECT

public:
    explicit wStart(QWidget* parent = nullptr);

    // The one start window, made when none is open.
    static wStart* ImplicitInstance();

private:
    static QPointer<wStart> s_instance;
};
