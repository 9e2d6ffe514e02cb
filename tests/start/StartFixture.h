#pragma once

// What the start window's tests share: the program's databases and state,
// the utility object, the recorded boxes and browser, the version page for
// the scope.

#include "MyFunctions.h"
#include "ProcessUntil.h"
#include "RecordingMessageService.h"
#include "TestEnvironment.h"
#include "UrlOpener.h"
#include "VersionCheck.h"
#include "wStart.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Sets the page the version check asks for the scope.
class ScopedVersionPage {
public:
    explicit ScopedVersionPage(const VersionPage& page)
        : m_previous(VersionCheck::SetPage(page))
    {
    }
    ~ScopedVersionPage() { VersionCheck::SetPage(m_previous); }

private:
    VersionPage m_previous;
};

class StartWindowFixture : public ::testing::Test {
protected:
    StartWindowFixture()
    {
        if (!Funcs)
            Funcs = std::make_unique<MyFunctions>();
        m_previousOpener = setUrlOpener([this](const QUrl& url) { opened.append(url); });
    }

    ~StartWindowFixture() override
    {
        for (const QPointer<QWidget>& w : m_windows)
            delete w.data();
        // Whatever a press opened goes with the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            w->deleteLater();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setUrlOpener(m_previousOpener);
    }

    // A start window of the test's own, shown.
    wStart* openStartWindow()
    {
        wStart* w = wStart::ImplicitInstance();
        m_windows.append(w);
        w->show();
        return w;
    }

    TestDatabases databases;
    ScopedMessageRecorder messages;
    QList<QUrl> opened;

private:
    UrlOpenerFunction m_previousOpener;
    QList<QPointer<QWidget>> m_windows;
};
