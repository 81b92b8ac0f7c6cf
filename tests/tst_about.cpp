// SPDX-License-Identifier: MIT
// Help and the About box: the help path and viewer command, the help in the windows' language, F1,
// the program's own help window when the viewer fails, one About window at a time with its fixed content, the keys that
// close it, and how Exit and closing the main window end the run.

#include "help.h"
#include "testwindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <csignal>
#include <sys/types.h>

namespace {

const QString Viewer = QStringLiteral("xdg-open");

// Records the viewer commands Help would start, instead of starting them, for one test.
class RecordedStarts
{
public:
    explicit RecordedStarts(bool startSucceeds = true)
    {
        setProgramStarter([this, startSucceeds](const HelpCommand &command) {
            commands.append(command);
            return startSucceeds;
        });
    }
    ~RecordedStarts() { setProgramStarter({}); }

    QList<HelpCommand> commands;
};

const QString HelpText = QStringLiteral("GLIMMERDECK HELP\n\nFile > Load (Ctrl+O)\n  Shows the open dialog.\n");

// The help texts in other languages that a test writes into folders named for them.
const QString GermanHelpText = QStringLiteral("GLIMMERDECK-HILFE\n\nDatei > Öffnen… (Ctrl+O)\n  Zeigt den Dialog.\n");
const QString FrenchHelpText =
    QStringLiteral("AIDE DE GLIMMERDECK\n\nFichier > Ouvrir… (Ctrl+O)\n  Ouvre le dialogue.\n");

// Sets the language Help shows its text in for one test, then back to none (English).
class HelpLanguage
{
public:
    explicit HelpLanguage(const QString &language) { setHelpLanguage(language); }
    ~HelpLanguage() { setHelpLanguage({}); }
    HelpLanguage(const HelpLanguage &) = delete;
    HelpLanguage &operator=(const HelpLanguage &) = delete;
};

// The folder holding the shipped help texts, English beside its translations.
QString shippedHelpFolder()
{
    return QFileInfo(QStringLiteral(GLIMMERDECK_HELP_TEXT)).absolutePath();
}

// A help folder with a text of its own, and a folder that is the whole PATH, for a stand-in
// viewer, while one test runs.
class HelpScene
{
public:
    HelpScene()
        : folder(dir.filePath(QStringLiteral("help folder")))
        , bin(dir.filePath(QStringLiteral("bin")))
        , m_path(qgetenv("PATH"))
    {
        QDir().mkpath(folder);
        QDir().mkpath(bin);
        setHelpFolder(folder);
        qputenv("PATH", QFile::encodeName(bin));
    }
    ~HelpScene()
    {
        qputenv("PATH", m_path);
        setHelpFolder({});
    }
    HelpScene(const HelpScene &) = delete;
    HelpScene &operator=(const HelpScene &) = delete;

    void writeHelp() const { write(helpFilePath(folder), HelpText.toUtf8(), QFile::ReadOwner | QFile::WriteOwner); }

    // The help text of a language in its folder beside the English one.
    void writeHelp(const QString &language, const QString &text) const
    {
        QDir().mkpath(folder + u'/' + language);
        write(folder + u'/' + language + QStringLiteral("/Glimmerdeck.txt"), text.toUtf8(),
              QFile::ReadOwner | QFile::WriteOwner);
    }

    // A stand-in xdg-open running the given shell lines.
    void writeViewer(const QByteArray &lines, bool executable) const
    {
        write(bin + QStringLiteral("/xdg-open"), "#!/bin/sh\n" + lines + '\n',
              QFile::ReadOwner | QFile::WriteOwner
                  | (executable ? QFile::Permissions(QFile::ExeOwner) : QFile::Permissions()));
    }

    QString file(const char *name) const { return dir.filePath(QLatin1StringView(name)); }

    QTemporaryDir dir;
    const QString folder;
    const QString bin;

private:
    static void write(const QString &path, const QByteArray &bytes, QFile::Permissions permissions,
                      CallSite caller = CallSite::current())
    {
        if (writeFile(path, bytes, caller))
            QFile::setPermissions(path, permissions);
    }

