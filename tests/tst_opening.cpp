// SPDX-License-Identifier: MIT
// Every way into Load: a file named on the command line, a file dropped on the window, and the
// keys; each reaches what the Load dialog reaches, and each refusal changes nothing.

#include "commandline.h"
#include "filename.h"
#include "testwindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QProcess>
#include <QScopeGuard>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

Q_DECLARE_METATYPE(CommandLine)

namespace {

// The state of the window that a test compares between two ways of loading one file.
QStringList shownState(const Editor &editor)
{
    QStringList state{editor.title(), editor.window.currentFile(),
                      QString::fromLatin1(editor.window.header().copyOut().toHex())};
    for (const char *name : {"Command1", "Command2"})
        state << editor.get<QAbstractButton>(name)->text();
    for (const Expected::IconRow &icon : Expected::Icons)
        state << editor.get<PictureBox>(icon.control)->tag();
    for (const char *name : {"Label1", "Label3", "Tribes"})
        state << editor.get<QLabel>(name)->text();
    state << QString::number(editor.window.findChild<QAction *>(QStringLiteral("Save1"))->isEnabled());
    return state;
}

QMimeData *dragged(const QList<QUrl> &urls, const QString &text = QString())
{
    auto *data = new QMimeData;
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

// What each step of a drag told its source: the action of the enter, the move and the drop.
struct DragReply
{
    Qt::DropAction enter = Qt::IgnoreAction;
    Qt::DropAction move = Qt::IgnoreAction;
    Qt::DropAction drop = Qt::IgnoreAction;
};

// Drags the data over the window and drops it there, with the actions the source offers and the
// keys held (Shift proposes a move); whether the window took the drag.
bool drop(Editor &editor, QMimeData *data, Qt::DropActions offered = Qt::CopyAction | Qt::LinkAction,
          Qt::KeyboardModifiers keys = Qt::NoModifier, DragReply *reply = nullptr)
{
    const QPoint middle = editor.window.rect().center();
    QDragEnterEvent enter(middle, offered, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&editor.window, &enter);
    QDragMoveEvent move(middle, offered, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&editor.window, &move);
    const bool taken = enter.isAccepted() && move.isAccepted();
    QDropEvent dropped(QPointF(middle), offered, data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&editor.window, &dropped);
    if (reply)
        *reply = {enter.dropAction(), move.dropAction(),
                  dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction};
    delete data;
    return taken;
}

// Writes a file under a name given as bytes, which QFile would encode as text.
bool writeNamed(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size());
    return ::close(fd) == 0 && written;
}

const QByteArray File = headerBytes({{0, 0x84}, {88, 3}, {96, 12}, {97, 5}, {98, 0x02}});

} // namespace

class TstOpening : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void helpSaysWhatGlimmerdeckHdrSays();
    void programEndsWithoutAWindow_data();
    void programEndsWithoutAWindow();
    void programReportsAFullStandardOutput_data();
    void programReportsAFullStandardOutput();
    void qtReadsNoArgumentAfterDoubleDash();
    void whatQtLeavesIsReadAgain_data();
    void whatQtLeavesIsReadAgain();
    void qtTakesItsOptionsBeforeDoubleDash_data();
    void qtTakesItsOptionsBeforeDoubleDash();
    void failingFileArgumentSaysWhyOnStandardError();
    void fileArgumentLoadsAsTheDialogDoes();
    void missingFileArgumentCreatesNothing();
    void argumentNamedReadably_data();
    void argumentNamedReadably();
    void argumentAsksAboutUnsavedEdits();
    void dropLoadsAsTheDialogDoes();
    void dropOfANameNotUtf8Loads();
    void dropIsACopy_data();
    void dropIsACopy();
    void refusedDropsChangeNothing_data();
    void refusedDropsChangeNothing();
    void keysLoadAndSave();
    void dialogStartsAtAFileOpenedOtherwise();
};

