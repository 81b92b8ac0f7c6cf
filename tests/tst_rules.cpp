// SPDX-License-Identifier: MIT
// The rules over the header's fields, without a window: what a landscape scheme is shown as and
// previewed by, where NEXT and PREVIOUS step, which tribe count a selection or a load stores, the
// largest script number, and how a field is read and written.

#include "expected.h"
#include "headerbytes.h"
#include "levelheader.h"
#include "rules.h"

#include <QTest>

Q_DECLARE_METATYPE(Rules::Step)
Q_DECLARE_METATYPE(Rules::LoadRepair::When)

namespace {

using Rules::Step;

const Field &fieldOfKey(const char *key)
{
    const int i = fieldIndex(key);
    if (i < 0)
        qFatal("no field %s", key);
    return Fields[i];
}

// The characters of the codes 128 to 159 in the single-byte code page the labels use; nullptr
// where a code names none.
const char *const CodePageHigh[32] = {
    "€",     nullptr, "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", nullptr, "Ž", nullptr,
    nullptr, "‘",     "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", nullptr, "ž", "Ÿ",
};

// The printable characters of the codes 161 to 255, without 173, the soft hyphen.
const QString Latin1Printable = QString::fromUtf8("¡¢£¤¥¦§¨©ª«¬"
                                                  "®¯°±²³´µ¶·¸¹º»¼½¾¿"
                                                  "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ"
                                                  "ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                                                  "àáâãäåæçèéêëìíîï"
                                                  "ðñòóôõö÷øùúûüýþÿ");

// The fields stored as a whole byte, by key and offset.
void addByteFieldRows()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("offset");

    for (const Expected::PickerRow &p : Expected::Pickers)
        QTest::newRow(p.key) << QByteArray(p.key) << p.offset;
    for (const Expected::ScriptRow &s : Expected::ScriptBoxes)
        QTest::newRow(s.key) << QByteArray(s.key) << s.offset;
    QTest::newRow(Expected::Tribes.key) << QByteArray(Expected::Tribes.key) << Expected::Tribes.offset;
}

// Writes the row's value to the row's field over its bytes and compares the record with the
// expected bytes.
void checkWrite()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    QFETCH(QByteArray, expected);
    LevelHeader header = headerOf(bytes);
    Rules::write(header, fieldOfKey(key.constData()), value);
    QCOMPARE(header.copyOut(), expected);
}

} // namespace

class TstRules : public QObject
{
    Q_OBJECT

private slots:
    void landscapeLabelAndPreview_data();
    void landscapeLabelAndPreview();
    void textsThatAreNoLandscapeLabel_data();
    void textsThatAreNoLandscapeLabel();
    void landscapeStep_data();
    void landscapeStep();
    void treeStyleStepAndPreview_data();
    void treeStyleStepAndPreview();
    void tribesOfSelection_data();
    void tribesOfSelection();
    void selectionOfCount_data();
    void selectionOfCount();
    void tribeCountOnLoad_data();
    void tribeCountOnLoad();
    void loadRepair_data();
    void loadRepair();
    void scriptNumber_data();
    void scriptNumber();
    void valueOfBitFields_data();
    void valueOfBitFields();
    void valueOfByteFields_data() { addByteFieldRows(); }
    void valueOfByteFields();
    void writeBitFields_data();
    void writeBitFields() { checkWrite(); }
    void writeAlliancePair_data();
    void writeAlliancePair() { checkWrite(); }
    void writeByteFields_data() { addByteFieldRows(); }
    void writeByteFields();
};

// Every byte a file can hold: "0"-"9", "a"-"z", then the characters of code scheme + 87 where it
// names a printable one, else the number; the schemes past the 36 previews show the first.
// clang-format off
void TstRules::landscapeLabelAndPreview_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("preview");

    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString signs = QStringLiteral("{|}~");
    for (int scheme = 0; scheme <= 255; ++scheme) {
        const int code = scheme + 87;
        QString label = QString::number(scheme);
        if (scheme >= 10 && scheme <= 35)
            label = letters.at(scheme - 10);
        else if (scheme >= 36 && scheme <= 39)
            label = signs.at(scheme - 36);
        else if (code >= 128 && code <= 159 && CodePageHigh[code - 128])
            label = QString::fromUtf8(CodePageHigh[code - 128]);
        else if (code >= 161 && code <= 172)
            label = Latin1Printable.at(code - 161);
        else if (code >= 174 && code <= 255)
            label = Latin1Printable.at(code - 162);
        QTest::addRow("scheme %d, code %d", scheme, code) << scheme << label << (scheme <= 35 ? scheme : 0);
    }
}
// clang-format on

