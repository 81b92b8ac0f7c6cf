// SPDX-License-Identifier: MIT
// Every text of both windows goes through the translation system: under a made-up language that
// marks each translated text, the widgets, menus, tooltips, the pack table's headers, and the
// messages, questions and status lines of a few actions show no text without the mark, apart from
// the data that stays as it is (file names, numbers, on and off).

#include "aboutbox.h"
#include "appwindows.h"
#include "copyfromdialog.h"
#include "helpwindow.h"
#include "packheader.h"
#include "packmodel.h"
#include "packtable.h"
#include "packwindow.h"
#include "testwindow.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTranslator>

#include <functional>

namespace {

constexpr QChar Open = u'⟦', Close = u'⟧';

// A language in which every text reads as its English source between marks; the placeholders
// (%1, %n) and the shortcut letters (&) stay inside, so arguments and mnemonics still work.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (!sourceText || !*sourceText)
            return {};
        return Open + QString::fromUtf8(sourceText) + Close;
    }
    bool isEmpty() const override { return false; }
};

constexpr int TribesByte = 88;
constexpr int FogByte = 98, FogBit = 0x01;

// The level window with scripted prompts, the pack view of its folder of three levels
// (LEVL0003.HDR with a tribe count the window repairs, so that its cell carries a note), and
// LEVL0001.HDR loaded in the level window.
class Scene
{
public:
    Scene()
    {
        editor.write(headerBytes({{TribesByte, 2}}), QStringLiteral("LEVL0001.HDR"));
        editor.write(headerBytes({{TribesByte, 3}, {FogByte, FogBit}}), QStringLiteral("LEVL0002.HDR"));
        editor.write(headerBytes({{TribesByte, 9}}), QStringLiteral("LEVL0003.HDR"));
        editor.load(editor.dir.filePath(QStringLiteral("LEVL0001.HDR")));
        editor.prompts->answers.push_back(editor.dir.path());
        editor.trigger("OpenFolder1");
    }

    PackWindow *pack() const { return windows.packWindow(); }
    PackTable *table() const { return pack()->findChild<PackTable *>(QStringLiteral("PackTable")); }

    // The cell of row's level in the column of the field with this key.
    QModelIndex cell(int row, std::string_view key) const
    {
        const QAbstractItemModel *m = table()->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            const int field = m->headerData(c, Qt::Horizontal, PackModel::FieldRole).toInt();
            if (field >= 0 && Fields[field].key == key)
                return m->index(row, c);
        }
        return {};
    }

    void triggerInPack(const char *action) const
    {
        if (auto *a = pack()->findChild<QAction *>(QLatin1StringView(action)))
            a->trigger();
        else
            QFAIL(action);
    }

    Editor editor;
    AppWindows windows{editor.window};
};