    const QByteArray m_path;
};

QList<QDialog *> topLevelDialogs(QLatin1StringView name)
{
    QList<QDialog *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            found.append(qobject_cast<QDialog *>(w));
    return found;
}

QList<QDialog *> helpWindows()
{
    return topLevelDialogs(QLatin1StringView("HelpWindow"));
}

// Presses F1 on the main window, as the user does.
void pressF1(Editor &e)
{
    e.window.show();
    e.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.window));
    QTest::keyClick(&e.window, Qt::Key_F1);
}

// Deletes the windows whose close has discarded them.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QDialog *> aboutBoxes()
{
    return topLevelDialogs(QLatin1StringView("frmAbout"));
}

// The one About box that exists now, or null.
QDialog *aboutBox()
{
    const QList<QDialog *> boxes = aboutBoxes();
    return boxes.size() == 1 ? boxes.constFirst() : nullptr;
}

// Closes every About box and help window a test left open, so the next one starts without.
void closeOwnWindows()
{
    for (QDialog *box : aboutBoxes() + helpWindows())
        box->close();
    flushDeletes();
}

} // namespace

class TstAbout : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void helpCommandPassesThePathAsOneArgument_data();
    void helpCommandPassesThePathAsOneArgument();
    void helpFileInTheLanguage_data();
    void helpFileInTheLanguage();
    void f1ShowsTheHelpOfTheWindowsLanguage_data();
    void f1ShowsTheHelpOfTheWindowsLanguage();
    void f1StartsTheViewer_data();
    void f1StartsTheViewer();
    void viewerThatCannotStartIsReported();
    void ownHelpWindowOnlyWhenTheViewerFails_data();
    void ownHelpWindowOnlyWhenTheViewerFails();
    void ownHelpWindowIsOneAndEscapeClosesIt();
    void viewerStillRunningIsLetGo();

    void helpTextCoversThePack_data();
    void helpTextCoversThePack();
    void germanHelpNamesTheGermanMenus_data();
    void germanHelpNamesTheGermanMenus();
    void shippedHelpFitsTheWindow_data();
    void shippedHelpFitsTheWindow();
    void aboutThreeTimesGivesOneWindow();
    void mainWindowWorksWithTheAboutBoxOpen();
    void aboutTexts_data();
    void aboutTexts();
    void aboutGeometry_data();
    void aboutGeometry();
    void aboutFrame();
    void ownLinesFitTheirBoxes_data();
    void ownLinesFitTheirBoxes();
    void okHasTheFocusAndIsDefault();
    void okEnterAndEscapeCloseTheBox_data();
    void okEnterAndEscapeCloseTheBox();

    void exitEndsTheRunWithTheAboutBoxOpen();
    void closingMainLeavesTheAboutBoxOpen();
};

void TstAbout::cleanup()
{
    setHelpLanguage({});
    closeOwnWindows();
}

// clang-format off
void TstAbout::helpCommandPassesThePathAsOneArgument_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");

    auto row = [](const char *name, const char *folder, const char *path) {
        QTest::newRow(name) << QString::fromUtf8(folder) << QString::fromUtf8(path);
    };
    row("plain", "/opt/glimmerdeck", "/opt/glimmerdeck/Glimmerdeck.txt");
    row("spaces", "/home/ann/My Games/Level Tools", "/home/ann/My Games/Level Tools/Glimmerdeck.txt");
    row("trailing separator", "/opt/glimmerdeck/", "/opt/glimmerdeck/Glimmerdeck.txt");
    row("spaces and trailing separator", "/home/ann/Level Tools/", "/home/ann/Level Tools/Glimmerdeck.txt");
    row("root", "/", "/Glimmerdeck.txt");
}
// clang-format on

void TstAbout::helpCommandPassesThePathAsOneArgument()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);

    QCOMPARE(helpFilePath(folder), path);
    const HelpCommand command = helpCommand(folder);
    QCOMPARE(command.program, Viewer);
    QCOMPARE(command.arguments, QStringList{path});
}

