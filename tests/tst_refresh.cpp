// SPDX-License-Identifier: MIT
// Showing a loaded header: every control takes its state from the record, whatever the window
// showed before, and only the tribe count and second alliance bits may be rewritten.

#include "testwindow.h"

#include "maskedentry.h"

#include <QCheckBox>
#include <QRandomGenerator>
#include <QToolButton>

namespace {

const char *const Spells[] = {"Image16", "Image10", "Image5", "Image11", "Image12", "Image13",
                              "Image7",  "Image52", "Image4", "Image6",  "Image9",  "Image1",
                              "Image3",  "Image8",  "Image2", "Image17", "Image14"};
const char *const Huts[] = {"Image24", "Image23", "Image21", "Image20", "Image22", "Image19", "Image18", "Image15"};
const char *const AllyBoxes[] = {"BR", "BY", "BG", "RY", "RG", "YG"};
const char *const ScriptBoxes[] = {"MaskEdBox1", "MaskEdBox2", "MaskEdBox3"};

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
    editor.loadBytes(headerBytes({{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {4, 0xFF}, {5, 0xFF}, {88, 4}, {89, 1},
                                  {90, 2}, {91, 3}, {92, 0x0E}, {93, 0x0D}, {94, 0x0B}, {95, 0x07},
                                  {96, 20}, {97, 4}, {98, 0x03}}));
    editor.click("Nothing1");
    editor.click("Nothing1");
}

// Loads a file whose picker byte at offset is value over a busy window, and checks the picker's
// label and preview, and that the record is the file's bytes.
void checkPicker(int offset, quint8 value, const char *labelName, const QString &label, const char *previewName,
                 const QString &picture)
{
    Editor editor;
    makeBusy(editor);
    const QByteArray file = headerBytes({{88, 2}, {offset, value}});
    editor.loadBytes(file);
    QCOMPARE(editor.get<QLabel>(labelName)->text(), label);
    QCOMPARE(editor.get<PictureBox>(previewName)->pictureName(), picture);
    QVERIFY(!editor.get<PictureBox>(previewName)->pixmap().isNull());
    QCOMPARE(editor.window.header().copyOut(), file);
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
    void landscape();
    void treeStyle_data();
    void treeStyle();
    void loadingTwiceShowsTheSameWindow();
};

void TstRefresh::emptyFileShowsStartOfEverything()
{
    Editor editor;
    makeBusy(editor);
    editor.loadBytes(QByteArray());

    for (const char *spell : Spells) {
        QCOMPARE(editor.get<PictureBox>(spell)->tag(), QStringLiteral("1"));
        QCOMPARE(editor.get<PictureBox>(spell)->pictureName(), QStringLiteral("Nothing2"));
    }
    for (const char *hut : Huts) {
        QCOMPARE(editor.get<PictureBox>(hut)->tag(), QStringLiteral("1"));
        QCOMPARE(editor.get<PictureBox>(hut)->pictureName(), QStringLiteral("Nothing3"));
    }
    QCOMPARE(editor.get<PictureBox>("Nothing1")->pictureName(), QStringLiteral("Nothing2"));
    QCOMPARE(editor.get<PictureBox>("Nothing1")->toolTip(), QStringLiteral("Guest Spells (Cannot be saved)"));
    QCOMPARE(editor.get<QAbstractButton>("Command1")->text(), QStringLiteral("FOG is OFF"));
    QCOMPARE(editor.get<QAbstractButton>("Command2")->text(), QStringLiteral("GOD is OFF"));
    QCOMPARE(editor.get<QLabel>("Label1")->text(), QStringLiteral("0"));
    QCOMPARE(editor.get<PictureBox>("Landscape")->pictureName(), QStringLiteral("Image49(0)"));
    QCOMPARE(editor.get<QLabel>("Label3")->text(), QStringLiteral("0"));
    QCOMPARE(editor.get<PictureBox>("Tree")->pictureName(), QStringLiteral("Treepic(0)"));
    for (const char *box : AllyBoxes)
        QVERIFY2(!editor.get<QCheckBox>(box)->isChecked(), box);
    for (const char *box : ScriptBoxes)
        QCOMPARE(editor.get<MaskedEntry>(box)->text(), QStringLiteral("000"));
    QCOMPARE(editor.get<QLabel>("Tribes")->text(), QStringLiteral("1"));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(editor.barOf(editor.element<QToolButton>("Tribe", i)), 4);
    QCOMPARE(editor.barOf(editor.element<QToolButton>("Tribe", 0)), 0);

    // The boxes were unticked by the load, so they cleared their second bits, which were zero.
    QCOMPARE(editor.window.header().copyOut(), headerBytes({{88, 1}}));
}

void TstRefresh::fogAndGodCaptions_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("fog");
    QTest::addColumn<QString>("god");

