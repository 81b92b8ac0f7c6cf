// SPDX-License-Identifier: MIT
// The pack view's spreadsheet habits through its keys, menus and dialog: a block pasted over a
// larger selection, Fill Down, Copy Settings From…, Copy with Names pasted back, and landscape
// labels in copy, paste and Set to….

#include "packfixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

namespace {

constexpr int TribesByte = 88, LandscapeByte = 96, ViririByte = 89, FogByte = 98;

// A main window with scripted prompts and a folder of nine headers: LEVL0001.HDR with 3 tribes,
// landscape 12 (c), Viriri 9, FOG and Blast on; LEVL0002.HDR with 4 tribes; the others with 2.
class EditingFixture : public PackFixture
{
public:
    EditingFixture()
    {
        editor.write(headerBytes({{TribesByte, 3}, {LandscapeByte, 12}, {ViririByte, 9}, {FogByte, 0x01}, {0, 0x04}}),
                     name(1));
        editor.write(headerBytes({{TribesByte, 4}}), name(2));
        for (int n = 3; n <= 9; ++n)
            editor.write(headerBytes({{TribesByte, 2}}), name(n));
    }

    // The column's cells as the table shows them, top to bottom.
    QStringList shown(const QString &name) const
    {
        QStringList texts;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            texts << cell(row, name).data(Qt::DisplayRole).toString();
        return texts;
    }

    // Each row's values from Blast to the last column, as one text.
    QString rowValues(int row) const
    {
        QStringList texts;
        for (int c = column(QStringLiteral("Blast")); c < table()->model()->columnCount(); ++c)
            texts << table()->model()->index(row, c).data(Qt::AccessibleTextRole).toString();
        return texts.join(u' ');
    }

    // Selects the rectangle from one cell to another by a click and a Shift+click.
    void select(int firstRow, const QString &first, int lastRow, const QString &last) const
    {
        click(firstRow, first);
        click(lastRow, last, Qt::ShiftModifier);
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(table(), key, modifiers);
    }

    QByteArray file(int n) const { return readFile(path(n)); }
};

} // namespace

class TstPackEditing : public QObject
{
    Q_OBJECT

private slots:
    void oneRowPastedOverEightRows();
    void blockOverASelection_data();
    void blockOverASelection();
    void fillDownFromTheTopShown();
    void copySettingsFromTheDialog_data();
    void copySettingsFromTheDialog();
    void copyWithNamesPastesBackAfterSorting();
    void landscapeLabelsCopyAndPasteBack();
    void setToAsksLandscapeByItsLabel();
};

// A row's values copied and pasted over eight selected rows change all eight as one step, which
// one Ctrl+Z undoes.
void TstPackEditing::oneRowPastedOverEightRows()
{
    EditingFixture f;
    QVERIFY(f.open());
    f.click(0, QStringLiteral("Blast"));
    f.key(Qt::Key_End, Qt::ShiftModifier);
    f.key(Qt::Key_C);
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied.split(u'\t').size(), f.table()->model()->columnCount() - 1);
    const QString first = f.rowValues(0);
    const QString before = f.rowValues(1);

    f.select(1, QStringLiteral("Blast"), 8, QStringLiteral("Vuziv"));
    f.key(Qt::Key_V);
    for (int row = 1; row <= 8; ++row)
        QCOMPARE(f.rowValues(row), first);
    QCOMPARE(f.history().count(), 1);
    QCOMPARE(f.history().text(0), QStringLiteral("Paste in 8 levels"));
    QVERIFY(f.editor.prompts->messages.isEmpty());

    f.key(Qt::Key_Z);
    QCOMPARE(f.rowValues(1), before);
    QCOMPARE(f.rowValues(8), f.rowValues(3));
    QVERIFY(!f.pack()->model().hasUnsavedEdits());
}

// clang-format off
void TstPackEditing::blockOverASelection_data()
{
    QTest::addColumn<int>("lastRow"); // the Tribes cells of LEVL0001.HDR and LEVL0002.HDR go over rows 2 to lastRow
    QTest::addColumn<QStringList>("tribes");
    QTest::newRow("two over four repeat") << 5 << QStringList{"3", "4", "3", "4", "3", "4", "2", "2", "2"};
    QTest::newRow("two over three from the top") << 4 << QStringList{"3", "4", "3", "4", "2", "2", "2", "2", "2"};
    QTest::newRow("two over one from the top") << 2 << QStringList{"3", "4", "3", "4", "2", "2", "2", "2", "2"};
}
// clang-format on

// A block repeats over a selection that holds it a whole number of times; over any other it is
// pasted once from the selection's top, as before.
void TstPackEditing::blockOverASelection()
{
    QFETCH(int, lastRow);
    QFETCH(QStringList, tribes);
    EditingFixture f;
    QVERIFY(f.open());
    f.select(0, QStringLiteral("Tribes"), 1, QStringLiteral("Tribes"));
    f.key(Qt::Key_C);
    f.select(2, QStringLiteral("Tribes"), lastRow, QStringLiteral("Tribes"));
    f.key(Qt::Key_V);
    QCOMPARE(f.shown(QStringLiteral("Tribes")), tribes);
    QCOMPARE(f.history().count(), 1);
    QVERIFY(f.editor.prompts->messages.isEmpty());
}

