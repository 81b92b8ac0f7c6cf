// SPDX-License-Identifier: MIT
// The translation files in the tree are finished and up to date: no entry unfinished, empty,
// vanished or short of a plural form, every translation with its source's placeholders, and
// nothing that lupdate would add or mark gone if it ran over today's sources. The checks are shown
// to catch each fault on small files of their own first.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One <message> of a .ts file, with what a translator and lupdate write into it.
struct Entry
{
    QString context;
    QString source;
    QString comment;
    // Holds the translation's type attribute, such as unfinished, vanished or obsolete, and stays
    // empty for a finished entry; unfinished() reports any non-empty value first.
    QString type;
    // Set from numerus="yes" on the message; translations then holds one string per numerusform,
    // in file order, instead of a single text.
    bool numerus = false;
    QStringList translations;

    // The defaulted equality compares all six fields, translations in order, so differences() can
    // tell an entry lupdate rewrote from one it left alone.
    bool operator==(const Entry &) const = default;

    // For example, context Sample, source Open and comment menu give `Sample "Open" (menu)`;
    // without a comment the parenthesis is left out.
    QString name() const
    {
        return QStringLiteral("%1 \"%2\"%3")
            .arg(context, source, comment.isEmpty() ? QString() : QStringLiteral(" (") + comment + u')');
    }
};

// The entries of a .ts file in the order it holds them, or an empty list and a fault.
QList<Entry> readTs(const QString &path, QString *fault)
{
    // fault must point to a string: it is written through unchecked on an open or XML failure.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *fault = path + QStringLiteral(": ") + file.errorString();
        return {};
    }
    QList<Entry> entries;
    // The context carries over from the last <name> element read, so each message takes the name
    // of the context that precedes it.
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start elements matter; text, end elements and the document header are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Entry entry;
            entry.context = context;
            entry.numerus = xml.attributes().value(QLatin1StringView("numerus")) == u"yes";
            // readNextStartElement walks the message's child elements and returns false at the
            // message's end element, which ends this loop.
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    entry.source = xml.readElementText();
                } else if (xml.name() == u"comment") {
                    entry.comment = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    // The type is read before the text, since readElementText leaves the reader on
                    // the end element, where the attributes are no longer available.
                    entry.type = xml.attributes().value(QLatin1StringView("type")).toString();
                    if (entry.numerus) {
                        // Each numerusform child adds one string, so an empty form still counts
                        // towards the plural total and shows up as an empty string.
                        while (xml.readNextStartElement())
                            entry.translations << xml.readElementText();
                    } else {
                        // An empty <translation></translation> gives one empty string here, which
                        // unfinished() reports as "no translation".
                        entry.translations << xml.readElementText();
                    }
                } else {
                    // Other children, such as location, are skipped whole so the loop stays on the
                    // message's direct children.
                    xml.skipCurrentElement();
                }
            }
            entries << entry;
        }
    }
    // On an XML error the entries read before it are still returned beside the fault, which names
    // the path and line.
    if (xml.hasError())
        *fault = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

// The placeholders of a text (%1, %L2, %n), sorted, so that order may change with the language.
QStringList placeholders(const QString &text)
{
    // An optional L and then digits or n. The expression is static, so it is compiled once for
    // every call.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (auto match = marker.globalMatch(text); match.hasNext();)
        found << match.next().captured().remove(u'L');
    found.sort();
    return found;
}

// Placeholders as a failure names them.
QString listed(const QStringList &placeholders)
{
    // An empty list is shown as "none", as in `"ein Level" has none, not %n`.
    return placeholders.isEmpty() ? QStringLiteral("none") : placeholders.join(u' ');
}

// The entries a translator still has to finish, each named with why.
QStringList unfinished(const QList<Entry> &entries, int pluralForms)
{
    QStringList faults;
    // At most one fault per entry, in this order: a type mark, then a wrong plural count such as
    // "1 plural forms of 2", then an empty text. Two forms with one empty therefore pass the count
    // and fail as "no translation".
    for (const Entry &e : entries) {
        if (!e.type.isEmpty())
            faults << e.name() + QStringLiteral(": marked ") + e.type;
        else if (e.numerus && e.translations.size() != pluralForms)
            faults << e.name() + QStringLiteral(": %1 plural forms of %2").arg(e.translations.size()).arg(pluralForms);
        else if (e.translations.isEmpty() || e.translations.contains(QString()))
            faults << e.name() + QStringLiteral(": no translation");
    }
    return faults;
}

