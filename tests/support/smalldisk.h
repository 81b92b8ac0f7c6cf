// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

// A file system of a few KiB mounted in a temporary folder for one test, so that a disk can be
// filled for real; unmounted again when it goes out of scope. Mounting needs the superuser.
class SmallDisk
{
public:
    // tmpfs reserves blocks with fallocate; ext2 has no fallocate, so only the write finds the
    // disk full.
    enum class Kind { Tmpfs, Ext2 };

    explicit SmallDisk(Kind kind);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Empty once mounted; otherwise why it is not, worded as the reason to skip a test.
    QString whyNot() const { return m_whyNot; }
    QString filePath(const QString &name) const;

    // Takes every free block with one file of its own; false if the disk did not end up full.
    bool fill();

private:
    bool mountImage();

    QTemporaryDir m_dir;
    QString m_mountPoint;
    QString m_whyNot;
    bool m_mounted = false;
};

Q_DECLARE_METATYPE(SmallDisk::Kind)
