// SPDX-License-Identifier: MIT
#include "headerbytes.h"

QByteArray headerBytes(std::initializer_list<std::pair<int, quint8>> set, int size)
{
    QByteArray bytes(size, '\0');
    for (const auto &[offset, value] : set)
        bytes[offset] = char(value);
    return bytes;
}

LevelHeader headerOf(const QByteArray &bytes)
{
    LevelHeader header;
    header.clear();
    header.fill(bytes.constData(), bytes.size());
    return header;
}

QByteArray withBit(QByteArray bytes, int offset, quint8 bit, bool set)
{
    bytes[offset] = char(set ? quint8(bytes[offset]) | bit : quint8(bytes[offset]) & ~bit);
    return bytes;
}