// The translations that lose, add or change a placeholder of their source.
QStringList misplaced(const QList<Entry> &entries)
{
    QStringList faults;
    for (const Entry &e : entries) {
        const QStringList wanted = placeholders(e.source);
        for (const QString &translation : e.translations)
            if (!translation.isEmpty() && placeholders(translation) != wanted)
                faults << QStringLiteral("%1: \"%2\" has %3, not %4")
                              .arg(e.name(), translation, listed(placeholders(translation)), listed(wanted));
    }
    return faults;
}

// What tells a file from the same after lupdate: entries it lacks, entries lupdate changed (a text
// gone from the sources is marked vanished) and entries only it has.
QStringList differences(const QList<Entry> &inTree, const QList<Entry> &updated)
{
    // Context, source and comment identify a message; the translation and type may differ between
    // the two files under the same key.
    const auto key = [](const Entry &e) { return std::tuple(e.context, e.source, e.comment); };
    QStringList faults;
    // Each updated entry is looked up by key: absent means lupdate would add it; present but
    // unequal is reported by its new type, such as "would be vanished", or else as changed.
    for (const Entry &u : updated) {
        const auto same = std::find_if(inTree.begin(), inTree.end(), [&](const Entry &t) { return key(t) == key(u); });
        if (same == inTree.end())
            faults << u.name() + QStringLiteral(": not in the file");
        else if (*same != u)
            faults << u.name()
                          + (u.type.isEmpty() ? QStringLiteral(": changed") : QStringLiteral(": would be ") + u.type);
    }
    // Entries whose key lupdate left out entirely are reported as dropped.
    for (const Entry &t : inTree)
        if (std::none_of(updated.begin(), updated.end(), [&](const Entry &u) { return key(t) == key(u); }))
            faults << t.name() + QStringLiteral(": dropped");
    // The order is checked only when nothing else differs, so a reordering alone still fails with
    // its own message.
    if (faults.isEmpty() && inTree != updated)
        faults << QStringLiteral("the entries are in another order");
    return faults;
}

// Runs lupdate over the sources named in a list file into a copy of a .ts file; the differences
// between the two, or a fault of lupdate's own.
QStringList staleEntries(const QString &ts, const QString &sourceList, const QStringList &options)
{
    // The copy lives in a temporary directory that is removed on return, so lupdate never writes
    // to the file in the tree.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(ts).fileName());
    if (!QFile::copy(ts, copy))
        return {QStringLiteral("cannot copy ") + ts};
    QProcess lupdate;
    // The "@" argument makes lupdate read the source paths from the list file; the given options
    // come before -silent and -ts with the copy.
    lupdate.start(QStringLiteral(GLIMMERDECK_LUPDATE),
                  QStringList{u'@' + sourceList} + options
                      + QStringList{QStringLiteral("-silent"), QStringLiteral("-ts"), copy});
    if (!lupdate.waitForFinished(-1) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0)
        return {QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError())};
    // Both reads write into one string, so either failure returns before comparing, and if both
    // fail only the later fault is kept.
    QString fault;
    const QList<Entry> inTree = readTs(ts, &fault);
    const QList<Entry> updated = readTs(copy, &fault);
    if (!fault.isEmpty())
        return {fault};
    return differences(inTree, updated);
}

// A .ts file of one context made of the given <message> elements.
QByteArray tsFile(const QByteArray &messages)
{
    // Every sample message sits in the context Sample, which is why the expected faults all begin
    // with Sample.
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
           "<context>\n    <name>Sample</name>\n"
           + messages + "</context>\n</TS>\n";
}

// Writes a file into dir; its path, or empty when it cannot be written.
QString write(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    // A failed open or short write returns an empty path instead of a partial file's name.
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

QString translationFile(const QString &name)
{
    // The directory comes from a build-time macro and is joined to the name by literal
    // concatenation.
    return QStringLiteral(GLIMMERDECK_TRANSLATIONS "/") + name;
}

// -locations none tells lupdate to write no source locations; the English options add -pluralonly,
// which keeps only messages with plural forms.
const QStringList WindowOptions{QStringLiteral("-locations"), QStringLiteral("none")};
const QStringList EnglishPluralOptions{QStringLiteral("-pluralonly"), QStringLiteral("-locations"),
                                       QStringLiteral("none")};

} // namespace

