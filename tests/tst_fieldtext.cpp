// SPDX-License-Identifier: MIT
// The fields as text: the values set takes, key patterns, the nearest keys to a mistyped one, and
// the notes on a file (what the window does with it, and a file shorter than the record).

#include "fieldtext.h"
#include "headerbytes.h"

#include <QTest>

#include <clocale>

namespace {

// Walks FieldText::Order rather than index order, so the list comes out in that order and each
// comparison against an expected list also checks the order. Each set bit adds its key, read as
// Latin-1 from the key's own data and size.
QStringList keysOf(const std::bitset<FieldCount> &fields)
{
    QStringList keys;
    for (int i : FieldText::Order)
        if (fields[size_t(i)])
            keys.append(QString::fromLatin1(Fields[i].key.data(), qsizetype(Fields[i].key.size())));
    return keys;
}

// All seventeen spell keys, in the order FieldText::Order gives them; the "spell.*" rows compare
// against this exact list, so a spell added, dropped or moved changes it.
const QStringList Spells{"spell.blast",         "spell.lightning", "spell.tornado",    "spell.swarm",
                         "spell.invisibility",  "spell.hypnotise", "spell.firestorm",  "spell.ghost-army",
                         "spell.erode",         "spell.swamp",     "spell.landbridge", "spell.angle-of-death",
                         "spell.earthquake",    "spell.flatten",   "spell.volcano",    "spell.convert",
                         "spell.magical-shield"};

} // namespace

// Each slot ending in _data fills a table, and QTest runs the slot of the same name once for each
// row of that table.
class TstFieldText : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void patterns_data();
    void patterns();
    void patternsFoldCaseAsAscii();
    void closestKeys_data();
    void closestKeys();
    void notes_data();
    void notes();
};

// clang-format off
void TstFieldText::values_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");    // -1: refused
    QTest::addColumn<QString>("error"); // the whole message when refused

    // The error defaults to empty, so a row that gives no error expects the value to be accepted
    // with the message left untouched. The text is read as UTF-8 so "é" reaches the parser as one
    // character.
    auto row = [](const char *name, const char *key, const char *text, int value, const char *error = "") {
        QTest::newRow(name) << QString::fromLatin1(key) << QString::fromUtf8(text) << value
                            << QString::fromUtf8(error);
    };
    row("on", "spell.blast", "on", 1);
    row("OFF", "spell.blast", "OFF", 0);
    row("true", "fog", "true", 1);
    row("False", "god", "False", 0);
    row("TRUE for an alliance", "alliance.blue-red", "TRUE", 1);
    // On/off fields take only the words on/off or true/false, in any case; "1" is refused even
    // though the field stores 1 and 0.
    row("a number for on or off", "fog", "1", -1, "fog takes on or off, not \"1\"");
    row("yes", "hut.hut", "yes", -1, "hut.hut takes on or off, not \"yes\"");
    row("nothing for on or off", "hut.hut", "", -1, "hut.hut takes on or off, not \"\"");
    row("landscape as a number", "landscape", "12", 12);
    // A landscape label counts 0-9 and then a-z, so a is 10, c is 12 and z is 10 + 25 = 35, the
    // top of the range; a digit label is the same as the number.
    row("landscape as its label", "landscape", "c", 12);
    row("landscape as an upper-case label", "landscape", "C", 12);
    row("landscape's last label", "landscape", "z", 35);
    row("landscape's digit label is its number", "landscape", "9", 9);
    // A number in range is needed as well: 36 parses but lies past 35, and the message gives the
    // key, the range and the text as typed.
    row("landscape above its range", "landscape", "36", -1, "landscape takes a number from 0 to 35, not \"36\"");
    row("landscape with two letters", "landscape", "aa", -1, "landscape takes a number from 0 to 35, not \"aa\"");
    // Labels are ASCII letters only, so a letter beyond ASCII is refused rather than folded to
    // one.
    row("landscape with a letter beyond ASCII", "landscape", "é", -1,
        "landscape takes a number from 0 to 35, not \"é\"");
    // tree-style has only numbers, 0 to 6, so a letter that would be a landscape label is refused
    // here.
    row("tree style takes no label", "tree-style", "a", -1, "tree-style takes a number from 0 to 6, not \"a\"");
    row("tribes", "tribes", "4", 4);
    // tribes starts at 1, so 0 is refused.
    row("no tribes", "tribes", "0", -1, "tribes takes a number from 1 to 4, not \"0\"");
    row("a script's last value", "script.vuziv", "255", 255);
    row("a script beyond a byte", "script.vuziv", "256", -1, "script.vuziv takes a number from 0 to 255, not \"256\"");
}
// clang-format on

