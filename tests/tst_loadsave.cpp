// SPDX-License-Identifier: MIT
// Load and Save through the window: messages, caption, Save availability, and whole files.

#include "testwindow.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QWindow>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Title = QStringLiteral("Tectora Glimmerdeck");
const QString ReadOnlyHint = QStringLiteral(". Check that file properties are not set to read-only.");

// A header that shows and saves back unchanged: its tribe count is 2 to 4 and each alliance
// pair holds two equal bits; everything else is arbitrary.
QByteArray stableHeader(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    // These assignments come after the random fill so they overwrite it; offset 95 is in range
    // because the caller always asks for at least 616 bytes.
    bytes[88] = 3;
    bytes[92] = char(0x02 | 0x08 | 0x10);
    bytes[93] = char(0x01 | 0x04 | 0x20);
    bytes[94] = char(0x02 | 0x04);
    bytes[95] = char(0x01 | 0x08);
    return bytes;
}

// Finds the window's action by its object name, "Save1", which is also the name the tests pass to
// trigger(), and reports whether it is enabled.
bool saveEnabled(Editor &editor)
{
    return editor.window.findChild<QAction *>(QStringLiteral("Save1"))->isEnabled();
}

// The home folder, where the file dialogs start unless told otherwise, set to folder for as long
// as this lives.
struct HomeAt
{
    // The folder is converted with the platform's file-name encoding before it goes into HOME.
    explicit HomeAt(const QString &folder) { qputenv("HOME", QFile::encodeName(folder)); }
    ~HomeAt() { qputenv("HOME", m_old); }
    // Copying is deleted so that only one object restores HOME, and only once.
    HomeAt(const HomeAt &) = delete;
    HomeAt &operator=(const HomeAt &) = delete;

    // A default member initializer runs before the constructor body, so this holds HOME as it was
    // before the constructor replaced it; the destructor puts that value back.
    QByteArray m_old = qgetenv("HOME");
};

} // namespace

// Each private slot is one test case that QTest runs, and a slot ending in _data supplies the rows
// for the slot of the same name.
class TstLoadSave : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void messages_data();
    void messages();
    void loadSetsCaptionAndEnablesSave();
    void failedLoadChangesNothing();
    void failedLoadKeepsTheCurrentFile_data();
    void failedLoadKeepsTheCurrentFile();
    void captionShowsTheFileNameExactly_data();
    void captionShowsTheFileNameExactly();
    void messageShowsPathsAsTyped();
    void boxesShowTheWholeTitle_data();
    void boxesShowTheWholeTitle();
    void cancelReadsTheCurrentFileAgain();
    void missingFileIsCreatedAndShownEmpty();
    void readOnlyFileLoadsButSaveFails();
    void dialogFilterAndFolder();
    void dialogListsNamesRegardlessOfCase();
    void dialogAcceptsTypedPathsEveryTime();
    void dialogsStartWhereTheyAreTold();
};

// clang-format off
void TstLoadSave::roundTrip_data()
{
    // The three rows cover an exact record, a short file that has to be padded, and a long file
    // whose bytes past 616 have to survive.
    QTest::addColumn<int>("size");
    QTest::newRow("616 bytes unchanged") << 616;
    QTest::newRow("100 bytes grow to 616") << 100;
    QTest::newRow("1000 bytes keep their tail") << 1000;
}
// clang-format on

void TstLoadSave::roundTrip()
{
    QFETCH(int, size);
    Editor editor;
    // The header is built with at least 616 bytes and then cut to size. For the 100-byte row, the
    // fixed fields at offsets 88 to 95 still fall inside the kept bytes.
    QByteArray original = stableHeader(qMax(size, 616), 42);
    original.truncate(size);
    const QString path = editor.loadBytes(original);

    QByteArray expected = original;
    // A short file comes back padded with zero bytes up to 616. For example, 100 bytes come back
    // followed by 516 zeros. A longer file comes back exactly as it was, tail included.
    if (size < 616)
        expected = original + QByteArray(616 - size, '\0');
    QCOMPARE(editor.saveAndRead(), expected);
    // Only the save message may appear; a successful load adds none.
    QCOMPARE(editor.prompts->messages.size(), 1);
    QCOMPARE(editor.prompts->messages.last().text, path + QStringLiteral(" saved"));
}

