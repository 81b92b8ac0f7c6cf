// SPDX-License-Identifier: MIT
#pragma once

#include "expected.h"
#include "failure.h"
#include "levelheader.h"

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <utility>

// A header of size bytes (616 unless told) with the given bytes set, the rest zero.
QByteArray headerBytes(std::initializer_list<std::pair<int, quint8>> set = {}, int size = 616);

// The record holding the given bytes, the rest zero.
LevelHeader headerOf(const QByteArray &bytes);

// The bytes with one bit set or cleared.
QByteArray withBit(QByteArray bytes, int offset, quint8 bit, bool set);

// The bytes with both bits of an alliance set or cleared.
QByteArray withBits(QByteArray bytes, const Expected::AllianceRow &pair, bool set);

// The index of the field with that key in the program's field table; -1, with a failure, when no
// field has it.
int indexOf(const char *key, CallSite caller = CallSite::current());

// A start of NoFile in a row stands for the model or the window as it starts, with no file loaded.
constexpr int NoFile = -1;
