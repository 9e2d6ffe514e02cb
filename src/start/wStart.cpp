#include "wStart.h"

#include <QLabel>

QPointer<wStart> wStart::s_instance;

wStart::wStart(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("wStart"));
    setWindowTitle(QStringLiteral("Quillnest"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* label = new QLabel(QStringLiteral("Quillnest"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(800, 600);
}

wStart* wStart::ImplicitInstance()
{
    if (!s_instance)
        s_instance = new wStart();
    return s_instance;
}
