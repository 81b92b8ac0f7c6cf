// SPDX-License-Identifier: MIT
// Random sessions through the real window: random headers are loaded, edited by random clicks
// and keystrokes with undos and redos mixed in, and saved; a small model of the field rules,
// written here from the rules alone, says what every byte and every control must then hold.

#include "testwindow.h"

#include "maskedentry.h"

#include <QCheckBox>
#include <QRandomGenerator>
#include <QToolButton>

#include <array>
#include <vector>

namespace {

constexpr int Size = 616;

using Expected::Alliances;
using Expected::Icons;
using Expected::ScriptBoxes;

const Expected::SwitchRow &Fog = *Expected::switchOf("Command1");
const Expected::SwitchRow &God = *Expected::switchOf("Command2");
constexpr int TribeCount = Expected::Tribes.offset;
constexpr int Scheme = Expected::Landscape.offset;
constexpr int Style = Expected::TreeStyle.offset;

// What the editor must hold and show, from the rules of each control.
struct Model
{
    QByteArray bytes = QByteArray(Size, '\0');
    std::array<bool, std::size(Icons)> available;
    bool fog = false;
    bool god = false;
    std::array<bool, std::size(Alliances)> allied{};
    std::array<QString, 3> script{QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("000")};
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
        bytes = file.left(Size);
        bytes.append(QByteArray(Size - bytes.size(), '\0'));
        fog = at(Fog.offset) & Fog.mask;
        god = at(God.offset) & God.mask;
        for (size_t i = 0; i < std::size(Icons); ++i)
            available[i] = at(Icons[i].offset) & Icons[i].mask;
        guest = 0;
        for (size_t i = 0; i < std::size(Alliances); ++i) {
            const bool first = at(Alliances[i].first) & Alliances[i].firstBit;
            if (first != allied[i])
                clickAlly(int(i));
        }
        for (int b = 0; b < 3; ++b)
            script[b] = QStringLiteral("%1").arg(at(ScriptBoxes[b].offset), 3, 10, QLatin1Char('0'));
        const int count = at(TribeCount);
        tribes = count >= 2 && count <= 4 ? count : 1;
        put(TribeCount, tribes);
    }

    void clickIcon(int i)
    {
        available[i] = !available[i];
        setBits(Icons[i].offset, Icons[i].mask, available[i]);
    }
    void clickAlly(int i)
    {
        allied[i] = !allied[i];
        setBits(Alliances[i].first, Alliances[i].firstBit, allied[i]);
        setBits(Alliances[i].second, Alliances[i].secondBit, allied[i]);
    }
    void clickTribe(int index)
    {
        tribes = index >= 1 && index <= 3 ? index + 1 : 1;
        put(TribeCount, tribes);
    }
    void clickFog()
    {
        fog = !fog;
        setBits(Fog.offset, Fog.mask, fog);
    }
    void clickGod()
    {
        god = !god;
        setBits(God.offset, God.mask, god);
    }
    void nextLandscape() { put(Scheme, at(Scheme) > 34 ? 0 : at(Scheme) + 1); }
    void previousLandscape() { put(Scheme, at(Scheme) < 1 ? 35 : at(Scheme) - 1); }
    void nextTreeStyle()
    {
        const int t = at(Style);
        put(Style, t > 5 ? 0 : (t == 0 ? 3 : t + 1));
    }
    void previousTreeStyle()
    {
        const int t = at(Style);
        put(Style, t < 4 ? (t <= 1 ? 6 : 0) : t - 1);
    }

    // One key in a script box: digits overwrite in place, deleting leaves the prompt "0", a
    // number above 255 resets the box to "000" with the entry starting again at the front.
    void key(int b, const QString &token)
    {
        QString &text = script[b];
        int &c = cursor[b];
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
            allSelected[b] = selected; // other characters are ignored
        }
        put(ScriptBoxes[b].offset, text.toInt());
    }
    void typeDigit(int b, QChar digit)
    {
        if (cursor[b] >= 3)
            return;
        script[b][cursor[b]++] = digit;
        if (script[b].toInt() > 255) {
            script[b] = QStringLiteral("000");
            cursor[b] = 0;
        }
    }
};

// The model as an undo or redo leaves it: the record and controls as they were at that step,
// with what the history does not keep as it is now: the guest card, and the script boxes'
// cursors, which move to the end of a box whose digits the step changes.
Model restored(const Model &step, const Model &now)
{
    Model back = step;
    back.guest = now.guest;
    for (int b = 0; b < 3; ++b) {
        const bool changed = back.script[b] != now.script[b];
        back.cursor[b] = changed ? 3 : now.cursor[b];
        back.allSelected[b] = changed ? false : now.allSelected[b];
    }
    return back;
}

