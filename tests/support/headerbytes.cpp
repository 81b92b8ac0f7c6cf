// SPDX-License-Identifier: MIT
#include "headerbytes.h"

QByteArray headerBytes(std::initializer_list<std::pair<int, quint8>> set, int size)
{
    QByteArray bytes(size, '\0');
    for (const auto &[offset, value] : set)
        bytes[offset] = char(value);
    return bytes;
}
