// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "commandoptions.h"
#include "filename.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Writes all of the text to the stream and flushes it; false when the stream could not take it.
// What came from the arguments is escaped where it was put in the text, so the text's own line
// breaks stay line breaks.
bool writeText(const QString &text, FILE *stream)
{
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size())
           && std::fflush(stream) == 0;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Edits the level header files (LEVL*.HDR) of Tectora: spells, huts, tribes, alliances, "
                       "computer-player scripts, landscape, tree style, fog and god mode."));
    const QCommandLineOption help = CommandOptions::help();
    const QCommandLineOption version = CommandOptions::version();
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A level header to open, which must exist, or a folder of "
                                                "headers to open in the pack view."),
                                 QStringLiteral("[FILE]"));
    // The program reads its command line before any application object exists, which is where
    // the parser would take the program's name from; the usage names it as it is installed.
    QString usage = parser.helpText();
    usage.replace(0, usage.indexOf(QStringLiteral(" [options]")), QStringLiteral("Usage: glimmerdeck"));

    CommandLine line;
    const bool parsed = parser.parse(arguments);
    if (parsed && parser.isSet(help)) {
        line.startWindow = false;
        line.output = usage;
    } else if (parsed && parser.isSet(version)) {
        line.startWindow = false;
        line.output = QStringLiteral("glimmerdeck " GLIMMERDECK_VERSION "\n");
    } else if (!parsed || parser.positionalArguments().size() > 1) {
        line.startWindow = false;
        line.exitCode = 2;
        QString mistake = QStringLiteral("More than one file given.");
        if (!parsed)
            mistake = parser.unknownOptionNames().isEmpty()
                          ? parser.errorText()
                          : FileName::unknownOption(arguments, parser.unknownOptionNames().constFirst());
        line.errors = FileName::readable(mistake) + QStringLiteral("\n\n") + usage;
    } else if (!parser.positionalArguments().isEmpty()) {
        const QString name = parser.positionalArguments().constFirst();
        struct stat st = {};
        if (::stat(FileName::toNative(name).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            line.folder = name;
        else
            line.file = name;
    }
    return line;
}

int endWithoutWindow(const CommandLine &line)
{
    if (!line.output.isEmpty() && !writeText(line.output, stdout)) {
        const int error = errno;
        writeText(QStringLiteral("glimmerdeck: standard output: %1\n").arg(qt_error_string(error)), stderr);
        return 1;
    }
    writeText(line.errors, stderr);
    return line.exitCode;
}
