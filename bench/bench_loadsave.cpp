// SPDX-License-Identifier: MIT
// Load with the full refresh of the window, and Save, for an ordinary header and for a 1 GiB
// sparse file (only its first 616 bytes are ever read or written).

#include "testwindow.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

class BenchLoadSave : public QObject
{
    Q_OBJECT

private slots:
    void loadAndSave_data();
    void loadAndSave();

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

void BenchLoadSave::loadAndSave_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<qint64>("size");
    for (const char *action : {"Load1", "Save1"}) {
        QTest::addRow("%s, 616 bytes", action) << QByteArray(action) << qint64(616);
        QTest::addRow("%s, 1 GiB sparse", action) << QByteArray(action) << qint64(1) * 1024 * 1024 * 1024;
    }
}

// Load re-reads the file and shows it in every control; Save writes the record back.
void BenchLoadSave::loadAndSave()
{
    QFETCH(QByteArray, action);
    QFETCH(qint64, size);
    QTemporaryDir dir;
    const QString path = makeFile(dir, size);
    Editor editor;
    editor.load(path);
    QBENCHMARK {
        if (action == "Load1")
            editor.prompts->answers.push_back(path);
        editor.trigger(action.constData());
    }
    QCOMPARE(QFileInfo(path).size(), size);
    for (const ShownMessage &shown : editor.prompts->messages)
        QVERIFY2(shown.icon == QMessageBox::Information, qPrintable(shown.text));
}

QTEST_MAIN(BenchLoadSave)
#include "bench_loadsave.moc"