// clang-format off
void TstOpening::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startWindow");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");  // what standard output starts with
    QTest::addColumn<QString>("errors");  // what standard error starts with
    QTest::addColumn<QString>("file");

    const QString usage = QStringLiteral("Usage: glimmerdeck [options] [FILE]\n");
    const QString none;
    QTest::newRow("nothing") << QStringList{"glimmerdeck"} << true << 0 << none << none << none;
    QTest::newRow("a file") << QStringList{"glimmerdeck", "LEVL0007.HDR"} << true << 0 << none << none
                            << QStringLiteral("LEVL0007.HDR");
    QTest::newRow("a file that looks like an option")
        << QStringList{"/usr/bin/glimmerdeck", "--", "-LEVL.HDR"} << true << 0 << none << none
        << QStringLiteral("-LEVL.HDR");
    QTest::newRow("--help") << QStringList{"/usr/bin/glimmerdeck", "--help"} << false << 0 << usage << none << none;
    QTest::newRow("-h") << QStringList{"glimmerdeck", "-h"} << false << 0 << usage << none << none;
    QTest::newRow("-?") << QStringList{"glimmerdeck", "-?"} << false << 0 << usage << none << none;
    QTest::newRow("--version") << QStringList{"glimmerdeck", "--version"} << false << 0
                               << QStringLiteral("glimmerdeck " GLIMMERDECK_VERSION "\n") << none << none;
    QTest::newRow("unknown option")
        << QStringList{"glimmerdeck", "--frobnicate"} << false << 2 << none
        << QStringLiteral("Unknown option '--frobnicate'. Put -- before a file name that starts with -.\n\n") + usage
        << none;
    QTest::newRow("a file that looks like an option, without --")
        << QStringList{"glimmerdeck", "-LEVL0001.HDR"} << false << 2 << none
        << QStringLiteral("Unknown option '-LEVL0001.HDR'. Put -- before a file name that starts with -.\n\n") + usage
        << none;
    QTest::newRow("two files") << QStringList{"glimmerdeck", "A.HDR", "B.HDR"} << false << 2 << none
                               << QStringLiteral("More than one file given.\n\n") + usage << none;
    QTest::newRow("Qt's option and its value, then a file")
        << QStringList{"glimmerdeck", "-style", "fusion", "LEVL0001.HDR"} << true << 0 << none << none
        << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("Qt's option with =, then a file")
        << QStringList{"glimmerdeck", "-style=fusion", "LEVL0001.HDR"} << true << 0 << none << none
        << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("Qt's option without a value, then a file")
        << QStringList{"glimmerdeck", "-reverse", "LEVL0001.HDR"} << true << 0 << none << none
        << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("Qt's option after --") << QStringList{"glimmerdeck", "--", "-style"} << true << 0 << none << none
                                          << QStringLiteral("-style");
    QTest::newRow("Qt's option without its value")
        << QStringList{"glimmerdeck", "-style"} << false << 2 << none
        << QStringLiteral("Missing value after '-style'.\n\n") + usage << none;
    QTest::newRow("a value is never taken from after --")
        << QStringList{"glimmerdeck", "-style", "--", "LEVL0001.HDR"} << false << 2 << none
        << QStringLiteral("Missing value after '-style'.\n\n") + usage << none;
}
// clang-format on

void TstOpening::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, startWindow);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(QString, file);
    const CommandLine line = parseCommandLine(arguments);
    QCOMPARE(line.startWindow, startWindow);
    QCOMPARE(line.exitCode, exitCode);
    QVERIFY2(line.output.startsWith(output) && output.isEmpty() == line.output.isEmpty(), qPrintable(line.output));
    QVERIFY2(line.errors.startsWith(errors) && errors.isEmpty() == line.errors.isEmpty(), qPrintable(line.errors));
    QCOMPARE(line.file.value_or(QString()), file);
}

// The options both programs take are named and described in the same words as in
// glimmerdeck-hdr --help (which tst_hdr reads).
void TstOpening::helpSaysWhatGlimmerdeckHdrSays()
{
    const QStringList lines =
        parseCommandLine({QStringLiteral("glimmerdeck"), QStringLiteral("--help")}).output.split(u'\n');
    const auto has = [&](const QString &option, const QString &words) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.trimmed().startsWith(option) && line.endsWith(words);
        });
    };
    QVERIFY(has(QStringLiteral("-h, --help, -?"), QStringLiteral("Shows this help.")));
    QVERIFY(has(QStringLiteral("-v, --version"), QStringLiteral("Shows the program's version.")));
}

