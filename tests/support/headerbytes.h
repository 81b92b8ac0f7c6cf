// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <initializer_list>
#include <utility>

// A header of size bytes (616 unless told) with the given bytes set, the rest zero.
QByteArray headerBytes(std::initializer_list<std::pair<int, quint8>> set = {}, int size = 616);