// Ctrl+D copies each selected column's top cell, as the table is sorted, into the cells below it, as
// one step.
void TstPackEditing::fillDownFromTheTopShown()
{
    EditingFixture f;
    QVERIFY(f.open());
    f.click(0, QStringLiteral("Tribes"));
    f.key(Qt::Key_T);
    f.key(Qt::Key_T); // the most tribes first: LEVL0002.HDR, then LEVL0001.HDR
    QCOMPARE(f.shown(QStringLiteral("File")).mid(0, 2), (QStringList{"LEVL0002.HDR", "LEVL0001.HDR"}));
    f.select(1, QStringLiteral("FOG"), 3, QStringLiteral("Tribes"));
    f.key(Qt::Key_D);
    QCOMPARE(f.history().count(), 1);
    QCOMPARE(f.history().text(0), QStringLiteral("Fill Down in 2 levels"));
    for (const char *column : {"FOG", "Landscape", "Tribes"}) {
        const QStringList texts = f.shown(QString::fromLatin1(column));
        QCOMPARE(texts[2], texts[1]);
        QCOMPARE(texts[3], texts[1]);
    }
    QCOMPARE(f.shown(QStringLiteral("Landscape"))[3], QStringLiteral("c"));
    QCOMPARE(f.shown(QStringLiteral("Tribes"))[0], QStringLiteral("4"));
    QCOMPARE(f.shown(QStringLiteral("Tribes"))[4], QStringLiteral("2"));
    QCOMPARE(f.shown(QStringLiteral("Viriri")).count(QStringLiteral("9")), 1);
}

// clang-format off
void TstPackEditing::copySettingsFromTheDialog_data()
{
    QTest::addColumn<QString>("keys");    // typed in the dialog's field of patterns
    QTest::addColumn<bool>("tribes");     // whether Tribes is ticked
    QTest::addColumn<QString>("refusal"); // what the dialog says before it is cancelled; empty when accepted
    QTest::newRow("a group and a pattern") << "spell.b*, script.vir*" << true << "";
    QTest::newRow("a pattern alone") << "tribes" << false << "";
    QTest::newRow("a pattern that matches nothing") << "spell.nothing*" << true << "no key matches \"spell.nothing*\"";
    QTest::newRow("nothing chosen") << "" << false << "Tick the settings to copy, or type their keys.";
}
// clang-format on

// Copy Settings From… in the cell menu asks in its dialog for the level (the first one outside the
// selection offered first) and the settings, and copies them into the selected levels as one step;
// patterns that match nothing keep the dialog open.
void TstPackEditing::copySettingsFromTheDialog()
{
    QFETCH(QString, keys);
    QFETCH(bool, tribes);
    QFETCH(QString, refusal);
    EditingFixture f;
    QVERIFY(f.open());
    f.select(2, QStringLiteral("File"), 4, QStringLiteral("File"));
    QString said;
    whenModalShows([&](QWidget *modal) {
        auto *dialog = qobject_cast<QDialog *>(modal);
        QVERIFY(dialog && dialog->objectName() == u"PackCopyFrom");
        auto *level = dialog->findChild<QComboBox *>(QStringLiteral("PackCopyFromLevel"));
        QCOMPARE(level->count(), 9);
        QCOMPARE(level->currentText(), QStringLiteral("LEVL0001.HDR")); // the first level not copied into
        if (tribes)
            QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("PackCopyTribes")), Qt::LeftButton);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("PackCopyKeys")), keys);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        if (dialog->isVisible()) {
            said = dialog->findChild<QLabel *>(QStringLiteral("PackCopyError"))->text();
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
    });
    auto *menu = f.pack()->findChild<QMenu *>(QStringLiteral("PackCellMenu"));
    QVERIFY(menu);
    QAction *item = f.pack()->findChild<QAction *>(QStringLiteral("PackCopySettingsFrom"));
    QVERIFY(menu->actions().contains(item));
    item->trigger();
    QCOMPARE(said.left(refusal.size()), refusal);
    QCOMPARE(said.isEmpty(), refusal.isEmpty());
    if (!refusal.isEmpty()) {
        QCOMPARE(f.history().count(), 0);
        return;
    }
    QCOMPARE(f.history().text(0), QStringLiteral("Copy settings from LEVL0001.HDR in 3 levels"));
    QCOMPARE(f.shown(QStringLiteral("Tribes")), (QStringList{"3", "4", "3", "3", "3", "2", "2", "2", "2"}));
    QCOMPARE(f.shown(QStringLiteral("Blast")).mid(1, 5),
             (tribes ? QStringList{"off", "on", "on", "on", "off"} : QStringList{"off", "off", "off", "off", "off"}));
    QCOMPARE(f.shown(QStringLiteral("Viriri"))[3], tribes ? QStringLiteral("9") : QStringLiteral("0"));
    QCOMPARE(f.shown(QStringLiteral("FOG"))[3], QStringLiteral("off"));
}

