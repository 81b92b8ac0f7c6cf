// SPDX-License-Identifier: MIT
// Fuzz target for everything that reads header bytes. The whole input is written to a file and
// loaded through the real window; the bytes from offset 616 on, which are also the file's tail,
// are then read as a stream of clicks, key presses, loads and saves; at the end the header is
// saved and the file read back. After every step the record, the file and every control are
// checked against what the window must show, and a broken rule aborts with a message.

#include "expected.h"
#include "maskedentry.h"
#include "testwindow.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int Size = 616;

using Expected::Alliances;
using Expected::Icons;
using Expected::ScriptBoxes;

constexpr const char *Buttons[] = {"Command1", "Command2", "Command6", "Command7", "Command4", "Command5", "Nothing1"};
constexpr Qt::Key Keys[] = {Qt::Key_0,    Qt::Key_1,     Qt::Key_2,    Qt::Key_3,  Qt::Key_4,         Qt::Key_5,
                            Qt::Key_6,    Qt::Key_7,     Qt::Key_8,    Qt::Key_9,  Qt::Key_Backspace, Qt::Key_Delete,
                            Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End};

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "fuzz_editor: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string str(const QString &s)
{
    return s.toStdString();
}

// The one window of the run with its controls looked up once, and the file it edits. Making a
// window costs more than a long run of commands, so every input reuses it; each input starts
// with a Load, which sets every control and the record from the file.
struct Fixture
{
    Fixture()
    {
        for (size_t i = 0; i < std::size(Icons); ++i)
            icons[i] = editor.get<PictureBox>(Icons[i].control);
        for (QToolButton *b : editor.window.findChildren<QToolButton *>(QStringLiteral("Tribe")))
            tribes[size_t(b->property("index").toInt())] = b;
        for (size_t i = 0; i < std::size(Alliances); ++i)
            allies[i] = editor.get<QCheckBox>(Alliances[i].box);
        for (size_t i = 0; i < std::size(ScriptBoxes); ++i)
            scripts[i] = editor.get<MaskedEntry>(ScriptBoxes[i].box);
        for (size_t i = 0; i < std::size(Buttons); ++i)
            buttons[i] = editor.get(Buttons[i]);
        path = editor.dir.filePath(QStringLiteral("LEVL0001.HDR"));

        clickable.insert(clickable.end(), icons.begin(), icons.end());
        clickable.insert(clickable.end(), tribes.begin(), tribes.end());
        clickable.insert(clickable.end(), allies.begin(), allies.end());
        clickable.insert(clickable.end(), buttons.begin(), buttons.end());
    }

    // What a window that was never used has and a Load does not set: every alliance box unticked
    // (a box that is ticked before a load writes its pair differently) and each script box's
    // cursor at its first digit. Restoring it makes an input behave the same on its own as in a
    // long run, so that a reported input reproduces.
    void startAfresh()
    {
        for (QCheckBox *box : allies)
            if (box->isChecked())
                box->click();
        for (MaskedEntry *box : scripts)
            box->setCursorPosition(0);
    }

    // Forgets what the scripted dialogs recorded, so that a long run keeps its memory flat.
    void finish()
    {
        editor.prompts->answers.clear();
        editor.prompts->messages.clear();
        editor.prompts->questions.clear();
        editor.prompts->filters.clear();
    }

    Editor editor;
    std::array<PictureBox *, std::size(Icons)> icons{};
    std::array<QToolButton *, 4> tribes{};
    std::array<QCheckBox *, std::size(Alliances)> allies{};
    std::array<MaskedEntry *, std::size(ScriptBoxes)> scripts{};
    std::array<QWidget *, std::size(Buttons)> buttons{};
    QLabel *label1 = editor.get<QLabel>("Label1");
    QLabel *label3 = editor.get<QLabel>("Label3");
    QLabel *tribeCount = editor.get<QLabel>("Tribes");
    PictureBox *landscape = editor.get<PictureBox>("Landscape");
    PictureBox *tree = editor.get<PictureBox>("Tree");
    QAction *save = editor.window.findChild<QAction *>(QStringLiteral("Save1"));
    std::vector<QWidget *> clickable;
    QString path;
};

Fixture *fixture = nullptr;