void TstRules::landscapeLabelAndPreview()
{
    QFETCH(int, scheme);
    QFETCH(QString, label);
    QFETCH(int, preview);
    QCOMPARE(Rules::landscapeLabel(scheme), label);
    QCOMPARE(Rules::landscapeOfLabel(label), std::optional<int>(scheme));
    QCOMPARE(Rules::landscapePreview(scheme), preview);
}

// clang-format off
void TstRules::textsThatAreNoLandscapeLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("a number whose label is a letter") << "10";
    QTest::newRow("a leading zero") << "040";
    QTest::newRow("past a byte") << "256";
    QTest::newRow("upper case") << "A";
    QTest::newRow("two letters") << "ab";
    QTest::newRow("a code that shows its number") << QString(QChar(0xAD));
    QTest::newRow("a digit of another script") << QString(QChar(0x0663));
}
// clang-format on

// Only the labels landscapeLabel writes read back; a number is a label only where it is shown.
void TstRules::textsThatAreNoLandscapeLabel()
{
    QFETCH(QString, text);
    QCOMPARE(Rules::landscapeOfLabel(text), std::optional<int>());
}

// clang-format off
void TstRules::landscapeStep_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("result");

    const auto row = [](int scheme, Step step, int result) {
        QTest::addRow("%s from %d", step == Step::Next ? "NEXT" : "PREVIOUS", scheme) << scheme << step << result;
    };
    row(0, Step::Next, 1);
    row(9, Step::Next, 10);
    row(10, Step::Next, 11);
    row(34, Step::Next, 35);
    row(35, Step::Next, 0);
    row(36, Step::Next, 0);
    row(40, Step::Next, 0);
    row(200, Step::Next, 0);
    row(255, Step::Next, 0);

    row(0, Step::Previous, 35);
    row(1, Step::Previous, 0);
    row(9, Step::Previous, 8);
    row(10, Step::Previous, 9);
    row(35, Step::Previous, 34);
    row(36, Step::Previous, 35);
    row(37, Step::Previous, 36);
    row(41, Step::Previous, 40);
    row(169, Step::Previous, 168);
    row(200, Step::Previous, 199);
    row(255, Step::Previous, 254);
}
// clang-format on

void TstRules::landscapeStep()
{
    QFETCH(int, scheme);
    QFETCH(Step, step);
    QFETCH(int, result);
    QCOMPARE(Rules::nextLandscape(scheme, step), result);
}

// Styles cycle 0, 3, 4, 5, 6; 1 and 2 come only from a file, as do the styles past 6, which show
// the first preview.
// clang-format off
void TstRules::treeStyleStepAndPreview_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("preview");

    QTest::newRow("0") << 0 << 3 << 6 << 0;
    QTest::newRow("1") << 1 << 2 << 6 << 1;
    QTest::newRow("2") << 2 << 3 << 0 << 2;
    QTest::newRow("3") << 3 << 4 << 0 << 3;
    QTest::newRow("4") << 4 << 5 << 3 << 4;
    QTest::newRow("5") << 5 << 6 << 4 << 5;
    QTest::newRow("6") << 6 << 0 << 5 << 6;
    QTest::newRow("7") << 7 << 0 << 6 << 0;
    QTest::newRow("8") << 8 << 0 << 7 << 0;
    QTest::newRow("9") << 9 << 0 << 8 << 0;
    QTest::newRow("255") << 255 << 0 << 254 << 0;
}
// clang-format on

void TstRules::treeStyleStepAndPreview()
{
    QFETCH(int, style);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, preview);
    QCOMPARE(Rules::nextTreeStyle(style, Step::Next), next);
    QCOMPARE(Rules::nextTreeStyle(style, Step::Previous), previous);
    QCOMPARE(Rules::treePreview(style), preview);
}

// clang-format off
void TstRules::tribesOfSelection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");

    for (const Expected::TribeButtonRow &button : Expected::TribeButtons)
        QTest::newRow(button.caption) << button.index << button.count;
    QTest::newRow("none selected") << -1 << 1;
    QTest::newRow("past the buttons") << 4 << 1;
    QTest::newRow("far past the buttons") << 8 << 1;
}
// clang-format on

void TstRules::tribesOfSelection()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QCOMPARE(Rules::tribesOfSelection(index), count);
}

// clang-format off
void TstRules::selectionOfCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");

    QTest::newRow("0") << 0 << -1;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("5") << 5 << 4;
    QTest::newRow("9") << 9 << 8;
    QTest::newRow("10") << 10 << -1;
    QTest::newRow("255") << 255 << -1;
}
// clang-format on

