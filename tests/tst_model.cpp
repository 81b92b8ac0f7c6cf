// SPDX-License-Identifier: MIT
// Random sessions through the real window: random headers are loaded, edited by random clicks
// and keystrokes, and saved; a small model of the field rules, written here from the rules
// alone, says what every byte and every control must then hold.

#include "testsupport.h"

#include "maskedentry.h"

#include <QCheckBox>
#include <QRandomGenerator>
#include <QToolButton>

#include <array>

namespace {

// Length of the record. Bytes of a file past this length are kept by Save: the expected disk
// contents are model.bytes followed by disk.mid(Size).
constexpr int Size = 616;

// Links a picture control's object name to the one bit at offset that its click toggles.
struct IconBit
{
    const char *name;
    int offset;
    quint8 mask;
};

// Model::available uses the same index as this table; clickIcon and load read an entry's offset
// and mask by that index.
constexpr IconBit Icons[] = {
    {"Image16", 0, 0x04}, {"Image10", 0, 0x08}, {"Image5", 0, 0x10},  {"Image11", 0, 0x20}, {"Image12", 0, 0x40},
    {"Image13", 0, 0x80}, {"Image7", 1, 0x01},  {"Image52", 1, 0x02}, {"Image4", 1, 0x04},  {"Image6", 1, 0x08},
    {"Image9", 1, 0x10},  {"Image1", 1, 0x20},  {"Image3", 1, 0x40},  {"Image8", 1, 0x80},  {"Image2", 2, 0x01},
    {"Image17", 2, 0x02}, {"Image14", 2, 0x08}, {"Image24", 4, 0x02}, {"Image23", 4, 0x10}, {"Image21", 4, 0x20},
    {"Image20", 4, 0x40}, {"Image22", 4, 0x80}, {"Image19", 5, 0x01}, {"Image18", 5, 0x20}, {"Image15", 5, 0x80},
};

const char *const ScriptBoxes[] = {"MaskEdBox1", "MaskEdBox2", "MaskEdBox3"};
// Box b edits byte ScriptOffsets[b] as a three-digit decimal number.
constexpr int ScriptOffsets[] = {89, 90, 91};

// Indexed by Model::guest, which clicks on Nothing1 cycle through 0 to 3.
const char *const GuestTooltips[] = {"Guest Spells (Cannot be saved)", "Bloodlust (Cannot be saved)",
                                     "Teleport (Cannot be saved)", "Armageddon (Cannot be saved)"};

// The bits of an offset that some control may change; all others must be saved as loaded.
quint8 ownedBits(int offset)
{
    // An offset missing from the table owns no bits. For example, offset 3 gives 0x00, so every
    // bit there must match the loaded file.
    static const QHash<int, quint8> owned = {
        {0, 0xFC},  {1, 0xFF},  {2, 0x0B},  {4, 0xF2},  {5, 0xA1},  {88, 0xFF}, {89, 0xFF}, {90, 0xFF},
        {91, 0xFF}, {92, 0x0E}, {93, 0x0D}, {94, 0x0B}, {95, 0x07}, {96, 0xFF}, {97, 0xFF}, {98, 0x03},
    };
    return owned.value(offset, 0x00);
}

// What the editor must hold and show, from the rules of each control.
struct Model
{
    QByteArray bytes = QByteArray(Size, '\0');
    // Set to all true in the constructor; overwritten from the file on each load.
    std::array<bool, std::size(Icons)> available;
    bool fog = false;
    bool god = false;
    // Unlike the other fields, this is not reset on load. load compares it with the file and
    // toggles through clickAlly where they differ.
    std::array<bool, std::size(AllyPairs)> allied{};
    std::array<QString, 3> script{QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("000")};
    // Cursor position in each script box, from 0 to 3. load leaves it and the selection unchanged.
    std::array<int, 3> cursor{};
    std::array<bool, 3> allSelected{};
    int tribes = 4;
    int guest = 0;

    Model() { available.fill(true); }

    quint8 at(int offset) const { return quint8(bytes[offset]); }
    void put(int offset, int value) { bytes[offset] = char(value); }
    void setBits(int offset, quint8 mask, bool on) { put(offset, on ? at(offset) | mask : at(offset) & ~mask); }

