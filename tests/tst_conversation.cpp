// SPDX-License-Identifier: MIT
// What the level window and the pack window say and ask alike, by its rules without a window:
// titles, the count of levels, dropped paths, the question before edits are lost, the rounds of a
// save that found another program's change, and the end of the program over several windows; then
// drops on the real pack window, whose names need not be UTF-8.

#include "appwindows.h"
#include "conversation.h"
#include "packwindow.h"
#include "programend.h"
#include "testwindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QUrl>

#include <QTemporaryFile>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Answer = Prompts::Answer;
using Kind = Conversation::Dropped::Kind;

// The address of a local path given as the system's bytes, percent-encoded as a file manager
// writes it.
QUrl urlOf(const QByteArray &path)
{
    return QUrl::fromEncoded("file://" + path.toPercentEncoding("/"));
}

// One attempt of a pretend save: its number, and whether it found another program's change.
struct Attempt
{
    int number = 0;
    bool changed = false;
    int accepted = 0; // the number of the attempt whose change it was told to write over, or 0
};

// A window's unsaved work that answers from a script and records what it was asked.
class Work : public UnsavedWork
{
public:
    Work(QString name, QStringList &log)
        : m_name(std::move(name))
        , m_log(log)
    {
    }

    bool unsaved = true;
    bool busy = false;
    bool answer = true;     // what Save/Discard/Cancel comes to
    bool savesAlone = true; // whether it saves without asking

    QWidget *workWindow() override { return &window; }
    bool busyWithFiles() const override { return busy; }
    bool hasUnsavedEdits() const override { return unsaved; }
    bool mayLoseEdits() override
    {
        m_log << m_name + QStringLiteral(" asked");
        return answer;
    }
    bool saveWithoutAsking() override
    {
        m_log << m_name + QStringLiteral(" saved unasked");
        return savesAlone;
    }
    QByteArray unsavedPlace() const override { return "in a test"; }

    QWidget window;

private:
    QString m_name;
    QStringList &m_log;
};

// Drags the data over the window and drops it there, offering a copy; whether the window took it.
bool dropOn(QWidget *window, QMimeData *data)
{
    const QPoint middle = window->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent dropped(QPointF(middle), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &dropped);
    delete data;
    return enter.isAccepted() && dropped.isAccepted();
}

// What run writes to standard error.
QByteArray standardErrorOf(const std::function<void()> &run)
{
    QTemporaryFile file;
    if (!file.open())
        return "no file to catch standard error";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    run();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

QMimeData *carrying(const QList<QUrl> &urls, const QString &text = QString())
{
    auto *data = new QMimeData;
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}

} // namespace

class TstConversation : public QObject
{
    Q_OBJECT

private slots:
    void literalTitle_data();
    void literalTitle();
    void levels_data();
    void levels();
    void droppedPath_data();
    void droppedPath();
    void dropIsTakenAsCopy();
    void mayLoseEdits_data();
    void mayLoseEdits();
    void saveInRounds_data();
    void saveInRounds();
    void exitAsksEachWindowInTurn_data();
    void exitAsksEachWindowInTurn();
    void closingTheFirstClosesTheOthers();
    void sessionEndWithoutAsking();
    void sessionEndNamesTheFileEscaped();
    void packTakesDropsNotUtf8_data();
    void packTakesDropsNotUtf8();
    void packDropOfItsOwnLevelSavesItFirst_data();
    void packDropOfItsOwnLevelSavesItFirst();

private:
    QTemporaryDir m_dir;
};

// clang-format off
void TstConversation::literalTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "LEVL0001.HDR" << "LEVL0001.HDR";
    QTest::newRow("the modified mark") << "a[*]b" << "a[*][*]b";
    QTest::newRow("twice") << "[*][*]" << "[*][*][*][*]";
    QTest::newRow("half a mark") << "[*" << "[*";
}
// clang-format on

void TstConversation::literalTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QCOMPARE(Conversation::literalTitle(text), title);
}

// clang-format off
void TstConversation::levels_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "0 levels";
    QTest::newRow("one") << 1 << "1 level";
    QTest::newRow("two") << 2 << "2 levels";
    QTest::newRow("eleven") << 11 << "11 levels";
}
// clang-format on