void TstRules::selectionOfCount()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QCOMPARE(Rules::selectionOfCount(count), index);
}

// A load keeps a count of 2 to 4 tribes and makes any other byte one tribe.
// clang-format off
void TstRules::tribeCountOnLoad_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("count");

    for (int stored = 0; stored <= 255; ++stored)
        QTest::addRow("%d", stored) << stored << (stored >= 2 && stored <= 4 ? stored : 1);
}
// clang-format on

void TstRules::tribeCountOnLoad()
{
    QFETCH(int, stored);
    QFETCH(int, count);
    QCOMPARE(Rules::tribesOfSelection(Rules::selectionOfCount(stored)), count);
}

// What a load does to the stored bits: a tribe count other than 2 to 4 always becomes 1; an
// alliance whose bits disagree gets both bits as its first when its tick changes; nothing else,
// not even a landscape or tree style past the last, is rewritten.
// clang-format off
void TstRules::loadRepair_data()
{
    using When = Rules::LoadRepair::When;
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<When>("when");
    QTest::addColumn<int>("value");

    const Expected::TribesRow &t = Expected::Tribes;
    for (int stored : {0, 5, 9, 10, 255})
        QTest::addRow("tribes %d", stored)
            << QByteArray(t.key) << headerBytes({{t.offset, quint8(stored)}}) << When::Always << 1;
    for (int stored : {1, 2, 3, 4})
        QTest::addRow("tribes %d", stored)
            << QByteArray(t.key) << headerBytes({{t.offset, quint8(stored)}}) << When::Never << 0;
    for (const Expected::AllianceRow &a : Expected::Alliances) {
        const QByteArray key(a.key);
        QTest::addRow("%s, both bits off", a.key) << key << headerBytes() << When::Never << 0;
        QTest::addRow("%s, both bits on", a.key)
            << key << headerBytes({{a.first, a.firstBit}, {a.second, a.secondBit}}) << When::Never << 0;
        QTest::addRow("%s, first bit alone", a.key)
            << key << headerBytes({{a.first, a.firstBit}}) << When::TickChanges << 1;
        QTest::addRow("%s, second bit alone", a.key)
            << key << headerBytes({{a.second, a.secondBit}}) << When::TickChanges << 0;
        QTest::addRow("%s, every bit but its first", a.key)
            << key << headerBytes({{a.first, quint8(~a.firstBit)}, {a.second, 0xFF}}) << When::TickChanges << 0;
    }
    QTest::newRow("landscape past the last")
        << QByteArray(Expected::Landscape.key) << headerBytes({{Expected::Landscape.offset, 40}}) << When::Never << 0;
    QTest::newRow("tree style past the last")
        << QByteArray(Expected::TreeStyle.key) << headerBytes({{Expected::TreeStyle.offset, 9}}) << When::Never << 0;
    QTest::newRow("script 255") << QByteArray(Expected::ScriptBoxes[0].key)
                                << headerBytes({{Expected::ScriptBoxes[0].offset, 255}}) << When::Never << 0;
    QTest::newRow("a spell's bit") << QByteArray(Expected::Icons[0].key)
                                   << headerBytes({{Expected::Icons[0].offset, Expected::Icons[0].mask}})
                                   << When::Never << 0;
}
// clang-format on

void TstRules::loadRepair()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, bytes);
    QFETCH(Rules::LoadRepair::When, when);
    QFETCH(int, value);
    const Rules::LoadRepair repair = Rules::loadRepair(headerOf(bytes), fieldOfKey(key.constData()));
    QCOMPARE(repair.when, when);
    QCOMPARE(repair.value, value);
}

// clang-format off
void TstRules::scriptNumber_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stored");

    QTest::newRow("0") << 0 << 0;
    QTest::newRow("7") << 7 << 7;
    QTest::newRow("200") << 200 << 200;
    QTest::newRow("255") << 255 << 255;
    QTest::newRow("256") << 256 << 0;
    QTest::newRow("999") << 999 << 0;
}
// clang-format on

void TstRules::scriptNumber()
{
    QFETCH(int, typed);
    QFETCH(int, stored);
    QCOMPARE(Rules::scriptNumber(typed), stored);
}