    void load(const QByteArray &file)
    {
        // Cuts the file to Size, then pads with zeros: 100 bytes gain 516 zeros, and 700 bytes
        // keep their first 616.
        bytes = file.left(Size);
        bytes.append(QByteArray(Size - bytes.size(), '\0'));
        fog = at(98) & 0x01;
        god = at(98) & 0x02;
        for (size_t i = 0; i < std::size(Icons); ++i)
            available[i] = at(Icons[i].offset) & Icons[i].mask;
        // Each load resets the guest choice to its first tooltip.
        guest = 0;
        for (size_t i = 0; i < std::size(AllyPairs); ++i) {
            const bool first = at(AllyPairs[i].first) & AllyPairs[i].firstBit;
            // Only the pair's first bit is read. When it differs, clickAlly writes both bits, so
            // the second bit ends up matching the first whatever the file held.
            if (first != allied[i])
                clickAlly(int(i));
        }
        for (int b = 0; b < 3; ++b)
            script[b] = QStringLiteral("%1").arg(at(ScriptOffsets[b]), 3, 10, QLatin1Char('0'));
        const int count = at(88);
        // Counts outside 2 to 4 become 1 and are written back. For example, 0, 5 and 255 all
        // become 1.
        tribes = count >= 2 && count <= 4 ? count : 1;
        put(88, tribes);
    }

    void clickIcon(int i)
    {
        available[i] = !available[i];
        setBits(Icons[i].offset, Icons[i].mask, available[i]);
    }
    void clickAlly(int i)
    {
        allied[i] = !allied[i];
        setBits(AllyPairs[i].first, AllyPairs[i].firstBit, allied[i]);
        setBits(AllyPairs[i].second, AllyPairs[i].secondBit, allied[i]);
    }
    void clickTribe(int index)
    {
        // Buttons 1 to 3 set 2 to 4 tribes, and button 0 sets 1. For example, index 2 gives 3.
        tribes = index >= 1 && index <= 3 ? index + 1 : 1;
        put(88, tribes);
    }
    void clickFog()
    {
        fog = !fog;
        setBits(98, 0x01, fog);
    }
    void clickGod()
    {
        god = !god;
        setBits(98, 0x02, god);
    }
    // Next wraps from 35 to 0, and previous wraps from 0 to 35. A value of 36 or more from a file
    // steps to 0 going forward and to one less going back.
    void nextLandscape() { put(96, at(96) > 34 ? 0 : at(96) + 1); }
    void previousLandscape() { put(96, at(96) < 1 ? 35 : at(96) - 1); }
    void nextTreeStyle()
    {
        const int t = at(97);
        // Next style: 0 gives 3, 1 to 5 add one, and 6 or more give 0.
        put(97, t > 5 ? 0 : (t == 0 ? 3 : t + 1));
    }
    void previousTreeStyle()
    {
        const int t = at(97);
        // Previous style: 0 and 1 give 6, 2 and 3 give 0, and 4 or more subtract one.
        put(97, t < 4 ? (t <= 1 ? 6 : 0) : t - 1);
    }

