// SPDX-License-Identifier: MIT
#include "headerbytes.h"

#include "failure.h"
#include "fieldtable.h"

#include <QString>

// Offsets must lie below size; a later pair with the same offset overwrites an earlier one.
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
    // clear runs before fill, so what the bytes leave unset starts from clear's state.
    header.clear();
    header.fill(bytes.constData(), bytes.size());
    return header;
}

QByteArray withBit(QByteArray bytes, int offset, quint8 bit, bool set)
{
    // Clearing bit 0x04 of 0x0F gives 0x0B; setting it on 0x0B gives 0x0F.
    bytes[offset] = char(set ? quint8(bytes[offset]) | bit : quint8(bytes[offset]) & ~bit);
    return bytes;
}

QByteArray withBits(QByteArray bytes, const Expected::AllianceRow &pair, bool set)
{
    // Blue + Red sets or clears 0x02 at byte 92 and 0x01 at 93 together.
    return withBit(withBit(std::move(bytes), pair.first, pair.firstBit, set), pair.second, pair.secondBit, set);
}

int indexOf(const char *key, CallSite caller)
{
    const int i = fieldIndex(key);
    // Inside a test, helperFailed returns, so -1 still reaches the caller to stop on.
    if (i < 0)
        helperFailed(qPrintable(QStringLiteral("no field ") + QLatin1StringView(key)), caller);
    return i;
}
