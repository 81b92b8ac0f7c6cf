// SPDX-License-Identifier: MIT
#pragma once

// Where a helper was called from. As a helper's default argument, CallSite::current() takes the
// file and line of the call; clang 14, which the sanitized builds use, has no std::source_location.
struct CallSite
{
    static constexpr CallSite current(const char *fileName = __builtin_FILE(), int lineNumber = __builtin_LINE())
    {
        return {fileName, lineNumber};
    }

    const char *file;
    int line;
};

// How every shared test helper reports what it could not do. Inside a test function the failure
// is the calling test's, at the line that called the helper, and the helper then returns an empty
// value for the test to stop on; outside one (a fuzzer, a benchmark, set-up before the tests run)
// nothing could record it, so the program ends with the message.
void helperFailed(const char *message, const CallSite &caller);