// clang-format off
void TstAbout::helpFileInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("translations"); // files written beside the English one
    QTest::addColumn<QString>("expected");         // the file picked, relative to the application folder

    const QStringList both = {QStringLiteral("de/Glimmerdeck.txt"), QStringLiteral("fr/Glimmerdeck.txt")};
    auto row = [](const char *name, const char *language, const QStringList &translations, const char *expected) {
        QTest::newRow(name) << QString::fromUtf8(language) << translations << QString::fromUtf8(expected);
    };
    row("English", "en", both, "Glimmerdeck.txt");
    row("none set", "", both, "Glimmerdeck.txt");
    row("German", "de", both, "de/Glimmerdeck.txt");
    row("French", "fr", both, "fr/Glimmerdeck.txt");
    row("regional German", "de_AT", both, "de/Glimmerdeck.txt");
    row("regional French, as a locale names it", "fr-CA", both, "fr/Glimmerdeck.txt");
    row("regional folder first", "pt_BR", {"pt/Glimmerdeck.txt", "pt_BR/Glimmerdeck.txt"}, "pt_BR/Glimmerdeck.txt");
    row("unknown language", "nl", both, "Glimmerdeck.txt");
    row("German file missing", "de", {"fr/Glimmerdeck.txt"}, "Glimmerdeck.txt");
    row("German folder without the file", "de", {"de/Glimmerdeck.txt/", "fr/Glimmerdeck.txt"}, "Glimmerdeck.txt");
    row("a path, not a language", "../fr", {"../fr/Glimmerdeck.txt"}, "Glimmerdeck.txt");
    row("the folder above", "..", {"../Glimmerdeck.txt"}, "Glimmerdeck.txt");
}
// clang-format on

// Help picks the file of the language in its own folder beside the English one, and the English
// one whenever that file is not there or the language is no plain folder name.
void TstAbout::helpFileInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, translations);
    QFETCH(QString, expected);

    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("application"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeFile(folder + QStringLiteral("/Glimmerdeck.txt"), HelpText.toUtf8()));
    for (const QString &file : translations) {
        const QString path = QDir::cleanPath(folder + u'/' + file);
        if (file.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(writeFile(path, GermanHelpText.toUtf8()));
    }

    const QString path = folder + u'/' + expected;
    QCOMPARE(helpFilePath(folder, language), path);
    QCOMPARE(helpFilePath(folder + u'/', language), path);
    const HelpLanguage set(language);
    QCOMPARE(helpFilePath(folder), path);
    QCOMPARE(helpCommand(folder).arguments, QStringList{path});
}

// clang-format off
void TstAbout::f1ShowsTheHelpOfTheWindowsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // the file F1 opens, relative to the help folder
    QTest::addColumn<QString>("text");

    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("de/Glimmerdeck.txt") << GermanHelpText;
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("fr/Glimmerdeck.txt") << FrenchHelpText;
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("Glimmerdeck.txt") << HelpText;
    QTest::newRow("Dutch, not there") << QStringLiteral("nl") << QStringLiteral("Glimmerdeck.txt") << HelpText;
}
// clang-format on

// F1 hands the viewer the help of the windows' language and, when the viewer fails, shows that
// same text in the program's own window.
void TstAbout::f1ShowsTheHelpOfTheWindowsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QFETCH(QString, text);

    const HelpScene scene;
    scene.writeHelp();
    scene.writeHelp(QStringLiteral("de"), GermanHelpText);
    scene.writeHelp(QStringLiteral("fr"), FrenchHelpText);
    const HelpLanguage set(language);
    RecordedStarts starts(false);
    Editor e;
    pressF1(e);

    QCOMPARE(starts.commands.size(), 1);
    QCOMPARE(starts.commands.constFirst().arguments, QStringList{scene.folder + u'/' + expected});
    QVERIFY(e.prompts->messages.isEmpty());
    QCOMPARE(helpWindows().size(), 1);
    auto *shown = helpWindows().constFirst()->findChild<QPlainTextEdit *>(QStringLiteral("HelpText"));
    QVERIFY(shown);
    QCOMPARE(shown->toPlainText(), text);
}

