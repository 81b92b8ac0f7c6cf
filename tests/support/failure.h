// SPDX-License-Identifier: MIT
#pragma once

#include <source_location>

// How every shared test helper reports what it could not do. Inside a test function the failure
// is the calling test's, at the line that called the helper, and the helper then returns an empty
// value for the test to stop on; outside one (a fuzzer, a benchmark, set-up before the tests run)
// nothing could record it, so the program ends with the message.
void helperFailed(const char *message, const std::source_location &caller);