// Shows the checks catching each fault on small sample files first, then runs them over the
// translation files in the tree.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void faultsFound_data();
    void faultsFound();
    void staleFound_data();
    void staleFound();
    void finished_data();
    void finished();
    void upToDate_data();
    void upToDate();
};

void TestTranslations::faultsFound_data()
{
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QString>("fault");

    QTest::newRow("finished") << QByteArray("<message><source>Open %1</source><translation>%1 öffnen</translation>"
                                            "</message>\n")
                              << QString();
    QTest::newRow("unfinished") << QByteArray("<message><source>Open</source>"
                                              "<translation type=\"unfinished\">Öffnen</translation></message>\n")
                                << "Sample \"Open\": marked unfinished";
    QTest::newRow("empty") << QByteArray("<message><source>Open</source><translation></translation></message>\n")
                           << "Sample \"Open\": no translation";
    QTest::newRow("vanished") << QByteArray("<message><source>Open</source>"
                                            "<translation type=\"vanished\">Öffnen</translation></message>\n")
                              << "Sample \"Open\": marked vanished";
    QTest::newRow("obsolete") << QByteArray("<message><source>Open</source>"
                                            "<translation type=\"obsolete\">Öffnen</translation></message>\n")
                              << "Sample \"Open\": marked obsolete";
    // A numerus entry with one form where two are expected.
    QTest::newRow("one plural form of two")
        << QByteArray("<message numerus=\"yes\"><source>%n level(s)</source><translation>"
                      "<numerusform>%n Level</numerusform></translation></message>\n")
        << "Sample \"%n level(s)\": 1 plural forms of 2";
    QTest::newRow("an empty plural form")
        << QByteArray("<message numerus=\"yes\"><source>%n level(s)</source><translation>"
                      "<numerusform>%n Level</numerusform><numerusform></numerusform></translation></message>\n")
        << "Sample \"%n level(s)\": no translation";
    QTest::newRow("a placeholder lost") << QByteArray(
        "<message><source>Open %1 in %2</source><translation>%1 öffnen</translation></message>\n")
                                        << "Sample \"Open %1 in %2\": \"%1 öffnen\" has %1, not %1 %2";
    QTest::newRow("a placeholder renumbered")
        << QByteArray("<message><source>Open %1</source><translation>%2 öffnen</translation></message>\n")
        << "Sample \"Open %1\": \"%2 öffnen\" has %2, not %1";
    // Reordered placeholders pass, since placeholders() sorts both lists before they are compared.
    QTest::newRow("placeholders in another order")
        << QByteArray("<message><source>%1 of %2</source><translation>%2: %1</translation></message>\n") << QString();
    QTest::newRow("%n lost in a plural form")
        << QByteArray("<message numerus=\"yes\"><source>%n level(s)</source><translation>"
                      "<numerusform>ein Level</numerusform><numerusform>%n Level</numerusform></translation>"
                      "</message>\n")
        << "Sample \"%n level(s)\": \"ein Level\" has none, not %n";
    // The comment joins the entry's name, so the same source under another comment is told apart.
    QTest::newRow("the same source with another comment")
        << QByteArray("<message><source>Open</source><comment>menu</comment>"
                      "<translation type=\"unfinished\"></translation></message>\n")
        << "Sample \"Open\" (menu): marked unfinished";
}

// Each fault is found and named, and a finished entry passes.
void TestTranslations::faultsFound()
{
    QFETCH(QByteArray, messages);
    QFETCH(QString, fault);
    QTemporaryDir dir;
    QString readFault;
    const QList<Entry> entries = readTs(write(dir, QStringLiteral("sample.ts"), tsFile(messages)), &readFault);
    QCOMPARE(readFault, QString());
    // Exactly one entry proves the parser read the single sample message and nothing else.
    QCOMPARE(entries.size(), 1);
    // Two plural forms are expected, matching the rows' two-form samples.
    const QStringList found = unfinished(entries, 2) + misplaced(entries);
    QCOMPARE(found, fault.isEmpty() ? QStringList() : QStringList{fault});
}