// clang-format off
void TstOpening::programEndsWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("says"); // part of what it writes, line breaks and all
    const QByteArray usage("\n\nUsage: glimmerdeck [options] [FILE]\nEdits ");
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QByteArray("Usage: glimmerdeck [options] [FILE]\nEdits ");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QByteArray("glimmerdeck " GLIMMERDECK_VERSION "\n");
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2
                                    << "Unknown option '--frobnicate'. Put -- before a file name that starts with -."
                                           + usage;
    QTest::newRow("unknown option with control characters")
        << QStringList{"--fr\x1b[2J\robnicate"} << 2 << "Unknown option '--fr\\x1B[2J\\x0Dobnicate'. Put -- before a file name that starts with -." + usage;
    QTest::newRow("two files") << QStringList{"A.HDR", "B.HDR"} << 2 << "More than one file given." + usage;
}
// clang-format on

// The real program, on a desktop it cannot reach: making a window there would fail, so ending
// with the expected status proves that none was made.
void TstOpening::programEndsWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, says);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":98765"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLIMMERDECK_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    const QByteArray output = program.readAllStandardOutput(), errors = program.readAllStandardError();
    QCOMPARE(output.isEmpty(), exitCode != 0);
    QCOMPARE(errors.isEmpty(), exitCode == 0);
    QVERIFY2((output + errors).contains(says), (output + errors).constData());
    QVERIFY(!(output + errors).contains('\x1b') && !(output + errors).contains('\r'));
}

// clang-format off
void TstOpening::programReportsAFullStandardOutput_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("--version") << QStringLiteral("--version");
}
// clang-format on

// Text that cannot reach standard output is an error, named, and no success.
void TstOpening::programReportsAFullStandardOutput()
{
    QFETCH(QString, argument);
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("there is no /dev/full here");
    QProcess program;
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(GLIMMERDECK_PROGRAM), {argument});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("standard output: ") + qt_error_string(ENOSPC)), qPrintable(err));
}

// After "--" every argument is a file name, and Qt reads none of them: the real program, given a
// header named like Qt's style option, starts without Qt taking it for a style. Qt warns about an
// unknown style at once; the run is stopped after a few seconds in which no warning came.
void TstOpening::qtReadsNoArgumentAfterDoubleDash()
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("-style=nosuchstyle");
    QVERIFY(writeNamed(QFile::encodeName(dir.filePath(name)), File));
    QProcess program;
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(GLIMMERDECK_PROGRAM), {QStringLiteral("--"), name});
    QVERIFY(program.waitForStarted());
    program.waitForFinished(3000);
    const QString err = QString::fromUtf8(program.readAllStandardError());
    program.kill();
    program.waitForFinished();
    QVERIFY2(!err.contains(QStringLiteral("nosuchstyle")), qPrintable(err));
}

// clang-format off
void TstOpening::whatQtLeavesIsReadAgain_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("file");
    QTest::newRow("an option of Qt's it did not take") << QStringList{"glimmerdeck", "-geometry", "10x10"} << 2 << QString();
    QTest::newRow("a file") << QStringList{"glimmerdeck", "LEVL0001.HDR"} << 0 << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("a file named as Qt's option") << QStringList{"glimmerdeck", "--", "-reverse"} << 0 << QStringLiteral("-reverse");
}
// clang-format on

// Once Qt has taken its options out, what it left is read again with the program's own options
// alone: an option of Qt's that this Qt did not take (-geometry away from X11) is a mistake rather
// than passed over.
void TstOpening::whatQtLeavesIsReadAgain()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, file);
    const CommandLine line = parseCommandLine(arguments, QtOptions::TakenOut);
    QCOMPARE(line.exitCode, exitCode);
    QCOMPARE(line.startWindow, exitCode == 0);
    QCOMPARE(line.file.value_or(QString()), file);
    if (exitCode != 0)
        QVERIFY2(line.errors.startsWith(QStringLiteral("Unknown option '-geometry'.")), qPrintable(line.errors));
}

// clang-format off
void TstOpening::qtTakesItsOptionsBeforeDoubleDash_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("styleWarning"); // whether Qt warns of the style "nosuchstyle"
    QTest::addColumn<QString>("file");
    QTest::newRow("nothing") << QStringList{} << false << false << QStringLiteral("(none)");
    QTest::newRow("-reverse") << QStringList{"-reverse", "LEVL0001.HDR"} << true << false << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("--reverse") << QStringList{"--reverse", "LEVL0001.HDR"} << true << false << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("-style and its value") << QStringList{"-style", "nosuchstyle", "LEVL0001.HDR"} << false << true
                                          << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("-style=") << QStringList{"-style=nosuchstyle", "LEVL0001.HDR"} << false << true
                             << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("-- -reverse") << QStringList{"--", "-reverse"} << false << false << QStringLiteral("-reverse");
    QTest::newRow("-- -style=") << QStringList{"--", "-style=nosuchstyle"} << false << false
                                << QStringLiteral("-style=nosuchstyle");
    QTest::newRow("-reverse -- -reverse") << QStringList{"-reverse", "--", "-reverse"} << true << false
                                          << QStringLiteral("-reverse");
}
// clang-format on

