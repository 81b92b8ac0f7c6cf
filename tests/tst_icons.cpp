// SPDX-License-Identifier: MIT
// Spell and hut icons: a click flips the icon's picture, its tag and its one header bit together.

#include "testsupport.h"

namespace {

struct Icon
{
    const char *name;
    const char *tooltip;
    int offset;
    quint8 mask;
    const char *own;
    const char *placeholder;
};

constexpr Icon Icons[] = {
    {"Image16", "Blast", 0, 0x04, "Image34", "Nothing2"},
    {"Image10", "Lightning", 0, 0x08, "Image39", "Nothing2"},
    {"Image5", "Tornado", 0, 0x10, "Image44", "Nothing2"},
    {"Image11", "Swarm", 0, 0x20, "Image38", "Nothing2"},
    {"Image12", "Invisibility", 0, 0x40, "Image37", "Nothing2"},
    {"Image13", "Hypnotise", 0, 0x80, "Image36", "Nothing2"},
    {"Image7", "Firestorm", 1, 0x01, "Image42", "Nothing2"},
    {"Image52", "Ghost Army", 1, 0x02, "Image53", "Nothing2"},
    {"Image4", "Erode", 1, 0x04, "Image45", "Nothing2"},
    {"Image6", "Swamp", 1, 0x08, "Image43", "Nothing2"},
    {"Image9", "Landbridge", 1, 0x10, "Image40", "Nothing2"},
    {"Image1", "Angle of death", 1, 0x20, "Image48", "Nothing2"},
    {"Image3", "Earthquake", 1, 0x40, "Image46", "Nothing2"},
    {"Image8", "Flatten", 1, 0x80, "Image41", "Nothing2"},
    {"Image2", "Volcano", 2, 0x01, "Image47", "Nothing2"},
    {"Image17", "Convert", 2, 0x02, "Image33", "Nothing2"},
    {"Image14", "Magical Shield", 2, 0x08, "Image35", "Nothing2"},
    {"Image24", "Hut", 4, 0x02, "Image25", "Nothing3"},
    {"Image23", "Guard Tower", 4, 0x10, "Image26", "Nothing3"},
    {"Image21", "Temple", 4, 0x20, "Image28", "Nothing3"},
    {"Image20", "Spy training hut", 4, 0x40, "Image29", "Nothing3"},
    {"Image22", "Warrior hut", 4, 0x80, "Image27", "Nothing3"},
    {"Image19", "Firewarrior Hut", 5, 0x01, "Image30", "Nothing3"},
    {"Image18", "Boat Hut", 5, 0x20, "Image31", "Nothing3"},
    {"Image15", "Balloon Hut", 5, 0x80, "Image32", "Nothing3"},
};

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

// Fails unless the icon shows the state "available" or "not available" completely.
void verifyShows(const Editor &editor, const Icon &icon, bool available)
{
    const auto *box = editor.get<PictureBox>(icon.name);
    QCOMPARE(box->tag(), available ? QStringLiteral("2") : QStringLiteral("1"));
    QCOMPARE(box->pictureName(), QString::fromLatin1(available ? icon.own : icon.placeholder));
    QVERIFY(!box->pixmap().isNull());
    QCOMPARE(box->toolTip(), QString::fromLatin1(icon.tooltip));
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void clickFlipsOnlyItsOwnBit_data() { addIconRows(); }
    void clickFlipsOnlyItsOwnBit();
    void loadShowsEachIconFromItsBit_data() { addIconRows(); }
    void loadShowsEachIconFromItsBit();
    void clicksBeforeAnyLoadStartFromZero_data() { addIconRows(); }
    void clicksBeforeAnyLoadStartFromZero();
    void guestIconChangesNoByte();
};

void TestIcons::clickFlipsOnlyItsOwnBit()
{
    QFETCH(int, row);
    const Icon &icon = Icons[row];
    Editor editor;
    const QByteArray file = allBitsSet();
    editor.loadBytes(file);
    verifyShows(editor, icon, true);

    editor.click(icon.name);
    QByteArray cleared = file;
    cleared[icon.offset] = char(0xFF & ~icon.mask);
    QCOMPARE(editor.window.header().copyOut(), cleared);
    verifyShows(editor, icon, false);
    for (const Icon &other : Icons)
        if (&other != &icon)
            verifyShows(editor, other, true);

    editor.click(icon.name);
    QCOMPARE(editor.window.header().copyOut(), file);
    verifyShows(editor, icon, true);
    QCOMPARE(editor.saveAndRead(), file);
}

void TestIcons::loadShowsEachIconFromItsBit()
{
    QFETCH(int, row);
    const Icon &icon = Icons[row];
    Editor editor;

    editor.loadBytes(headerBytes({{icon.offset, icon.mask}}));
    for (const Icon &other : Icons)
        verifyShows(editor, other, &other == &icon);

    QByteArray allButOne = allBitsSet();
    allButOne[icon.offset] = char(0xFF & ~icon.mask);
    editor.loadBytes(allButOne);
    for (const Icon &other : Icons)
        verifyShows(editor, other, &other != &icon);
}

void TestIcons::clicksBeforeAnyLoadStartFromZero()
{
    QFETCH(int, row);
    const Icon &icon = Icons[row];
    Editor editor;

    editor.click(icon.name);
    QCOMPARE(editor.window.header().copyOut(), headerBytes());
    verifyShows(editor, icon, false);

    editor.click(icon.name);
    QCOMPARE(editor.window.header().copyOut(), headerBytes({{icon.offset, icon.mask}}));
    verifyShows(editor, icon, true);
}

void TestIcons::guestIconChangesNoByte()
{
    Editor editor;
    const QByteArray file = headerBytes({{0, 0xA5}, {1, 0x5A}, {2, 0x0F}, {3, 0xF0}, {4, 0x3C}, {5, 0xC3}, {88, 2}});
    editor.loadBytes(file);
    auto iconStates = [&editor] {
        QStringList states;
        for (const Icon &icon : Icons) {
            const auto *box = editor.get<PictureBox>(icon.name);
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

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
