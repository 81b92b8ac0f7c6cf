// SPDX-License-Identifier: MIT
// Tribe buttons: a click makes that tribe and the ones before it take part, shows their colour
// bars and stores the count; a load brings the buttons into line with the stored count.

#include "testwindow.h"

#include <QToolButton>

using Pictures = QList<int>;

namespace {

constexpr int TribeCount = 88;
constexpr int NoPicture = 4;

// Bytes around the count that no tribe button may touch.
QByteArray headerWithCount(int count)
{
    return headerBytes({{87, 0xA5}, {TribeCount, quint8(count)}, {89, 0x5A}});
}

void clickTribe(const Editor &editor, int index)
{
    QTest::mouseClick(editor.element<QToolButton>("Tribe", index), Qt::LeftButton);
}

// Fails unless the buttons show the given TribeImage pictures and the hidden label the count.
void verifyShows(const Editor &editor, const Pictures &pictures, const QString &caption)
{
    for (int i = 0; i < 4; ++i) {
        const auto *button = editor.element<QToolButton>("Tribe", i);
        QCOMPARE(editor.barOf(button), pictures[i]);
        QCOMPARE(button->icon().isNull(), pictures[i] == NoPicture);
    }
    QCOMPARE(editor.get<QLabel>("Tribes")->text(), caption);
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

void TstTribes::clickSelectsTribesUpToIt_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<Pictures>("pictures");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("count");

    QTest::newRow("Blue") << 4 << QList<int>{0} << Pictures{0, 4, 4, 4} << "1" << 1;
    QTest::newRow("Viriri") << 1 << QList<int>{1} << Pictures{0, 1, 4, 4} << "2" << 2;
    QTest::newRow("Viriri from four") << 4 << QList<int>{1} << Pictures{0, 1, 4, 4} << "2" << 2;
    QTest::newRow("Rezezuv") << 1 << QList<int>{2} << Pictures{0, 1, 2, 4} << "3" << 3;
    QTest::newRow("Vuziv") << 1 << QList<int>{3} << Pictures{0, 1, 2, 3} << "4" << 4;
    QTest::newRow("Vuziv then Rezezuv") << 1 << QList<int>{3, 2} << Pictures{0, 1, 2, 4} << "3" << 3;
    QTest::newRow("Rezezuv twice") << 2 << QList<int>{2, 2} << Pictures{0, 1, 2, 4} << "3" << 3;
    QTest::newRow("Blue twice") << 3 << QList<int>{0, 0} << Pictures{0, 4, 4, 4} << "1" << 1;
}

void TstTribes::clickSelectsTribesUpToIt()
{
    QFETCH(int, loaded);
    QFETCH(QList<int>, clicks);
    QFETCH(Pictures, pictures);
    QFETCH(QString, caption);
    QFETCH(int, count);

    Editor editor;
    editor.loadBytes(headerWithCount(loaded));
    for (int index : clicks)
        clickTribe(editor, index);

    verifyShows(editor, pictures, caption);
    QCOMPARE(editor.window.header().copyOut(), headerWithCount(count));
    QCOMPARE(editor.saveAndRead(), headerWithCount(count));
}

void TstTribes::loadShowsStoredCount_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<Pictures>("pictures");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("count");

    QTest::newRow("0") << 0 << Pictures{0, 4, 4, 4} << "1" << 1;
    QTest::newRow("1") << 1 << Pictures{0, 4, 4, 4} << "1" << 1;
    QTest::newRow("2") << 2 << Pictures{0, 1, 4, 4} << "2" << 2;
    QTest::newRow("3") << 3 << Pictures{0, 1, 2, 4} << "3" << 3;
    QTest::newRow("4") << 4 << Pictures{0, 1, 2, 3} << "4" << 4;
    QTest::newRow("5") << 5 << Pictures{0, 4, 4, 4} << "1" << 1;
    QTest::newRow("9") << 9 << Pictures{0, 4, 4, 4} << "1" << 1;
    QTest::newRow("10") << 10 << Pictures{0, 4, 4, 4} << "1" << 1;
    QTest::newRow("255") << 255 << Pictures{0, 4, 4, 4} << "1" << 1;
}

void TstTribes::loadShowsStoredCount()
{
    QFETCH(int, loaded);
    QFETCH(Pictures, pictures);
    QFETCH(QString, caption);
    QFETCH(int, count);

    // From all four bars and from Blue alone, so that a button the load leaves alone shows.
    for (int before : {3, 0}) {
        Editor editor;
        clickTribe(editor, before);
        editor.loadBytes(headerWithCount(loaded));
        verifyShows(editor, pictures, caption);
        QCOMPARE(editor.window.header().copyOut(), headerWithCount(count));
    }
}

QTEST_MAIN(TstTribes)
#include "tst_tribes.moc"