// clang-format off
void TstLoadSave::messages_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("load failed") << "load failed";
    QTest::newRow("load cancelled first") << "cancelled";
    QTest::newRow("save done") << "save done";
    QTest::newRow("save failed") << "save failed";
}
// clang-format on

void TstLoadSave::messages()
{
    QFETCH(QString, situation);
    Editor editor;
    QString path;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    // Each situation sets up one path, then states the one message text and icon that must result.
    if (situation == u"load failed") {
        // The folders on this path do not exist, so the load can neither create nor open the file.
        path = editor.dir.filePath(QStringLiteral("no/such/folder/LEVL0001.HDR"));
        editor.load(path);
        text = QStringLiteral("Error loading ") + path;
    } else if (situation == u"cancelled") {
        // A nullopt answer plays a cancelled file dialog. The expected text then ends straight
        // after "Error loading ", with no path.
        editor.prompts->answers.push_back(std::nullopt);
        editor.trigger("Load1");
        text = QStringLiteral("Error loading ");
    } else if (situation == u"save done") {
        // The header is loaded first because Save stays disabled until a load succeeds.
        path = editor.loadBytes(headerBytes({{88, 4}}));
        editor.trigger("Save1");
        text = path + QStringLiteral(" saved");
        icon = QMessageBox::Information;
    } else {
        path = editor.loadBytes(headerBytes({{88, 4}}));
        // The loaded file is swapped for a folder of the same name, so the save fails at a path
        // that did load. The message still ends with the read-only hint.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(editor.dir.path()).mkdir(QStringLiteral("LEVL0001.HDR")));
        editor.trigger("Save1");
        text = QStringLiteral("Error saving ") + path + ReadOnlyHint;
    }
    // Exactly one message must appear in every situation.
    QCOMPARE(editor.prompts->messages.size(), 1);
    const ShownMessage shown = editor.prompts->messages.constFirst();
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.title, Title);
    QCOMPARE(shown.icon, icon);
}

void TstLoadSave::loadSetsCaptionAndEnablesSave()
{
    Editor editor;
    // Before any load, the caption is just the program name and Save is disabled.
    QCOMPARE(editor.window.windowTitle(), QStringLiteral("Glimmerdeck"));
    QVERIFY(!saveEnabled(editor));
    const QString path = editor.loadBytes(headerBytes({{88, 2}}));
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR"));
    QCOMPARE(editor.window.currentFile(), path);
    QVERIFY(saveEnabled(editor));
    QVERIFY(editor.prompts->messages.isEmpty());
    // The window passes a description and a pattern joined by "|". dialogFilterAndFolder checks
    // how nameFilter turns that into the dialog's form.
    QCOMPARE(editor.prompts->filters, QStringList{QStringLiteral("Tectora hdr Files (LEVL*.HDR)|LEVL*.HDR")});
}

// A load that fails leaves the record, the caption, the window and Save as they were,
// whether or not a file had been loaded before.
void TstLoadSave::failedLoadChangesNothing()
{
    Editor editor;
    // A folder named like a header makes the load fail before anything has been loaded.
    QVERIFY(QDir(editor.dir.path()).mkdir(QStringLiteral("folder.hdr")));
    editor.load(editor.dir.filePath(QStringLiteral("folder.hdr")));
    QVERIFY(!saveEnabled(editor));
    QCOMPARE(editor.window.windowTitle(), QStringLiteral("Glimmerdeck"));

    editor.loadBytes(headerBytes({{0, 0x04}, {88, 3}, {98, 0x01}}, 616));
    // The record is captured so it can be compared after the second failed load.
    const QByteArray before = editor.window.header().copyOut();
    editor.load(editor.dir.filePath(QStringLiteral("folder.hdr")));
    QCOMPARE(editor.window.header().copyOut(), before);
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR"));
    // "FOG is ON" comes from bit 0x01 of byte 98 set above. If the failed load had reset the view,
    // this text would change.
    QCOMPARE(editor.get<QAbstractButton>("Command1")->text(), QStringLiteral("FOG is ON"));
    QVERIFY(saveEnabled(editor));
    // Two messages: one for each failed load.
    QCOMPARE(editor.prompts->messages.size(), 2);
}

// clang-format off
void TstLoadSave::failedLoadKeepsTheCurrentFile_data()
{
    // Three different ways to make the second path fail to load while something exists at it.
    QTest::addColumn<QString>("failure");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("an unreadable file") << "unreadable";
}
// clang-format on

