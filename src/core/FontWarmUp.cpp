/*
 * Loads Qt's font families on a worker thread, provided a QGuiApplication exists.
 */
#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QGuiApplication>

FontWarmUp::FontWarmUp()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    m_worker = std::thread([] { QFontDatabase::families(); });
}

FontWarmUp::~FontWarmUp()
{
    // Not joinable when the constructor started no thread.
    if (m_worker.joinable())
        m_worker.join();
}