void TstConversation::levels()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(Conversation::levels(n), text);
}

// clang-format off
void TstConversation::droppedPath_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name"); // below the test's folder; empty for none
    QTest::newRow("a file") << "file" << int(Kind::File) << "/LEVL0001.HDR";
    QTest::newRow("a folder") << "folder" << int(Kind::Folder) << "/levels";
    QTest::newRow("a file not UTF-8") << "file ff" << int(Kind::File) << QStringView(u"/LEVL\xdcff.HDR").toString();
    QTest::newRow("a folder not UTF-8") << "folder ff" << int(Kind::Folder) << QStringView(u"/lev\xdce9ls").toString();
    QTest::newRow("a name that names nothing") << "missing" << int(Kind::None) << "";
    QTest::newRow("two files") << "two" << int(Kind::None) << "";
    QTest::newRow("a remote address") << "remote" << int(Kind::None) << "";
    QTest::newRow("plain text") << "text" << int(Kind::None) << "";
    QTest::newRow("nothing") << "none" << int(Kind::None) << "";
}
// clang-format on

// A path is found by its name's bytes, so a name in Latin-1 is a file or folder like any other.
void TstConversation::droppedPath()
{
    QFETCH(QString, what);
    QFETCH(int, kind);
    QFETCH(QString, name);
    const QByteArray root = QFile::encodeName(m_dir.path());
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("LEVL0001.HDR")), "x"));
    QVERIFY(writeFile(m_dir.path() + QStringView(u"/LEVL\xdcff.HDR").toString(), "x"));
    ::mkdir((root + "/levels").constData(), 0755);
    ::mkdir((root + "/lev\xe9ls").constData(), 0755);
    // QTemporaryDir removes only names it can write as text.
    const auto removeNotUtf8 = qScopeGuard([&] {
        ::unlink((root + "/LEVL\xff.HDR").constData());
        ::rmdir((root + "/lev\xe9ls").constData());
    });

    std::unique_ptr<QMimeData> data;
    if (what == u"file")
        data.reset(carrying({urlOf(root + "/LEVL0001.HDR")}));
    else if (what == u"folder")
        data.reset(carrying({urlOf(root + "/levels")}));
    else if (what == u"file ff")
        data.reset(carrying({urlOf(root + "/LEVL\xff.HDR")}));
    else if (what == u"folder ff")
        data.reset(carrying({urlOf(root + "/lev\xe9ls")}));
    else if (what == u"missing")
        data.reset(carrying({urlOf(root + "/LEVL0009.HDR")}));
    else if (what == u"two")
        data.reset(carrying({urlOf(root + "/LEVL0001.HDR"), urlOf(root + "/levels")}));
    else if (what == u"remote")
        data.reset(carrying({QUrl(QStringLiteral("https://levels.example.org/LEVL0001.HDR"))}));
    else if (what == u"text")
        data.reset(carrying({}, m_dir.filePath(QStringLiteral("LEVL0001.HDR"))));

    const Conversation::Dropped dropped = Conversation::droppedPath(data.get());
    QCOMPARE(int(dropped.kind), kind);
    QCOMPARE(dropped.path, name.isEmpty() ? QString() : m_dir.path() + name);
}