// clang-format off
void TstAbout::f1StartsTheViewer_data()
{
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<int>("presses");

    QTest::newRow("on the window") << QByteArray() << 1;
    QTest::newRow("in a script box") << QByteArray("MaskEdBox1") << 1;
    QTest::newRow("on an ally box") << QByteArray("BR") << 1;
    QTest::newRow("twice, two viewers") << QByteArray("Command6") << 2;
}
// clang-format on

void TstAbout::f1StartsTheViewer()
{
    QFETCH(QByteArray, focus);
    QFETCH(int, presses);

    RecordedStarts starts;
    Editor e;
    e.window.show();
    e.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e.window));
    QWidget *target = &e.window;
    if (!focus.isEmpty()) {
        target = e.get(focus.constData());
        target->setFocus();
    }

    for (int i = 0; i < presses; ++i)
        QTest::keyClick(target, Qt::Key_F1);

    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Glimmerdeck.txt");
    QCOMPARE(starts.commands.size(), presses);
    for (const HelpCommand &command : starts.commands) {
        QCOMPARE(command.program, Viewer);
        QCOMPARE(command.arguments, QStringList{QDir::toNativeSeparators(path)});
    }
    QVERIFY(e.prompts->messages.isEmpty());
}

// A viewer that fails and a help text that cannot be read leave only the warning.
void TstAbout::viewerThatCannotStartIsReported()
{
    const HelpScene scene;
    RecordedStarts starts(false);
    Editor e;
    e.trigger("Help2");

    QCOMPARE(starts.commands.size(), 1);
    QCOMPARE(e.prompts->messages.size(), 1);
    const ShownMessage &shown = e.prompts->messages.constFirst();
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QCOMPARE(shown.title, QStringLiteral("Tectora Glimmerdeck"));
    QCOMPARE(shown.text, QStringLiteral("Could not open the help file ") + helpFilePath(scene.folder));
    QVERIFY(helpWindows().isEmpty());
}

// clang-format off
void TstAbout::ownHelpWindowOnlyWhenTheViewerFails_data()
{
    QTest::addColumn<QByteArray>("viewer"); // the stand-in's lines, @ARGS@ the file of its arguments; empty: none
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("ownWindow");

    const QByteArray records = "printf '%s\\n' \"$#\" \"$@\" >\"@ARGS@\"\n";
    QTest::newRow("viewer shows it") << records + "exit 0" << true << false;
    QTest::newRow("viewer exits 3") << records + "exit 3" << true << true;
    QTest::newRow("viewer is killed") << records + "kill -KILL $$" << true << true;
    QTest::newRow("no viewer") << QByteArray() << false << true;
    QTest::newRow("viewer not executable") << records + "exit 0" << false << true;
}
// clang-format on

// F1 starts the viewer on the help file and goes on at once; only when the viewer cannot start,
// fails or crashes does the program show the text in its own window.
void TstAbout::ownHelpWindowOnlyWhenTheViewerFails()
{
    QFETCH(QByteArray, viewer);
    QFETCH(bool, executable);
    QFETCH(bool, ownWindow);

    const HelpScene scene;
    scene.writeHelp();
    if (!viewer.isEmpty())
        scene.writeViewer(viewer.replace("@ARGS@", QFile::encodeName(scene.file("args"))), executable);
    Editor e;
    pressF1(e);
    QTRY_COMPARE(runningHelpViewers(), 0);

    QVERIFY(e.prompts->messages.isEmpty());
    if (executable) {
        QFile args(scene.file("args"));
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(args.readAll(), "1\n" + QFile::encodeName(helpFilePath(scene.folder)) + '\n');
    }
    const QList<QDialog *> windows = helpWindows();
    QCOMPARE(windows.size(), ownWindow ? 1 : 0);
    if (!ownWindow)
        return;
    QDialog *help = windows.constFirst();
    QVERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QCOMPARE(help->windowTitle(), QStringLiteral("Glimmerdeck Help"));
    auto *text = help->findChild<QPlainTextEdit *>(QStringLiteral("HelpText"));
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->toPlainText(), HelpText);
}

