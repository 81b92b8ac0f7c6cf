// SPDX-License-Identifier: MIT
// The guest spell icon: its cycle of four pictures and tooltips, the reset by a load, and that
// it never reaches the header or the other icons.

#include "testwindow.h"

#include <QMap>

namespace {

using Expected::GuestCards;

// A header with bits and numbers all over it, so that a stray write shows.
QByteArray busyHeader()
{
    QByteArray bytes(616, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 37 + 11) & 0xFF);
    return bytes;
}

// What every picture control other than the guest icon shows: its picture and its tag.
QMap<QString, QString> otherPictures(const Editor &e)
{
    QMap<QString, QString> shown;
    for (const PictureBox *box : e.window.findChildren<PictureBox *>())
        if (box->objectName() != QLatin1String("Nothing1"))
            shown.insert(box->objectName(), box->pictureName() + u'/' + box->tag());
    return shown;
}

void clickGuest(Editor &e, int times)
{
    for (int i = 0; i < times; ++i)
        e.click("Nothing1");
}

} // namespace

class TstGuest : public QObject
{
    Q_OBJECT

private slots:
    void cycle_data();
    void cycle();
    void loadPutsItBack_data();
    void loadPutsItBack();
    void nothingElseChanges_data();
    void nothingElseChanges();
};

// clang-format off
void TstGuest::cycle_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("card");

    QTest::newRow("start") << 0 << 0;
    QTest::newRow("one click") << 1 << 1;
    QTest::newRow("two clicks") << 2 << 2;
    QTest::newRow("three clicks") << 3 << 3;
    QTest::newRow("four clicks, back to the start") << 4 << 0;
    QTest::newRow("five clicks, round again") << 5 << 1;
}
// clang-format on

void TstGuest::cycle()
{
    QFETCH(int, clicks);
    QFETCH(int, card);

    Editor e;
    clickGuest(e, clicks);

    auto *guest = e.get<PictureBox>("Nothing1");
    QCOMPARE(guest->toolTip(), QString::fromLatin1(GuestCards[card].tooltip));
    QCOMPARE(guest->pictureName(), QString::fromLatin1(GuestCards[card].picture));
    QVERIFY(!guest->pixmap().isNull());
}

// clang-format off
void TstGuest::loadPutsItBack_data()
{
    QTest::addColumn<int>("clicks");

    for (int clicks = 1; clicks < int(std::size(GuestCards)); ++clicks)
        QTest::newRow(GuestCards[clicks].picture) << clicks;
}
// clang-format on

void TstGuest::loadPutsItBack()
{
    QFETCH(int, clicks);

    Editor e;
    e.loadBytes(busyHeader());
    clickGuest(e, clicks);
    e.loadBytes(busyHeader());

    auto *guest = e.get<PictureBox>("Nothing1");
    QCOMPARE(guest->toolTip(), QString::fromLatin1(GuestCards[0].tooltip));
    QCOMPARE(guest->pictureName(), QString::fromLatin1(GuestCards[0].picture));
    // The cycle starts over from the first state.
    e.click("Nothing1");
    QCOMPARE(guest->toolTip(), QString::fromLatin1(GuestCards[1].tooltip));
}

// clang-format off
void TstGuest::nothingElseChanges_data()
{
    QTest::addColumn<int>("clicks");

    QTest::newRow("one click") << 1;
    QTest::newRow("three clicks") << 3;
    QTest::newRow("four clicks") << 4;
}
// clang-format on

void TstGuest::nothingElseChanges()
{
    QFETCH(int, clicks);

    Editor e;
    e.loadBytes(busyHeader());
    const QByteArray saved = e.saveAndRead();
    const QMap<QString, QString> pictures = otherPictures(e);
    e.prompts->messages.clear();

    clickGuest(e, clicks);
    auto *guest = e.get<PictureBox>("Nothing1");
    const QString tooltip = guest->toolTip();

    QCOMPARE(otherPictures(e), pictures);
    QCOMPARE(e.saveAndRead(), saved);
    QCOMPARE(e.prompts->messages.size(), 1);
    QCOMPARE(e.prompts->messages.constFirst().icon, QMessageBox::Information);
    // Saving leaves the icon as it was.
    QCOMPARE(guest->toolTip(), tooltip);
}

QTEST_MAIN(TstGuest)
#include "tst_guest.moc"
