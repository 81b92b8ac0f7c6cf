// SPDX-License-Identifier: MIT
#include "failure.h"

#include <QTest>

void helperFailed(const char *message, const CallSite &caller)
{
    // qFail records against the running test function; without one, qFatal ends the program with
    // the caller's place.
    if (QTest::runningTest() && QTest::currentTestFunction())
        QTest::qFail(message, caller.file, caller.line);
    else
        qFatal("%s:%d: %s", caller.file, caller.line, message);
}