void TstAbout::ownHelpWindowIsOneAndEscapeClosesIt()
{
    const HelpScene scene;
    scene.writeHelp();
    RecordedStarts starts(false);
    Editor e;
    e.trigger("Help2");
    e.trigger("Help2");

    QCOMPARE(starts.commands.size(), 2);
    QCOMPARE(helpWindows().size(), 1);
    QPointer<QDialog> help = helpWindows().constFirst();
    QVERIFY(help->isVisible());
    // A separate top-level window, so that it outlives the main window's close.
    QCOMPARE(help->parentWidget(), nullptr);
    QVERIFY(help->focusWidget());
    QTest::keyClick(help->focusWidget(), Qt::Key_Escape);
    QVERIFY(!help || !help->isVisible());
    flushDeletes();
    QVERIFY(!help);
    QVERIFY(e.prompts->messages.isEmpty());
}

// The window's end neither stops a viewer that is still running nor waits for it.
void TstAbout::viewerStillRunningIsLetGo()
{
    const HelpScene scene;
    scene.writeHelp();
    const QString pidFile = scene.file("pid");
    scene.writeViewer("echo $$ >\"" + QFile::encodeName(pidFile) + ".new\" && /bin/mv \"" + QFile::encodeName(pidFile)
                          + ".new\" \"" + QFile::encodeName(pidFile) + "\" && exec /bin/sleep 600",
                      true);
    pid_t pid = 0;
    {
        Editor e;
        pressF1(e);
        QTRY_VERIFY(QFile::exists(pidFile));
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        pid = pid_t(file.readAll().trimmed().toInt());
        QVERIFY(pid > 0);
    }
    QCOMPARE(runningHelpViewers(), 1);
    QCOMPARE(::kill(pid, 0), 0);

    QCOMPARE(::kill(pid, SIGKILL), 0);
    QTRY_COMPARE(runningHelpViewers(), 0);
    // The window that started it is gone, so nothing shows in its place.
    QVERIFY(helpWindows().isEmpty());
}

// clang-format off
void TstAbout::helpTextCoversThePack_data()
{
    QTest::addColumn<QString>("line"); // a line the shipped help text must hold
    QTest::newRow("section")          << QStringLiteral("THE PACK VIEW: MANY LEVELS AT ONCE");
    QTest::newRow("main menu's help") << QStringLiteral("Help > Help (or the F1 key)");
    QTest::newRow("pack's help")      << QStringLiteral("- Help > Help (F1) shows this text, as in the main window.");
    QTest::newRow("selection keys")   << QStringLiteral("  Shift; Shift+Space selects the row, Ctrl+Space the column, Ctrl+A all.");
    QTest::newRow("header click")     << QStringLiteral("  Click a column's header to select the column, Shift+click or");
    QTest::newRow("sort")             << QStringLiteral("- Ctrl+T (View > Sort by This Column) sorts by the current cell's");
    QTest::newRow("space")            << QStringLiteral("- Space switches the selected flags: all on if any is off, else all off.");
    QTest::newRow("copy and paste")   << QStringLiteral("- Ctrl+C copies the selected cells as tab-separated text, which a");
    QTest::newRow("paste by names")   << QStringLiteral("- With the name column selected (after Ctrl+A, say), Ctrl+V pastes by");
    QTest::newRow("undo and redo")    << QStringLiteral("- Every change is one step to undo and redo (Ctrl+Z, Ctrl+Shift+Z), named");
    QTest::newRow("save all")         << QStringLiteral("- File > Save All (Ctrl+S) writes every level with unsaved changes, under");
    QTest::newRow("enter")            << QStringLiteral("- Enter or a double-click on a level's name opens it in the main window,");
    QTest::newRow("reload")           << QStringLiteral("- View > Reload (F5) reads every level without unsaved changes again, and");
    QTest::newRow("links")            << QStringLiteral("- A symbolic link is a read-only row of its own, its name showing where");
    QTest::newRow("shared level")     << QStringLiteral("The level the main window shows is the same level as its row in the pack");
}
// clang-format on