// One input: the file it is written to, the commands it holds, and the checks after each.
class Run
{
public:
    Run(Fixture &f, const QByteArray &input)
        : m_f(f)
        , m_editor(f.editor)
        , m_input(input)
        , m_original(input.left(Size).leftJustified(Size, '\0'))
    {
        for (const Expected::OwnedBits &owned : Expected::Owned)
            m_owned[size_t(owned.offset)] = owned.mask;
    }

    void loadFirst()
    {
        m_f.startAfresh();
        m_editor.write(m_input);
        load(false);
    }

    // Runs the command at position i of the input and returns the position after it.
    qsizetype step(qsizetype i)
    {
        const quint8 b = quint8(m_input.at(i++));
        const size_t clickable = m_f.clickable.size();
        const size_t op = b % (clickable + std::size(ScriptBoxes) + 2);
        if (op < clickable) {
            QTest::mouseClick(m_f.clickable[op], Qt::LeftButton);
        } else if (op < clickable + std::size(ScriptBoxes)) {
            const quint8 key = i < m_input.size() ? quint8(m_input.at(i++)) : 0;
            QTest::keyClick(m_f.scripts[op - clickable], Keys[key % std::size(Keys)]);
        } else if (op == clickable + std::size(ScriptBoxes)) {
            load(b & 0x80);
        } else {
            save();
        }
        // The event loop runs between two user actions; here it handles what the action posted.
        QCoreApplication::processEvents();
        return i;
    }

    void check() const
    {
        const QByteArray record = m_editor.window.header().copyOut();
        if (record.size() != Size)
            fail("the record is " + std::to_string(record.size()) + " bytes long");
        checkUnownedBits(record, "the record");
        checkControls(record);
    }

    // Saves and reads the file back: the record over the first 616 bytes, the tail as it was.
    void save()
    {
        const auto before = m_editor.prompts->messages.size();
        const QByteArray saved = m_editor.saveAndRead();
        const auto &messages = m_editor.prompts->messages;
        if (messages.size() != before + 1 || messages.constLast().text != m_f.path + QStringLiteral(" saved"))
            fail("Save said " + str(messages.size() > before ? messages.constLast().text : QStringLiteral("nothing")));
        if (saved.size() != qMax<qsizetype>(Size, m_input.size()))
            fail("the saved file is " + std::to_string(saved.size()) + " bytes long");
        if (saved.left(Size) != m_editor.window.header().copyOut())
            fail("the saved file does not start with the record");
        if (saved.mid(Size) != m_input.mid(Size))
            fail("the saved file lost its tail");
        checkUnownedBits(saved.left(Size), "the saved file");
    }

private:
    // Loads the file, by choosing it in the dialog or by cancelling it, which reads it again.
    void load(bool cancel)
    {
        const auto before = m_editor.prompts->messages.size();
        m_editor.discardingEdits([&] {
            if (cancel) {
                m_editor.prompts->answers.push_back(std::nullopt);
                m_editor.trigger("Load1");
            } else {
                m_editor.load(m_f.path);
            }
        });
        if (m_editor.prompts->messages.size() != before)
            fail("Load said " + str(m_editor.prompts->messages.constLast().text));
        if (m_editor.window.currentFile() != m_f.path)
            fail("the current file is " + str(m_editor.window.currentFile()));
        if (m_editor.title() != QStringLiteral("LEVL0001.HDR"))
            fail("the caption is " + str(m_editor.title()));
        if (!m_f.save->isEnabled())
            fail("Save is off after a load");
        const int count = m_editor.byte(88);
        if (count < 1 || count > 4)
            fail("the tribe count after a load is " + std::to_string(count));
    }

    void checkUnownedBits(const QByteArray &bytes, const char *where) const
    {
        for (int i = 0; i < Size; ++i) {
            const quint8 changed = quint8(bytes.at(i) ^ m_original.at(i)) & ~m_owned[size_t(i)];
            if (changed)
                fail(std::string(where) + ": bits 0x" + QByteArray::number(changed, 16).toStdString() + " of offset "
                     + std::to_string(i) + " changed, though no control owns them; record "
                     + bytes.toHex().toStdString() + ", file " + m_original.toHex().toStdString());
        }
    }

