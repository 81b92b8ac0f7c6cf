// SPDX-License-Identifier: MIT
// The pack window's progress for long work: the bar and its text in the status bar while a folder
// is read or rows are saved, Cancel and Escape, what a cancelled open and a cancelled Save All
// keep, and input other than Cancel going nowhere meanwhile.

#include "fieldtable.h"
#include "packmodel.h"
#include "packtable.h"
#include "packwindow.h"
#include "testwindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr int TribesByte = 88;

// What the status bar showed of the work at one report, as the user would have seen it.
struct Shown
{
    bool visible;
    bool cancelShown;
    QString text;
    int maximum;
};

// A pack window over a folder of three headers, LEVL0001.HDR to LEVL0003.HDR with two tribes
// each, whose progress shows at once. Each report of the work is recorded as the window shows it,
// and the step during the work can act on the window first (press Cancel, a key) when the work
// has done that many steps.
class ProgressFixture
{
public:
    ProgressFixture()
    {
        for (int n = 1; n <= 3; ++n)
            QVERIFY(writeFile(path(n), headerBytes({{TribesByte, 2}})));
        pack.setPrompts(&prompts);
        pack.setProgressDelay(0ms);
        const ProgressHook shows = pack.model().progress();
        pack.model().setProgress([this, shows](const ProgressWork &work) {
            if (during && !work.over() && work.done() == stepAt)
                during();
            const bool goOn = shows(work);
            auto *progress = pack.findChild<QWidget *>(QStringLiteral("PackProgress"));
            seen.append({progress->isVisible(),
                         pack.findChild<QPushButton *>(QStringLiteral("PackProgressCancel"))->isVisible(),
                         pack.findChild<QLabel *>(QStringLiteral("PackProgressText"))->text(),
                         pack.findChild<QProgressBar *>(QStringLiteral("PackProgressBar"))->maximum()});
            return goOn;
        });
    }

    QString path(int n) const { return dir.filePath(QStringLiteral("LEVL000%1.HDR").arg(n)); }
    quint8 tribesOnDisk(int n) const { return quint8(readFile(path(n)).at(TribesByte)); }
    QModelIndex tribes(int row) { return pack.model().index(row, PackModel::columnOfField(fieldOf("tribes"))); }
    bool unsaved(int row) { return tribes(row).siblingAtColumn(0).data(PackModel::UnsavedRole).toBool(); }
    QString message() const { return pack.statusBar()->currentMessage(); }

    // Four tribes in every level, as one step.
    bool editAll() { return pack.model().setValue({tribes(0), tribes(1), tribes(2)}, 4); }

    void pressCancel() const
    {
        QTest::mouseClick(pack.findChild<QPushButton *>(QStringLiteral("PackProgressCancel")), Qt::LeftButton);
    }
    void pressEscape() const
    {
        QTest::keyClick(pack.findChild<PackTable *>(QStringLiteral("PackTable")), Qt::Key_Escape);
    }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    PackWindow pack;
    QList<Shown> seen;
    std::function<void()> during;
    int stepAt = -1;
};

} // namespace

class TstPackProgress : public QObject
{
    Q_OBJECT

private slots:
    void workShowsItsProgress_data();
    void workShowsItsProgress();
    void workUnderTheDelayShowsNothing();
    void cancelledSaveKeepsWhatWasWritten_data();
    void cancelledSaveKeepsWhatWasWritten();
    void cancelledOpenLeavesNoFolder();
    void reloadReadsOnWhenAskedToStop();
    void otherInputGoesNowhere();
};

// clang-format off
void TstPackProgress::workShowsItsProgress_data()
{
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("text"); // what the status bar says, the count of levels done left out
    QTest::addColumn<bool>("cancellable");
    QTest::newRow("open") << QStringLiteral("open") << QStringLiteral("Reading # of 3 levels…") << true;
    QTest::newRow("Save All") << QStringLiteral("save") << QStringLiteral("Saving # of 3 levels…") << true;
    QTest::newRow("Reload") << QStringLiteral("reload") << QStringLiteral("Reading # of 3 levels…") << false;
}
// clang-format on

// With no delay the bar shows from the work's start, with Cancel where the work can be stopped,
// and goes when the work ends.
void TstPackProgress::workShowsItsProgress()
{
    QFETCH(QString, work);
    QFETCH(QString, text);
    QFETCH(bool, cancellable);
    ProgressFixture f;
    if (work != QLatin1String("open")) {
        QVERIFY(f.pack.openFolder(f.dir.path()));
        QVERIFY(f.editAll());
        f.seen.clear();
    }
    if (work == QLatin1String("open"))
        QVERIFY(f.pack.openFolder(f.dir.path()));
    else if (work == QLatin1String("save"))
        QVERIFY(f.pack.saveAll());
    else
        f.pack.findChild<QAction *>(QStringLiteral("PackReload"))->trigger();

    QVERIFY(f.seen.size() >= 2); // the start and the end at least
    const QStringList around = text.split(u'#');
    const QRegularExpression shown(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(around[0]) + QStringLiteral("[0-3]") + QRegularExpression::escape(around[1])));
    for (qsizetype n = 0; n + 1 < f.seen.size(); ++n) {
        QVERIFY2(f.seen[n].visible, qPrintable(QString::number(n)));
        QVERIFY2(shown.match(f.seen[n].text).hasMatch(), qPrintable(f.seen[n].text));
        QCOMPARE(f.seen[n].maximum, 3);
        QCOMPARE(f.seen[n].cancelShown, cancellable);
    }
    QVERIFY(!f.seen.constLast().visible);
    QCOMPARE(f.pack.model().rowCount(), 3);
}

