// SPDX-License-Identifier: MIT
#pragma once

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
