// SPDX-License-Identifier: MIT
// The field table against the design: every field's key, name, kind, place, bits and range; no
// field the design lacks; the bits the fields own; and the lookups by key.

#include "expected.h"
#include "fieldtable.h"

#include <QSet>
#include <QTest>

// Checks the compiled field table against the design tables in expected.h. Data rows built from
// those tables are each looked up with fieldIndex, and every member of the Field found is
// compared. Other tests walk Fields directly: each key must be one of the design's keys and appear
// only once, and the bits claimed by all fields must equal Expected::ownedBits at each of 616
// offsets. Further rows pin down exact-match lookup and the count of fields of each kind, and the
// static_asserts make the same lookups fail the build. The metatype declaration lets FieldKind
// serve as a QTest column.
Q_DECLARE_METATYPE(FieldKind)

namespace {

// Builds the QString from the view's size, so the view needs no terminating null; table keys and
// names are compared through this.
QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// Every field the design has, as rows: key, name, kind, offset, mask, pair, range.
void addDesignRows()
{
    // Values are streamed into each row in this column order, and QTest matches them by position,
    // so the lambda below must follow the same sequence.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("pairOffset");
    QTest::addColumn<int>("pairMask");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    auto row = [](const char *key, const char *name, FieldKind kind, int offset, int mask, int pairOffset, int pairMask,
                  int low, int high) {
        // The key is also the row's tag, so a failing row is reported under its field key.
        QTest::newRow(key) << QString::fromLatin1(key) << QString::fromLatin1(name) << kind << offset << mask
                           << pairOffset << pairMask << low << high;
    };
    for (const Expected::IconRow &icon : Expected::Icons) {
        // Icons whose key starts with "hut." become Hut fields and all others Spell fields; both
        // are single bits ranging 0 to 1 with no pair byte, shown as pairOffset -1 and pairMask 0.
        const bool hut = std::string_view(icon.key).starts_with("hut.");
        row(icon.key, icon.tooltip, hut ? FieldKind::Hut : FieldKind::Spell, icon.offset, icon.mask, -1, 0, 0, 1);
    }
    for (const Expected::SwitchRow &s : Expected::Switches)
        row(s.key, s.name, FieldKind::Switch, s.offset, s.mask, -1, 0, 0, 1);
    // Landscape and TreeStyle take a whole byte, so their mask is 0 and their range comes from the
    // design.
    row(Expected::Landscape.key, Expected::Landscape.name, FieldKind::Landscape, Expected::Landscape.offset, 0, -1, 0,
        Expected::Landscape.low, Expected::Landscape.high);
    row(Expected::TreeStyle.key, Expected::TreeStyle.name, FieldKind::TreeStyle, Expected::TreeStyle.offset, 0, -1, 0,
        Expected::TreeStyle.low, Expected::TreeStyle.high);
    // An alliance spans two bytes: the first byte and bit become offset and mask, and the second
    // byte and bit become the pair.
    for (const Expected::AllianceRow &a : Expected::Alliances)
        row(a.key, a.caption, FieldKind::Alliance, a.first, a.firstBit, a.second, a.secondBit, 0, 1);
    // A script box takes a whole byte and is named by its tribe, ranging from 0 to ScriptMaximum.
    for (const Expected::ScriptRow &s : Expected::ScriptBoxes)
        row(s.key, s.tribe, FieldKind::Script, s.offset, 0, -1, 0, 0, Expected::ScriptMaximum);
    row(Expected::Tribes.key, Expected::Tribes.name, FieldKind::Tribes, Expected::Tribes.offset, 0, -1, 0,
        Expected::Tribes.low, Expected::Tribes.high);
}

// Collects keys from Pickers as well as the other groups. It is used only for the reverse check
// that the table holds nothing outside the design.
QSet<QString> designKeys()
{
    QSet<QString> keys;
    for (const auto &icon : Expected::Icons)
        keys << QString::fromLatin1(icon.key);
    for (const auto &s : Expected::Switches)
        keys << QString::fromLatin1(s.key);
    for (const auto &p : Expected::Pickers)
        keys << QString::fromLatin1(p.key);
    for (const auto &a : Expected::Alliances)
        keys << QString::fromLatin1(a.key);
    for (const auto &s : Expected::ScriptBoxes)
        keys << QString::fromLatin1(s.key);
    keys << QString::fromLatin1(Expected::Tribes.key);
    return keys;
}

// fieldOf resolves while compiling; a key it cannot find does not build.
static_assert(fieldOf("spell.blast") == fieldIndex("spell.blast"));
static_assert(fieldOf("tribes") == fieldIndex("tribes"));
// Evaluated while compiling: the yellow-green alliance's second byte must sit at offset 95.
static_assert(Fields[fieldOf("alliance.yellow-green")].pairOffset == 95);

} // namespace

class TstFieldTable : public QObject
{
    Q_OBJECT

private slots:
    void fieldsMatchTheDesign_data() { addDesignRows(); }
    void fieldsMatchTheDesign();
    void noFieldBeyondTheDesign();
    void keysAreUnique();
    void fieldsOwnTheDesignsBits();
    void lookups_data();
    void lookups();
    void countOfKinds_data();
    void countOfKinds();
};

