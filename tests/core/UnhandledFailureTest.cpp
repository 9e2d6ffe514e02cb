// A failure that no handler catches ends the program with a report of the
// call stack, whether it comes from start-up or from an event handler.

#include "App.h"
#include "Errors.h"
#include "RecordingMessageService.h"

#include <QTimer>

#include <gtest/gtest.h>

// Exported and never inlined, so that its name stands in the stack.
__attribute__((noinline)) void failInAHandler() { throw ProgramError(QStringLiteral("a handler failed")); }

namespace {

TEST(UnhandledFailure, FromAnEventHandlerShowsTheStackAndQuitsNonZero)
{
    App* app = TheApp();
    app->resetStartup();
    ScopedMessageRecorder rec;
    QTimer::singleShot(0, [] { failInAHandler(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(0); }); // never needed
    const int code = app->exec();

    EXPECT_NE(code, 0);
    EXPECT_TRUE(app->quitRequested());
    ASSERT_EQ(rec->texts().size(), 1);
    const QString text = rec->texts().first();
    EXPECT_TRUE(text.startsWith(QStringLiteral("An error occurred. Stack: ")));
    // One frame a line, and the failing function among them.
    EXPECT_GT(text.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("failInAHandler")));
    app->resetStartup();
}

TEST(UnhandledFailure, AnOrderlyQuitFromAHandlerEndsTheLoopWithoutAReport)
{
    App* app = TheApp();
    app->resetStartup();
    ScopedMessageRecorder rec;
    QTimer::singleShot(0, [] { throw QuitRequest(3); });
    EXPECT_EQ(app->exec(), 3);
    EXPECT_TRUE(rec->texts().isEmpty());
    app->resetStartup();
}

} // namespace