    void checkControls(const QByteArray &record) const
    {
        auto byte = [&](int offset) { return quint8(record.at(offset)); };

        const bool fog = byte(98) & 0x01;
        const bool god = byte(98) & 0x02;
        const QString fogCaption = static_cast<QAbstractButton *>(m_f.buttons[0])->text();
        const QString godCaption = static_cast<QAbstractButton *>(m_f.buttons[1])->text();
        if (fogCaption != (fog ? u"FOG is ON" : u"FOG is OFF"))
            fail("the fog caption is " + str(fogCaption) + " over the flags " + std::to_string(byte(98)));
        if (godCaption != (god ? u"GOD is ON" : u"GOD is OFF"))
            fail("the god caption is " + str(godCaption) + " over the flags " + std::to_string(byte(98)));

        for (size_t i = 0; i < std::size(Icons); ++i) {
            const Expected::IconRow &icon = Icons[i];
            const bool on = byte(icon.offset) & icon.mask;
            if (m_f.icons[i]->tag() != (on ? u"2" : u"1"))
                fail(std::string(icon.control) + " has the tag " + str(m_f.icons[i]->tag()));
            if ((m_f.icons[i]->pictureName() == QLatin1StringView(icon.placeholder)) == on)
                fail(std::string(icon.control) + " shows " + str(m_f.icons[i]->pictureName()));
        }
        const QString guest = m_f.buttons[6]->toolTip();
        if (std::none_of(std::begin(Expected::GuestCards), std::end(Expected::GuestCards),
                         [&](const Expected::GuestCard &card) { return guest == QLatin1StringView(card.tooltip); }))
            fail("the guest spell tooltip is " + str(guest));

        const int landscape = byte(96);
        const QString label1 = m_f.label1->text();
        const bool label1Ok = landscape <= 9         ? label1 == QString::number(landscape)
                              : landscape + 87 < 127 ? label1 == QChar(landscape + 87)
                                                     : label1.size() == 1 || label1 == QString::number(landscape);
        if (!label1Ok)
            fail("landscape " + std::to_string(landscape) + " is labelled " + str(label1));
        const QString landscapePicture = m_f.landscape->pictureName();
        if (landscapePicture != QStringLiteral("Image49(%1)").arg(landscape <= 35 ? landscape : 0))
            fail("landscape " + std::to_string(landscape) + " shows " + str(landscapePicture));
        const int tree = byte(97);
        const QString label3 = m_f.label3->text();
        if (label3 != QString::number(tree))
            fail("tree style " + std::to_string(tree) + " is labelled " + str(label3));
        const QString treePicture = m_f.tree->pictureName();
        if (treePicture != QStringLiteral("Treepic(%1)").arg(tree <= 6 ? tree : 0))
            fail("tree style " + std::to_string(tree) + " shows " + str(treePicture));

        for (size_t i = 0; i < std::size(Alliances); ++i)
            if (m_f.allies[i]->isChecked() != bool(byte(Alliances[i].first) & Alliances[i].firstBit))
                fail(std::string(Alliances[i].box) + " disagrees with its first bit");

        for (size_t i = 0; i < std::size(ScriptBoxes); ++i) {
            const QString digits = m_f.scripts[i]->text();
            const bool threeDigits = digits.size() == 3 && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                                         return c >= u'0' && c <= u'9';
                                     });
            if (!threeDigits || digits.toInt() != byte(ScriptBoxes[i].offset))
                fail(std::string(ScriptBoxes[i].box) + " shows " + str(digits) + " over the byte "
                     + std::to_string(byte(ScriptBoxes[i].offset)));
        }

        const int count = byte(88);
        const QString tribes = m_f.tribeCount->text();
        if (count < 1 || count > 4 || tribes != QString::number(count))
            fail("the tribe label " + str(tribes) + " over the count " + std::to_string(count));
        for (int i = 1; i < 4; ++i) {
            const int picture = m_f.editor.barOf(m_f.tribes[size_t(i)]);
            if (picture != (i < count ? i : 4))
                fail("tribe button " + std::to_string(i) + " shows the bar " + std::to_string(picture) + " for "
                     + std::to_string(count) + " tribes");
        }
    }

    Fixture &m_f;
    Editor &m_editor;
    const QByteArray m_input;
    const QByteArray m_original;
    std::array<quint8, Size> m_owned{};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_editor";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    fixture = new Fixture;
    // The window lives until the process ends; its folder of files goes at exit, without Qt,
    // whose own statics may be gone by then.
    static const std::string folder = QFile::encodeName(fixture->editor.dir.path()).toStdString();
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    Run run(*fixture, input);
    run.loadFirst();
    run.check();
    for (qsizetype i = Size; i < input.size();) {
        i = run.step(i);
        run.check();
    }
    run.save();
    fixture->finish();
    return 0;
}
