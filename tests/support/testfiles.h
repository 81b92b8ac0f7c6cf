// SPDX-License-Identifier: MIT
#pragma once

#include "failure.h"

#include <QByteArray>
#include <QString>

// The bytes of a name as the system gets them: each U+DC80..U+DCFF the byte U+DC00 below it, the
// rest UTF-8. Typed here rather than taken from the format core, so a test of its names checks it.
QByteArray nativeName(const QString &name);

// The whole file at path, opened by its name's bytes; empty, with a failure, when it cannot be read.
QByteArray readFile(const QString &path, CallSite caller = CallSite::current());

// Makes or truncates the file at path to hold bytes; false, with a failure, when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes, CallSite caller = CallSite::current());