// Collects the texts that lack the mark, each with where it was found.
class Unmarked
{
public:
    explicit Unmarked(QStringList data)
        : m_data(std::move(data))
    {
        std::sort(m_data.begin(), m_data.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    }

    // A text passes when what stands outside the marks is data alone: the scene's file names and
    // folder, keys of a group and their patterns (spell.blast, alliance.blue-*), numbers, on and
    // off, punctuation, Qt's unsaved placeholder "[*]", or one character (a landscape label).
    void check(const QString &where, const QString &text)
    {
        if (text.size() <= 1)
            return;
        QString outside;
        int depth = 0;
        for (QChar c : text) {
            if (c == Open)
                ++depth;
            else if (c == Close)
                depth = std::max(0, depth - 1);
            else if (depth == 0)
                outside += c;
        }
        outside.remove(QStringLiteral("[*]"));
        static const QRegularExpression key(QStringLiteral("\\b(spell|hut|alliance|script)\\.[a-z*-]+"));
        outside.remove(key);
        for (const QString &data : std::as_const(m_data))
            outside.remove(data);
        static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"));
        for (auto match = word.globalMatch(outside); match.hasNext();) {
            const QString w = match.next().captured();
            if (w != u"on" && w != u"off") {
                m_found << QStringLiteral("%1: \"%2\"").arg(where, text);
                return;
            }
        }
    }

    // Every text a person reads of a widget and of the widgets, menus and actions inside it.
    void checkWidget(const QString &where, QWidget *top)
    {
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.prepend(top);
        for (QWidget *w : std::as_const(widgets)) {
            const QString at =
                where + u'/'
                + (w->objectName().isEmpty() ? QLatin1StringView(w->metaObject()->className()) : w->objectName());
            if (w->isWindow())
                check(at + QStringLiteral(" title"), w->windowTitle());
            check(at + QStringLiteral(" tooltip"), w->toolTip());
            check(at + QStringLiteral(" status tip"), w->statusTip());
            check(at + QStringLiteral(" accessible name"), w->accessibleName());
            check(at + QStringLiteral(" accessible description"), w->accessibleDescription());
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                check(at + QStringLiteral(" text"), b->text());
            if (auto *l = qobject_cast<QLabel *>(w))
                check(at + QStringLiteral(" text"), l->text());
            if (auto *g = qobject_cast<QGroupBox *>(w))
                check(at + QStringLiteral(" title"), g->title());
            if (auto *e = qobject_cast<QLineEdit *>(w))
                check(at + QStringLiteral(" placeholder"), e->placeholderText());
            if (auto *m = qobject_cast<QMenu *>(w))
                check(at + QStringLiteral(" title"), m->title());
        }
        QList<QAction *> actions = top->findChildren<QAction *>();
        for (QWidget *w : std::as_const(widgets))
            actions += w->actions();
        for (QAction *a : std::as_const(actions)) {
            const QString at = where + u'/' + (a->objectName().isEmpty() ? QStringLiteral("action") : a->objectName());
            check(at + QStringLiteral(" text"), a->text());
            check(at + QStringLiteral(" tooltip"), a->toolTip());
            check(at + QStringLiteral(" status tip"), a->statusTip());
        }
    }

    // The headers of a table, with the texts, tooltips and notes of its first cells.
    void checkTable(const QString &where, const QAbstractItemModel *model)
    {
        for (int c = 0; c < model->columnCount(); ++c) {
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                check(QStringLiteral("%1 header %2 role %3").arg(where).arg(c).arg(role),
                      model->headerData(c, Qt::Horizontal, role).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole),
                                 int(PackModel::NoteRole)})
                    check(QStringLiteral("%1 cell %2,%3 role %4").arg(where).arg(r).arg(c).arg(role),
                          model->index(r, c).data(role).toString());
        }
    }

    // What the scripted prompts recorded: messages, questions, the labels of texts asked for and
    // the descriptions of file filters.
    void checkPrompts(const ScriptedPrompts &prompts)
    {
        for (const ShownMessage &m : prompts.messages) {
            check(QStringLiteral("message title"), m.title);
            check(QStringLiteral("message"), m.text);
            check(QStringLiteral("message details"), m.details);
        }
        for (const AskedQuestion &q : prompts.questions) {
            check(QStringLiteral("question title"), q.title);
            check(QStringLiteral("question"), q.question);
            check(QStringLiteral("question details"), q.details);
        }
        for (const QString &label : prompts.textsAskedFor)
            check(QStringLiteral("text asked for"), label);
        for (const QString &filter : prompts.filters)
            if (filter.contains(u'|'))
                check(QStringLiteral("file filter"), filter.section(u'|', 0, 0));
    }

    const QStringList &found() const { return m_found; }

private:
    QStringList m_data;
    QStringList m_found;
};

// The data a scene's texts may show unmarked: its folder, file names and their patterns.
QStringList dataOf(const Scene &scene)
{
    const QString folder = scene.editor.dir.path();
    return {folder,
            QDir::toNativeSeparators(folder),
            QStringLiteral("LEVL0001.HDR"),
            QStringLiteral("LEVL0002.HDR"),
            QStringLiteral("LEVL0003.HDR"),
            QStringLiteral("LEVL*.HDR")};
}

using Action = std::function<void(Scene &)>;

} // namespace

Q_DECLARE_METATYPE(Action)

class TstPseudoLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsAreMarked_data();
    void windowsAreMarked();
    void saidTextsAreMarked_data();
    void saidTextsAreMarked();

private:
    MarkingTranslator m_translator;
};

