// SPDX-License-Identifier: MIT
// Tribe buttons through the window: a click makes that tribe and the ones before it take part,
// shows their colour bars and stores the count; a load brings the buttons into line with the
// stored count.

#include "testwindow.h"

#include <QToolButton>

namespace {

constexpr int TribeCount = Expected::Tribes.offset;

// Bytes around the count that no tribe button may touch.
QByteArray headerWithCount(int count)
{
    return headerBytes({{TribeCount - 1, 0xA5}, {TribeCount, quint8(count)}, {TribeCount + 1, 0x5A}});
}

void clickTribe(const Editor &editor, int index)
{
    QTest::mouseClick(editor.element<QToolButton>("Tribe", index), Qt::LeftButton);
}

// Fails unless every button shows its bar for the count and the hidden label the count.
void verifyShows(const Editor &editor, int count)
{
    for (const Expected::TribeButtonRow &row : Expected::TribeButtons) {
        const auto *button = editor.element<QToolButton>("Tribe", row.index);
        const int bar = row.bars[size_t(count - 1)];
        QCOMPARE(button->text(), QString::fromLatin1(row.caption));
        QCOMPARE(editor.barOf(button), bar);
        QCOMPARE(button->icon().isNull(), bar == Expected::NoBar);
    }
    QCOMPARE(editor.get<QLabel>(Expected::Tribes.label)->text(), QString::number(count));
}

} // namespace

class TstTribes : public QObject
{
    Q_OBJECT

private slots:
    void clickSelectsTribesUpToIt_data();
    void clickSelectsTribesUpToIt();
    void loadShowsStoredCount_data();
    void loadShowsStoredCount();
};

// Each button once, and a second click that takes a bar away; the editing model's tests hold the
// clicks that change nothing.
// clang-format off
void TstTribes::clickSelectsTribesUpToIt_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("count");

    for (const Expected::TribeButtonRow &row : Expected::TribeButtons)
        QTest::newRow(row.caption) << (row.count == 1 ? 4 : 1) << QList<int>{row.index} << row.count;
    QTest::newRow("Vuziv then Rezezuv") << 1 << QList<int>{3, 2} << 3;
}
// clang-format on

void TstTribes::clickSelectsTribesUpToIt()
{
    QFETCH(int, loaded);
    QFETCH(QList<int>, clicks);
    QFETCH(int, count);

    Editor editor;
    editor.loadBytes(headerWithCount(loaded));
    for (int index : clicks)
        clickTribe(editor, index);

    verifyShows(editor, count);
    QCOMPARE(editor.window.header().copyOut(), headerWithCount(count));
    QCOMPARE(editor.saveAndRead(), headerWithCount(count));
}

// Every count a button shows, and one repaired; the rules' and the editing model's tests hold
// every other byte.
// clang-format off
void TstTribes::loadShowsStoredCount_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("count");

    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("4") << 4 << 4;
    QTest::newRow("5") << 5 << 1;
}
// clang-format on

void TstTribes::loadShowsStoredCount()
{
    QFETCH(int, loaded);
    QFETCH(int, count);

    // From all four bars and from Blue alone, so that a button the load leaves alone shows.
    for (int before : {3, 0}) {
        Editor editor;
        clickTribe(editor, before);
        editor.loadBytes(headerWithCount(loaded));
        verifyShows(editor, count);
        QCOMPARE(editor.window.header().copyOut(), headerWithCount(count));
    }
}

QTEST_MAIN(TstTribes)
#include "tst_tribes.moc"