void TstFieldText::values()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, error);

    QString message;
    // indexOf turns the key into a field index. parseValue returns no value on refusal, and
    // value_or(-1) turns that into the table's -1; this works because no range shown here includes
    // -1.
    const std::optional<int> parsed = FieldText::parseValue(indexOf(qPrintable(key)), text, message);
    QCOMPARE(parsed.value_or(-1), value);
    QCOMPARE(message, error);
}

// clang-format off
void TstFieldText::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("error");

    // Keys match in any case; *, ? and [...] work as in shell globs, and the keys come back in
    // Order.
    QTest::newRow("one key") << "fog" << QStringList{"fog"} << QString();
    QTest::newRow("one key in any case") << "Spell.Volcano" << QStringList{"spell.volcano"} << QString();
    QTest::newRow("every spell") << "spell.*" << Spells << QString();
    QTest::newRow("every spell, in upper case") << "SPELL.*" << Spells << QString();
    QTest::newRow("every building")
        << "hut.*"
        << QStringList{"hut.hut",       "hut.guard-tower",     "hut.temple",   "hut.spy-training-hut",
                       "hut.warrior-hut", "hut.firewarrior-hut", "hut.boat-hut", "hut.balloon-hut"}
        << QString();
    QTest::newRow("every alliance")
        << "alliance.*"
        << QStringList{"alliance.blue-red",  "alliance.blue-yellow", "alliance.blue-green",
                       "alliance.red-yellow", "alliance.red-green",   "alliance.yellow-green"}
        << QString();
    QTest::newRow("every script") << "script.*"
                                  << QStringList{"script.viriri", "script.rezezuv", "script.vuziv"} << QString();
    // Each ? stands for exactly one character, so only the spells with five-letter names match.
    QTest::newRow("? for one character")
        << "spell.?????" << QStringList{"spell.blast", "spell.swarm", "spell.erode", "spell.swamp"} << QString();
    QTest::newRow("a set") << "alliance.blue-[gy]*"
                           << QStringList{"alliance.blue-yellow", "alliance.blue-green"} << QString();
    QTest::newRow("a set left out")
        << "alliance.[!b]*"
        << QStringList{"alliance.red-yellow", "alliance.red-green", "alliance.yellow-green"} << QString();
    // [f-g] is a range, and the pattern has three characters, so only the three-letter keys fog
    // and god fit.
    QTest::newRow("a range") << "[f-g]o?" << QStringList{"fog", "god"} << QString();
    // A leading star also spans the group and its dot. hut.hut has no "-hut", so it is left out.
    QTest::newRow("a star first") << "*-hut"
                                  << QStringList{"hut.spy-training-hut", "hut.warrior-hut", "hut.firewarrior-hut",
                                                 "hut.boat-hut", "hut.balloon-hut"}
                                  << QString();
    // A pattern that matches nothing returns an empty set, and the message points at the command
    // that lists the keys.
    QTest::newRow("a pattern that matches nothing")
        << "spel.*" << QStringList{} << "no key matches \"spel.*\"; \"glimmerdeck-hdr fields\" lists the keys";
    // An unclosed [ is taken as a literal bracket, and no key holds one.
    QTest::newRow("a set never closed matches a bracket")
        << "spell.[" << QStringList{} << "no key matches \"spell.[\"; \"glimmerdeck-hdr fields\" lists the keys";
    const QString matchesNone = QStringLiteral("no key matches \"%1\"; \"glimmerdeck-hdr fields\" lists the keys");
    // The whole QString is matched, NUL included, so "f*" alone does not decide the result: the x
    // after the NUL must match too.
    const QString withNul = QStringLiteral("f*") + QChar(0) + u'x';
    QTest::newRow("a NUL does not end the pattern") << withNul << QStringList{} << matchesNone.arg(withNul);
    // A character beyond ASCII is kept in the pattern rather than dropped, so the pattern matches
    // nothing.
    QTest::newRow("a character beyond ASCII matches nothing")
        << QStringLiteral("f\u4e00g*") << QStringList{} << matchesNone.arg(u"f\u4e00g*");
    // Text with no wildcard that names no key gets the closest-key suggestion instead of the "no
    // key matches" message.
    QTest::newRow("a key not there")
        << "spell.volcanoo" << QStringList{} << "no key \"spell.volcanoo\"; did you mean spell.volcano?";
}
// clang-format on