// A bit field's value is its own bit, whatever its neighbours; an alliance's is its first bit.
// clang-format off
void TstRules::valueOfBitFields_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");

    const auto rows = [](const char *key, int offset, quint8 mask) {
        QTest::addRow("%s, its bit alone", key) << QByteArray(key) << headerBytes({{offset, mask}}) << 1;
        QTest::addRow("%s, all but its bit", key)
            << QByteArray(key) << headerBytes({{offset, quint8(~mask)}}) << 0;
    };
    for (const Expected::IconRow &icon : Expected::Icons)
        rows(icon.key, icon.offset, icon.mask);
    for (const Expected::SwitchRow &s : Expected::Switches)
        rows(s.key, s.offset, s.mask);
    for (const Expected::AllianceRow &a : Expected::Alliances) {
        rows(a.key, a.first, a.firstBit);
        QTest::addRow("%s, its second bit alone", a.key)
            << QByteArray(a.key) << headerBytes({{a.second, a.secondBit}}) << 0;
    }
}
// clang-format on

void TstRules::valueOfBitFields()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, bytes);
    QFETCH(int, value);
    QCOMPARE(Rules::value(headerOf(bytes), fieldOfKey(key.constData())), value);
}

// A byte field reads its whole byte, past the values the editor writes as well.
void TstRules::valueOfByteFields()
{
    QFETCH(QByteArray, key);
    QFETCH(int, offset);
    const Field &field = fieldOfKey(key.constData());
    for (int stored : {0, 1, 7, 128, 255}) {
        const QByteArray bytes = headerBytes({{offset - 1, 0xFF}, {offset, quint8(stored)}, {offset + 1, 0xFF}});
        QCOMPARE(Rules::value(headerOf(bytes), field), stored);
    }
}

// clang-format off
void TstRules::writeBitFields_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");

    const auto rows = [](const char *key, int offset, quint8 mask) {
        const QByteArray none = headerBytes();
        const QByteArray all = QByteArray(616, char(0xFF));
        QTest::addRow("%s set among clear bits", key)
            << QByteArray(key) << none << 1 << withBit(none, offset, mask, true);
        QTest::addRow("%s cleared among set bits", key)
            << QByteArray(key) << all << 0 << withBit(all, offset, mask, false);
        QTest::addRow("%s set again", key) << QByteArray(key) << all << 1 << all;
        QTest::addRow("%s cleared again", key) << QByteArray(key) << none << 0 << none;
    };
    for (const Expected::IconRow &icon : Expected::Icons)
        rows(icon.key, icon.offset, icon.mask);
    for (const Expected::SwitchRow &s : Expected::Switches)
        rows(s.key, s.offset, s.mask);
}
// clang-format on

// An alliance writes both its bits, whatever the pair held before, and leaves the tribes' own bits,
// the high bits and every other alliance as they were.
// clang-format off
void TstRules::writeAlliancePair_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("expected");

    const auto masks = [](quint8 blue, quint8 red, quint8 yellow, quint8 green) {
        return headerBytes({{91, 0x5A}, {92, blue}, {93, red}, {94, yellow}, {95, green}, {96, 0xA5}});
    };
    for (const Expected::AllianceRow &a : Expected::Alliances) {
        const auto pair = [&a](QByteArray bytes, bool first, bool second) {
            return withBit(withBit(bytes, a.first, a.firstBit, first), a.second, a.secondBit, second);
        };
        const QByteArray nothing = masks(0, 0, 0, 0);
        const QByteArray ownAndHigh = masks(0xF1, 0xF2, 0xF4, 0xF8);
        const QByteArray others = pair(masks(0x0E, 0x0D, 0x0B, 0x07), false, false);
        for (int value : {1, 0}) {
            const char *what = value ? "set" : "cleared";
            const auto row = [&](const char *from, const QByteArray &bytes) {
                QTest::addRow("%s %s %s", a.box, what, from)
                    << QByteArray(a.key) << bytes << value << pair(bytes, value, value);
            };
            row("from nothing", nothing);
            row("beside own and high bits", ownAndHigh);
            row("beside every other alliance", others);
            row("from the first side alone", pair(ownAndHigh, true, false));
            row("from the second side alone", pair(ownAndHigh, false, true));
            row("from allied", pair(others, true, true));
        }
    }
}
// clang-format on

// A byte field replaces its byte and only it.
void TstRules::writeByteFields()
{
    QFETCH(QByteArray, key);
    QFETCH(int, offset);
    const Field &field = fieldOfKey(key.constData());
    const QByteArray bytes = headerBytes({{offset - 1, 0xA5}, {offset, 0x5A}, {offset + 1, 0xC3}});
    for (int value : {0, 3, 200, 255}) {
        LevelHeader header = headerOf(bytes);
        Rules::write(header, field, value);
        QByteArray expected = bytes;
        expected[offset] = char(value);
        QCOMPARE(header.copyOut(), expected);
    }
}

QTEST_GUILESS_MAIN(TstRules)
#include "tst_rules.moc"