void TstPseudoLanguage::initTestCase()
{
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TstPseudoLanguage::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

// Each window after a few edits, so that undo names, unsaved marks and notes are shown too.
void TstPseudoLanguage::windowsAreMarked_data()
{
    QTest::addColumn<bool>("namesShown");
    QTest::newRow("pictures in the pack's headers") << false;
    QTest::newRow("names in the pack's headers") << true;
}

void TstPseudoLanguage::windowsAreMarked()
{
    QFETCH(bool, namesShown);
    Scene scene;
    QVERIFY(scene.pack());
    scene.editor.click("Command1");
    scene.table()->setCurrentIndex(scene.cell(1, "fog"));
    scene.triggerInPack("PackSetOff");
    if (namesShown)
        scene.triggerInPack("PackShowNames");
    AboutBox about(QPixmap(16, 16));
    HelpWindow help(QStringLiteral("GLIMMERDECK HELP\n"));
    CopyFromDialog copyFrom({{QStringLiteral("LEVL0001.HDR"), 0}, {QStringLiteral("LEVL0002.HDR"), 1}}, 0, 2);

    Unmarked unmarked(dataOf(scene));
    unmarked.checkWidget(QStringLiteral("Main"), &scene.editor.window);
    unmarked.checkWidget(QStringLiteral("Pack"), scene.pack());
    unmarked.checkWidget(QStringLiteral("About"), &about);
    unmarked.checkWidget(QStringLiteral("Help"), &help);
    unmarked.checkWidget(QStringLiteral("CopyFrom"), &copyFrom);
    unmarked.checkTable(QStringLiteral("PackTable"), scene.table()->model());
    const auto *header = scene.pack()->findChild<PackHeader *>(QStringLiteral("PackHeader"));
    QVERIFY(header);
    for (int c = 0; c < header->count(); ++c)
        unmarked.check(QStringLiteral("PackHeader group %1").arg(c), header->groupOf(c));
    QVERIFY2(unmarked.found().isEmpty(), qPrintable(u'\n' + unmarked.found().join(u'\n')));
}

// Representative actions of both windows, and what they said through the prompts and the pack's
// status bar.
void TstPseudoLanguage::saidTextsAreMarked_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("a file that cannot be loaded") << Action([](Scene &s) {
        QVERIFY(QDir(s.editor.dir.path()).mkdir(QStringLiteral("LEVL0009.HDR")));
        s.editor.load(s.editor.dir.filePath(QStringLiteral("LEVL0009.HDR")));
    });
    QTest::newRow("save") << Action([](Scene &s) {
        s.editor.click("Command1");
        s.editor.trigger("Save1");
    });
    QTest::newRow("save over another program's change") << Action([](Scene &s) {
        s.editor.click("Command1");
        s.editor.write(headerBytes({{TribesByte, 4}}), QStringLiteral("LEVL0001.HDR"));
        s.editor.trigger("Save1");
    });
    QTest::newRow("set to a value out of range") << Action([](Scene &s) {
        s.table()->setCurrentIndex(s.cell(0, "tribes"));
        s.editor.prompts->answers.push_back(QStringLiteral("7"));
        s.triggerInPack("PackSetTo");
    });
    QTest::newRow("a filter term with no key") << Action([](Scene &s) {
        auto *filter = s.pack()->findChild<QLineEdit *>(QStringLiteral("PackFilter"));
        QVERIFY(filter);
        filter->setText(QStringLiteral("spel.blast=on"));
    });
    QTest::newRow("a paste of a value out of range") << Action([](Scene &s) {
        s.table()->setCurrentIndex(s.cell(0, "tribes"));
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        s.triggerInPack("PackPaste");
    });
    QTest::newRow("a table with a row that is not closed") << Action([](Scene &s) {
        const QString table = s.editor.write("file,fog\n\"LEVL0001.HDR,on\n", QStringLiteral("levels.csv"));
        s.editor.prompts->answers.push_back(table);
        s.triggerInPack("PackApplyTable");
    });
    QTest::newRow("repair with nothing to repair") << Action([](Scene &s) {
        s.table()->setCurrentIndex(s.cell(0, "tribes"));
        s.triggerInPack("PackRepair");
    });
    QTest::newRow("opening a level with unsaved edits in the pack") << Action([](Scene &s) {
        s.table()->setCurrentIndex(s.cell(2, "fog"));
        s.triggerInPack("PackSetOn");
        s.table()->setCurrentIndex(s.table()->model()->index(2, PackModel::NameColumn));
        QTest::keyClick(s.table(), Qt::Key_Return);
    });
}

void TstPseudoLanguage::saidTextsAreMarked()
{
    QFETCH(Action, action);
    Scene scene;
    QVERIFY(scene.pack());
    scene.editor.prompts->messages.clear();
    action(scene);
    const ScriptedPrompts &prompts = *scene.editor.prompts;
    QVERIFY2(!prompts.messages.isEmpty() || !prompts.questions.isEmpty() || !prompts.textsAskedFor.isEmpty()
                 || !scene.pack()->statusBar()->currentMessage().isEmpty()
                 || !scene.pack()->findChild<QAction *>(QStringLiteral("PackFilterTrouble"))->toolTip().isEmpty(),
             "the action said nothing");

    Unmarked unmarked(dataOf(scene));
    unmarked.checkPrompts(prompts);
    unmarked.check(QStringLiteral("pack status bar"), scene.pack()->statusBar()->currentMessage());
    unmarked.checkWidget(QStringLiteral("Pack"), scene.pack());
    unmarked.checkWidget(QStringLiteral("Main"), &scene.editor.window);
    QVERIFY2(unmarked.found().isEmpty(), qPrintable(u'\n' + unmarked.found().join(u'\n')));
}

QTEST_MAIN(TstPseudoLanguage)
#include "tst_pseudolanguage.moc"