void TstFieldText::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, keys);
    QFETCH(QString, error);

    QString message;
    QCOMPARE(keysOf(FieldText::matching(pattern, message)), keys);
    QCOMPARE(message, error);
}

// A pattern folds case as ASCII does in any locale: a Turkish one folds "I" to a dotless i, which
// would leave "SPELL.I*" naming no key.
void TstFieldText::patternsFoldCaseAsAscii()
{
    // The string setlocale returns can be overwritten by the next call, so it is copied into a
    // QByteArray before the locale changes.
    const QByteArray before = setlocale(LC_ALL, nullptr);
    if (!setlocale(LC_ALL, "tr_TR.UTF-8"))
        QSKIP("the Turkish locale tr_TR.UTF-8 is not installed");
    QString message;
    const QStringList keys = keysOf(FieldText::matching(u"SPELL.I*", message));
    // The locale is restored before any QCOMPARE, because a failing QCOMPARE returns from the slot
    // and would leave the Turkish locale in place for the tests that follow.
    setlocale(LC_ALL, before.constData());
    QCOMPARE(keys, QStringList{"spell.invisibility"});
    QCOMPARE(message, QString());
}

// clang-format off
void TstFieldText::closestKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("error");

    // The message used when no key is near enough to suggest.
    const QString unknown = QStringLiteral("no key \"%1\"; \"glimmerdeck-hdr fields\" lists the keys");
    QTest::newRow("one letter too many") << "spell.volcanoo" << "no key \"spell.volcanoo\"; did you mean spell.volcano?";
    QTest::newRow("one letter short") << "spell.tornad" << "no key \"spell.tornad\"; did you mean spell.tornado?";
    QTest::newRow("two letters swapped")
        << "alliance.blue-gerne" << "no key \"alliance.blue-gerne\"; did you mean alliance.blue-green?";
    // Two keys at the same distance are both named and joined by "or", swarm first as in Order.
    QTest::newRow("two as near") << "spell.swam" << "no key \"spell.swam\"; did you mean spell.swarm or spell.swamp?";
    // A typed start of a key is enough to suggest the whole key.
    QTest::newRow("the start of a key") << "script.vir" << "no key \"script.vir\"; did you mean script.viriri?";
    // The name without its group still finds the key, and case is ignored.
    QTest::newRow("the name without its group")
        << "Volcano" << "no key \"Volcano\"; did you mean spell.volcano?";
    QTest::newRow("the start of a name") << "ghost" << "no key \"ghost\"; did you mean spell.ghost-army?";
    // A group name on its own gets a hint to use the group's pattern instead of a key.
    QTest::newRow("a group")
        << "hut" << "no key \"hut\"; the pattern \"hut.*\" matches every key of the group";
    QTest::newRow("nothing near") << "xyzzy" << unknown.arg(u"xyzzy");
    // Empty input gets no suggestion.
    QTest::newRow("no key at all") << "" << unknown.arg(u"");
    QTest::newRow("far too long") << "spell.volcano.and.much.more.besides.this"
                                  << unknown.arg(u"spell.volcano.and.much.more.besides.this");
}
// clang-format on

