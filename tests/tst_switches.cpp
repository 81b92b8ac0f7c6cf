// SPDX-License-Identifier: MIT
// The fog and god switches through the window: captions and the level flags byte after one and
// two clicks, and the two switches sharing their byte.

#include "testwindow.h"

#include <QAbstractButton>

namespace {

constexpr int Flags = 98;

QString caption(const Editor &e, const char *button)
{
    return e.get<QAbstractButton>(button)->text();
}

} // namespace

class TstSwitches : public QObject
{
    Q_OBJECT

private slots:
    void oneAndTwoClicks_data();
    void oneAndTwoClicks();
    void theTwoSwitchesShareTheByte();
};

// A row for each button and one beside the flags' other bits; the editing model's tests hold the
// rest of the starts.
// clang-format off
void TstSwitches::oneAndTwoClicks_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("onBefore");
    QTest::addColumn<int>("byteAfterOne");
    QTest::addColumn<bool>("otherOn");

    QTest::newRow("fog at start-up") << 0 << NoFile << false << 0x01 << false;
    QTest::newRow("god from 0x03") << 1 << 0x03 << true << 0x01 << true;
    QTest::newRow("fog from 0xFC") << 0 << 0xFC << false << 0xFD << false;
}
// clang-format on

void TstSwitches::oneAndTwoClicks()
{
    QFETCH(int, row);
    QFETCH(int, start);
    QFETCH(bool, onBefore);
    QFETCH(int, byteAfterOne);
    QFETCH(bool, otherOn);
    const Expected::SwitchRow &sw = Expected::Switches[row];
    const Expected::SwitchRow &other = Expected::Switches[1 - row];
    const auto captionOf = [](const Expected::SwitchRow &r, bool on) { return QString::fromLatin1(on ? r.on : r.off); };

    Editor e;
    if (start != NoFile)
        e.loadBytes(headerBytes({{97, 0x11}, {Flags, quint8(start)}, {99, 0xEE}}));
    const QByteArray startBytes = e.window.header().copyOut();
    QCOMPARE(caption(e, sw.button), captionOf(sw, onBefore));
    QCOMPARE(caption(e, other.button), captionOf(other, otherOn));

    e.click(sw.button);
    QCOMPARE(caption(e, sw.button), captionOf(sw, !onBefore));
    QCOMPARE(e.byte(Flags), quint8(byteAfterOne));
    QByteArray expected = startBytes;
    expected[Flags] = char(byteAfterOne);
    QCOMPARE(e.window.header().copyOut(), expected);
    QCOMPARE(caption(e, other.button), captionOf(other, otherOn));

    // The second click puts back both the caption and the whole record.
    e.click(sw.button);
    QCOMPARE(caption(e, sw.button), captionOf(sw, onBefore));
    QCOMPARE(e.window.header().copyOut(), startBytes);
    QCOMPARE(caption(e, other.button), captionOf(other, otherOn));
}

void TstSwitches::theTwoSwitchesShareTheByte()
{
    const Expected::SwitchRow &fog = *Expected::switchOf("Command1");
    const Expected::SwitchRow &god = *Expected::switchOf("Command2");
    Editor e;
    e.loadBytes(headerBytes({{Flags, 0xA4}}));

    e.click(fog.button);
    e.click(god.button);
    QCOMPARE(e.byte(Flags), quint8(0xA7));
    QCOMPARE(caption(e, fog.button), QString::fromLatin1(fog.on));
    QCOMPARE(caption(e, god.button), QString::fromLatin1(god.on));

    e.click(fog.button);
    QCOMPARE(e.byte(Flags), quint8(0xA6));
    QCOMPARE(quint8(e.saveAndRead().at(Flags)), quint8(0xA6));
}

QTEST_MAIN(TstSwitches)
#include "tst_switches.moc"
