// SPDX-License-Identifier: MIT
// The fog and god switches: captions and the level flags byte after one and two clicks, from
// flags with neither, both, and only the other bits set.

#include "testsupport.h"

#include <QAbstractButton>

namespace {

constexpr int Flags = 98;

// Start -1 stands for the editor as it starts, with no file opened.
constexpr int NoFile = -1;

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

void TstSwitches::oneAndTwoClicks_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("afterOne");
    QTest::addColumn<int>("byteAfterOne");
    QTest::addColumn<QString>("otherCaption");

    // One row: the button and the other one, the flags byte loaded, the caption before, the
    // caption and byte after one click, and the other button's caption throughout.
    auto row = [](const char *name, const char *button, const char *other, int start, const char *before,
                  const char *afterOne, int byteAfterOne, const char *otherCaption) {
        QTest::newRow(name) << QByteArray(button) << QByteArray(other) << start << QString::fromLatin1(before)
                            << QString::fromLatin1(afterOne) << byteAfterOne << QString::fromLatin1(otherCaption);
    };

    row("fog at start-up", "Command1", "Command2", NoFile, "FOG is OFF", "FOG is ON", 0x01, "GOD is OFF");
    row("fog from 0x00", "Command1", "Command2", 0x00, "FOG is OFF", "FOG is ON", 0x01, "GOD is OFF");
    row("fog from 0x03", "Command1", "Command2", 0x03, "FOG is ON", "FOG is OFF", 0x02, "GOD is ON");
    row("fog from 0xFC", "Command1", "Command2", 0xFC, "FOG is OFF", "FOG is ON", 0xFD, "GOD is OFF");

    row("god at start-up", "Command2", "Command1", NoFile, "GOD is OFF", "GOD is ON", 0x02, "FOG is OFF");
    row("god from 0x00", "Command2", "Command1", 0x00, "GOD is OFF", "GOD is ON", 0x02, "FOG is OFF");
    row("god from 0x03", "Command2", "Command1", 0x03, "GOD is ON", "GOD is OFF", 0x01, "FOG is ON");
    row("god from 0xFC", "Command2", "Command1", 0xFC, "GOD is OFF", "GOD is ON", 0xFE, "FOG is OFF");
}

void TstSwitches::oneAndTwoClicks()
{
    QFETCH(QByteArray, button);
    QFETCH(QByteArray, other);
    QFETCH(int, start);
    QFETCH(QString, before);
    QFETCH(QString, afterOne);
    QFETCH(int, byteAfterOne);
    QFETCH(QString, otherCaption);

    Editor e;
    if (start != NoFile)
        e.loadBytes(headerBytes({{97, 0x11}, {Flags, quint8(start)}, {99, 0xEE}}));
    const QByteArray startBytes = e.window.header().copyOut();
    QCOMPARE(caption(e, button.constData()), before);
    QCOMPARE(caption(e, other.constData()), otherCaption);

    e.click(button.constData());
    QCOMPARE(caption(e, button.constData()), afterOne);
    QCOMPARE(e.byte(Flags), quint8(byteAfterOne));
    QByteArray expected = startBytes;
    expected[Flags] = char(byteAfterOne);
    QCOMPARE(e.window.header().copyOut(), expected);
    QCOMPARE(caption(e, other.constData()), otherCaption);

    // The second click puts back both the caption and the whole record.
    e.click(button.constData());
    QCOMPARE(caption(e, button.constData()), before);
    QCOMPARE(e.window.header().copyOut(), startBytes);
    QCOMPARE(caption(e, other.constData()), otherCaption);
}

void TstSwitches::theTwoSwitchesShareTheByte()
{
    Editor e;
    e.loadBytes(headerBytes({{Flags, 0xA4}}));

    e.click("Command1");
    e.click("Command2");
    QCOMPARE(e.byte(Flags), quint8(0xA7));
    QCOMPARE(caption(e, "Command1"), QStringLiteral("FOG is ON"));
    QCOMPARE(caption(e, "Command2"), QStringLiteral("GOD is ON"));

    e.click("Command1");
    QCOMPARE(e.byte(Flags), quint8(0xA6));
    QCOMPARE(quint8(e.saveAndRead().at(Flags)), quint8(0xA6));
}

QTEST_MAIN(TstSwitches)
#include "tst_switches.moc"
