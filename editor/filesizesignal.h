// SPDX-License-Identifier: MIT
#pragma once

// Under a file-size limit (ulimit -f) the system ends a program with SIGXFSZ when a write would
// pass the limit. Ignoring the signal makes that write fail with EFBIG instead, so that Save
// reports the failure and the window stays open with the user's edits.
void ignoreFileSizeSignal();
