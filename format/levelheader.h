// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <array>
#include <cstddef>

// The 616 bytes at the start of a level header file, held in memory while the user edits them.
class LevelHeader
{
public:
    static constexpr int Size = 616;

    // How updateByte combines the stored byte with its argument.
    enum class Update { SetBits, ClearBits, Replace };

    void clear();
    // Copies at most Size bytes over the record from offset 0; the rest of the record is untouched.
    void fill(const char *bytes, qsizetype count);
    QByteArray copyOut() const;
    // The record's bytes where they lie, valid while the record lives and is not changed.
    QByteArrayView bytes() const { return QByteArrayView(m_bytes.data(), Size); }
    quint8 byteAt(int offset) const;
    void updateByte(int offset, Update how, quint8 value);

    bool operator==(const LevelHeader &) const = default;

private:
    std::array<quint8, Size> m_bytes{};
};
