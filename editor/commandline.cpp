// SPDX-License-Identifier: MIT
#include "commandline.h"

#include <QCommandLineParser>

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits the level header files (LEVL*.HDR) of Tectora: spells, huts, tribes, alliances, "
                       "computer-player scripts, landscape, tree style, fog and god mode."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the program's version."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A level header to open; it must exist."),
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
        line.errors = (parsed ? QStringLiteral("More than one file given.") : parser.errorText())
                      + QStringLiteral("\n\n") + usage;
    } else if (!parser.positionalArguments().isEmpty()) {
        line.file = parser.positionalArguments().constFirst();
    }
    return line;
}