void TestTranslations::staleFound_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QStringList>("faults");

    const QByteArray open = "<message><source>Open</source><translation>Öffnen</translation></message>\n";
    const QByteArray save = "<message><source>Save</source><translation>Speichern</translation></message>\n";
    QTest::newRow("up to date") << QByteArray("QCoreApplication::translate(\"Sample\", \"Open\");\n"
                                              "QCoreApplication::translate(\"Sample\", \"Save\");\n")
                                << open + save << QStringList();
    QTest::newRow("a new text") << QByteArray("QCoreApplication::translate(\"Sample\", \"Open\");\n"
                                              "QCoreApplication::translate(\"Sample\", \"Close\");\n"
                                              "QCoreApplication::translate(\"Sample\", \"Save\");\n")
                                << open + save << QStringList{"Sample \"Close\": not in the file"};
    QTest::newRow("a text gone") << QByteArray("QCoreApplication::translate(\"Sample\", \"Save\");\n") << open + save
                                 << QStringList{"Sample \"Open\": would be vanished"};
    // A changed text gives two faults: the old text would be vanished and the new one is missing.
    QTest::newRow("a text changed") << QByteArray("QCoreApplication::translate(\"Sample\", \"Open…\");\n"
                                                  "QCoreApplication::translate(\"Sample\", \"Save\");\n")
                                    << open + save
                                    << QStringList{"Sample \"Open\": would be vanished",
                                                   "Sample \"Open…\": not in the file"};
}

// lupdate over a small source file shows a text added, gone or changed since the file was made.
void TestTranslations::staleFound()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, messages);
    QFETCH(QStringList, faults);
    QTemporaryDir dir;
    // The calls are wrapped in a function f so the sample is a complete source file for lupdate to
    // parse.
    const QString code =
        write(dir, QStringLiteral("sample.cpp"), "#include <QCoreApplication>\nvoid f()\n{\n" + source + "}\n");
    // The list file names the sample source's path on one line, for lupdate's "@" argument.
    const QString list = write(dir, QStringLiteral("sources.lst"), code.toUtf8() + '\n');
    const QString ts = write(dir, QStringLiteral("sample.ts"), tsFile(messages));
    QStringList found = staleEntries(ts, list, WindowOptions);
    // Sorted because the order of faults follows lupdate's output order, which the rows do not
    // fix.
    found.sort();
    QCOMPARE(found, faults);
}

void TestTranslations::finished_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pluralForms");

    // clang-format off
    QTest::newRow("German")                << "glimmerdeck_de.ts" << 2;
    QTest::newRow("French")                << "glimmerdeck_fr.ts" << 2;
    // The English file holds only plural messages and is also checked against two forms.
    QTest::newRow("English plural forms") << "glimmerdeck_en.ts" << 2;
    // clang-format on
}

void TestTranslations::finished()
{
    QFETCH(QString, file);
    QFETCH(int, pluralForms);
    QString fault;
    const QList<Entry> entries = readTs(translationFile(file), &fault);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(!entries.isEmpty());
    const QStringList faults = unfinished(entries, pluralForms) + misplaced(entries);
    // Each fault goes on its own line of the failure message.
    QVERIFY2(faults.isEmpty(), qPrintable(u'\n' + faults.join(u'\n')));
}

void TestTranslations::upToDate_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");

    // The options translations/CMakeLists.txt gives lupdate for each file.
    // clang-format off
    QTest::newRow("German")                << "glimmerdeck_de.ts" << WindowOptions;
    QTest::newRow("French")                << "glimmerdeck_fr.ts" << WindowOptions;
    // The English file is updated with -pluralonly, so only plural messages are expected in it.
    QTest::newRow("English plural forms") << "glimmerdeck_en.ts" << EnglishPluralOptions;
    // clang-format on
}

// A text added, changed or removed in the windows' sources without update_translations fails here.
void TestTranslations::upToDate()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    // The list of sources comes from the build, so this compares the tree's files against today's
    // sources.
    const QStringList faults =
        staleEntries(translationFile(file), QStringLiteral(GLIMMERDECK_TRANSLATED_SOURCES), options);
    // The failure message names the build target that regenerates the files before listing the
    // faults.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\nrun cmake --build build --target update_translations:\n")
                                          + faults.join(u'\n')));
}

// No GUI application is started: these tests only read files and run lupdate.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
