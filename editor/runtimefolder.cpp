// SPDX-License-Identifier: MIT
#include "runtimefolder.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool isPrivateFolder(const QString &path)
{
    struct stat status = {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 07777) == 0700;
}

QString pickRuntimeFolder(const QString &systemFolder, const QString &fallbackFolder)
{
    if (isPrivateFolder(systemFolder))
        return systemFolder;
    if (fallbackFolder.isEmpty())
        return {};
    const QByteArray fallback = QFile::encodeName(fallbackFolder);
    // A folder made here gets its mode set outright, as the creation mask may have narrowed it;
    // one that was there already is taken only as it is.
    if (::mkdir(fallback.constData(), 0700) == 0)
        ::chmod(fallback.constData(), 0700);
    else if (errno != EEXIST)
        return {};
    return isPrivateFolder(fallbackFolder) ? fallbackFolder : QString();
}

void setRuntimeFolderIfUnset()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const uid_t uid = ::geteuid();
    // The user's name as the password database has it, which is the name Qt's fallback uses.
    QString user;
    if (const passwd *entry = ::getpwuid(uid))
        user = QFile::decodeName(entry->pw_name);
    const QString fallback = user.isEmpty() ? QString() : QDir::tempPath() + QStringLiteral("/runtime-") + user;
    const QString folder = pickRuntimeFolder(QStringLiteral("/run/user/%1").arg(uid), fallback);
    if (!folder.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}
