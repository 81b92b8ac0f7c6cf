// SPDX-License-Identifier: MIT
// Alliance boxes: each box keeps one bit in each of two tribes' ally masks; a load ticks it from
// the first bit, and only a box whose state changes writes the second.

#include "testsupport.h"

#include <QCheckBox>

namespace {

// Ally masks 92 to 95 with neighbours that no box may touch, and two tribes, which a load keeps.
QByteArray headerWithMasks(const std::array<quint8, 4> &masks)
{
    return headerBytes(
        {{88, 2}, {91, 0x5A}, {92, masks[0]}, {93, masks[1]}, {94, masks[2]}, {95, masks[3]}, {96, 0xA5}});
}

QByteArray withBits(QByteArray bytes, const AllyPair &pair, bool set)
{
    for (const auto &[offset, bit] : {std::pair{pair.first, pair.firstBit}, std::pair{pair.second, pair.secondBit}})
        bytes[offset] = char(set ? quint8(bytes[offset]) | bit : quint8(bytes[offset]) & ~bit);
    return bytes;
}

QString boxStates(const Editor &editor)
{
    QString states;
    for (const AllyPair &pair : AllyPairs)
        states += editor.get<QCheckBox>(pair.box)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    return states;
}

} // namespace

class TestAlliances : public QObject
{
    Q_OBJECT

private slots:
    void clicksWriteBothBits_data();
    void clicksWriteBothBits();
    void loadTicksFromFirstBit_data();
    void loadTicksFromFirstBit();
};

void TestAlliances::clicksWriteBothBits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("file");

    for (int i = 0; i < int(std::size(AllyPairs)); ++i) {
        const AllyPair &pair = AllyPairs[i];
        const auto row = [&](const char *what, const QByteArray &file) {
            QTest::addRow("%s %s", pair.box, what) << i << file;
        };
        row("from nothing", headerWithMasks({0, 0, 0, 0}));
        // Each tribe's own bit and the four high bits.
        row("beside own and high bits", headerWithMasks({0xF1, 0xF2, 0xF4, 0xF8}));
        row("beside every other alliance", withBits(headerWithMasks({0x0E, 0x0D, 0x0B, 0x07}), pair, false));
        QByteArray secondOnly = headerWithMasks({0, 0, 0, 0});
        secondOnly[pair.second] = char(pair.secondBit);
        row("from the second side alone", secondOnly);
        row("from allied", withBits(headerWithMasks({0xF1, 0xF2, 0xF4, 0xF8}), pair, true));
    }
}

void TestAlliances::clicksWriteBothBits()
{
    QFETCH(int, row);
    QFETCH(QByteArray, file);
    const AllyPair &pair = AllyPairs[row];

    Editor editor;
    editor.loadBytes(file);
    auto *box = editor.get<QCheckBox>(pair.box);
    const bool allied = quint8(file[pair.first]) & pair.firstBit;
    QCOMPARE(box->isChecked(), allied);
    QString states = boxStates(editor);

    for (bool ticked : {!allied, allied}) {
        editor.click(pair.box);
        QCOMPARE(box->isChecked(), ticked);
        QCOMPARE(editor.window.header().copyOut(), withBits(file, pair, ticked));
        states[row] = ticked ? QLatin1Char('x') : QLatin1Char('-');
        QCOMPARE(boxStates(editor), states);
    }
}

void TestAlliances::loadTicksFromFirstBit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<bool>("firstSet");
    QTest::addColumn<bool>("secondSet");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("secondAfter");

    for (int i = 0; i < int(std::size(AllyPairs)); ++i) {
        const char *box = AllyPairs[i].box;
        QTest::addRow("%s first bit alone, unticked before", box) << i << false << true << false << true << true;
        QTest::addRow("%s first bit alone, ticked before", box) << i << true << true << false << true << false;
        QTest::addRow("%s second bit alone, ticked before", box) << i << true << false << true << false << false;
        QTest::addRow("%s second bit alone, unticked before", box) << i << false << false << true << false << true;
    }
}

void TestAlliances::loadTicksFromFirstBit()
{
    QFETCH(int, row);
    QFETCH(bool, tickedBefore);
    QFETCH(bool, firstSet);
    QFETCH(bool, secondSet);
    QFETCH(bool, ticked);
    QFETCH(bool, secondAfter);
    const AllyPair &pair = AllyPairs[row];

    Editor editor;
    if (tickedBefore)
        editor.click(pair.box);
    QCOMPARE(editor.get<QCheckBox>(pair.box)->isChecked(), tickedBefore);

    QByteArray file = headerWithMasks({0xF0, 0xF0, 0xF0, 0xF0});
    file[pair.first] = char(quint8(file[pair.first]) | (firstSet ? pair.firstBit : 0));
    file[pair.second] = char(quint8(file[pair.second]) | (secondSet ? pair.secondBit : 0));
    editor.loadBytes(file);

    QCOMPARE(editor.get<QCheckBox>(pair.box)->isChecked(), ticked);
    QByteArray expected = file;
    expected[pair.second] = char(0xF0 | (secondAfter ? pair.secondBit : 0));
    QCOMPARE(editor.window.header().copyOut(), expected);
}

QTEST_MAIN(TestAlliances)
#include "tst_alliances.moc"