// Save after a failed Load writes the file loaded before, and only that file, even once the
// path that failed holds a plain file.
void TstLoadSave::failedLoadKeepsTheCurrentFile()
{
    QFETCH(QString, failure);
    // File modes do not stop the superuser, so mode 0200 would not make the file unreadable.
    if (failure == u"unreadable" && ::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user to check unreadable files");
    Editor editor;
    const QByteArray shown = headerBytes({{0, 0x04}, {88, 3}});
    // LEVLA.HDR loads cleanly. Its bytes are what the later Save must write back, and only to it.
    const QString loaded = editor.write(shown, QStringLiteral("LEVLA.HDR"));
    editor.load(loaded);
    QVERIFY(editor.prompts->messages.isEmpty());

    // A different header with a different size (700 bytes) at the second path, so a stray write to
    // either file shows up in the comparisons at the end.
    const QByteArray otherBytes = headerBytes({{88, 2}, {96, 9}}, 700);
    const QString other = editor.dir.filePath(QStringLiteral("LEVLB.HDR"));
    const QByteArray otherName = QFile::encodeName(other);
    if (failure == u"fifo") {
        // A named pipe with mode 0644 stands where the file would be.
        QCOMPARE(::mkfifo(otherName.constData(), 0644), 0);
    } else if (failure == u"folder") {
        QVERIFY(QDir(editor.dir.path()).mkdir(QStringLiteral("LEVLB.HDR")));
    } else {
        editor.write(otherBytes, QStringLiteral("LEVLB.HDR"));
        // Mode 0200 leaves the owner write-only, so the file exists but cannot be read.
        QCOMPARE(::chmod(otherName.constData(), 0200), 0);
    }
    editor.load(other);
    QCOMPARE(editor.prompts->messages.size(), 1);
    QCOMPARE(editor.prompts->messages.last().text, QStringLiteral("Error loading ") + other);
    // After the failure, the current file, the caption and Save must all still belong to
    // LEVLA.HDR.
    QCOMPARE(editor.window.currentFile(), loaded);
    QCOMPARE(editor.title(), QStringLiteral("LEVLA.HDR"));
    QVERIFY(saveEnabled(editor));

    // The pipe or folder is replaced by a plain file holding otherBytes. The unreadable file
    // already holds those bytes and only needs mode 0644 back.
    if (failure == u"fifo")
        QVERIFY(QFile::remove(other));
    else if (failure == u"folder")
        QVERIFY(QDir(editor.dir.path()).rmdir(QStringLiteral("LEVLB.HDR")));
    if (failure == u"unreadable")
        QCOMPARE(::chmod(otherName.constData(), 0644), 0);
    else
        editor.write(otherBytes, QStringLiteral("LEVLB.HDR"));
    // Save now has to go to LEVLA.HDR alone. LEVLB.HDR still holding otherBytes shows it was
    // neither written nor truncated.
    editor.trigger("Save1");
    QCOMPARE(editor.prompts->messages.size(), 2);
    QCOMPARE(editor.prompts->messages.last().text, loaded + QStringLiteral(" saved"));
    QCOMPARE(readFile(loaded), shown);
    QCOMPARE(readFile(other), otherBytes);
}

// clang-format off
void TstLoadSave::captionShowsTheFileNameExactly_data()
{
    // "[*]" is the placeholder Qt uses for the modified mark in a window title. The rows put it
    // inside the name, twice, and at the end.
    QTest::addColumn<QString>("name");
    QTest::newRow("plain name") << "LEVL0001.HDR";
    QTest::newRow("modified mark inside") << "LEVL[*]7.HDR";
    QTest::newRow("two modified marks") << "LEVL[*][*]7.HDR";
    QTest::newRow("modified mark at the end") << "LEVL0007.HDR[*]";
}
// clang-format on

// The caption the window system shows is the file's name as it is, although Qt reads "[*]" in a
// title as the place of the modified mark.
void TstLoadSave::captionShowsTheFileNameExactly()
{
    QFETCH(QString, name);
    Editor editor;
    // winId() creates the native window, so windowHandle() is not null before the load sets the
    // title.
    editor.window.winId();
    editor.load(editor.write(headerBytes({{88, 2}}), name));
    QVERIFY(editor.prompts->messages.isEmpty());
    QVERIFY(editor.window.windowHandle());
    // The native window's title is compared, because that is the text the window system shows
    // after Qt has handled any "[*]".
    QCOMPARE(editor.window.windowHandle()->title(), name);
}

// The real message box shows a path as typed, even a folder name that looks like markup.
void TstLoadSave::messageShowsPathsAsTyped()
{
    // If the label treated this text as rich text, the "<b>x</b>" folder name would be drawn as
    // bold markup.
    const QString text = QStringLiteral("Error loading /levels/<b>x</b>/LEVL0001.HDR");
    Qt::TextFormat format = Qt::AutoText;
    QString label;
    whenModalShows([&](QWidget *modal) {
        // qt_msgbox_label is the object name Qt gives the text label of a QMessageBox.
        if (auto *shown = modal->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            format = shown->textFormat();
            label = shown->text();
        }
        // Accepting closes the box, so the message() call below can return.
        static_cast<QDialog *>(modal)->accept();
    });
    DialogPrompts prompts;
    prompts.message(nullptr, QMessageBox::Warning, Title, text, QString());
    QCOMPARE(label, text);
    // The plain-text format is what stops the folder name from being read as markup.
    QCOMPARE(format, Qt::PlainText);
}

// clang-format off
void TstLoadSave::boxesShowTheWholeTitle_data()
{
    // The width check runs for both kinds of box: a message and a question.
    QTest::addColumn<bool>("question");
    QTest::newRow("message") << false;
    QTest::newRow("question") << true;
}
// clang-format on

// A window manager draws the title in bold, at 10 points or more, beside the frame's icon and
// its buttons, which take about 150 px; a box narrower than that shows "Tec…ck".
void TstLoadSave::boxesShowTheWholeTitle()
{
    QFETCH(bool, question);
    int width = 0;
    whenModalShows([&](QWidget *modal) {
        // The width is recorded as the box appears, then the box is rejected.
        width = modal->width();
        static_cast<QDialog *>(modal)->reject();
    });
    DialogPrompts prompts;
    // Cancel is both the only answer offered and the default.
    if (question)
        prompts.ask(nullptr, Title, QStringLiteral("Go?"), QString(), {Prompts::Answer::Cancel},
                    Prompts::Answer::Cancel);
    else
        prompts.message(nullptr, QMessageBox::Information, Title, QStringLiteral("Saved"), QString());

    // Rebuilds the font the comment above describes: the system title font, made bold, at 10
    // points or more.
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    bold.setPointSizeF(std::max(bold.pointSizeF(), 10.0));
    const int title = QFontMetrics(bold).horizontalAdvance(Title);
    // The box must be at least the title's width plus 150 px. For example, a title 160 px wide
    // needs a box of 310 px or more.
    QVERIFY2(width >= title + 150, qPrintable(QStringLiteral("%1 px for a title of %2 px").arg(width).arg(title)));
}

void TstLoadSave::cancelReadsTheCurrentFileAgain()
{
    Editor editor;
    const QByteArray bytes = headerBytes({{0, 0x04}, {88, 2}});
    const QString path = editor.loadBytes(bytes);
    // Two edits: Image16 clears bit 0x04 of byte 0, its only set bit, and Command2 turns GOD on.
    editor.click("Image16");
    editor.click("Command2");
    // Byte 0 reading 0 confirms the click on Image16 changed the record.
    QCOMPARE(editor.byte(0), quint8(0x00));
    editor.prompts->answers.push_back(std::nullopt);
    // The nullopt answer above plays a cancelled dialog. discardingEdits handles the one question
    // about the unsaved edits.
    editor.discardingEdits([&] { editor.trigger("Load1"); });
    // Only one question may be asked.
    QCOMPARE(editor.prompts->questions.size(), 1);
    QCOMPARE(editor.window.currentFile(), path);
    // The cancelled Load reads the file again: the record, the Image16 tag "2" and "GOD is OFF"
    // all return to the file's state.
    QCOMPARE(editor.window.header().copyOut(), bytes);
    QCOMPARE(editor.get<PictureBox>("Image16")->tag(), QStringLiteral("2"));
    QCOMPARE(editor.get<QAbstractButton>("Command2")->text(), QStringLiteral("GOD is OFF"));
}

void TstLoadSave::missingFileIsCreatedAndShownEmpty()
{
    Editor editor;
    const QString path = editor.dir.filePath(QStringLiteral("LEVL0042.HDR"));
    editor.load(path);
    QVERIFY(QFile::exists(path));
    QVERIFY(saveEnabled(editor));
    // A file created empty becomes a record of zeros with byte 88 at 1, the tribe count used when
    // the stored count is outside 2 to 4.
    QCOMPARE(editor.window.header().copyOut(), headerBytes({{88, 1}}));
    QCOMPARE(editor.saveAndRead(), headerBytes({{88, 1}}));
}

void TstLoadSave::readOnlyFileLoadsButSaveFails()
{
    // File modes do not stop the superuser, so mode 0444 would not make the save fail.
    if (::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user to check read-only files");
    Editor editor;
    const QByteArray bytes = headerBytes({{88, 4}, {96, 7}});
    const QString path = editor.write(bytes);
    // Mode 0444 leaves the file readable by everyone and writable by no one.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    editor.load(path);
    QVERIFY(editor.prompts->messages.isEmpty());
    // Byte 96 of 7 shows as "7".
    QCOMPARE(editor.get<QLabel>("Label1")->text(), QStringLiteral("7"));
    // Command6 steps the landscape, making an edit that a successful save would write.
    editor.click("Command6");
    editor.trigger("Save1");
    QCOMPARE(editor.prompts->messages.size(), 1);
    QCOMPARE(editor.prompts->messages.constFirst().text, QStringLiteral("Error saving ") + path + ReadOnlyHint);
    // The failed save must leave the file byte for byte as it was.
    QCOMPARE(readFile(path), bytes);
}

void TstLoadSave::dialogFilterAndFolder()
{
    // A filter that already has its pattern in parentheses keeps only the part before "|".
    // "Headers|*.HDR" has no parentheses, so the pattern is appended in them.
    QCOMPARE(DialogPrompts::nameFilter(QStringLiteral("Tectora hdr Files (LEVL*.HDR)|LEVL*.HDR")),
             QStringLiteral("Tectora hdr Files (LEVL*.HDR)"));
    QCOMPARE(DialogPrompts::nameFilter(QStringLiteral("Headers|*.HDR")), QStringLiteral("Headers (*.HDR)"));

    QTemporaryDir home;
    // Without a levels folder, the home folder itself is the starting folder.
    QCOMPARE(DialogPrompts::initialFolder(home.path()), home.path());
    const QString levels = home.path() + QStringLiteral("/.wine/drive_c/Program Files/Orvanth/Tectora/levels");
    QVERIFY(QDir().mkpath(levels));
    // Once that folder under home exists, it is preferred over home.
    QCOMPARE(DialogPrompts::initialFolder(home.path()), levels);
}

// The program's own Load dialog, with the window's filter, lists level headers whatever the case
// of their names, and nothing else.
void TstLoadSave::dialogListsNamesRegardlessOfCase()
{
    QTemporaryDir dir;
    // Three case variants of a header name plus two names that must not be listed. Empty files are
    // enough.
    for (const char *name : {"LEVL0001.HDR", "levl0002.hdr", "Levl0003.Hdr", "notes.txt", "LEVL0004.DAT"})
        QVERIFY(QFile(dir.filePath(QLatin1StringView(name))).open(QIODevice::WriteOnly));
    // These are in the order names() produces after sort(), which is case-sensitive: "LEVL" sorts
    // before "Levl", which sorts before "levl".
    const QStringList headers{QStringLiteral("LEVL0001.HDR"), QStringLiteral("Levl0003.Hdr"),
                              QStringLiteral("levl0002.hdr")};

    QWidget parent;
    // The parent is shown so the dialog opens over a visible window.
    parent.show();
    DialogPrompts prompts;
    prompts.startAt(dir.filePath(QStringLiteral("LEVL0001.HDR")));
    QString shownName;
    QString shownFolder;
    QStringList listed;
    whenModalShows([&](QWidget *modal) {
        shownName = modal->objectName();
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *list = modal->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        if (dialog && list) {
            shownFolder = dialog->directory().absolutePath();
            auto names = [list] {
                QStringList shown;
                const QModelIndex root = list->rootIndex();
                for (int row = 0; row < list->model()->rowCount(root); ++row)
                    shown << list->model()->index(row, 0, root).data().toString();
                shown.sort();
                return shown;
            };
            // The folder is read in the background; its names arrive while the dialog is shown.
            listed = QTest::qWaitFor([&] { return names() == headers; }, 5000) ? headers : names();
        }
        static_cast<QDialog *>(modal)->reject();
    });
    QVERIFY(!prompts.chooseFile(&parent, QStringLiteral("Tectora hdr Files (LEVL*.HDR)|LEVL*.HDR"), QString()));
    QCOMPARE(shownName, QStringLiteral("Open1"));
    QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
    QCOMPARE(listed, headers);
}

// Paths typed whole into the one dialog kept for the run are loaded every time, whichever folder
// the dialog shows: Open stays available and Enter accepts.
void TstLoadSave::dialogAcceptsTypedPathsEveryTime()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("sub")));
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("sub2")));
    QStringList targets;
    // Twelve targets in four rounds of three, across two subfolders and home, so each path typed
    // names a folder other than the one the dialog just showed.
    for (int i = 1; i <= 4; ++i)
        targets << home.filePath(QStringLiteral("sub/LEVL000%1.HDR").arg(i))
                << home.filePath(QStringLiteral("sub2/LEVL001%1.HDR").arg(i))
                << home.filePath(QStringLiteral("LEVL0001.HDR"));
    for (const QString &target : targets) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The dialog starts in the home folder, here the one holding the files.
    const HomeAt atHome(home.path());
    QWidget parent;
    parent.show();
    DialogPrompts prompts;
    int round = 0;
    for (const QString &target : targets) {
        ++round;
        bool openEnabled = false;
        bool focused = false;
        whenModalShows([&](QWidget *dialog) {
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // Keys go to the focused field, and the dialog drops the last name's selection only
            // while the field has focus, so type once it has, as a user's keys would arrive.
            focused = QTest::qWaitFor([name] { return name->hasFocus(); }, 5000);
            // Ctrl+A selects whatever the field holds, so the typed path replaces it.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, target);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            // Open's state is read after typing and before Enter.
            openEnabled = buttons->button(QDialogButtonBox::Open)->isEnabled();
            // Enter is pressed up to three times until the dialog closes. If it is still open,
            // rejecting it lets chooseFile return and the checks below report the failure.
            for (int i = 0; i < 3 && dialog->isVisible(); ++i)
                QTest::keyClick(name, Qt::Key_Return);
            if (dialog->isVisible())
                static_cast<QDialog *>(dialog)->reject();
        });
        const std::optional<QString> chosen =
            prompts.chooseFile(&parent, QStringLiteral("Tectora hdr Files (LEVL*.HDR)|LEVL*.HDR"), QString());
        QVERIFY2(openEnabled, qPrintable(QStringLiteral("Open greyed out for %1 (load %2)").arg(target).arg(round)));
        QVERIFY2(focused, qPrintable(QStringLiteral("The name field never had focus (load %1)").arg(round)));
        QCOMPARE(chosen.value_or(QString()), target);
    }
}