// The delay is what keeps short work from flashing a bar: work shorter than it shows none.
void TstPackProgress::workUnderTheDelayShowsNothing()
{
    ProgressFixture f;
    f.pack.setProgressDelay(std::chrono::hours(1));
    QVERIFY(f.pack.openFolder(f.dir.path()));
    QVERIFY(f.editAll());
    QVERIFY(f.pack.saveAll());
    QVERIFY(!f.seen.isEmpty());
    for (const Shown &s : std::as_const(f.seen))
        QVERIFY(!s.visible);
}

void TstPackProgress::cancelledSaveKeepsWhatWasWritten_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// Stopped after its first level, Save All has written that file whole and left the others as they
// were on disk, their rows still holding their edits, and says how far it came.
void TstPackProgress::cancelledSaveKeepsWhatWasWritten()
{
    QFETCH(bool, escape);
    ProgressFixture f;
    QVERIFY(f.pack.openFolder(f.dir.path()));
    QVERIFY(f.editAll());
    f.stepAt = 1;
    f.during = [&f, escape] { escape ? f.pressEscape() : f.pressCancel(); };

    QVERIFY(!f.pack.saveAll());
    QCOMPARE(f.tribesOnDisk(1), quint8(4));
    QCOMPARE(f.tribesOnDisk(2), quint8(2));
    QCOMPARE(f.tribesOnDisk(3), quint8(2));
    QVERIFY(!f.unsaved(0));
    QVERIFY(f.unsaved(1) && f.unsaved(2));
    QCOMPARE(f.tribes(1).data(PackModel::ValueRole).toInt(), 4);
    QCOMPARE(f.tribes(2).data(PackModel::ValueRole).toInt(), 4);
    QVERIFY2(f.message().startsWith(QStringLiteral("Saving was cancelled: 1 file saved")), qPrintable(f.message()));
    QVERIFY(f.prompts.questions.isEmpty() && f.prompts.messages.isEmpty());

    // Saving again writes the rest.
    f.during = nullptr;
    QVERIFY(f.pack.saveAll());
    QCOMPARE(f.tribesOnDisk(3), quint8(4));
}

// A folder read in part would look whole, so a cancelled open shows no folder at all; the next
// open reads it whole.
void TstPackProgress::cancelledOpenLeavesNoFolder()
{
    ProgressFixture f;
    f.stepAt = 1;
    f.during = [&f] { f.pressCancel(); };
    QVERIFY(!f.pack.openFolder(f.dir.path()));
    QCOMPARE(f.pack.model().rowCount(), 0);
    QVERIFY(f.pack.model().folder().isEmpty());
    QVERIFY2(f.message().contains(QStringLiteral("was cancelled: no folder is open")), qPrintable(f.message()));
    QCOMPARE(f.pack.windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Glimmerdeck pack"));
    QVERIFY(!f.seen.constLast().visible);

    f.during = nullptr;
    QVERIFY(f.pack.openFolder(f.dir.path()));
    QCOMPARE(f.pack.model().rowCount(), 3);
}

// Reload cannot be cancelled, since it would leave some rows read again and some not: a stop
// asked for by the hook is passed over and every changed file is read.
void TstPackProgress::reloadReadsOnWhenAskedToStop()
{
    ProgressFixture f;
    QVERIFY(f.pack.openFolder(f.dir.path()));
    for (int n = 1; n <= 3; ++n)
        QVERIFY(writeFile(f.path(n), headerBytes({{TribesByte, 3}})));
    const ProgressHook shows = f.pack.model().progress();
    f.pack.model().setProgress([shows](const ProgressWork &work) {
        shows(work);
        return false;
    });
    f.pack.findChild<QAction *>(QStringLiteral("PackReload"))->trigger();
    for (int row = 0; row < 3; ++row)
        QCOMPARE(f.tribes(row).data(PackModel::ValueRole).toInt(), 3);
}

// While the bar shows, keys and clicks other than Cancel and Escape do nothing, neither then nor
// after the work.
void TstPackProgress::otherInputGoesNowhere()
{
    ProgressFixture f;
    QVERIFY(f.pack.openFolder(f.dir.path()));
    QVERIFY(f.editAll());
    auto *table = f.pack.findChild<PackTable *>(QStringLiteral("PackTable"));
    f.pack.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.pack));
    f.stepAt = 1;
    f.during = [table] {
        QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_Down);
    };
    const QModelIndex current = table->currentIndex();
    QVERIFY(f.pack.saveAll());
    QApplication::processEvents();
    QCOMPARE(f.pack.model().undoStack().index(), 1);
    QCOMPARE(table->currentIndex(), current);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(f.tribesOnDisk(n), quint8(4));
}

QTEST_MAIN(TstPackProgress)
#include "tst_packprogress.moc"