void TstFieldText::closestKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, error);

    QString message;
    // fieldOfKey gives -1 for any text that names no key and fills the message with the reason.
    QCOMPARE(FieldText::fieldOfKey(typed, message), -1);
    QCOMPARE(message, error);
}

// clang-format off
void TstFieldText::notes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QStringList>("notes");

    // A record with byte 88 set to 3. The all-zero "empty" row alone gets the tribes note, so byte
    // 88 is where tribes is read, and 3 lies inside 1 to 4.
    const QByteArray three = headerBytes({{88, 3}});
    const QString tribesZero =
        QStringLiteral("tribes is 0, outside 1 to 4: the window shows one tribe and stores 1 when it loads the file");
    // A file of 616 bytes or more, or one of unknown size (-1), gets no size note.
    QTest::newRow("a whole record") << three << qint64(616) << QStringList{};
    QTest::newRow("a longer file") << three << qint64(1000) << QStringList{};
    QTest::newRow("the size not known") << three << qint64(-1) << QStringList{};
    // 300 bytes long means bytes 300 to 615, 316 of them, are missing and read as zero.
    QTest::newRow("300 bytes")
        << three << qint64(300)
        << QStringList{"300 bytes long: bytes 300-615 read as zero; a write makes it 616 bytes long"};
    QTest::newRow("one byte") << three << qint64(1)
                              << QStringList{"1 byte long: bytes 1-615 read as zero; a write makes it 616 bytes long"};
    // When one byte is missing, the note names that single byte rather than a range.
    QTest::newRow("one byte short")
        << three << qint64(615)
        << QStringList{"615 bytes long: byte 615 reads as zero; a write makes it 616 bytes long"};
    // An empty file gets the size note first and then the note on the zero it reads for tribes.
    QTest::newRow("empty") << QByteArray(616, '\0') << qint64(0)
                           << QStringList{"empty: every byte reads as zero; a write makes it 616 bytes long",
                                          tribesZero};
    // An alliance is held in two bits in two bytes: blue-red in byte 92 bit 0x02 and byte 93 bit
    // 0x01. A note appears only when the two bits disagree.
    QTest::newRow("an alliance's first bit alone")
        << headerBytes({{88, 3}, {92, 0x02}}) << qint64(616)
        << QStringList{"alliance.blue-red: byte 92 bit 0x02 is on but byte 93 bit 0x01 is off; the window shows it "
                       "on, and when it loads the file while the box is not ticked (as in a new window) it sets "
                       "both bits on"};
    QTest::newRow("an alliance's second bit alone")
        << headerBytes({{88, 3}, {95, 0x04}}) << qint64(616)
        << QStringList{"alliance.yellow-green: byte 94 bit 0x08 is off but byte 95 bit 0x04 is on; the window shows "
                       "it off, and when it loads the file while the box is ticked (by the level shown before) it "
                       "sets both bits off"};
    // Each out-of-range field gets its own note, in field order: landscape first, then tree-style.
    QTest::newRow("a landscape and a tree style above their last")
        << headerBytes({{88, 3}, {96, 100}, {97, 9}}) << qint64(616)
        << QStringList{"landscape is 100, above 35: the window shows it as \"»\" with the picture of scheme 0",
                       "tree-style is 9, above 6: the window shows the picture of style 0"};
}
// clang-format on

void TstFieldText::notes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QStringList, notes);

    QStringList made;
    // notes returns std::string lines, and they are turned into QStrings to compare with the
    // table.
    for (const std::string &note : FieldText::notes(headerOf(bytes), size))
        made.append(QString::fromStdString(note));
    QCOMPARE(made, notes);

    // The window fills the same templates; with no translation loaded it reads as the command line.
    for (int field = 0; field < FieldCount; ++field)
        QCOMPARE(FieldText::shownNote(headerOf(bytes), field),
                 QString::fromStdString(FieldText::note(headerOf(bytes), field)));
}

// QTEST_GUILESS_MAIN builds no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(TstFieldText)
#include "tst_fieldtext.moc"