// The real open and folder dialogs start in the folder they are given, over the home folder and
// the folder the open dialog showed last.
void TstLoadSave::dialogsStartWhereTheyAreTold()
{
    QTemporaryDir home;
    QTemporaryDir given;
    const HomeAt atHome(home.path());
    QWidget parent;
    parent.show();
    DialogPrompts prompts;
    const auto shownFolder = [](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Yields an empty folder when the modal is not a QFileDialog, and rejects the modal either
        // way.
        const QString folder = dialog ? dialog->directory().absolutePath() : QString();
        static_cast<QDialog *>(modal)->reject();
        return folder;
    };
    const QString filter = QStringLiteral("Tectora hdr Files (LEVL*.HDR)|LEVL*.HDR");
    QString shown;
    whenModalShows([&](QWidget *modal) { shown = shownFolder(modal); });
    // With no folder given, the dialog opens in home.
    QVERIFY(!prompts.chooseFile(&parent, filter, QString()));
    QCOMPARE(shown, QDir(home.path()).absolutePath());
    whenModalShows([&](QWidget *modal) { shown = shownFolder(modal); });
    // A given folder takes precedence over home.
    QVERIFY(!prompts.chooseFile(&parent, filter, given.path()));
    QCOMPARE(shown, QDir(given.path()).absolutePath());
    whenModalShows([&](QWidget *modal) { shown = shownFolder(modal); });
    // The folder dialog opens in the folder it is given, even though the open dialog last showed
    // another one.
    QVERIFY(!prompts.chooseFolder(&parent, home.path()));
    QCOMPARE(shown, QDir(home.path()).absolutePath());
}

// Creates the application object and runs every test slot of TstLoadSave.
QTEST_MAIN(TstLoadSave)
#include "tst_loadsave.moc"