// The help that F1 shows in either window tells of the pack view's keys, its links and the level
// both windows share.
void TstAbout::helpTextCoversThePack()
{
    QFETCH(QString, line);
    QFile file(QStringLiteral(GLIMMERDECK_HELP_TEXT));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    QVERIFY2(lines.contains(line), qPrintable(line));
}

// clang-format off
void TstAbout::germanHelpNamesTheGermanMenus_data()
{
    QTest::addColumn<QString>("text");   // what the German help must say, or must not
    QTest::addColumn<bool>("present");

    auto says = [](const char *text) { QTest::newRow(text) << QString::fromUtf8(text) << true; };
    auto never = [](const char *text) { QTest::newRow(text) << QString::fromUtf8(text) << false; };
    says("Datei > Laden (Ctrl+O)");
    says("Datei > Ordner öffnen… (Ctrl+Shift+O)");
    says("Datei > Beenden (Ctrl+Q)");
    says("Bearbeiten > Rückgängig (Ctrl+Z)");
    says("Hilfe > Hilfe (oder die Taste F1)");
    says("Hilfe > Über");
    says("„Glimmerdeck-Hilfe“");
    says("Ansicht > Nach dieser Spalte sortieren");
    says("Datei > Alle speichern (Ctrl+S)");
    says("Datei > Tabelle exportieren…");
    says("Ansicht > Neu laden (F5)");
    says("Bearbeiten > Mit Namen kopieren (Ctrl+Shift+C)");
    says("Einstellungen übernehmen von…");
    says("GOD ist AUS / GOD ist AN");
    says("NÄCHSTER BAUMSTIL");
    says("Stämme im Level");
    says("Skriptdateien (cpscr???.dat)");
    says("Blutrausch, Teleport, Armageddon");
    says("glimmerdeck-hdr show --csv");
    says("spell.volcano=on, tribes=4");
    never("File >");
    never("Edit >");
    never("View >");
    never("Help >");
    never("&");
    never("...");
}
// clang-format on

// The German help names menus, buttons and boxes as the German windows show them, without access
// keys, and leaves keys, values and commands as they are.
void TstAbout::germanHelpNamesTheGermanMenus()
{
    QFETCH(QString, text);
    QFETCH(bool, present);
    QFile file(shippedHelpFolder() + QStringLiteral("/de/Glimmerdeck.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll()).simplified();
    QCOMPARE(help.contains(text), present);
}

void TstAbout::shippedHelpFitsTheWindow_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("en") << QStringLiteral(GLIMMERDECK_HELP_TEXT);
    const QDir shipped(shippedHelpFolder());
    for (const QString &language : shipped.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (const QString path = shipped.filePath(language + QStringLiteral("/Glimmerdeck.txt")); QFile::exists(path))
            QTest::newRow(qPrintable(language)) << path;
}

// Every shipped help text is UTF-8 and its lines stay within the 80 columns the program's own
// help window and a terminal show without wrapping.
void TstAbout::shippedHelpFitsTheWindow()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(QUtf8StringView(bytes).isValidUtf8(), "not UTF-8");
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        QVERIFY2(line.size() < 80, qPrintable(QStringLiteral("line %1 has %2 columns").arg(i + 1).arg(line.size())));
        QVERIFY2(!line.contains(u'\t'), qPrintable(QStringLiteral("line %1 holds a tab").arg(i + 1)));
    }
}

void TstAbout::aboutThreeTimesGivesOneWindow()
{
    Editor e;
    e.window.show();
    e.trigger("About1");
    QPointer<QDialog> first = aboutBox();
    QVERIFY(first);
    e.trigger("About1");
    e.trigger("About1");
    flushDeletes();

    QCOMPARE(aboutBoxes().size(), 1);
    QCOMPARE(aboutBox(), first.data());
    QVERIFY(first->isVisible());
    // A separate top-level window, so that it outlives the main window's close.
    QCOMPARE(first->parentWidget(), nullptr);
}

