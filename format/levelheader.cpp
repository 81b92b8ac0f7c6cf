// SPDX-License-Identifier: MIT
#include "levelheader.h"

#include <algorithm>
#include <cstring>

// LockedFile::read calls this before fill, so a file shorter than Size leaves the remaining bytes
// zero.
void LevelHeader::clear()
{
    m_bytes.fill(0);
}

void LevelHeader::fill(const char *bytes, qsizetype count)
{
    // A negative count copies nothing and one above Size copies only Size bytes; bytes past n keep
    // their earlier values.
    const auto n = std::clamp<qsizetype>(count, 0, Size);
    if (n > 0)
        std::memcpy(m_bytes.data(), bytes, size_t(n));
}

QByteArray LevelHeader::copyOut() const
{
    return QByteArray(reinterpret_cast<const char *>(m_bytes.data()), Size);
}

quint8 LevelHeader::byteAt(int offset) const
{
    Q_ASSERT(offset >= 0 && offset < Size);
    return m_bytes.at(size_t(offset));
}

void LevelHeader::updateByte(int offset, Update how, quint8 value)
{
    Q_ASSERT(offset >= 0 && offset < Size);
    quint8 &b = m_bytes.at(size_t(offset));
    switch (how) {
    case Update::SetBits:
        b = quint8(b | value);
        break;
    case Update::ClearBits:
        // For example, b 0b1011 with value 0b0011 becomes 0b1000.
        b = quint8(b & ~value);
        break;
    case Update::Replace:
        b = value;
        break;
    }
}