    QTest::newRow("none") << 0x00 << "FOG is OFF" << "GOD is OFF";
    QTest::newRow("fog") << 0x01 << "FOG is ON" << "GOD is OFF";
    QTest::newRow("god") << 0x02 << "FOG is OFF" << "GOD is ON";
    QTest::newRow("both") << 0x03 << "FOG is ON" << "GOD is ON";
    QTest::newRow("only other bits") << 0xFC << "FOG is OFF" << "GOD is OFF";
    QTest::newRow("every bit") << 0xFF << "FOG is ON" << "GOD is ON";
}

void TstRefresh::fogAndGodCaptions()
{
    QFETCH(int, flags);
    QFETCH(QString, fog);
    QFETCH(QString, god);

    Editor editor;
    editor.loadBytes(headerBytes({{88, 2}, {98, quint8(~flags)}}));
    const QByteArray file = headerBytes({{88, 2}, {98, quint8(flags)}});
    editor.loadBytes(file);
    QCOMPARE(editor.get<QAbstractButton>("Command1")->text(), fog);
    QCOMPARE(editor.get<QAbstractButton>("Command2")->text(), god);
    QCOMPARE(editor.window.header().copyOut(), file);
}

void TstRefresh::landscape_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("preview");

    QTest::newRow("0") << 0 << "0" << 0;
    QTest::newRow("9") << 9 << "9" << 9;
    QTest::newRow("10") << 10 << "a" << 10;
    QTest::newRow("35") << 35 << "z" << 35;
    QTest::newRow("36") << 36 << "{" << 0;
    QTest::newRow("39") << 39 << "~" << 0;
    // Above 126 the Windows-1252 character where there is a printable one, else the number.
    QTest::newRow("40, code 127") << 40 << "40" << 0;
    QTest::newRow("41, code 128") << 41 << QString(QChar(0x20AC)) << 0;
    QTest::newRow("42, code 129") << 42 << "42" << 0;
    QTest::newRow("74, code 161") << 74 << QString(QChar(0xA1)) << 0;
    QTest::newRow("168, code 255") << 168 << QString(QChar(0xFF)) << 0;
    QTest::newRow("169, code 256") << 169 << "169" << 0;
    QTest::newRow("255") << 255 << "255" << 0;
}

void TstRefresh::landscape()
{
    QFETCH(int, scheme);
    QFETCH(QString, label);
    QFETCH(int, preview);
    checkPicker(96, quint8(scheme), "Label1", label, "Landscape", QStringLiteral("Image49(%1)").arg(preview));
}

void TstRefresh::treeStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("preview");

    QTest::newRow("0") << 0 << "0" << 0;
    QTest::newRow("1") << 1 << "1" << 1;
    QTest::newRow("2") << 2 << "2" << 2;
    QTest::newRow("3") << 3 << "3" << 3;
    QTest::newRow("6") << 6 << "6" << 6;
    QTest::newRow("7") << 7 << "7" << 0;
    QTest::newRow("255") << 255 << "255" << 0;
}

void TstRefresh::treeStyle()
{
    QFETCH(int, style);
    QFETCH(QString, label);
    QFETCH(int, preview);
    checkPicker(97, quint8(style), "Label3", label, "Tree", QStringLiteral("Treepic(%1)").arg(preview));
}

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
