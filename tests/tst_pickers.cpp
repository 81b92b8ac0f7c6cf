// SPDX-License-Identifier: MIT
// The landscape and tree style pickers: each NEXT and PREVIOUS from the values a file can hold,
// with the label, the preview and the one header byte that the step writes.

#include "testwindow.h"

#include <QLabel>

namespace {

// The controls of one picker column, and those of the other column that a step must leave alone.
struct Column
{
    int offset;
    const char *label;
    const char *preview;
    const char *otherLabel;
    const char *otherPreview;
};

constexpr Column LandscapeColumn{96, "Label1", "Landscape", "Label3", "Tree"};
constexpr Column TreeColumn{97, "Label3", "Tree", "Label1", "Landscape"};

// Start -1 stands for the editor as it starts, with no file opened.
constexpr int NoFile = -1;

void addColumns()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("preview");
}

void addRow(const char *button, int start, int value, const QString &label, const QString &preview)
{
    const char *step = (qstrcmp(button, "Command6") == 0 || qstrcmp(button, "Command4") == 0) ? "NEXT" : "PREVIOUS";
    if (start == NoFile)
        QTest::addRow("%s at start-up", step) << QByteArray(button) << start << value << label << preview;
    else
        QTest::addRow("%s from %d", step, start) << QByteArray(button) << start << value << label << preview;
}

void checkStep(const Column &column)
{
    QFETCH(QByteArray, button);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(QString, preview);

    Editor e;
    if (start != NoFile) {
        // The other picker and the bytes on either side hold values of their own.
        const int other = column.offset == 96 ? 97 : 96;
        e.loadBytes(headerBytes({{95, 0x5A}, {column.offset, quint8(start)}, {other, 4}, {98, 0xA5}}));
    }
    auto *otherLabel = e.get<QLabel>(column.otherLabel);
    auto *otherPreview = e.get<PictureBox>(column.otherPreview);
    const QString otherLabelBefore = otherLabel->text();
    const QString otherPreviewBefore = otherPreview->pictureName();
    QByteArray expected = e.window.header().copyOut();
    expected[column.offset] = char(value);

    e.click(button.constData());

    QCOMPARE(e.get<QLabel>(column.label)->text(), label);
    QCOMPARE(e.get<PictureBox>(column.preview)->pictureName(), preview);
    QCOMPARE(e.byte(column.offset), quint8(value));
    QCOMPARE(e.window.header().copyOut(), expected);
    QCOMPARE(otherLabel->text(), otherLabelBefore);
    QCOMPARE(otherPreview->pictureName(), otherPreviewBefore);
}

} // namespace

class TstPickers : public QObject
{
    Q_OBJECT

private slots:
    void landscapeStep_data();
    void landscapeStep() { checkStep(LandscapeColumn); }
    void treeStyleStep_data();
    void treeStyleStep() { checkStep(TreeColumn); }
};

void TstPickers::landscapeStep_data()
{
    addColumns();
    const char *next = "Command6";
    const char *previous = "Command7";

    addRow(next, NoFile, 1, "1", "Image49(1)");
    addRow(next, 0, 1, "1", "Image49(1)");
    addRow(next, 9, 10, "a", "Image49(10)");
    addRow(next, 10, 11, "b", "Image49(11)");
    addRow(next, 34, 35, "z", "Image49(35)");
    addRow(next, 35, 0, "0", "Image49(0)");
    addRow(next, 36, 0, "0", "Image49(0)");
    addRow(next, 40, 0, "0", "Image49(0)");
    addRow(next, 200, 0, "0", "Image49(0)");

    addRow(previous, NoFile, 35, "z", "Image49(35)");
    addRow(previous, 0, 35, "z", "Image49(35)");
    addRow(previous, 9, 8, "8", "Image49(8)");
    addRow(previous, 10, 9, "9", "Image49(9)");
    addRow(previous, 34, 33, "x", "Image49(33)");
    addRow(previous, 35, 34, "y", "Image49(34)");
    addRow(previous, 36, 35, "z", "Image49(35)");
    // Beyond the 36 schemes only a file puts a value; the label goes on through the character
    // codes (scheme + 87) and falls back to the number where the code shows nothing.
    addRow(previous, 37, 36, "{", "Image49(0)");
    addRow(previous, 40, 39, "~", "Image49(0)");
    addRow(previous, 41, 40, "40", "Image49(0)");                       // code 127, a control character
    addRow(previous, 42, 41, QStringLiteral("\u20AC"), "Image49(0)");   // code 128, the euro sign
    addRow(previous, 43, 42, "42", "Image49(0)");                       // code 129 names no character
    addRow(previous, 169, 168, QStringLiteral("\u00FF"), "Image49(0)"); // code 255, the last one
    addRow(previous, 170, 169, "169", "Image49(0)");                    // code 256 is past the single bytes
    addRow(previous, 200, 199, "199", "Image49(0)");
}

void TstPickers::treeStyleStep_data()
{
    addColumns();
    const char *next = "Command4";
    const char *previous = "Command5";

    addRow(next, NoFile, 3, "3", "Treepic(3)");
    addRow(next, 0, 3, "3", "Treepic(3)");
    addRow(next, 1, 2, "2", "Treepic(2)");
    addRow(next, 2, 3, "3", "Treepic(3)");
    addRow(next, 3, 4, "4", "Treepic(4)");
    addRow(next, 4, 5, "5", "Treepic(5)");
    addRow(next, 5, 6, "6", "Treepic(6)");
    addRow(next, 6, 0, "0", "Treepic(0)");
    addRow(next, 9, 0, "0", "Treepic(0)");
    addRow(next, 255, 0, "0", "Treepic(0)");

    addRow(previous, NoFile, 6, "6", "Treepic(6)");
    addRow(previous, 0, 6, "6", "Treepic(6)");
    addRow(previous, 1, 6, "6", "Treepic(6)");
    addRow(previous, 2, 0, "0", "Treepic(0)");
    addRow(previous, 3, 0, "0", "Treepic(0)");
    addRow(previous, 4, 3, "3", "Treepic(3)");
    addRow(previous, 5, 4, "4", "Treepic(4)");
    addRow(previous, 6, 5, "5", "Treepic(5)");
    addRow(previous, 8, 7, "7", "Treepic(0)");
    addRow(previous, 9, 8, "8", "Treepic(0)");
    addRow(previous, 255, 254, "254", "Treepic(0)");
}

QTEST_MAIN(TstPickers)
#include "tst_pickers.moc"