void TstFieldTable::fieldsMatchTheDesign()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(FieldKind, kind);
    QFETCH(int, offset);
    QFETCH(int, mask);
    QFETCH(int, pairOffset);
    QFETCH(int, pairMask);
    QFETCH(int, low);
    QFETCH(int, high);

    const QByteArray latin = key.toLatin1();
    // The Latin-1 bytes are held in latin so the string_view stays valid during the lookup.
    const int i = fieldIndex(std::string_view(latin.constData(), size_t(latin.size())));
    // QVERIFY2 returns on failure, so Fields is never indexed with -1.
    QVERIFY2(i >= 0, "the field table has no such key");
    const Field &field = Fields[i];
    QCOMPARE(text(field.key), key);
    QCOMPARE(text(field.name), name);
    QCOMPARE(field.kind, kind);
    QCOMPARE(field.offset, offset);
    QCOMPARE(int(field.mask), mask);
    // isBit must hold exactly when the mask is non-zero; Landscape, with mask 0, must report
    // false.
    QCOMPARE(field.isBit(), mask != 0);
    QCOMPARE(field.pairOffset, pairOffset);
    QCOMPARE(int(field.pairMask), pairMask);
    QCOMPARE(field.low, low);
    QCOMPARE(field.high, high);
}

void TstFieldTable::noFieldBeyondTheDesign()
{
    const QSet<QString> design = designKeys();
    for (const Field &field : Fields)
        QVERIFY2(design.contains(text(field.key)), qPrintable(text(field.key)));
}

void TstFieldTable::keysAreUnique()
{
    QSet<QString> seen;
    for (const Field &field : Fields) {
        QVERIFY2(!seen.contains(text(field.key)), qPrintable(text(field.key)));
        seen << text(field.key);
    }
}

// Together the fields own exactly the bits the design's controls own, and no other bit of the record.
void TstFieldTable::fieldsOwnTheDesignsBits()
{
    // One byte of claimed bits for each record offset from 0 to 615, all starting at zero.
    std::array<quint8, 616> owned{};
    for (const Field &field : Fields) {
        // A bit field adds its own mask, while a whole-byte field claims all eight bits. For
        // example, masks 0x01 and 0x04 at one offset leave 0x05.
        owned[size_t(field.offset)] |= field.isBit() ? field.mask : quint8(0xFF);
        // Only fields with a pair byte, such as alliances, add a second mask.
        if (field.pairOffset >= 0)
            owned[size_t(field.pairOffset)] |= field.pairMask;
    }
    // Every offset is compared, so a byte claimed on only one side fails, with both values printed
    // as two hex digits.
    for (int offset = 0; offset < 616; ++offset)
        QVERIFY2(owned[size_t(offset)] == Expected::ownedBits(offset),
                 qPrintable(QStringLiteral("offset %1: fields own %2, the design %3")
                                .arg(offset)
                                .arg(owned[size_t(offset)], 2, 16, QLatin1Char('0'))
                                .arg(Expected::ownedBits(offset), 2, 16, QLatin1Char('0'))));
}

// clang-format off
void TstFieldTable::lookups_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");

    QTest::newRow("first") << "spell.blast" << true;
    QTest::newRow("last") << "tribes" << true;
    QTest::newRow("switch") << "god" << true;
    QTest::newRow("alliance") << "alliance.red-green" << true;
    // The negative rows show that lookup is exact: it rejects the empty key, another case, a
    // prefix, a trailing space, and a display name.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other case") << "God" << false;
    QTest::newRow("a key's start") << "spell" << false;
    QTest::newRow("trailing space") << "fog " << false;
    QTest::newRow("a name, not a key") << "Blast" << false;
}
// clang-format on

void TstFieldTable::lookups()
{
    QFETCH(QString, key);
    QFETCH(bool, found);

    const QByteArray latin = key.toLatin1();
    const int i = fieldIndex(std::string_view(latin.constData(), size_t(latin.size())));
    if (!found) {
        // A missed key must give exactly -1, not just any negative value.
        QCOMPARE(i, -1);
        return;
    }
    // A hit must be a valid index whose field carries the very key searched for.
    QVERIFY(i >= 0 && i < FieldCount);
    QCOMPARE(text(Fields[i].key), key);
}

// clang-format off
void TstFieldTable::countOfKinds_data()
{
    QTest::addColumn<FieldKind>("kind");
    QTest::addColumn<int>("count");

    int spells = 0;
    // Spells are counted by the "spell." prefix, and huts are taken as the remaining icons.
    for (const auto &icon : Expected::Icons)
        spells += std::string_view(icon.key).starts_with("spell.") ? 1 : 0;
    QTest::newRow("spells") << FieldKind::Spell << spells;
    QTest::newRow("huts") << FieldKind::Hut << int(std::size(Expected::Icons)) - spells;
    QTest::newRow("switches") << FieldKind::Switch << int(std::size(Expected::Switches));
    // Landscape, tree style and tribes each expect a single field.
    QTest::newRow("landscape") << FieldKind::Landscape << 1;
    QTest::newRow("tree style") << FieldKind::TreeStyle << 1;
    QTest::newRow("alliances") << FieldKind::Alliance << int(std::size(Expected::Alliances));
    QTest::newRow("scripts") << FieldKind::Script << int(std::size(Expected::ScriptBoxes));
    QTest::newRow("tribes") << FieldKind::Tribes << 1;
}
// clang-format on

void TstFieldTable::countOfKinds()
{
    QFETCH(FieldKind, kind);
    QFETCH(int, count);
    QCOMPARE(countOf(kind), count);
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstFieldTable)
#include "tst_fieldtable.moc"
