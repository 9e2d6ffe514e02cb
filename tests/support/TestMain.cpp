// The main of every test executable: the program's application object is
// the Qt application, so that its last-resort handling of failures in event
// handlers is the one the tests meet.

#include "App.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    // The run's own home: no test reads or adds to the personal word list
    // of the one who runs it.
    TempConfigFolder home;
    App app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
