// SPDX-License-Identifier: MIT
// The folder for runtime files set before the application starts: which folder is taken, which
// is made, which is refused, and that Qt then takes it without a warning.

#include "runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How a candidate folder is found when the choice is made.
enum class Kind {
    Missing,
    Private, // a folder of mode 0700
    Open,    // a folder of mode 0755
    Shared,  // a folder of mode 0770
    Link,    // a link to a private folder
    File,    // a plain file of mode 0700
    Foreign, // a private folder of another user
};

mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Makes the candidate at path; false when it cannot be made as asked.
bool make(Kind kind, const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Kind::Missing:
        return true;
    case Kind::Private:
    case Kind::Foreign:
        return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), 0700) == 0
               && (kind == Kind::Private || ::chown(name.constData(), 65534, 65534) == 0);
    case Kind::Open:
        return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), 0755) == 0;
    case Kind::Shared:
        return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), 0770) == 0;
    case Kind::Link:
        return make(Kind::Private, path + QStringLiteral(".target"))
               && ::symlink(QFile::encodeName(path + QStringLiteral(".target")).constData(), name.constData()) == 0;
    case Kind::File: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && ::chmod(name.constData(), 0700) == 0;
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TstRuntimeFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pick_data();
    void pick();
    void setWhenUnset_data();
    void setWhenUnset();

private:
    QByteArray m_runtime;
    QByteArray m_temporary;
};

void TstRuntimeFolder::init()
{
    m_runtime = qgetenv("XDG_RUNTIME_DIR");
    m_temporary = qgetenv("TMPDIR");
}

void TstRuntimeFolder::cleanup()
{
    const auto restore = [](const char *name, const QByteArray &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("XDG_RUNTIME_DIR", m_runtime);
    restore("TMPDIR", m_temporary);
}

// clang-format off
void TstRuntimeFolder::pick_data()
{
    QTest::addColumn<Kind>("system");
    QTest::addColumn<Kind>("fallback");
    QTest::addColumn<bool>("fallbackParentMissing");
    QTest::addColumn<mode_t>("creationMask");
    QTest::addColumn<QString>("expected"); // "system", "fallback" or empty for none

    const mode_t usual = 022;
    const QString system = QStringLiteral("system");
    const QString fallback = QStringLiteral("fallback");
    QTest::newRow("system private") << Kind::Private << Kind::Missing << false << usual << system;
    QTest::newRow("system private, fallback private too")
        << Kind::Private << Kind::Private << false << usual << system;
    QTest::newRow("system missing: fallback made") << Kind::Missing << Kind::Missing << false << usual << fallback;
    QTest::newRow("fallback made 0700 under a narrow creation mask")
        << Kind::Missing << Kind::Missing << false << mode_t(0277) << fallback;
    QTest::newRow("system open to all") << Kind::Open << Kind::Missing << false << usual << fallback;
    QTest::newRow("system open to its group") << Kind::Shared << Kind::Missing << false << usual << fallback;
    QTest::newRow("system a link to a private folder") << Kind::Link << Kind::Missing << false << usual << fallback;
    QTest::newRow("system a file") << Kind::File << Kind::Missing << false << usual << fallback;
    QTest::newRow("system another user's") << Kind::Foreign << Kind::Missing << false << usual << fallback;
    QTest::newRow("fallback private already") << Kind::Missing << Kind::Private << false << usual << fallback;
    QTest::newRow("fallback open to all") << Kind::Missing << Kind::Open << false << usual << QString();
    QTest::newRow("fallback a link to a private folder")
        << Kind::Missing << Kind::Link << false << usual << QString();
    QTest::newRow("fallback a file") << Kind::Missing << Kind::File << false << usual << QString();
    QTest::newRow("fallback another user's") << Kind::Missing << Kind::Foreign << false << usual << QString();
    QTest::newRow("fallback's parent missing") << Kind::Open << Kind::Missing << true << usual << QString();
}
// clang-format on

void TstRuntimeFolder::pick()
{
    QFETCH(Kind, system);
    QFETCH(Kind, fallback);
    QFETCH(bool, fallbackParentMissing);
    QFETCH(mode_t, creationMask);
    QFETCH(QString, expected);

    if ((system == Kind::Foreign || fallback == Kind::Foreign) && ::geteuid() != 0)
        QSKIP("only root can make a folder that another user owns");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString systemPath = dir.filePath(QStringLiteral("run-user"));
    const QString fallbackPath =
        dir.filePath(fallbackParentMissing ? QStringLiteral("gone/runtime-me") : QStringLiteral("runtime-me"));
    QVERIFY(make(system, systemPath));
    QVERIFY(make(fallback, fallbackPath));
    const mode_t fallbackModeBefore = modeOf(fallbackPath);

    const mode_t previousMask = ::umask(creationMask);
    const QString picked = pickRuntimeFolder(systemPath, fallbackPath);
    ::umask(previousMask);

    const QString expectedPath = expected == QLatin1String("system")     ? systemPath
                                 : expected == QLatin1String("fallback") ? fallbackPath
                                                                         : QString();
    QCOMPARE(picked, expectedPath);
    if (!picked.isEmpty())
        QCOMPARE(modeOf(picked), mode_t(0700));
    // The fallback is made only when the system's folder is refused, and one that was there
    // already keeps its mode, whatever it is.
    if (fallback == Kind::Missing && expected != QLatin1String("fallback"))
        QVERIFY(!QFileInfo::exists(fallbackPath));
    if (fallback != Kind::Missing)
        QCOMPARE(modeOf(fallbackPath), fallbackModeBefore);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("gone"))));
}

// clang-format off
void TstRuntimeFolder::setWhenUnset_data()
{
    QTest::addColumn<QByteArray>("value"); // the variable as the session left it; null for unset
    QTest::addColumn<bool>("kept");

    QTest::newRow("unset") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("set") << QByteArray("/somewhere/the/session/chose") << true;
}
// clang-format on

void TstRuntimeFolder::setWhenUnset()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, kept);

    // The fallback goes into a temporary folder of this test's own.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    qputenv("TMPDIR", QFile::encodeName(dir.path()));
    if (value.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", value);

    setRuntimeFolderIfUnset();

    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (kept) {
        QCOMPARE(folder, QString::fromLatin1(value));
        return;
    }
    const passwd *entry = ::getpwuid(::geteuid());
    QVERIFY(entry);
    const QString systemFolder = QStringLiteral("/run/user/%1").arg(::geteuid());
    const QString fallbackFolder = dir.filePath(QStringLiteral("runtime-") + QFile::decodeName(entry->pw_name));
    QCOMPARE(folder, isPrivateFolder(systemFolder) ? systemFolder : fallbackFolder);
    QCOMPARE(modeOf(folder), mode_t(0700));

    // Qt takes the folder as it is, with nothing said on standard error.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), folder);
}

QTEST_GUILESS_MAIN(TstRuntimeFolder)
#include "tst_runtimefolder.moc"
