// SPDX-License-Identifier: MIT
// Script number boxes: three digits, typed over in place, each change stored at once in the
// box's own byte; a number above 255 resets the box to "000".

#include "testwindow.h"

#include "maskedentry.h"

#include <QRegularExpression>

namespace {

// Background values of the three script bytes and their neighbours, which a load keeps.
QByteArray headerWithScripts(int offset, int value)
{
    QByteArray bytes = headerBytes({{88, 4}, {89, 11}, {90, 22}, {91, 33}, {92, 0xF1}});
    // Only the chosen box's byte is overwritten, so the neighbours keep their distinct values and
    // any store into the wrong byte shows up when the whole header is compared at the end.
    bytes[offset] = char(value);
    return bytes;
}

} // namespace

// One pair of slots drives each box through key presses from a loaded value; the other checks what
// a load alone puts in the box.
class TstScripts : public QObject
{
    Q_OBJECT

private slots:
    void keysEditDigitsInPlace_data();
    void keysEditDigitsInPlace();
    void loadShowsThreeDigits_data();
    void loadShowsThreeDigits();
};

// clang-format off
void TstScripts::keysEditDigitsInPlace_data()
{
    // Each row names the box, the byte it is loaded with, the keys pressed in order, and the text
    // and byte expected after the last key.
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stored");

    // The three characters below are not digits and must all be refused; the emoji lies outside
    // the Basic Multilingual Plane, so the QString holds it as two UTF-16 code units, and neither
    // may slip into the box.
    const QString zwnj(QChar(0x200C));
    const QString privateUse(QChar(0xE000));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

    QTest::newRow("255") << "MaskEdBox1" << 0 << QStringList{"Home", "2", "5", "5"} << "255" << 255;
    QTest::newRow("007") << "MaskEdBox2" << 200 << QStringList{"Home", "0", "0", "7"} << "007" << 7;
    // Home, 2, 5, 6 gives "256", which is above 255, so the box resets to "000" and stores 0.
    QTest::newRow("256") << "MaskEdBox3" << 0 << QStringList{"Home", "2", "5", "6"} << "000" << 0;
    QTest::newRow("999") << "MaskEdBox1" << 0 << QStringList{"Home", "9", "9", "9"} << "000" << 0;
    // From "000", the 7 makes "700", which is above 255, so the box resets with the cursor at the
    // front; 1 then gives "100" and 2 gives "120".
    QTest::newRow("refused digit starts again at the first position")
        << "MaskEdBox2" << 0 << QStringList{"Home", "7", "1", "2"} << "120" << 120;
    QTest::newRow("one digit keeps the others") << "MaskEdBox3" << 45 << QStringList{"Home", "1"} << "145" << 145;
    QTest::newRow("a fourth digit is dropped")
        << "MaskEdBox1" << 0 << QStringList{"Home", "1", "2", "3", "4"} << "123" << 123;
    QTest::newRow("middle digit") << "MaskEdBox2" << 123 << QStringList{"Home", "Right", "9"} << "193" << 193;
    // "200" with 9 typed at the middle position would be "290", above 255, so the box falls back
    // to "000".
    QTest::newRow("middle digit above 255")
        << "MaskEdBox3" << 200 << QStringList{"Home", "Right", "9"} << "000" << 0;
    QTest::newRow("last digit") << "MaskEdBox1" << 250 << QStringList{"End", "Left", "5"} << "255" << 255;
    // End leaves the cursor past the third digit, where a typed digit has nowhere to go.
    QTest::newRow("at the end nothing is typed") << "MaskEdBox2" << 12 << QStringList{"End", "9"} << "012" << 12;

    QTest::newRow("Backspace") << "MaskEdBox1" << 255 << QStringList{"End", "Backspace"} << "250" << 250;
    QTest::newRow("Backspace twice") << "MaskEdBox2" << 255 << QStringList{"End", "Backspace", "Backspace"}
                                     << "200" << 200;
    QTest::newRow("Backspace at the start")
        << "MaskEdBox3" << 255 << QStringList{"Home", "Backspace"} << "255" << 255;
    // From "123", two Backspaces give "120" and then "100" with the cursor at the middle, where 5
    // makes "150".
    QTest::newRow("Backspace then a digit")
        << "MaskEdBox1" << 123 << QStringList{"End", "Backspace", "Backspace", "5"} << "150" << 150;
    QTest::newRow("Delete") << "MaskEdBox2" << 255 << QStringList{"Home", "Delete"} << "055" << 55;
    // Delete zeroes the digit at the cursor without moving it, so the second Delete zeroes the
    // same position again.
    QTest::newRow("Delete twice stays in place")
        << "MaskEdBox1" << 255 << QStringList{"Home", "Delete", "Delete"} << "055" << 55;
    QTest::newRow("Delete in the middle")
        << "MaskEdBox3" << 255 << QStringList{"Home", "Right", "Delete"} << "205" << 205;
    QTest::newRow("Delete at the end") << "MaskEdBox1" << 255 << QStringList{"End", "Delete"} << "255" << 255;
    QTest::newRow("Delete over all") << "MaskEdBox2" << 255 << QStringList{"SelectAll", "Delete"} << "000" << 0;
    QTest::newRow("Backspace over all") << "MaskEdBox3" << 255 << QStringList{"SelectAll", "Backspace"} << "000"
                                        << 0;
    // A digit over a full selection first clears the box to "000", then types at the front.
    QTest::newRow("digit over all") << "MaskEdBox1" << 255 << QStringList{"SelectAll", "1"} << "100" << 100;

    QTest::newRow("letters and signs") << "MaskEdBox2" << 123
                                       << QStringList{"Home", "a", "-", "+", ".", "Space", "Z"} << "123" << 123;
    QTest::newRow("digits between letters")
        << "MaskEdBox3" << 0 << QStringList{"Home", "1", "x", "2"} << "120" << 120;
    QTest::newRow("formatting character over all")
        << "MaskEdBox1" << 123 << QStringList{"SelectAll", zwnj} << "123" << 123;
    QTest::newRow("private-use character over all")
        << "MaskEdBox2" << 123 << QStringList{"SelectAll", privateUse} << "123" << 123;
    QTest::newRow("AltGr character over all")
        << "MaskEdBox2" << 123 << QStringList{"SelectAll", "AltGr+@"} << "123" << 123;
    QTest::newRow("emoji over all") << "MaskEdBox3" << 123 << QStringList{"SelectAll", emoji} << "123" << 123;
    // The ignored character leaves "123" in place; End and Backspace give "120", and 4 fills the
    // last position to make "124".
    QTest::newRow("formatting character then digits")
        << "MaskEdBox1" << 123 << QStringList{"SelectAll", zwnj, "End", "Backspace", "4"} << "124" << 124;
}
// clang-format on

