// SPDX-License-Identifier: MIT
#include "failure.h"

#include <QTest>

void helperFailed(const char *message, const std::source_location &caller)
{
    if (QTest::runningTest() && QTest::currentTestFunction())
        QTest::qFail(message, caller.file_name(), int(caller.line()));
    else
        qFatal("%s:%u: %s", caller.file_name(), unsigned(caller.line()), message);
}
