// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "commandoptions.h"
#include "filename.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Qt's own options, as QApplication and QGuiApplication take them before "--". They are known
// here so that --help and a mistake end the program before Qt needs a desktop, and so that the
// help names them; Qt takes them out of its arguments itself.
struct QtOption
{
    const char *name;
    const char *value; // the value's name in the help; null for an option without one
    const char *description;
};

constexpr QtOption QtOptionRows[] = {
    {"style", "STYLE", "The style of the controls, one Qt has here."},
    {"stylesheet", "FILE", "A style sheet for the controls."},
    {"platform", "NAME", "The platform plugin: xcb, wayland, offscreen, ..."},
    {"platformpluginpath", "FOLDER", "Where to look for platform plugins."},
    {"platformtheme", "NAME", "The platform theme."},
    {"plugin", "NAME", "Loads a further input plugin."},
    {"qwindowgeometry", "GEOMETRY", "The first window's size and place: WIDTHxHEIGHT+X+Y."},
    {"qwindowtitle", "TITLE", "The first window's title."},
    {"qwindowicon", "ICON", "The windows' icon."},
    {"reverse", nullptr, "Lays the windows out from right to left."},
    {"session", "NAME", "Restores the desktop session of that name."},
    {"widgetcount", nullptr, "Says at the end how many controls were left."},
    {"display", "DISPLAY", "The X display to show the windows on (X11 only)."},
    {"geometry", "GEOMETRY", "As -qwindowgeometry (X11 only)."},
};

// The help's part on Qt's options, in the layout the parser gives the program's own.
QString qtOptionsHelp()
{
    QString help = QStringLiteral("\nQt's options, before any --:\n");
    for (const QtOption &row : QtOptionRows) {
        QString name = QStringLiteral("  -") + QLatin1StringView(row.name);
        if (row.value)
            name += u' ' + QLatin1StringView(row.value);
        help += name.leftJustified(28) + u' ' + QLatin1StringView(row.description) + u'\n';
    }
    return help;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments, QtOptions qt)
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
    if (qt == QtOptions::Known) {
        for (const QtOption &row : QtOptionRows) {
            QCommandLineOption option(QLatin1StringView(row.name), QLatin1StringView(row.description),
                                      row.value ? QLatin1StringView(row.value) : QString());
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A level header to open, which must exist, or a folder of "
                                                "headers to open in the pack view."),
                                 QStringLiteral("[FILE]"));
    // The program reads its command line before any application object exists, which is where
    // the parser would take the program's name from; the usage names it as it is installed.
    QString usage = parser.helpText();
    usage.replace(0, usage.indexOf(QStringLiteral(" [options]")), QStringLiteral("Usage: glimmerdeck"));
    usage += qtOptionsHelp();

    // Only what comes before the first "--" is read for options, so that no option's value is
    // ever taken from beyond it, where Qt does not look.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"), 1);
    CommandLine line;
    const bool parsed = parser.parse(end < 0 ? arguments : arguments.first(end));
    const QStringList files = parser.positionalArguments() + (end < 0 ? QStringList() : arguments.sliced(end + 1));
    if (parsed && parser.isSet(help)) {
        line.startWindow = false;
        line.output = usage;
    } else if (parsed && parser.isSet(version)) {
        line.startWindow = false;
        line.output = QStringLiteral("glimmerdeck " GLIMMERDECK_VERSION "\n");
    } else if (!parsed || files.size() > 1) {
        line.startWindow = false;
        line.exitCode = 2;
        QString mistake = QStringLiteral("More than one file given.");
        if (!parsed)
            mistake = parser.unknownOptionNames().isEmpty()
                          ? parser.errorText()
                          : FileName::unknownOption(arguments, parser.unknownOptionNames().constFirst());
        line.errors = FileName::readable(mistake) + QStringLiteral("\n\n") + usage;
    } else if (!files.isEmpty()) {
        const QString name = files.constFirst();
        struct stat st = {};
        if (::stat(FileName::toNative(name).constData(), &st) == 0 && S_ISDIR(st.st_mode))
            line.folder = name;
        else
            line.file = name;
    }
    return line;
}

QtArguments::QtArguments(int argc, char *argv[])
{
    int given = 0;
    while (given < argc && (given == 0 || std::strcmp(argv[given], "--") != 0))
        ++given;
    m_argv.assign(argv, argv + given);
    m_argv.push_back(nullptr);
    m_argc = given;
    m_given = given;
}

QStringList QtArguments::left(const QStringList &arguments) const
{
    return FileName::arguments(m_argc, m_argv.data()) + arguments.sliced(std::min(m_given, arguments.size()));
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