void TstScripts::keysEditDigitsInPlace()
{
    QFETCH(QString, box);
    // The data names only the box, so its byte offset is looked up in the expected table.
    const int offset = Expected::scriptBox(box.toStdString())->offset;
    QFETCH(int, loaded);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(int, stored);

    Editor editor;
    const QByteArray file = headerWithScripts(offset, loaded);
    editor.loadBytes(file);
    auto *entry = editor.get<MaskedEntry>(qPrintable(box));

    static const QRegularExpression threeDigits(QStringLiteral("^[0-9]{3}$"));
    for (const QString &key : keys) {
        press(entry, key);
        // The check runs after every key, not just the last, so no intermediate text may lose the
        // three-digit form; the message prints the UTF-8 bytes in hex so invisible characters show
        // up.
        QVERIFY2(threeDigits.match(entry->text()).hasMatch(), "text in UTF-8: " + entry->text().toUtf8().toHex(' '));
        // The box's byte must follow its shown number after each key, not only when editing ends.
        QCOMPARE(int(editor.byte(offset)), entry->text().toInt());
    }
    QCOMPARE(entry->text(), text);

    QByteArray expected = file;
    expected[offset] = char(stored);
    // Comparing the whole header proves that no byte other than this box's one has changed.
    QCOMPARE(editor.window.header().copyOut(), expected);
}

// clang-format off
void TstScripts::loadShowsThreeDigits_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("42") << "MaskEdBox2" << 42 << "042";
    QTest::newRow("0") << "MaskEdBox1" << 0 << "000";
    QTest::newRow("7") << "MaskEdBox1" << 7 << "007";
    QTest::newRow("200") << "MaskEdBox3" << 200 << "200";
    QTest::newRow("255") << "MaskEdBox3" << 255 << "255";
}
// clang-format on

void TstScripts::loadShowsThreeDigits()
{
    QFETCH(QString, box);
    const int offset = Expected::scriptBox(box.toStdString())->offset;
    QFETCH(int, value);
    QFETCH(QString, text);

    Editor editor;
    auto *entry = editor.get<MaskedEntry>(qPrintable(box));
    // Typing first leaves the box at "100", away from its initial text, so the load below must
    // replace edited text rather than just leave the default showing.
    press(entry, QStringLiteral("Home"));
    press(entry, QStringLiteral("1"));
    QCOMPARE(entry->text(), QStringLiteral("100"));

    const QByteArray file = headerWithScripts(offset, value);
    editor.loadBytes(file);
    QCOMPARE(entry->text(), text);
    // A load by itself leaves the header byte for byte as it was read.
    QCOMPARE(editor.window.header().copyOut(), file);
}

QTEST_MAIN(TstScripts)
#include "tst_scripts.moc"