// The four picker buttons and the step each makes.
struct Picker
{
    const char *button;
    void (Model::*step)();
};

// clang-format off
constexpr Picker Pickers[] = {
    {Expected::TreeStyle.next, &Model::nextTreeStyle},
    {Expected::TreeStyle.previous, &Model::previousTreeStyle},
    {Expected::Landscape.next, &Model::nextLandscape},
    {Expected::Landscape.previous, &Model::previousLandscape},
};
// clang-format on

QString landscapeCharacter(int scheme)
{
    return scheme <= 9 ? QString::number(scheme) : QString(QChar(scheme + 87));
}

// The preview a picker shows for a value: its own picture, or the first past the last one.
QString previewName(const Expected::PickerRow &picker, int value)
{
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(picker.pictures)).arg(value < picker.previews ? value : 0);
}

// The first difference between two byte strings, or an empty string.
QString difference(const QByteArray &actual, const QByteArray &expected)
{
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
        expect(QLatin1StringView(Icons[i].control), editor.get<PictureBox>(Icons[i].control)->tag(),
               model.available[i] ? QStringLiteral("2") : QStringLiteral("1"));
    for (const auto &[sw, on] : {std::pair{&Fog, model.fog}, std::pair{&God, model.god}})
        expect(QLatin1StringView(sw->button), editor.get<QAbstractButton>(sw->button)->text(),
               QLatin1StringView(on ? sw->on : sw->off));
    for (size_t i = 0; i < std::size(Alliances); ++i)
        expect(QLatin1StringView(Alliances[i].box),
               QString::number(editor.get<QCheckBox>(Alliances[i].box)->isChecked()), QString::number(model.allied[i]));
    for (int b = 0; b < 3; ++b)
        expect(QLatin1StringView(ScriptBoxes[b].box), editor.get<MaskedEntry>(ScriptBoxes[b].box)->text(),
               model.script[b]);
    expect(QLatin1StringView(Expected::Tribes.label), editor.get<QLabel>(Expected::Tribes.label)->text(),
           QString::number(model.tribes));
    for (const Expected::TribeButtonRow &button : Expected::TribeButtons)
        expect(QStringLiteral("Tribe(%1)").arg(button.index),
               QString::number(editor.barOf(editor.element<QToolButton>("Tribe", button.index))),
               QString::number(button.bars[size_t(model.tribes - 1)]));
    expect(QStringLiteral("Nothing1"), editor.get<PictureBox>("Nothing1")->toolTip(),
           QLatin1StringView(Expected::GuestCards[model.guest].tooltip));
    const Expected::PickerRow &landscape = Expected::Landscape;
    const int scheme = model.at(landscape.offset);
    if (scheme <= landscape.high)
        expect(QLatin1StringView(landscape.label), editor.get<QLabel>(landscape.label)->text(),
               landscapeCharacter(scheme));
    expect(QLatin1StringView(landscape.preview), editor.get<PictureBox>(landscape.preview)->pictureName(),
           previewName(landscape, scheme));
    const Expected::PickerRow &tree = Expected::TreeStyle;
    const int style = model.at(tree.offset);
    expect(QLatin1StringView(tree.label), editor.get<QLabel>(tree.label)->text(), QString::number(style));
    expect(QLatin1StringView(tree.preview), editor.get<PictureBox>(tree.preview)->pictureName(),
           previewName(tree, style));
    return wrong;
}

// A header file as one might meet it: random bytes, with the counted fields often at the
// values where their rules change, and now and then shorter or longer than a header.
QByteArray randomFile(QRandomGenerator &random)
{
    int size = Size;
    if (const int roll = random.bounded(10); roll == 0)
        size = random.bounded(Size);
    else if (roll <= 2)
        size = Size + 1 + random.bounded(400);
    QByteArray file(size, '\0');
    for (char &b : file)
        b = char(random.bounded(256));
    auto put = [&file](int offset, int value) {
        if (offset < file.size())
            file[offset] = char(value);
    };
    constexpr int Counts[] = {0, 1, 2, 3, 4, 5, 9, 10, 255};
    if (random.bounded(4) != 0)
        put(TribeCount, Counts[random.bounded(int(std::size(Counts)))]);
    if (random.bounded(4) != 0)
        put(Scheme, random.bounded(38));
    if (random.bounded(4) != 0)
        put(Style, random.bounded(8));
    return file;
}