// Qt is given the arguments before "--" and takes its own options out of them, and the command line
// reads what is left: an application started as main starts it, which prints what came of them.
void TstOpening::qtTakesItsOptionsBeforeDoubleDash()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, styleWarning);
    QFETCH(QString, file);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLIMMERDECK_QT_PROBE), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    const QByteArray output = program.readAllStandardOutput(), errors = program.readAllStandardError();
    QVERIFY2(program.exitCode() == 0, errors.constData());
    QVERIFY2(output.startsWith(rightToLeft ? "direction right-to-left\n" : "direction left-to-right\n"),
             output.constData());
    QVERIFY2(output.endsWith("\nfile " + file.toUtf8() + '\n'), output.constData());
    QCOMPARE(errors.contains("nosuchstyle"), styleWarning);
}

// A file named on the command line that fails to load is also reported on standard error, with
// the system's reason, before the window's message, which the run is stopped at.
void TstOpening::failingFileArgumentSaysWhyOnStandardError()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("LEVL0009.HDR"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GLIMMERDECK_PROGRAM), {missing});
    QVERIFY(program.waitForStarted());
    const QString expected = QStringLiteral("glimmerdeck: %1: %2\n").arg(missing, qt_error_string(ENOENT));
    QString err;
    for (int round = 0; round < 300 && !err.contains(expected); ++round) {
        program.waitForReadyRead(100);
        err += QString::fromUtf8(program.readAllStandardError());
    }
    program.kill();
    program.waitForFinished();
    QVERIFY2(err.contains(expected), qPrintable(err));
    QVERIFY(!QFileInfo::exists(missing));
}

void TstOpening::fileArgumentLoadsAsTheDialogDoes()
{
    Editor byDialog;
    byDialog.loadBytes(File);
    Editor byArgument;
    const QString path = byArgument.write(File);
    QDir::setCurrent(byArgument.dir.path());
    byArgument.window.openFile(QStringLiteral("LEVL0001.HDR"), HeaderFile::IfMissing::Fail);
    QStringList expected = shownState(byDialog);
    expected[1] = path;
    QCOMPARE(shownState(byArgument), expected);
    QCOMPARE(byArgument.prompts->startsAt, path);
    QVERIFY(byArgument.prompts->messages.isEmpty());
}

// A name given on the command line that names no file is a load error; nothing is created.
void TstOpening::missingFileArgumentCreatesNothing()
{
    Editor editor;
    const QStringList start = shownState(editor);
    const QString path = editor.dir.filePath(QStringLiteral("LEVL0009.HDR"));
    editor.window.openFile(path, HeaderFile::IfMissing::Fail);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(editor.prompts->messages.size(), 1);
    QCOMPARE(editor.prompts->messages.constFirst().text, QStringLiteral("Error loading ") + path);
    QCOMPARE(editor.prompts->messages.constFirst().icon, QMessageBox::Warning);
    QCOMPARE(shownState(editor), start);
    QVERIFY(editor.prompts->startsAt.isEmpty());
}

// clang-format off
void TstOpening::argumentNamedReadably_data()
{
    QTest::addColumn<QByteArray>("name"); // the file's name, bytes as the system holds them
    QTest::addColumn<QString>("shown");   // the name as the title and messages show it
    QTest::addColumn<bool>("there");
    const QByteArray notUtf8("LEVL\xff.HDR");
    const QByteArray controls("LEVL\r\x1b[4A\x1b[J\xc2\x85.HDR");
    const QByteArray reversed("LEVL\xe2\x80\xaeRDH.HDR");
    const QString controlsShown = QStringLiteral("LEVL\\x0D\\x1B[4A\\x1B[J\\xC2\\x85.HDR");
    QTest::newRow("not UTF-8, there") << notUtf8 << QStringLiteral("LEVL\\xFF.HDR") << true;
    QTest::newRow("not UTF-8, not there") << notUtf8 << QStringLiteral("LEVL\\xFF.HDR") << false;
    QTest::newRow("control characters, there") << controls << controlsShown << true;
    QTest::newRow("control characters, not there") << controls << controlsShown << false;
    QTest::newRow("right-to-left override") << reversed << QStringLiteral("LEVL\\xE2\\x80\\xAERDH.HDR") << true;
}
// clang-format on