    // One key in a script box: digits overwrite in place, deleting leaves the prompt "0", a
    // number above 255 resets the box to "000" with the entry starting again at the front.
    void key(int b, const QString &token)
    {
        QString &text = script[b];
        int &c = cursor[b];
        // Reads and clears the selection together, so any key except an ignored character ends a
        // selection.
        const bool selected = std::exchange(allSelected[b], false);
        if (token == u"SelectAll") {
            allSelected[b] = true;
        } else if (token == u"Home") {
            c = 0;
        } else if (token == u"End") {
            c = 3;
        } else if (token == u"Left") {
            c = std::max(0, c - 1);
        } else if (token == u"Right") {
            c = std::min(3, c + 1);
        } else if (selected && (token == u"Backspace" || token == u"Delete" || token[0].isDigit())) {
            text = QStringLiteral("000");
            c = 0;
            if (token[0].isDigit())
                typeDigit(b, token[0]);
        } else if (token == u"Backspace") {
            if (c > 0)
                text[--c] = u'0';
        } else if (token == u"Delete") {
            if (c < 3)
                text[c] = u'0';
        } else if (token[0].isDigit()) {
            typeDigit(b, token[0]);
        } else {
            // An ignored character leaves the text, the cursor and the selection as they were.
            allSelected[b] = selected; // other characters are ignored
        }
        // Every key, even a cursor move, writes the box's current number to its byte.
        put(ScriptOffsets[b], text.toInt());
    }
    void typeDigit(int b, QChar digit)
    {
        // A digit typed with the cursor at the end is ignored.
        if (cursor[b] >= 3)
            return;
        script[b][cursor[b]++] = digit;
        // For example, "250" with the cursor at 1, followed by typing 9, gives "290", which is
        // above 255, so the box resets to "000" with the cursor at 0.
        if (script[b].toInt() > 255) {
            script[b] = QStringLiteral("000");
            cursor[b] = 0;
        }
    }
};

// The four picker buttons and the step each makes.
struct Picker
{
    const char *button;
    // Member function of Model that mirrors what the button does.
    void (Model::*step)();
};

constexpr Picker Pickers[] = {
    {"Command4", &Model::nextTreeStyle},
    {"Command5", &Model::previousTreeStyle},
    {"Command6", &Model::nextLandscape},
    {"Command7", &Model::previousLandscape},
};

QString landscapeCharacter(int scheme)
{
    // Schemes 0 to 9 show as digits and 10 to 35 as letters; for example, 10 gives 'a' and 35
    // gives 'z'.
    return scheme <= 9 ? QString::number(scheme) : QString(QChar(scheme + 87));
}

// The first difference between two byte strings, or an empty string.
QString difference(const QByteArray &actual, const QByteArray &expected)
{
    // Sizes are compared first, so the loop below never reads past either array.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1, expected %2").arg(actual.size()).arg(expected.size());
    for (int i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return QStringLiteral("offset %1 is %2, expected %3")
                .arg(i)
                .arg(quint8(actual[i]))
                .arg(quint8(expected[i]));
    return {};
}

// Where each control of the window disagrees with the model.
QStringList viewDifferences(const Editor &editor, const Model &model)
{
    QStringList wrong;
    auto expect = [&wrong](const QString &what, const QString &actual, const QString &expected) {
        if (actual != expected)
            wrong << QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(what, actual, expected);
    };
    for (size_t i = 0; i < std::size(Icons); ++i)
        expect(QLatin1StringView(Icons[i].name), editor.get<PictureBox>(Icons[i].name)->tag(),
               model.available[i] ? QStringLiteral("2") : QStringLiteral("1"));
    expect(QStringLiteral("Command1"), editor.get<QAbstractButton>("Command1")->text(),
           model.fog ? QStringLiteral("FOG is ON") : QStringLiteral("FOG is OFF"));
    expect(QStringLiteral("Command2"), editor.get<QAbstractButton>("Command2")->text(),
           model.god ? QStringLiteral("GOD is ON") : QStringLiteral("GOD is OFF"));
    for (size_t i = 0; i < std::size(AllyPairs); ++i)
        expect(QLatin1StringView(AllyPairs[i].box), QString::number(editor.get<QCheckBox>(AllyPairs[i].box)->isChecked()),
               QString::number(model.allied[i]));
    for (int b = 0; b < 3; ++b)
        expect(QLatin1StringView(ScriptBoxes[b]), editor.get<MaskedEntry>(ScriptBoxes[b])->text(), model.script[b]);
    expect(QStringLiteral("Tribes"), editor.get<QLabel>("Tribes")->text(), QString::number(model.tribes));
    // Tribe(i) shows bar i while i is below the tribe count, otherwise bar 4. With 3 tribes:
    // Tribe(1) is 1, Tribe(2) is 2, Tribe(3) is 4.
    for (int i = 1; i < 4; ++i)
        expect(QStringLiteral("Tribe(%1)").arg(i),
               QString::number(editor.barOf(editor.element<QToolButton>("Tribe", i))),
               QString::number(i < model.tribes ? i : 4));
    expect(QStringLiteral("Nothing1"), editor.get<PictureBox>("Nothing1")->toolTip(),
           QLatin1StringView(GuestTooltips[model.guest]));
    const int scheme = model.at(96);
    // Label1 is checked only for schemes 0 to 35. Above that, only the Landscape picture is
    // checked, and it must fall back to Image49(0).
    if (scheme <= 35)
        expect(QStringLiteral("Label1"), editor.get<QLabel>("Label1")->text(), landscapeCharacter(scheme));
    expect(QStringLiteral("Landscape"), editor.get<PictureBox>("Landscape")->pictureName(),
           QStringLiteral("Image49(%1)").arg(scheme <= 35 ? scheme : 0));
    const int style = model.at(97);
    expect(QStringLiteral("Label3"), editor.get<QLabel>("Label3")->text(), QString::number(style));
    // Label3 shows the raw style number, but the Tree picture falls back to Treepic(0) above 6.
    expect(QStringLiteral("Tree"), editor.get<PictureBox>("Tree")->pictureName(),
           QStringLiteral("Treepic(%1)").arg(style <= 6 ? style : 0));
    return wrong;
}

// A header file as one might meet it: random bytes, with the counted fields often at the
// values where their rules change, and now and then shorter or longer than a header.
QByteArray randomFile(QRandomGenerator &random)
{
    int size = Size;
    // Roll 0 (1 in 10) gives 0 to 615 bytes, rolls 1 and 2 give 617 to 1016 bytes, and the rest
    // give exactly 616.
    if (const int roll = random.bounded(10); roll == 0)
        size = random.bounded(Size);
    else if (roll <= 2)
        size = Size + 1 + random.bounded(400);
    QByteArray file(size, '\0');
    for (char &b : file)
        b = char(random.bounded(256));
    // Offsets past the end of a short file are skipped.
    auto put = [&file](int offset, int value) {
        if (offset < file.size())
            file[offset] = char(value);
    };
    constexpr int Counts[] = {0, 1, 2, 3, 4, 5, 9, 10, 255};
    // Each counted field is forced three times in four; otherwise it keeps its random byte.
    if (random.bounded(4) != 0)
        put(88, Counts[random.bounded(int(std::size(Counts)))]);
    // Values from 0 to 37 reach the wrap at 35 and two values past it. Styles from 0 to 7 reach
    // the fallback above 6.
    if (random.bounded(4) != 0)
        put(96, random.bounded(38));
    if (random.bounded(4) != 0)
        put(97, random.bounded(8));
    return file;
}

// The keys of one visit to a script box: a start (Home, End or select all), then a few more.
QStringList randomKeys(QRandomGenerator &random)
{
    static const QStringList starts{"Home", "End", "SelectAll"};
    static const QStringList afterSelection{"0", "1", "2", "3", "7", "9", "Backspace", "Delete"};
    // The digit string splits into thirteen one-digit keys, so digits come up more often than the
    // other keys. "a", "-" and " " are characters the box ignores.
    static const QStringList others =
        QStringList{"Backspace", "Delete", "Left", "Right", "Home", "End", "a", "-", " "} +
        QStringLiteral("0123456789012").split(QString(), Qt::SkipEmptyParts);
    QStringList keys{starts[random.bounded(int(starts.size()))]};
    const int count = 1 + random.bounded(5);
    for (int k = 0; k < count; ++k) {
        // Right after SelectAll, the next key is a digit, Backspace or Delete: the keys Model::key
        // treats as replacing the selection.
        const QStringList &choices = keys.last() == u"SelectAll" ? afterSelection : others;
        keys << choices[random.bounded(int(choices.size()))];
    }
    return keys;
}

void press(MaskedEntry *box, const QString &key)
{
    if (key == u"SelectAll")
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    else if (key == u"Home")
        QTest::keyClick(box, Qt::Key_Home);
    else if (key == u"End")
        QTest::keyClick(box, Qt::Key_End);
    else if (key == u"Left")
        QTest::keyClick(box, Qt::Key_Left);
    else if (key == u"Right")
        QTest::keyClick(box, Qt::Key_Right);
    else if (key == u"Backspace")
        QTest::keyClick(box, Qt::Key_Backspace);
    else if (key == u"Delete")
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClick(box, key[0].toLatin1());
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void randomSessionsFollowTheRules();
};

void TestModel::randomSessionsFollowTheRules()
{
    // A fixed seed makes every run replay the same sessions, so a logged failure can be
    // reproduced.
    QRandomGenerator random(20240616);
    constexpr int Sessions = 40;
    constexpr int HeadersPerSession = 10;
    constexpr int ActionsPerHeader = 30;

    for (int session = 0; session < Sessions; ++session) {
        // Each session starts with a new window and a new model.
        Editor editor;
        Model model;
        bool opened = false;
        QByteArray original; // the file as last generated, for the bits no control owns
        QByteArray disk;     // the file as it now is on disk
        QString path;
        QStringList log;

        // When beforeLoad is true, rolls from 97 to 99 do nothing. That keeps the first load in
        // the loop below, where opened becomes true.
        auto act = [&](bool beforeLoad) {
            const int roll = random.bounded(100);
            if (roll < 25) {
                const int i = random.bounded(int(std::size(Icons)));
                log << QLatin1StringView(Icons[i].name);
                editor.click(Icons[i].name);
                model.clickIcon(i);
            } else if (roll < 33) {
                const int i = random.bounded(4);
                log << QStringLiteral("Tribe(%1)").arg(i);
                QTest::mouseClick(editor.element<QToolButton>("Tribe", i), Qt::LeftButton);
                model.clickTribe(i);
            } else if (roll < 45) {
                const int i = random.bounded(int(std::size(AllyPairs)));
                log << QLatin1StringView(AllyPairs[i].box);
                editor.click(AllyPairs[i].box);
                model.clickAlly(i);
            } else if (roll < 65) {
                const int b = random.bounded(3);
                const QStringList keys = randomKeys(random);
                log << QStringLiteral("%1 %2").arg(QLatin1StringView(ScriptBoxes[b]), keys.join(u','));
                for (const QString &key : keys) {
                    press(editor.get<MaskedEntry>(ScriptBoxes[b]), key);
                    model.key(b, key);
                }
            } else if (roll < 68) {
                log << QStringLiteral("Command1");
                editor.click("Command1");
                model.clickFog();
            } else if (roll < 71) {
                log << QStringLiteral("Command2");
                editor.click("Command2");
                model.clickGod();
            } else if (roll < 83) {
                const Picker &picker = Pickers[random.bounded(int(std::size(Pickers)))];
                log << QLatin1StringView(picker.button);
                editor.click(picker.button);
                (model.*picker.step)();
            } else if (roll < 88) {
                log << QStringLiteral("Nothing1");
                editor.click("Nothing1");
                model.guest = (model.guest + 1) % 4;
            } else if (roll < 93) {
                // Save writes the record over the start of the file; before any load it is not offered.
                log << QStringLiteral("Save");
                editor.trigger("Save1");
                // Before any load, Save is not offered, so nothing on disk changes.
                if (opened) {
                    // The disk now holds the model's record followed by the file's bytes past
                    // Size.
                    disk = model.bytes + disk.mid(Size);
                    QVERIFY2(Editor::read(path) == disk, qPrintable(log.join(u' ')));
                }
            } else if (roll < 97) {
                // Load with the dialog cancelled reads the current file again, dropping the edits.
                log << QStringLiteral("Load, cancelled");
                editor.trigger("Load1");
                // Before any load, the cancelled Load leaves the model as it is.
                if (opened)
                    model.load(disk);
            } else if (!beforeLoad) {
                original = randomFile(random);
                log << QStringLiteral("Load another file of %1 bytes").arg(original.size());
                path = editor.write(original);
                editor.load(path);
                model.load(original);
                disk = original;
            }
            // After every action, the window's record must equal the model byte for byte.
            const QString wrong = difference(editor.window.header().copyOut(), model.bytes);
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("session %1: %2 after %3").arg(session).arg(wrong, log.join(u' '))));
        };

        // Zero to seven actions run before anything is loaded.
        for (int k = random.bounded(8); k > 0; --k) {
            act(true);
            // A failed QVERIFY returns only from the lambda, so the test checks for failure here
            // and stops.
            if (QTest::currentTestFailed())
                return;
        }

        for (int h = 0; h < HeadersPerSession; ++h) {
            // The log restarts with each header, so a failure message lists only the actions since
            // that load.
            log.clear();
            original = randomFile(random);
            log << QStringLiteral("Load a file of %1 bytes").arg(original.size());
            path = editor.write(original);
            editor.load(path);
            model.load(original);
            disk = original;
            opened = true;

            for (int a = 0; a < ActionsPerHeader; ++a) {
                act(false);
                if (QTest::currentTestFailed())
                    return;
            }

            const QStringList wrongView = viewDifferences(editor, model);
            QVERIFY2(wrongView.isEmpty(),
                     qPrintable(QStringLiteral("%1 after %2").arg(wrongView.join(u"; "), log.join(u' '))));

            const QByteArray saved = editor.saveAndRead();
            // For example, a 700-byte file is expected back as the model's 616 bytes followed by
            // the file's last 84 bytes.
            QByteArray expected = model.bytes + disk.mid(Size);
            const QString wrongSave = difference(saved, expected);
            QVERIFY2(wrongSave.isEmpty(), qPrintable(QStringLiteral("%1 after %2").arg(wrongSave, log.join(u' '))));

            // The file as generated is padded with zeros to the length Save produces, so every
            // saved offset has a byte to compare against.
            const QByteArray padded = original + QByteArray(std::max<qsizetype>(0, Size - original.size()), '\0');
            for (int i = 0; i < saved.size(); ++i) {
                // Bits that differ from the generated file are masked by ownedBits below Size. No
                // bits past Size are owned, so the tail must not change at all.
                const quint8 changed = quint8(saved[i] ^ padded[i]) & ~(i < Size ? ownedBits(i) : 0);
                QVERIFY2(changed == 0,
                         qPrintable(QStringLiteral("offset %1 changed bits %2 that no control owns after %3")
                                        .arg(i)
                                        .arg(changed, 0, 16)
                                        .arg(log.join(u' '))));
            }
        }
    }
}

// Creates the application object and runs the TestModel slot.
QTEST_MAIN(TestModel)
#include "tst_model.moc"