// The keys of one visit to a script box: a start (Home, End or select all), then a few more.
QStringList randomKeys(QRandomGenerator &random)
{
    static const QStringList starts{"Home", "End", "SelectAll"};
    static const QStringList afterSelection{"0", "1", "2", "3", "7", "9", "Backspace", "Delete"};
    static const QStringList others = QStringList{"Backspace", "Delete", "Left", "Right", "Home", "End", "a", "-", " "}
                                      + QStringLiteral("0123456789012").split(QString(), Qt::SkipEmptyParts);
    QStringList keys{starts[random.bounded(int(starts.size()))]};
    const int count = 1 + random.bounded(5);
    for (int k = 0; k < count; ++k) {
        const QStringList &choices = keys.last() == u"SelectAll" ? afterSelection : others;
        keys << choices[random.bounded(int(choices.size()))];
    }
    return keys;
}

} // namespace

class TstSessions : public QObject
{
    Q_OBJECT

private slots:
    void randomSessionsFollowTheRules();
};

void TstSessions::randomSessionsFollowTheRules()
{
    QRandomGenerator random(20240616);
    constexpr int Sessions = 40;
    constexpr int HeadersPerSession = 10;
    constexpr int ActionsPerHeader = 30;

    for (int session = 0; session < Sessions; ++session) {
        Editor editor;
        Model model;
        bool opened = false;
        QByteArray original; // the file as last generated, for the bits no control owns
        QByteArray disk;     // the file as it now is on disk
        QString path;
        QStringList log;
        // The model at each position of the window's history, the position now, and the position
        // that the file holds (-1 when no position does).
        std::vector<Model> steps{model};
        int at = 0;
        int savedAt = 0;
        QAction *undo = editor.window.findChild<QAction *>(QStringLiteral("Undo1"));
        QAction *redo = editor.window.findChild<QAction *>(QStringLiteral("Redo1"));
        auto startHistory = [&] {
            steps.assign(1, model);
            at = 0;
            savedAt = 0;
        };

        auto act = [&](bool beforeLoad) {
            const int roll = random.bounded(100);
            if (random.bounded(100) < 15) {
                const bool back = random.bounded(3) != 0;
                QAction *history = back ? undo : redo;
                log << (back ? QStringLiteral("Undo") : QStringLiteral("Redo"));
                if (history->isEnabled()) {
                    history->trigger();
                    at += back ? -1 : 1;
                    model = restored(steps[size_t(at)], model);
                }
            } else if (roll < 25) {
                const int i = random.bounded(int(std::size(Icons)));
                log << QLatin1StringView(Icons[i].control);
                editor.click(Icons[i].control);
                model.clickIcon(i);
            } else if (roll < 33) {
                const int i = random.bounded(4);
                log << QStringLiteral("Tribe(%1)").arg(i);
                QTest::mouseClick(editor.element<QToolButton>("Tribe", i), Qt::LeftButton);
                model.clickTribe(i);
            } else if (roll < 45) {
                const int i = random.bounded(int(std::size(Alliances)));
                log << QLatin1StringView(Alliances[i].box);
                editor.click(Alliances[i].box);
                model.clickAlly(i);
            } else if (roll < 65) {
                const int b = random.bounded(3);
                const QStringList keys = randomKeys(random);
                log << QStringLiteral("%1 %2").arg(QLatin1StringView(ScriptBoxes[b].box), keys.join(u','));
                for (const QString &key : keys) {
                    press(editor.get<MaskedEntry>(ScriptBoxes[b].box), key);
                    model.key(b, key);
                }
            } else if (roll < 68) {
                log << QLatin1StringView(Fog.button);
                editor.click(Fog.button);
                model.clickFog();
            } else if (roll < 71) {
                log << QLatin1StringView(God.button);
                editor.click(God.button);
                model.clickGod();
            } else if (roll < 83) {
                const Picker &picker = Pickers[random.bounded(int(std::size(Pickers)))];
                log << QLatin1StringView(picker.button);
                editor.click(picker.button);
                (model.*picker.step)();
            } else if (roll < 88) {
                log << QStringLiteral("Nothing1");
                editor.click("Nothing1");
                model.guest = (model.guest + 1) % int(std::size(Expected::GuestCards));
            } else if (roll < 93) {
                // Save writes the record over the start of the file; before any load it is not offered.
                log << QStringLiteral("Save");
                editor.trigger("Save1");
                if (opened) {
                    disk = model.bytes + disk.mid(Size);
                    savedAt = at;
                    QVERIFY2(readFile(path) == disk, qPrintable(log.join(u' ')));
                }
            } else if (roll < 97) {
                // Load with the dialog cancelled reads the current file again, dropping the edits;
                // with none to drop, the file holds what was loaded or saved, and the steps stay.
                log << QStringLiteral("Load, cancelled");
                editor.discardingEdits([&] { editor.trigger("Load1"); });
                if (opened) {
                    model.load(disk);
                    if (at != savedAt)
                        startHistory();
                }
            } else if (!beforeLoad) {
                original = randomFile(random);
                log << QStringLiteral("Load another file of %1 bytes").arg(original.size());
                path = editor.write(original);
                editor.discardingEdits([&] { editor.load(path); });
                model.load(original);
                disk = original;
                startHistory();
            }
            // An action that made a step moves the history on; one that merged into the last
            // step, or made none, leaves it where it is.
            const int index = editor.window.history().stack().index();
            if (index > at) {
                if (savedAt > at)
                    savedAt = -1;
                steps.resize(size_t(at + 1));
                steps.push_back(model);
                at = index;
            } else {
                steps[size_t(at)] = model;
            }
            QCOMPARE(index, at);
            const QString wrong = difference(editor.window.header().copyOut(), model.bytes);
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("session %1: %2 after %3").arg(session).arg(wrong, log.join(u' '))));
        };

        for (int k = random.bounded(8); k > 0; --k) {
            act(true);
            if (QTest::currentTestFailed())
                return;
        }

        for (int h = 0; h < HeadersPerSession; ++h) {
            log.clear();
            original = randomFile(random);
            log << QStringLiteral("Load a file of %1 bytes").arg(original.size());
            path = editor.write(original);
            editor.discardingEdits([&] { editor.load(path); });
            model.load(original);
            disk = original;
            opened = true;
            startHistory();

            for (int a = 0; a < ActionsPerHeader; ++a) {
                act(false);
                if (QTest::currentTestFailed())
                    return;
            }

            const QStringList wrongView = viewDifferences(editor, model);
            QVERIFY2(wrongView.isEmpty(),
                     qPrintable(QStringLiteral("%1 after %2").arg(wrongView.join(u"; "), log.join(u' '))));

            // Undoing everything gives back the state of the load, redoing everything the last
            // state the history holds.
            for (const bool back : {true, false}) {
                QAction *history = back ? undo : redo;
                while (history->isEnabled()) {
                    history->trigger();
                    at += back ? -1 : 1;
                    model = restored(steps[size_t(at)], model);
                }
                QVERIFY2(at == (back ? 0 : int(steps.size()) - 1), qPrintable(QStringLiteral("%1 at %2 of %3 after %4")
                                                                                  .arg(back ? u"undone" : u"redone")
                                                                                  .arg(at)
                                                                                  .arg(steps.size())
                                                                                  .arg(log.join(u' '))));
                const QString wrongBytes = difference(editor.window.header().copyOut(), model.bytes);
                const QStringList wrongShown = viewDifferences(editor, model);
                QVERIFY2(wrongBytes.isEmpty() && wrongShown.isEmpty(),
                         qPrintable(QStringLiteral("%1 %2 after %3 all of %4")
                                        .arg(wrongBytes, wrongShown.join(u"; "), back ? u"undoing" : u"redoing",
                                             log.join(u' '))));
            }

            const QByteArray saved = editor.saveAndRead();
            QByteArray expected = model.bytes + disk.mid(Size);
            const QString wrongSave = difference(saved, expected);
            QVERIFY2(wrongSave.isEmpty(), qPrintable(QStringLiteral("%1 after %2").arg(wrongSave, log.join(u' '))));

            const QByteArray padded = original + QByteArray(std::max<qsizetype>(0, Size - original.size()), '\0');
            for (int i = 0; i < saved.size(); ++i) {
                const quint8 changed = quint8(saved[i] ^ padded[i]) & ~(i < Size ? Expected::ownedBits(i) : 0);
                QVERIFY2(changed == 0,
                         qPrintable(QStringLiteral("offset %1 changed bits %2 that no control owns after %3")
                                        .arg(i)
                                        .arg(changed, 0, 16)
                                        .arg(log.join(u' '))));
            }
        }
    }
}

QTEST_MAIN(TstSessions)
#include "tst_sessions.moc"
