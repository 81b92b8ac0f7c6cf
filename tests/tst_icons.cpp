// SPDX-License-Identifier: MIT
// Spell and hut icons through the window: a click flips the icon's picture, its tag and its one
// header bit together, a double-click is one click, and a load shows each icon from its bit.

#include "testwindow.h"

namespace {

using Expected::IconRow;
using Expected::Icons;

// Offsets 0 to 5 with every bit set and two tribes, which a load keeps; the rest zero.
QByteArray allBitsSet()
{
    return headerBytes({{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0xFF}, {5, 0xFF}, {88, 2}});
}

void addIconRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Icons)); ++i)
        QTest::newRow(Icons[i].tooltip) << i;
}

// A spell and a hut, for what every icon does alike.
void addOneSpellAndOneHut()
{
    QTest::addColumn<int>("row");
    QTest::newRow("Blast") << int(Expected::icon("Image16") - Icons);
    QTest::newRow("Balloon Hut") << int(Expected::icon("Image15") - Icons);
}

// Fails unless the icon shows the state "available" or "not available" completely.
void verifyShows(const Editor &editor, const IconRow &icon, bool available)
{
    const auto *box = editor.get<PictureBox>(icon.control);
    QCOMPARE(box->tag(), available ? QStringLiteral("2") : QStringLiteral("1"));
    QCOMPARE(box->pictureName(), QString::fromLatin1(available ? icon.own : icon.placeholder));
    QVERIFY(!box->pixmap().isNull());
    QCOMPARE(box->toolTip(), QString::fromLatin1(icon.tooltip));
}

} // namespace

class TstIcons : public QObject
{
    Q_OBJECT

private slots:
    void clickFlipsOnlyItsOwnBit_data() { addIconRows(); }
    void clickFlipsOnlyItsOwnBit();
    void loadShowsEachIconFromItsBit_data() { addIconRows(); }
    void loadShowsEachIconFromItsBit();
    void clicksBeforeAnyLoadStartFromZero_data() { addOneSpellAndOneHut(); }
    void clicksBeforeAnyLoadStartFromZero();
    void guestIconChangesNoByte();
    void doubleClickIsOneClick_data();
    void doubleClickIsOneClick();
};

void TstIcons::clickFlipsOnlyItsOwnBit()
{
    QFETCH(int, row);
    const IconRow &icon = Icons[row];
    Editor editor;
    const QByteArray file = allBitsSet();
    editor.loadBytes(file);
    verifyShows(editor, icon, true);

    editor.click(icon.control);
    QByteArray cleared = file;
    cleared[icon.offset] = char(0xFF & ~icon.mask);
    QCOMPARE(editor.window.header().copyOut(), cleared);
    verifyShows(editor, icon, false);
    for (const IconRow &other : Icons)
        if (&other != &icon)
            verifyShows(editor, other, true);

    editor.click(icon.control);
    QCOMPARE(editor.window.header().copyOut(), file);
    verifyShows(editor, icon, true);
    QCOMPARE(editor.saveAndRead(), file);
}

void TstIcons::loadShowsEachIconFromItsBit()
{
    QFETCH(int, row);
    const IconRow &icon = Icons[row];
    Editor editor;

    editor.loadBytes(headerBytes({{icon.offset, icon.mask}}));
    for (const IconRow &other : Icons)
        verifyShows(editor, other, &other == &icon);

    QByteArray allButOne = allBitsSet();
    allButOne[icon.offset] = char(0xFF & ~icon.mask);
    editor.loadBytes(allButOne);
    for (const IconRow &other : Icons)
        verifyShows(editor, other, &other != &icon);
}

void TstIcons::clicksBeforeAnyLoadStartFromZero()
{
    QFETCH(int, row);
    const IconRow &icon = Icons[row];
    Editor editor;

    editor.click(icon.control);
    QCOMPARE(editor.window.header().copyOut(), headerBytes());
    verifyShows(editor, icon, false);

    editor.click(icon.control);
    QCOMPARE(editor.window.header().copyOut(), headerBytes({{icon.offset, icon.mask}}));
    verifyShows(editor, icon, true);
}

void TstIcons::guestIconChangesNoByte()
{
    Editor editor;
    const QByteArray file = headerBytes({{0, 0xA5}, {1, 0x5A}, {2, 0x0F}, {3, 0xF0}, {4, 0x3C}, {5, 0xC3}, {88, 2}});
    editor.loadBytes(file);
    auto iconStates = [&editor] {
        QStringList states;
        for (const IconRow &icon : Icons) {
            const auto *box = editor.get<PictureBox>(icon.control);
            states << box->tag() + box->pictureName();
        }
        return states;
    };
    const QStringList before = iconStates();

    for (int click = 0; click < 5; ++click) {
        editor.click("Nothing1");
        QCOMPARE(editor.window.header().copyOut(), file);
        QCOMPARE(iconStates(), before);
    }
    QCOMPARE(editor.saveAndRead(), file);
}

// clang-format off
void TstIcons::doubleClickIsOneClick_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Blast") << "Image16";
    QTest::newRow("Balloon Hut") << "Image15";
    QTest::newRow("guest spells") << "Nothing1";
}
// clang-format on

// A double-click on a picture is one click, as the first click and then a double-click: the
// icon flips once, the guest viewer moves on one card. The events are those the desktop sends
// for a double-click: press, release, press, double-click, release.
void TstIcons::doubleClickIsOneClick()
{
    QFETCH(QString, control);
    Editor editor;
    editor.loadBytes(allBitsSet());
    auto *box = editor.get<PictureBox>(control.toLatin1().constData());
    const QPointF middle = QRectF(box->rect()).center();
    const QPointF global = box->mapToGlobal(middle);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, middle, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &event);
    }
    if (control == u"Nothing1") {
        QCOMPARE(box->toolTip(), QString::fromLatin1(Expected::GuestCards[1].tooltip));
    } else {
        const IconRow &icon = *Expected::icon(control.toStdString());
        verifyShows(editor, icon, false);
        QCOMPARE(editor.byte(icon.offset) & icon.mask, 0);
    }
}

QTEST_MAIN(TstIcons)
#include "tst_icons.moc"