// A name that is not UTF-8, as a system in a Latin-1 locale names files, goes from the program's
// arguments to the file as the same bytes; the window shows it, and any control character in it,
// escaped, so that no name can hide or reorder the text around it.
void TstOpening::argumentNamedReadably()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QFETCH(bool, there);
    Editor editor;
    const QByteArray folder = QFile::encodeName(editor.dir.path());
    const QByteArray file = folder + '/' + name;
    const auto removeFile = qScopeGuard([&] { ::unlink(file.constData()); });
    if (there)
        QVERIFY(writeNamed(file, File));
    const QStringList before = shownState(editor);
    QDir::setCurrent(editor.dir.path());
    const char *argv[] = {"glimmerdeck", name.constData()};
    const CommandLine line = parseCommandLine(FileName::arguments(2, argv));
    QVERIFY(line.startWindow && line.file);
    editor.window.openFile(*line.file, HeaderFile::IfMissing::Fail);

    const QString path = editor.dir.path() + u'/' + FileName::fromNative(name);
    if (there) {
        QCOMPARE(editor.window.currentFile(), path);
        QCOMPARE(editor.window.header().copyOut(), File);
        QCOMPARE(editor.title(), shown);
        QVERIFY(editor.prompts->messages.isEmpty());
    } else {
        QCOMPARE(shownState(editor), before);
        QCOMPARE(editor.prompts->messages.size(), 1);
        QCOMPARE(editor.prompts->messages.constFirst().text,
                 QStringLiteral("Error loading ") + editor.dir.path() + u'/' + shown);
        QVERIFY(::access(file.constData(), F_OK) != 0);
    }
}

void TstOpening::argumentAsksAboutUnsavedEdits()
{
    Editor editor;
    const QString first = editor.loadBytes(File);
    editor.click("Image2");
    const QString second = editor.write(headerBytes({{88, 2}}), QStringLiteral("LEVL0002.HDR"));
    editor.window.openFile(second, HeaderFile::IfMissing::Fail);
    QCOMPARE(editor.prompts->questions.size(), 1);
    QCOMPARE(editor.window.currentFile(), first);
    editor.discardingEdits([&] { editor.window.openFile(second, HeaderFile::IfMissing::Fail); });
    QCOMPARE(editor.window.currentFile(), second);
}

void TstOpening::dropLoadsAsTheDialogDoes()
{
    Editor byDialog;
    byDialog.loadBytes(File);
    Editor byDrop;
    const QString path = byDrop.write(File);
    QVERIFY(drop(byDrop, dragged({QUrl::fromLocalFile(path)})));
    QStringList expected = shownState(byDialog);
    expected[1] = path;
    QCOMPARE(shownState(byDrop), expected);
    QCOMPARE(byDrop.prompts->startsAt, path);
}

// A file URL's percent-encoding is decoded to the name's bytes, which need not be UTF-8.
void TstOpening::dropOfANameNotUtf8Loads()
{
    Editor editor;
    const QByteArray folder = QFile::encodeName(editor.dir.path());
    const QByteArray file = folder + "/LEVL\xff.HDR";
    const auto removeFile = qScopeGuard([&] { ::unlink(file.constData()); });
    QVERIFY(writeNamed(file, File));
    const QUrl url = QUrl::fromEncoded("file://" + folder.toPercentEncoding("/") + "/LEVL%FF.HDR");
    QVERIFY(url.isLocalFile());
    QVERIFY(drop(editor, dragged({url})));
    QCOMPARE(editor.window.currentFile(), editor.dir.path() + QStringView(u"/LEVL\xdcff.HDR").toString());
    QCOMPARE(editor.window.header().copyOut(), File);
    QCOMPARE(editor.title(), QStringLiteral("LEVL\\xFF.HDR"));
}

// clang-format off
void TstOpening::dropIsACopy_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("the file loads") << false;
    QTest::newRow("the question about unsaved edits is cancelled") << true;
}
// clang-format on

