// SPDX-License-Identifier: MIT
// Showing a loaded header: every control takes its state from the record, whatever the window
// showed before, and only the tribe count and second alliance bits may be rewritten.

#include "testwindow.h"

#include "maskedentry.h"

#include <QCheckBox>
#include <QRandomGenerator>
#include <QToolButton>

namespace {

// Everything the window shows, one line per control, so that two states can be compared.
QStringList windowState(const Editor &editor)
{
    QStringList lines;
    for (const QWidget *w : editor.window.findChildren<QWidget *>()) {
        QStringList line{w->objectName(), w->property("index").toString(), w->toolTip()};
        if (const auto *picture = qobject_cast<const PictureBox *>(w))
            line << picture->pictureName() << picture->tag();
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            line << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            line << button->text() << QString::number(button->isChecked()) << QString::number(editor.barOf(button));
        else if (const auto *entry = qobject_cast<const QLineEdit *>(w))
            line << entry->text();
        lines << line.join(QLatin1Char('|'));
    }
    return lines;
}

// A window far from its start state: a busy header loaded, the guest icon moved on.
void makeBusy(Editor &editor)
{
    editor.loadBytes(headerBytes({{0, 0xFF},
                                  {1, 0xFF},
                                  {2, 0xFF},
                                  {4, 0xFF},
                                  {5, 0xFF},
                                  {88, 4},
                                  {89, 1},
                                  {90, 2},
                                  {91, 3},
                                  {92, 0x0E},
                                  {93, 0x0D},
                                  {94, 0x0B},
                                  {95, 0x07},
                                  {96, 20},
                                  {97, 4},
                                  {98, 0x03}}));
    editor.click("Nothing1");
    editor.click("Nothing1");
}

// Loads a file whose picker byte is value over a busy window, and checks the picker's label and
// preview, and that the record is the file's bytes.
void checkPicker(const Expected::PickerRow &picker)
{
    QFETCH(int, value);
    QFETCH(QString, label);
    QFETCH(int, preview);

    Editor editor;
    makeBusy(editor);
    const QByteArray file = headerBytes({{88, 2}, {picker.offset, quint8(value)}});
    editor.loadBytes(file);
    QCOMPARE(editor.get<QLabel>(picker.label)->text(), label);
    QCOMPARE(editor.get<PictureBox>(picker.preview)->pictureName(),
             QStringLiteral("%1(%2)").arg(QLatin1StringView(picker.pictures)).arg(preview));
    QVERIFY(!editor.get<PictureBox>(picker.preview)->pixmap().isNull());
    QCOMPARE(editor.window.header().copyOut(), file);
}

void addPickerColumns()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("preview");
}

} // namespace

class TstRefresh : public QObject
{
    Q_OBJECT

private slots:
    void emptyFileShowsStartOfEverything();
    void fogAndGodCaptions_data();
    void fogAndGodCaptions();
    void landscape_data();
    void landscape() { checkPicker(Expected::Landscape); }
    void treeStyle_data();
    void treeStyle() { checkPicker(Expected::TreeStyle); }
    void loadingTwiceShowsTheSameWindow();
};

