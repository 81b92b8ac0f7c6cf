// SPDX-License-Identifier: MIT
#pragma once

// The window fixture for fuzz/ and bench/, which still include it from this folder; once they
// link glimmerdeck_testwindow and include "testwindow.h", this file goes.
#include "support/testwindow.h"