void TstAbout::mainWindowWorksWithTheAboutBoxOpen()
{
    Editor e;
    e.window.show();
    e.trigger("About1");
    QDialog *about = aboutBox();
    QVERIFY(about);
    QVERIFY(!about->isModal());

    e.click("Command1");
    QCOMPARE(e.get<QAbstractButton>("Command1")->text(), QStringLiteral("FOG is ON"));
    QCOMPARE(e.byte(98), quint8(0x01));
    QVERIFY(about->isVisible());
}

// clang-format off
void TstAbout::aboutTexts_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("title") << QByteArray("lblTitle") << "Tectora Glimmerdeck";
    QTest::newRow("version") << QByteArray("lblVersion") << "Version " GLIMMERDECK_VERSION;
    QTest::newRow("description")
        << QByteArray("lblDescription")
        << "Edits Tectora Level Header files to play games with different combinations of spells, huts, allies, "
           "available tribes, tree styles and landscapes.";
    QTest::newRow("notice") << QByteArray("lblDisclaimer") << "MIT License, no warranty.";
}
// clang-format on

void TstAbout::aboutTexts()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);

    Editor e;
    e.trigger("About1");
    QDialog *about = aboutBox();
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Tectora Glimmerdeck"));
    QCOMPARE(about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));

    auto *label = about->findChild<QLabel *>(QLatin1StringView(name));
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Every text is in the box's own font; none is enlarged or shrunk.
    QCOMPARE(label->font(), about->font());
}

// clang-format off
void TstAbout::aboutGeometry_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QRect>("pixels");

    // Twips divided by 15.
    QTest::newRow("picIcon") << QByteArray("picIcon") << QRect(16, 8, 36, 36);
    QTest::newRow("lblTitle") << QByteArray("lblTitle") << QRect(70, 8, 259, 32);
    QTest::newRow("lblVersion") << QByteArray("lblVersion") << QRect(70, 44, 259, 15);
    QTest::newRow("lblDescription") << QByteArray("lblDescription") << QRect(72, 72, 357, 38);
    QTest::newRow("lblDisclaimer") << QByteArray("lblDisclaimer") << QRect(8, 120, 169, 23);
    QTest::newRow("Label1") << QByteArray("Label1") << QRect(176, 120, 161, 25);
    QTest::newRow("cmdOK") << QByteArray("cmdOK") << QRect(344, 120, 84, 23);
}
// clang-format on

void TstAbout::aboutGeometry()
{
    QFETCH(QByteArray, name);
    QFETCH(QRect, pixels);

    Editor e;
    e.trigger("About1");
    QDialog *about = aboutBox();
    QVERIFY(about);
    auto *control = about->findChild<QWidget *>(QLatin1StringView(name));
    QVERIFY(control);
    QCOMPARE(control->geometry(), pixels);
}

void TstAbout::aboutFrame()
{
    Editor e;
    e.trigger("About1");
    QDialog *about = aboutBox();
    QVERIFY(about);

    QCOMPARE(about->size(), QSize(440, 150));
    QCOMPARE(about->minimumSize(), QSize(440, 150));
    QCOMPARE(about->maximumSize(), QSize(440, 150));
    QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about->windowIcon().isNull());
    QCOMPARE(about->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());

    // The rule runs from x 8 to x 432 on the line y = 112.
    auto *rule = about->findChild<QFrame *>(QStringLiteral("Line1"));
    QVERIFY(rule);
    QCOMPARE(rule->geometry().left(), 8);
    QCOMPARE(rule->geometry().right(), 431);
    QVERIFY(rule->geometry().top() <= 112 && rule->geometry().bottom() >= 112);

    auto *icon = about->findChild<QLabel *>(QStringLiteral("picIcon"));
    QVERIFY(icon);
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QCOMPARE(icon->pixmap().toImage(), e.window.windowIcon().pixmap(32, 32).toImage());
}

