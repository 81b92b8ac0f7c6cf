// SPDX-License-Identifier: MIT
// The landscape and tree style pickers through the window: NEXT and PREVIOUS write the picker's one
// header byte and show it in the label and the preview, and leave the other picker alone.

#include "testwindow.h"

#include <QLabel>

namespace {

using Expected::PickerRow;

void addColumns()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("preview");
}

void addRow(bool next, int start, int value, const QString &label, int preview)
{
    const char *step = next ? "NEXT" : "PREVIOUS";
    if (start == NoFile)
        QTest::addRow("%s at start-up", step) << next << start << value << label << preview;
    else
        QTest::addRow("%s from %d", step, start) << next << start << value << label << preview;
}

void checkStep(const PickerRow &picker, const PickerRow &other)
{
    QFETCH(bool, next);
    QFETCH(int, start);
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(int, preview);

    Editor e;
    if (start != NoFile) {
        // The other picker and the bytes on either side hold values of their own.
        e.loadBytes(headerBytes({{95, 0x5A}, {picker.offset, quint8(start)}, {other.offset, 4}, {98, 0xA5}}));
    }
    auto *otherLabel = e.get<QLabel>(other.label);
    auto *otherPreview = e.get<PictureBox>(other.preview);
    const QString otherLabelBefore = otherLabel->text();
    const QString otherPreviewBefore = otherPreview->pictureName();
    QByteArray expected = e.window.header().copyOut();
    expected[picker.offset] = char(value);

    e.click(next ? picker.next : picker.previous);

    QCOMPARE(e.get<QLabel>(picker.label)->text(), label);
    QCOMPARE(e.get<PictureBox>(picker.preview)->pictureName(),
             QStringLiteral("%1(%2)").arg(QLatin1StringView(picker.pictures)).arg(preview));
    QCOMPARE(e.byte(picker.offset), quint8(value));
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
    void landscapeStep() { checkStep(Expected::Landscape, Expected::TreeStyle); }
    void treeStyleStep_data();
    void treeStyleStep() { checkStep(Expected::TreeStyle, Expected::Landscape); }
};

// Both buttons from the start and across the ends of the schemes, and a label past the letters;
// the rules' and the editing model's tests hold every other start.
// clang-format off
void TstPickers::landscapeStep_data()
{
    addColumns();
    addRow(true, NoFile, 1, "1", 1);
    addRow(false, NoFile, 35, "z", 35);
    addRow(true, 35, 0, "0", 0);
    addRow(true, 200, 0, "0", 0);
    addRow(false, 10, 9, "9", 9);
    addRow(false, 42, 41, QStringLiteral("\u20AC"), 0); // code 128, the euro sign
}
// clang-format on

// Both buttons from the start, the styles that only a file holds, and one past the previews.
// clang-format off
void TstPickers::treeStyleStep_data()
{
    addColumns();
    addRow(true, NoFile, 3, "3", 3);
    addRow(false, NoFile, 6, "6", 6);
    addRow(true, 1, 2, "2", 2);
    addRow(false, 2, 0, "0", 0);
    addRow(true, 255, 0, "0", 0);
    addRow(false, 8, 7, "7", 0);
}
// clang-format on

QTEST_MAIN(TstPickers)
#include "tst_pickers.moc"
