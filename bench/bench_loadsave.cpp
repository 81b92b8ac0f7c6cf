// SPDX-License-Identifier: MIT
// Load with the full refresh of the window, and Save, for an ordinary header and for a 1 GiB
// sparse file (only its first 616 bytes are ever read or written).

#include "testsupport.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

class BenchLoadSave : public QObject
{
    Q_OBJECT

private slots:
    void loadAndShow_data();
    void loadAndShow();
    void save_data();
    void save();

private:
    static QString makeFile(const QTemporaryDir &dir, qint64 size);
};

QString BenchLoadSave::makeFile(const QTemporaryDir &dir, qint64 size)
{
    const QString path = dir.filePath(QStringLiteral("LEVL%1.HDR").arg(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot create %s", qPrintable(path));
    QByteArray header(616, '\0');
    for (int i = 0; i < header.size(); ++i)
        header[i] = char(i * 37);
    header[88] = 4;
    header[92] = header[93] = header[94] = header[95] = 0;
    file.write(header);
    file.resize(size);
    return path;
}

void BenchLoadSave::loadAndShow_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("616 bytes") << qint64(616);
    QTest::newRow("1 GiB sparse") << qint64(1) * 1024 * 1024 * 1024;
}

void BenchLoadSave::loadAndShow()
{
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = makeFile(dir, size);
    Editor editor;
    editor.load(path);
    QBENCHMARK {
        editor.load(path);
    }
    QVERIFY(editor.prompts->messages.isEmpty());
}

void BenchLoadSave::save_data()
{
    loadAndShow_data();
}

void BenchLoadSave::save()
{
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = makeFile(dir, size);
    Editor editor;
    editor.load(path);
    QBENCHMARK {
        editor.trigger("Save1");
    }
    QCOMPARE(QFileInfo(path).size(), size);
}

QTEST_MAIN(BenchLoadSave)
#include "bench_loadsave.moc"