// Copy with Names gives keys and file names; sorted in the table, the block pasted back over any
// selection goes to its own files and keys, and Save All leaves the files as they were but the one
// cell edited.
void TstPackEditing::copyWithNamesPastesBackAfterSorting()
{
    EditingFixture f;
    QVERIFY(f.open());
    f.select(0, QStringLiteral("Landscape"), 2, QStringLiteral("Tribes"));
    f.key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines, (QStringList{"file\tlandscape\ttree-style\ttribes", "LEVL0001.HDR\tc\t0\t3",
                                 "LEVL0002.HDR\t0\t0\t4", "LEVL0003.HDR\t0\t0\t2"}));
    lines[2] = QStringLiteral("LEVL0002.HDR\t0\t0\t1");
    QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
    QList<QByteArray> before;
    for (int n = 1; n <= 9; ++n)
        before << f.file(n);

    f.click(0, QStringLiteral("Tribes"));
    f.key(Qt::Key_T);
    f.click(8, QStringLiteral("Viriri"));
    f.key(Qt::Key_V);
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QCOMPARE(f.history().count(), 1);
    f.key(Qt::Key_S);
    before[1][TribesByte] = 1;
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(f.file(n), before[n - 1]);

    // A key that is no column refuses the paste, naming it.
    lines[0].replace(QStringLiteral("tree-style"), QStringLiteral("trees"));
    QGuiApplication::clipboard()->setText(lines.join(u'\n'));
    f.key(Qt::Key_V);
    QCOMPARE(f.editor.prompts->messages.size(), 1);
    QVERIFY2(f.editor.prompts->messages[0].text.contains(QStringLiteral("\"trees\"")),
             qPrintable(f.editor.prompts->messages[0].text));
    QCOMPARE(f.history().count(), 1);
}

// Ctrl+C gives a landscape as its cell shows it, also one past the letters; pasted back over the
// level that holds it, it changes nothing, and over another it is refused, naming the level. Screen
// readers hear the label the cell shows.
void TstPackEditing::landscapeLabelsCopyAndPasteBack()
{
    EditingFixture f;
    f.editor.write(headerBytes({{TribesByte, 2}, {LandscapeByte, 36}}), EditingFixture::name(3));
    QVERIFY(f.open());
    f.select(0, QStringLiteral("Landscape"), 2, QStringLiteral("Landscape"));
    f.key(Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("c\n0\n{"));
    QCOMPARE(f.cell(2, QStringLiteral("Landscape")).data(Qt::AccessibleTextRole).toString(), QStringLiteral("{"));
    f.key(Qt::Key_V);
    QCOMPARE(f.history().count(), 0);
    QVERIFY(f.editor.prompts->messages.isEmpty());

    f.click(1, QStringLiteral("Landscape"));
    f.key(Qt::Key_V);
    QCOMPARE(f.shown(QStringLiteral("Landscape")).mid(0, 4), (QStringList{"c", "0", "{", "0"}));
    QCOMPARE(f.history().count(), 0);
    QCOMPARE(f.editor.prompts->messages.size(), 1);
    QVERIFY2(f.editor.prompts->messages[0].text.startsWith(QStringLiteral("LEVL0004.HDR: landscape is 0 here")),
             qPrintable(f.editor.prompts->messages[0].text));

    f.select(0, QStringLiteral("Landscape"), 1, QStringLiteral("Landscape"));
    f.key(Qt::Key_C);
    f.click(3, QStringLiteral("Landscape"));
    f.key(Qt::Key_V);
    QCOMPARE(f.shown(QStringLiteral("Landscape")).mid(0, 5), (QStringList{"c", "0", "{", "c", "0"}));
    QCOMPARE(quint8(f.file(4).at(LandscapeByte)), quint8(0));
    f.key(Qt::Key_S);
    QCOMPARE(quint8(f.file(4).at(LandscapeByte)), quint8(12));
}

// Set to… on a landscape offers the label the cell shows, asks for "0-9, a-z", and takes a label.
void TstPackEditing::setToAsksLandscapeByItsLabel()
{
    EditingFixture f;
    QVERIFY(f.open());
    f.select(0, QStringLiteral("Landscape"), 1, QStringLiteral("Landscape"));
    QCOMPARE(f.cell(0, QStringLiteral("Landscape")).data(Qt::EditRole).toString(), QStringLiteral("c"));
    f.editor.prompts->answers.push_back(QStringLiteral("z"));
    f.pack()->findChild<QAction *>(QStringLiteral("PackSetTo"))->trigger();
    QCOMPARE(f.editor.prompts->textsAskedFor.size(), 1);
    QCOMPARE(f.editor.prompts->textsAskedFor[0], QStringLiteral("Landscape in 2 levels (0-9, a-z):"));
    QCOMPARE(f.shown(QStringLiteral("Landscape")).mid(0, 3), (QStringList{"z", "z", "0"}));
    QCOMPARE(f.history().text(0), QStringLiteral("Landscape z in 2 levels"));
}

QTEST_MAIN(TstPackEditing)
#include "tst_packediting.moc"
