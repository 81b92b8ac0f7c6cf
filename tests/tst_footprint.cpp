// SPDX-License-Identifier: MIT
// What the editor leaves on disk: nothing but the headers the user saves, not even the state of
// Qt's own file dialog.

#include "mainwindow.h"
#include "testwindow.h"

#include <QWindow>

#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>

class TstFootprint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadAndSaveLeaveNoOtherFile();

private:
    QTemporaryDir m_home;
};

// Qt finds the user's folders at their first use, so they are pointed at an empty home first.
void TstFootprint::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    for (const char *folder : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(folder);
}

// A Load through the real file dialog and a Save, then the window closed: the home folder
// stays empty and the level folder holds the header alone.
void TstFootprint::loadAndSaveLeaveNoOtherFile()
{
    QTemporaryDir levels;
    const QString path = levels.filePath(QStringLiteral("LEVL0001.HDR"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(headerBytes({{88, 3}})), qint64(616));
    }
    {
        MainWindow window;
        window.show();
        whenModalShows([&](QWidget *dialog) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        window.findChild<QAction *>(QStringLiteral("Load1"))->trigger();
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("LEVL0001.HDR"));
        QString message;
        whenModalShows([&](QWidget *box) {
            message = static_cast<QMessageBox *>(box)->text();
            static_cast<QDialog *>(box)->accept();
        });
        window.findChild<QAction *>(QStringLiteral("Save1"))->trigger();
        QCOMPARE(message, path + QStringLiteral(" saved"));
    }

    auto everything = [](const QString &folder) {
        QStringList found;
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    };
    QCOMPARE(everything(m_home.path()), QStringList());
    QCOMPARE(everything(levels.path()), QStringList{path});
}

QTEST_MAIN(TstFootprint)
#include "tst_footprint.moc"
