// SPDX-License-Identifier: MIT
// Alliance boxes through the window: each box keeps one bit in each of two tribes' ally masks; a
// load ticks it from the first bit, and only a box whose state changes writes the second.

#include "testwindow.h"

#include <QCheckBox>

namespace {

// Ally masks 92 to 95 with neighbours that no box may touch, and two tribes, which a load keeps.
QByteArray headerWithMasks(const std::array<quint8, 4> &masks)
{
    return headerBytes(
        {{88, 2}, {91, 0x5A}, {92, masks[0]}, {93, masks[1]}, {94, masks[2]}, {95, masks[3]}, {96, 0xA5}});
}

QString boxStates(const Editor &editor)
{
    QString states;
    for (const Expected::AllianceRow &pair : Expected::Alliances)
        states += editor.get<QCheckBox>(pair.box)->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    return states;
}

} // namespace

class TstAlliances : public QObject
{
    Q_OBJECT

private slots:
    void clicksWriteBothBits_data();
    void clicksWriteBothBits();
    void loadTicksFromFirstBit_data();
    void loadTicksFromFirstBit();
};

// Every box beside the tribes' own bits and the high bits, and a box beside every other alliance
// and one from its second side alone; the editing model's tests hold the other starts.
// clang-format off
void TstAlliances::clicksWriteBothBits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("file");

    for (int i = 0; i < int(std::size(Expected::Alliances)); ++i)
        QTest::addRow("%s beside own and high bits", Expected::Alliances[i].box)
            << i << headerWithMasks({0xF1, 0xF2, 0xF4, 0xF8});

    const int yellowGreen = int(Expected::alliance("YG") - Expected::Alliances);
    QTest::newRow("YG beside every other alliance")
        << yellowGreen << withBits(headerWithMasks({0x0E, 0x0D, 0x0B, 0x07}), Expected::Alliances[yellowGreen], false);

    const Expected::AllianceRow &redYellow = *Expected::alliance("RY");
    QByteArray secondOnly = headerWithMasks({0, 0, 0, 0});
    secondOnly[redYellow.second] = char(redYellow.secondBit);
    QTest::newRow("RY from the second side alone") << int(&redYellow - Expected::Alliances) << secondOnly;
}
// clang-format on

void TstAlliances::clicksWriteBothBits()
{
    QFETCH(int, row);
    QFETCH(QByteArray, file);
    const Expected::AllianceRow &pair = Expected::Alliances[row];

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

// The four ways a load meets a box, each on a different box; the editing model's tests hold every
// box in every way.
// clang-format off
void TstAlliances::loadTicksFromFirstBit_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<bool>("firstSet");
    QTest::addColumn<bool>("secondSet");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("secondAfter");

    const auto index = [](const char *box) { return int(Expected::alliance(box) - Expected::Alliances); };
    QTest::newRow("BR first bit alone, unticked before") << index("BR") << false << true << false << true << true;
    QTest::newRow("RG first bit alone, ticked before") << index("RG") << true << true << false << true << false;
    QTest::newRow("BY second bit alone, ticked before") << index("BY") << true << false << true << false << false;
    QTest::newRow("YG second bit alone, unticked before") << index("YG") << false << false << true << false << true;
}
// clang-format on

void TstAlliances::loadTicksFromFirstBit()
{
    QFETCH(int, row);
    QFETCH(bool, tickedBefore);
    QFETCH(bool, firstSet);
    QFETCH(bool, secondSet);
    QFETCH(bool, ticked);
    QFETCH(bool, secondAfter);
    const Expected::AllianceRow &pair = Expected::Alliances[row];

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

QTEST_MAIN(TstAlliances)
#include "tst_alliances.moc"