// clang-format off
void TstAbout::ownLinesFitTheirBoxes_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("notice") << QByteArray("lblDisclaimer");
    QTest::newRow("contact") << QByteArray("Label1");
}
// clang-format on

void TstAbout::ownLinesFitTheirBoxes()
{
    QFETCH(QByteArray, name);

    Editor e;
    e.trigger("About1");
    QDialog *about = aboutBox();
    QVERIFY(about);
    auto *label = about->findChild<QLabel *>(QLatin1StringView(name));
    QVERIFY(label);

    const QString text = label->text();
    QVERIFY(!text.trimmed().isEmpty());
    QVERIFY(!text.contains(u'\n'));
    QVERIFY(!label->wordWrap());
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    QVERIFY2(metrics.horizontalAdvance(text) <= room.width(),
             qPrintable(QStringLiteral("%1 px wide in %2 px").arg(metrics.horizontalAdvance(text)).arg(room.width())));
    QVERIFY(metrics.height() <= room.height());
}

void TstAbout::okHasTheFocusAndIsDefault()
{
    Editor e;
    e.trigger("About1");
    QDialog *about = aboutBox();
    QVERIFY(about);
    auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QVERIFY(ok);

    QVERIFY(ok->isDefault());
    QCOMPARE(about->focusWidget(), ok);
    QCOMPARE(ok->nextInFocusChain(), about->findChild<QWidget *>(QStringLiteral("picIcon")));
}

// clang-format off
void TstAbout::okEnterAndEscapeCloseTheBox_data()
{
    QTest::addColumn<int>("key");

    QTest::newRow("OK clicked") << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}
// clang-format on

void TstAbout::okEnterAndEscapeCloseTheBox()
{
    QFETCH(int, key);

    Editor e;
    e.window.show();
    e.trigger("About1");
    QPointer<QDialog> about = aboutBox();
    QVERIFY(about);
    auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    if (key == 0)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(about->focusWidget(), Qt::Key(key));

    QVERIFY(!about || !about->isVisible());
    flushDeletes();
    QVERIFY(!about);
    QVERIFY(aboutBoxes().isEmpty());
    QVERIFY(e.window.isVisible());

    // The next About makes a fresh box with the same content.
    e.trigger("About1");
    QDialog *again = aboutBox();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    QCOMPARE(again->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version " GLIMMERDECK_VERSION));
}

void TstAbout::exitEndsTheRunWithTheAboutBoxOpen()
{
    Editor e;
    e.window.show();
    e.trigger("About1");
    QPointer<QDialog> about = aboutBox();
    QVERIFY(about);

    QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
    QVERIFY(stepEndsTheRun([&] { e.trigger("Exit1"); }));
    QCOMPARE(quitting.size(), 1);
    QVERIFY(!e.window.isVisible());
    QVERIFY(!about || !about->isVisible());
}

void TstAbout::closingMainLeavesTheAboutBoxOpen()
{
    Editor e;
    e.window.show();
    e.trigger("About1");
    QPointer<QDialog> about = aboutBox();
    QVERIFY(about);

    QObject steps;
    bool aboutOpenAfterMainClosed = false;
    bool runningAfterMainClosed = false;
    bool runningAfterAboutClosed = false;
    later(&steps, [&] {
        e.window.close();
        aboutOpenAfterMainClosed = about && about->isVisible();
        whenSettled(&steps, [&] {
            runningAfterMainClosed = true;
            if (about)
                about->close();
            // Reached only if closing the last window did not end the run.
            whenSettled(&steps, [&] {
                runningAfterAboutClosed = true;
                QCoreApplication::exit(1);
            });
        });
    });
    const int code = QApplication::exec();

    QVERIFY(aboutOpenAfterMainClosed);
    QVERIFY(runningAfterMainClosed);
    QVERIFY(!runningAfterAboutClosed);
    QCOMPARE(code, 0);
}

QTEST_MAIN(TstAbout)
#include "tst_about.moc"