void TstRefresh::emptyFileShowsStartOfEverything()
{
    Editor editor;
    makeBusy(editor);
    editor.loadBytes(QByteArray());

    for (const Expected::IconRow &icon : Expected::Icons) {
        QCOMPARE(editor.get<PictureBox>(icon.control)->tag(), QStringLiteral("1"));
        QCOMPARE(editor.get<PictureBox>(icon.control)->pictureName(), QString::fromLatin1(icon.placeholder));
    }
    const Expected::GuestCard &blank = Expected::GuestCards[0];
    QCOMPARE(editor.get<PictureBox>("Nothing1")->pictureName(), QString::fromLatin1(blank.picture));
    QCOMPARE(editor.get<PictureBox>("Nothing1")->toolTip(), QString::fromLatin1(blank.tooltip));
    for (const Expected::SwitchRow &s : Expected::Switches)
        QCOMPARE(editor.get<QAbstractButton>(s.button)->text(), QString::fromLatin1(s.off));
    for (const Expected::PickerRow &p : Expected::Pickers) {
        QCOMPARE(editor.get<QLabel>(p.label)->text(), QStringLiteral("0"));
        QCOMPARE(editor.get<PictureBox>(p.preview)->pictureName(),
                 QString::fromLatin1(p.pictures) + QStringLiteral("(0)"));
    }
    for (const Expected::AllianceRow &a : Expected::Alliances)
        QVERIFY2(!editor.get<QCheckBox>(a.box)->isChecked(), a.box);
    for (const Expected::ScriptRow &box : Expected::ScriptBoxes)
        QCOMPARE(editor.get<MaskedEntry>(box.box)->text(), QStringLiteral("000"));
    QCOMPARE(editor.get<QLabel>(Expected::Tribes.label)->text(), QStringLiteral("1"));
    for (const Expected::TribeButtonRow &button : Expected::TribeButtons)
        QCOMPARE(editor.barOf(editor.element<QToolButton>("Tribe", button.index)), button.bars[0]);

    // The boxes were unticked by the load, so they cleared their second bits, which were zero.
    QCOMPARE(editor.window.header().copyOut(), headerBytes({{88, 1}}));
}

// Each caption from its own bit; the editing model's tests hold the other flags.
// clang-format off
void TstRefresh::fogAndGodCaptions_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("fog");
    QTest::addColumn<bool>("god");

    QTest::newRow("fog") << 0x01 << true << false;
    QTest::newRow("god") << 0x02 << false << true;
}
// clang-format on

void TstRefresh::fogAndGodCaptions()
{
    QFETCH(int, flags);
    QFETCH(bool, fog);
    QFETCH(bool, god);
    const Expected::SwitchRow &fogRow = *Expected::switchOf("Command1");
    const Expected::SwitchRow &godRow = *Expected::switchOf("Command2");

    Editor editor;
    editor.loadBytes(headerBytes({{88, 2}, {98, quint8(~flags)}}));
    const QByteArray file = headerBytes({{88, 2}, {98, quint8(flags)}});
    editor.loadBytes(file);
    QCOMPARE(editor.get<QAbstractButton>(fogRow.button)->text(), QString::fromLatin1(fog ? fogRow.on : fogRow.off));
    QCOMPARE(editor.get<QAbstractButton>(godRow.button)->text(), QString::fromLatin1(god ? godRow.on : godRow.off));
    QCOMPARE(editor.window.header().copyOut(), file);
}

// A digit, a letter, a character past the single-byte letters and a number, each previewing its
// own picture or the first; tst_rules holds every scheme.
// clang-format off
void TstRefresh::landscape_data()
{
    addPickerColumns();
    QTest::newRow("0") << 0 << "0" << 0;
    QTest::newRow("35") << 35 << "z" << 35;
    QTest::newRow("41, code 128") << 41 << QString(QChar(0x20AC)) << 0;
    QTest::newRow("255") << 255 << "255" << 0;
}
// clang-format on

// clang-format off
void TstRefresh::treeStyle_data()
{
    addPickerColumns();
    QTest::newRow("2") << 2 << "2" << 2;
    QTest::newRow("6") << 6 << "6" << 6;
    QTest::newRow("7") << 7 << "7" << 0;
}
// clang-format on

void TstRefresh::loadingTwiceShowsTheSameWindow()
{
    // Every byte set, and alliance pairs with one side only, which the first load rewrites.
    QByteArray file(616, '\0');
    QRandomGenerator random(616);
    for (char &b : file)
        b = char(random.bounded(256));
    file[92] = char(0x02); // Blue lists Red ...
    file[93] = char(0x08); // ... Red does not list Blue, but lists Green, who does not list Red.
    file[95] = char(0x00);

    Editor editor;
    makeBusy(editor);
    const QString path = editor.loadBytes(file);
    const QStringList first = windowState(editor);
    editor.load(path);
    QCOMPARE(windowState(editor), first);
}

QTEST_MAIN(TstRefresh)
#include "tst_refresh.moc"