// A source that offers to copy or move, and proposes a move, is told that the file was copied,
// whether or not the window then loads it: told "moved", such a source deletes its file.
void TstOpening::dropIsACopy()
{
    QFETCH(bool, cancelled);
    Editor editor;
    if (cancelled) {
        editor.loadBytes(headerBytes({{88, 2}}));
        editor.click("Command1");
    }
    const QString path = editor.write(File, QStringLiteral("LEVL0002.HDR"));
    {
        QDragEnterEvent probe(QPoint(), Qt::CopyAction | Qt::MoveAction, nullptr, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(probe.proposedAction(), Qt::MoveAction);
    }
    DragReply reply;
    QVERIFY(
        drop(editor, dragged({QUrl::fromLocalFile(path)}), Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, &reply));
    QCOMPARE(reply.enter, Qt::CopyAction);
    QCOMPARE(reply.move, Qt::CopyAction);
    QCOMPARE(reply.drop, Qt::CopyAction);
    QCOMPARE(editor.prompts->questions.size(), cancelled ? 1 : 0);
    QCOMPARE(editor.window.currentFile() == path, !cancelled);
    QVERIFY(QFile::exists(path));
}

// clang-format off
void TstOpening::refusedDropsChangeNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a file that is not there") << "missing";
    QTest::newRow("a file offered for a move only") << "move";
    QTest::newRow("two files") << "two";
    QTest::newRow("a remote address") << "remote";
    QTest::newRow("plain text") << "text";
}
// clang-format on

void TstOpening::refusedDropsChangeNothing()
{
    QFETCH(QString, what);
    Editor editor;
    const QString path = editor.loadBytes(File);
    editor.click("Command1");
    const QStringList before = shownState(editor);
    const QString other = editor.write(headerBytes({{88, 4}}), QStringLiteral("LEVL0002.HDR"));
    const QString missing = editor.dir.filePath(QStringLiteral("LEVL0009.HDR"));
    Qt::DropActions offered = Qt::CopyAction | Qt::LinkAction;
    QMimeData *data = nullptr;
    if (what == u"missing") {
        data = dragged({QUrl::fromLocalFile(missing)});
    } else if (what == u"move") {
        data = dragged({QUrl::fromLocalFile(other)});
        offered = Qt::MoveAction;
    } else if (what == u"two")
        data = dragged({QUrl::fromLocalFile(path), QUrl::fromLocalFile(other)});
    else if (what == u"remote")
        data = dragged({QUrl(QStringLiteral("https://levels.example.org/LEVL0002.HDR"))});
    else
        data = dragged({}, other);
    QVERIFY(!drop(editor, data, offered));
    QCOMPARE(shownState(editor), before);
    QVERIFY(!QFile::exists(missing));
    QVERIFY(editor.prompts->questions.isEmpty() && editor.prompts->messages.isEmpty());
}

// Ctrl+O is Load and Ctrl+S Save, through the window's own shortcuts.
void TstOpening::keysLoadAndSave()
{
    Editor editor;
    const QString path = editor.write(File);
    editor.window.show();
    editor.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    editor.prompts->answers.push_back(path);
    QTest::keyClick(&editor.window, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(editor.window.currentFile(), path);
    editor.click("Command1");
    QTest::keyClick(&editor.window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(editor.prompts->messages.constLast().text, path + QStringLiteral(" saved"));
    QCOMPARE(quint8(readFile(path).at(98)), quint8(0x03));
}

// After a file is opened from the command line, the real Load dialog shows its folder and name,
// as if the user had chosen it there.
void TstOpening::dialogStartsAtAFileOpenedOtherwise()
{
    QTemporaryDir levels;
    const QString path = levels.filePath(QStringLiteral("LEVL0004.HDR"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(File), qint64(File.size()));
    }
    MainWindow window;
    window.show();
    window.openFile(path, HeaderFile::IfMissing::Fail);
    QString folder;
    QStringList chosen;
    whenModalShows([&](QWidget *modal) {
        auto *dialog = static_cast<QFileDialog *>(modal);
        folder = dialog->directory().absolutePath();
        chosen = dialog->selectedFiles();
        dialog->reject();
    });
    window.findChild<QAction *>(QStringLiteral("Load1"))->trigger();
    QCOMPARE(folder, QFileInfo(path).absolutePath());
    QCOMPARE(chosen, QStringList{path});
}

QTEST_MAIN(TstOpening)
#include "tst_opening.moc"