// The drag is a copy even when the source proposes a move; a move alone is refused.
void TstConversation::dropIsTakenAsCopy()
{
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("LEVL0001.HDR")), "x"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("LEVL0001.HDR")))});
    QDropEvent either(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(int(Conversation::takeAsCopy(&either).kind), int(Kind::File));
    QVERIFY(either.isAccepted());
    QCOMPARE(either.dropAction(), Qt::CopyAction);
    QDropEvent moveOnly(QPointF(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(int(Conversation::takeAsCopy(&moveOnly).kind), int(Kind::None));
    QVERIFY(!moveOnly.isAccepted());
}

// clang-format off
void TstConversation::mayLoseEdits_data()
{
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("saves");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("ran");
    QTest::newRow("Save, saved") << int(Answer::Save) << int(Answer::Save) << true << true << "save";
    QTest::newRow("Save, not saved") << int(Answer::Save) << int(Answer::Save) << false << false << "save";
    QTest::newRow("Save All") << int(Answer::SaveAll) << int(Answer::SaveAll) << true << true << "save";
    QTest::newRow("Discard") << int(Answer::Save) << int(Answer::Discard) << true << true << "discard";
    QTest::newRow("Cancel") << int(Answer::SaveAll) << int(Answer::Cancel) << true << false << "";
}
// clang-format on

// The question offers keep, Discard and Cancel with keep on Enter, and each answer runs its step.
void TstConversation::mayLoseEdits()
{
    QFETCH(int, keep);
    QFETCH(int, reply);
    QFETCH(bool, saves);
    QFETCH(bool, goesOn);
    QFETCH(QString, ran);
    ScriptedPrompts prompts;
    prompts.replies.push_back(Answer(reply));
    QString steps;
    const bool result = Conversation::mayLoseEdits(
        prompts, nullptr, QStringLiteral("Title"), QStringLiteral("Save changes?"), Answer(keep),
        [&] {
            steps += QStringLiteral("save");
            return saves;
        },
        [&] { steps += QStringLiteral("discard"); });
    QCOMPARE(result, goesOn);
    QCOMPARE(steps, ran);
    QCOMPARE(prompts.questions.size(), 1);
    const AskedQuestion &asked = prompts.questions.constFirst();
    QCOMPARE(asked.title, QStringLiteral("Title"));
    QCOMPARE(asked.question, QStringLiteral("Save changes?"));
    QCOMPARE(asked.answers, (QList<Answer>{Answer(keep), Answer::Discard, Answer::Cancel}));
    QCOMPARE(asked.preferred, Answer(keep));
}

// clang-format off
void TstConversation::saveInRounds_data()
{
    QTest::addColumn<QList<bool>>("changed"); // whether each attempt finds another program's change
    QTest::addColumn<QList<int>>("replies");  // the answer to each question
    QTest::addColumn<int>("attempts");
    QTest::addColumn<int>("ended"); // the answer that ended the rounds, -1 for none
    QTest::newRow("no change") << QList<bool>{false} << QList<int>{} << 1 << -1;
    QTest::newRow("changed, Overwrite") << QList<bool>{true, false} << QList<int>{int(Answer::Overwrite)} << 2
                                        << -1;
    QTest::newRow("changed again, Overwrite twice")
        << QList<bool>{true, true, false} << QList<int>{int(Answer::Overwrite), int(Answer::Overwrite)} << 3 << -1;
    QTest::newRow("changed, Skip") << QList<bool>{true} << QList<int>{int(Answer::Skip)} << 1 << int(Answer::Skip);
    QTest::newRow("changed again, Cancel")
        << QList<bool>{true, true} << QList<int>{int(Answer::Overwrite), int(Answer::Cancel)} << 2
        << int(Answer::Cancel);
}
// clang-format on

// Each retry accepts just the attempt asked about, runs while the work is busy, and every
// attempt's outcome is seen.
void TstConversation::saveInRounds()
{
    QFETCH(QList<bool>, changed);
    QFETCH(QList<int>, replies);
    QFETCH(int, attempts);
    QFETCH(int, ended);
    BusyWork work;
    QList<Attempt> made;
    QList<int> seen;
    int asked = 0;
    const std::optional<Answer> answer = Conversation::saveInRounds<Attempt>(
        work,
        [&](const Attempt *accepted) {
            const int number = int(made.size()) + 1;
            made.append({number, changed.value(number - 1), accepted ? accepted->number : 0});
            [&] { QVERIFY(work.busy()); }();
            return made.constLast();
        },
        [](const Attempt &attempt) { return attempt.changed; },
        [&](const Attempt &attempt) {
            [&] { QCOMPARE(attempt.number, asked + 1); }();
            return Answer(replies.value(asked++, int(Answer::Cancel)));
        },
        [&](const Attempt &attempt) { seen.append(attempt.number); });
    QCOMPARE(made.size(), attempts);
    for (int i = 0; i < made.size(); ++i)
        QCOMPARE(made[i].accepted, i); // the first accepts nothing, each retry the attempt before it
    QCOMPARE(seen.size(), attempts);
    QCOMPARE(asked, int(replies.size()));
    QCOMPARE(answer ? int(*answer) : -1, ended);
    QVERIFY(!work.busy());
}

// clang-format off
void TstConversation::exitAsksEachWindowInTurn_data()
{
    QTest::addColumn<bool>("firstUnsaved");
    QTest::addColumn<bool>("firstGoesOn");
    QTest::addColumn<bool>("secondGoesOn");
    QTest::addColumn<bool>("secondBusy");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("ends");
    QTest::newRow("both let go") << true << true << true << false << QStringList{"level asked", "pack asked"} << true;
    QTest::newRow("first cancels") << true << false << true << false << QStringList{"level asked"} << false;
    QTest::newRow("second cancels") << true << true << false << false << QStringList{"level asked", "pack asked"}
                                    << false;
    QTest::newRow("second busy") << true << true << true << true << QStringList{} << false;
}
// clang-format on

// Exit and the end of the session, when they may ask, ask the windows in the order they joined
// and stop at the first Cancel; a busy window holds Exit back without a question.
void TstConversation::exitAsksEachWindowInTurn()
{
    QFETCH(bool, firstUnsaved);
    QFETCH(bool, firstGoesOn);
    QFETCH(bool, secondGoesOn);
    QFETCH(bool, secondBusy);
    QFETCH(QStringList, asked);
    QFETCH(bool, ends);
    QStringList log;
    Work level(QStringLiteral("level"), log), pack(QStringLiteral("pack"), log);
    level.unsaved = firstUnsaved;
    level.answer = firstGoesOn;
    pack.answer = secondGoesOn;
    pack.busy = secondBusy;
    ProgramEnd end(level);
    end.join(pack);

    QCOMPARE(stepEndsTheRun([&] { end.exit(); }), ends);
    QCOMPARE(end.leaving(), ends);
    QCOMPARE(log, asked);

    log.clear();
    pack.busy = false;
    const bool sessionGoesOn = end.endSession(true);
    QCOMPARE(sessionGoesOn, firstGoesOn && secondGoesOn);
    QCOMPARE(log, firstGoesOn ? (QStringList{"level asked", "pack asked"}) : QStringList{"level asked"});
}

// Closing the first window asks about its own edits, then closes the others that are shown, each
// of which asks its own; a window destroyed is no longer asked.
void TstConversation::closingTheFirstClosesTheOthers()
{
    QStringList log;
    Work level(QStringLiteral("level"), log);
    auto pack = std::make_unique<Work>(QStringLiteral("pack"), log);
    ProgramEnd end(level);
    end.join(*pack);

    pack->window.show();
    QVERIFY(end.mayClose());
    QCOMPARE(log, QStringList{"level asked"});
    QVERIFY(!pack->window.isVisible());

    level.answer = false;
    pack->window.show();
    QVERIFY(!end.mayClose());
    QVERIFY(pack->window.isVisible());

    log.clear();
    level.answer = true;
    pack.reset();
    QVERIFY(end.endSession(true));
    QCOMPARE(log, QStringList{"level asked"});
}

// Without leave to ask, each window with unsaved edits saves what it can alone and the session
// goes on; windows without edits or busy with their files are left alone.
void TstConversation::sessionEndWithoutAsking()
{
    QStringList log;
    Work level(QStringLiteral("level"), log), pack(QStringLiteral("pack"), log), idle(QStringLiteral("idle"), log),
        busy(QStringLiteral("busy"), log);
    pack.savesAlone = false;
    idle.unsaved = false;
    busy.busy = true;
    ProgramEnd end(level);
    end.join(idle);
    end.join(pack);
    end.join(busy);
    QVERIFY(end.endSession(false));
    QCOMPARE(log, (QStringList{"level saved unasked", "pack saved unasked"}));
}

// The line that tells a terminal of edits left unsaved shows a control character in the file's
// name escaped, never raw.
void TstConversation::sessionEndNamesTheFileEscaped()
{
    Editor editor;
    const QString name = QStringLiteral("LEVL\x1b[2J.HDR");
    editor.load(editor.write(headerBytes({{88, 2}}), name));
    editor.click("Image2");
    editor.write(headerBytes({{88, 3}}), name);
    const QByteArray said = standardErrorOf([&] { QVERIFY(editor.window.endSession(false)); });
    QCOMPARE(said, "glimmerdeck: the changes to " + QFile::encodeName(editor.dir.path())
                       + "/LEVL\\x1B[2J.HDR were not saved, since saving them needs an answer\n");
}

// clang-format off
void TstConversation::packTakesDropsNotUtf8_data()
{
    QTest::addColumn<bool>("folder");
    QTest::newRow("a folder") << true;
    QTest::newRow("a level's file") << false;
}
// clang-format on

// Through the real pack window: a folder whose name is Latin-1 opens in it, titled with the byte
// escaped, and a level's file so named opens in the level window.
void TstConversation::packTakesDropsNotUtf8()
{
    QFETCH(bool, folder);
    Editor editor;
    AppWindows windows(editor.window);
    editor.write(headerBytes({{88, 2}}), QStringLiteral("LEVL0001.HDR"));
    windows.openFolder(editor.dir.path());
    PackWindow *pack = windows.packWindow();
    QVERIFY(pack);

    const QByteArray root = QFile::encodeName(editor.dir.path());
    const QByteArray named = folder ? root + "/lev\xe9ls" : root + "/LEVL\xff.HDR";
    const QString name = folder ? editor.dir.path() + QStringView(u"/lev\xdce9ls").toString()
                                : editor.dir.path() + QStringView(u"/LEVL\xdcff.HDR").toString();
    const QByteArray level = headerBytes({{88, 3}});
    const auto removeNotUtf8 = qScopeGuard([&] {
        if (folder)
            ::unlink((named + "/LEVL0002.HDR").constData());
        folder ? ::rmdir(named.constData()) : ::unlink(named.constData());
    });
    if (folder) {
        QCOMPARE(::mkdir(named.constData(), 0755), 0);
        QVERIFY(writeFile(name + QStringLiteral("/LEVL0002.HDR"), level));
    } else {
        QVERIFY(writeFile(name, level));
    }

    QVERIFY(dropOn(pack, carrying({urlOf(named)})));
    if (folder) {
        QCOMPARE(pack->model().folder(), name);
        QVERIFY(pack->windowTitle().startsWith(QDir::toNativeSeparators(editor.dir.path())
                                               + QStringLiteral("/lev\\xE9ls")));
        QCOMPARE(pack->model().rowCount(), 1);
        QVERIFY(editor.window.currentFile().isEmpty());
    } else {
        QCOMPARE(pack->model().folder(), editor.dir.path());
        QCOMPARE(editor.window.currentFile(), name);
        QCOMPARE(editor.window.header().copyOut(), level);
        QCOMPARE(editor.title(), QStringLiteral("LEVL\\xFF.HDR"));
    }
    QVERIFY(editor.prompts->questions.isEmpty() && editor.prompts->messages.isEmpty());
}

// clang-format off
void TstConversation::packDropOfItsOwnLevelSavesItFirst_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Save") << int(Answer::Save) << true;
    QTest::newRow("Cancel") << int(Answer::Cancel) << false;
}
// clang-format on

// A file of the pack dropped on the pack window opens as Enter on its name does: its edits in the
// pack are saved first, or nothing opens.
void TstConversation::packDropOfItsOwnLevelSavesItFirst()
{
    QFETCH(int, reply);
    QFETCH(bool, opens);
    Editor editor;
    AppWindows windows(editor.window);
    const QString path = editor.write(headerBytes({{88, 2}}), QStringLiteral("LEVL0001.HDR"));
    windows.openFolder(editor.dir.path());
    PackWindow *pack = windows.packWindow();
    QVERIFY(pack);
    PackModel &model = pack->model();
    const int tribes = PackModel::columnOfField(fieldIndex("tribes"));
    QVERIFY(model.setValue({model.index(0, tribes)}, 3));

    editor.prompts->replies.push_back(Answer(reply));
    QVERIFY(dropOn(pack, carrying({QUrl::fromLocalFile(path)})));
    QCOMPARE(editor.prompts->questions.size(), 1);
    QCOMPARE(editor.prompts->questions.constFirst().question,
             QStringLiteral("LEVL0001.HDR has unsaved edits in the pack. Save them before opening it?"));
    QCOMPARE(readFile(path), opens ? headerBytes({{88, 3}}) : headerBytes({{88, 2}}));
    QCOMPARE(editor.window.currentFile(), opens ? path : QString());
}

QTEST_MAIN(TstConversation)
#include "tst_conversation.moc"
