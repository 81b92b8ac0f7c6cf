// SPDX-License-Identifier: MIT
#include "request.h"

#include "commandoptions.h"
#include "filename.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// A command as it is written on the command line.
struct CommandName
{
    QLatin1StringView name;
    Request::Command command;
};

constexpr CommandName Commands[] = {
    {QLatin1StringView("show"), Request::Command::Show},         {QLatin1StringView("set"), Request::Command::Set},
    {QLatin1StringView("apply"), Request::Command::Apply},       {QLatin1StringView("diff"), Request::Command::Diff},
    {QLatin1StringView("fields"), Request::Command::ListFields},
};

// What --help says above the options: the commands, which QCommandLineParser has no place for.
const char Description[] =
    "Reads and changes the settings of level header files (LEVL*.HDR), any number of files in one\n"
    "run, writing the same bits as the Glimmerdeck window does.\n"
    "\n"
    "Commands:\n"
    "  show [--json|--csv] FILE...\n"
    "                             every setting of each file, as stored\n"
    "  set -s KEY=VALUE... [--dry-run] FILE...\n"
    "                             writes the settings given and nothing else\n"
    "  set --from LEVEL.HDR -k PATTERN... [-s KEY=VALUE...] [--dry-run] FILE...\n"
    "                             copies the settings whose keys match from LEVEL.HDR\n"
    "  apply [--json|--csv] [--dry-run] [--any-file] TABLE\n"
    "                             writes the values of a table that show --json or --csv\n"
    "                             wrote (\"-\": standard input); relative names in it are\n"
    "                             taken from the table's folder (standard input's: the\n"
    "                             current folder), and it writes only LEVL*.HDR files\n"
    "                             inside that folder unless given --any-file\n"
    "  diff A B                   the settings and other bytes that differ; exit status 0 when\n"
    "                             the first 616 bytes are the same, 1 when not, 2 on trouble\n"
    "  fields                     every KEY, its values and what it means\n"
    "\n"
    "Keys are case-insensitive; a KEY or PATTERN may hold the shell-style wildcards *, ? and [...]\n"
    "(spell.*, alliance.blue-*). Values are on or off (true or false), or a number in the key's\n"
    "range; landscape also takes its label, 0-9 or a-z.";

// Splits "-sKEY=VALUE" into "-s" and "KEY=VALUE", and "-kPATTERN" likewise: options of one dash are read as whole
// words, which would take it for an option named "sKEY".
QStringList separateSetValues(const QStringList &arguments)
{
    // Builds a new argument list that QCommandLineParser reads in place of the one given; it keeps
    // every argument in its order and only ever adds splits.
    QStringList separated;
    // True right after an option that takes a value, so that value passes through unsplit even if
    // it starts with -s or -k; for example, in "--from -sX.HDR" the text "-sX.HDR" stays the level
    // to copy from.
    bool valueNext = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // The first argument is the program name, which QCommandLineParser::parse expects in front
        // and never reads as an option.
        if (i == 0 || valueNext) {
            separated.append(argument);
            valueNext = false;
        } else if (argument == u"--") {
            // Everything from "--" on is copied as it stands, "--" included, so the parser still
            // sees the marker and takes what follows as files.
            separated.append(arguments.mid(i));
            break;
        } else if (argument.size() > 2 && (argument.startsWith(u"-s") || argument.startsWith(u"-k"))
                   && argument.at(2) != u'=') {
            // For example, "-sspell.fire=on" becomes "-s" and "spell.fire=on". "-s=KEY=VALUE" is
            // excluded by the '=' test and left whole for the parser to split at the first '=',
            // and a bare "-s" is too short and handled below.
            separated.append({argument.left(2), argument.mid(2)});
        } else {
            separated.append(argument);
            // Only options that take a value are listed here; "--set=X" is a single argument and
            // so leaves valueNext false.
            valueNext = argument == u"-s" || argument == u"--set" || argument == u"-k" || argument == u"--keys"
                        || argument == u"--from";
        }
    }
    return separated;
}

} // namespace

namespace CommandLine {

// Returns nullopt with error set, or a Request. Every check below, the pattern and change parsers
// included, is detected by error becoming non-empty, so error must arrive empty or the call fails
// with whatever text it already held.
std::optional<Request> parse(const QStringList &arguments, QString &error)
{
    QCommandLineParser parser;
    // Lets "-json" stand for "--json", and is also why separateSetValues has to split
    // "-sKEY=VALUE" before parsing.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QLatin1StringView(Description));
    const QCommandLineOption helpOption = CommandOptions::help();
    const QCommandLineOption versionOption = CommandOptions::version();
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("show: one JSON array on standard output; apply: the table is JSON."));
    const QCommandLineOption csvOption(
        QStringLiteral("csv"), QStringLiteral("show: one CSV table on standard output; apply: the table is CSV."));
    const QCommandLineOption fromOption(QStringLiteral("from"),
                                        QStringLiteral("set: the level to copy the settings of -k from."),
                                        QStringLiteral("LEVEL.HDR"));
    const QCommandLineOption keysOption(
        {QStringLiteral("k"), QStringLiteral("keys")},
        QStringLiteral("set --from: the keys to copy, a pattern or a comma-separated list; may be repeated."),
        QStringLiteral("PATTERN"));
    const QCommandLineOption setOption({QStringLiteral("s"), QStringLiteral("set")},
                                       QStringLiteral("set: the value to write to a key; may be repeated."),
                                       QStringLiteral("KEY=VALUE"));
    const QCommandLineOption dryRunOption(
        QStringLiteral("dry-run"),
        QStringLiteral("set, apply: print what would change, file by file, and write nothing."));
    const QCommandLineOption anyFileOption(
        QStringLiteral("any-file"),
        QStringLiteral("apply: let the table name any file, anywhere, not only LEVL*.HDR files inside its folder; "
                       "for a table you wrote yourself."));
    parser.addOptions({helpOption, versionOption, jsonOption, csvOption, setOption, fromOption, keysOption,
                       dryRunOption, anyFileOption});
    // These positionals only shape --help; the parser accepts any count, and the checks below
    // enforce how many files each command takes.
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("show, set, apply, diff or fields."),
                                 QStringLiteral("COMMAND"));
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("The header files, or apply's table."),
                                 QStringLiteral("[FILE...]"));

    // Fails on an unknown option or a missing option value. An unknown name is reported through
    // FileName::unknownOption with the arguments as given, not the split list.
    if (!parser.parse(separateSetValues(arguments))) {
        const QStringList unknown = parser.unknownOptionNames();
        error = unknown.isEmpty() ? parser.errorText() : FileName::unknownOption(arguments, unknown.constFirst());
        return std::nullopt;
    }
    // Help and version are checked before the command word, so "glimmerdeck-hdr nonsense --help"
    // still prints help.
    if (parser.isSet(helpOption)) {
        // The usage line names the command as it is installed, not the path it was started by.
        Request request;
        request.command = Request::Command::Help;
        request.text = parser.helpText();
        // Replaces only the first line of the help text, up to its first newline; the rest, the
        // description and options, stays as the parser wrote it.
        request.text.replace(0, request.text.indexOf(u'\n'),
                             QStringLiteral("Usage: glimmerdeck-hdr [options] COMMAND [FILE...]"));
        return request;
    }
    if (parser.isSet(versionOption)) {
        Request request;
        request.command = Request::Command::Version;
        // GLIMMERDECK_VERSION is a string literal joined at compile time, the same macro main
        // gives to setApplicationVersion.
        request.text = QStringLiteral("glimmerdeck-hdr " GLIMMERDECK_VERSION "\n");
        return request;
    }

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        error = QStringLiteral("no command given; the commands are show, set, apply, diff and fields (see --help)");
        return std::nullopt;
    }
    // The first positional is the command; what remains is its files, or apply's table, or diff's
    // two files.
    const QString name = positional.takeFirst();
    // The match is exact and case-sensitive: "Show" is not a command.
    const auto known =
        std::find_if(std::begin(Commands), std::end(Commands), [&](const CommandName &c) { return c.name == name; });
    if (known == std::end(Commands)) {
        error = QStringLiteral("no command \"%1\"; the commands are show, set, apply, diff and fields").arg(name);
        return std::nullopt;
    }

    Request request;
    request.command = known->command;
    request.files = positional;
    request.json = parser.isSet(jsonOption);
    request.csv = parser.isSet(csvOption);
    request.dryRun = parser.isSet(dryRunOption);
    request.anyFile = parser.isSet(anyFileOption);
    // value() gives an empty string both when --from is absent and when it is given empty, so the
    // checks below use isSet to tell the two apart.
    request.from = parser.value(fromOption);
    const QStringList sets = parser.values(setOption);
    const QStringList patterns = parser.values(keysOption);
    using Command = Request::Command;
    const bool readsTables = request.command == Command::Show || request.command == Command::Apply;

    // Only the first check that fails is reported, so the order decides the message: "diff --json
    // --dry-run A B" names --json, not --dry-run. The file-count checks come last, after every
    // option is known to fit the command.
    if ((request.json || request.csv) && !readsTables)
        error = QStringLiteral("--json and --csv go with show and apply only");
    else if (request.json && request.csv)
        error = QStringLiteral("--json and --csv are two ways of one table; give one");
    else if (request.dryRun && request.command != Command::Set && request.command != Command::Apply)
        error = QStringLiteral("--dry-run goes with set and apply only");
    else if (request.anyFile && request.command != Command::Apply)
        error = QStringLiteral("--any-file goes with apply only");
    else if ((!sets.isEmpty() || parser.isSet(fromOption)) && request.command != Command::Set)
        error = QStringLiteral("-s and --from go with set only");
    else if (!patterns.isEmpty() && !parser.isSet(fromOption))
        error = QStringLiteral("-k names the keys to copy with --from LEVEL.HDR");
    else if (parser.isSet(fromOption) && patterns.isEmpty())
        error = QStringLiteral("--from needs at least one -k PATTERN of the keys to copy");
    else if (parser.isSet(fromOption) && request.from.isEmpty())
        error = QStringLiteral("--from needs the level to copy from");
    else if (request.command == Command::Set && sets.isEmpty() && patterns.isEmpty())
        error = QStringLiteral("set needs at least one -s KEY=VALUE, or --from LEVEL.HDR -k PATTERN");
    else if ((request.command == Command::Show || request.command == Command::Set) && request.files.isEmpty())
        error = QStringLiteral("%1 needs at least one FILE").arg(name);
    else if (request.command == Command::Apply && request.files.size() != 1)
        error = QStringLiteral("apply reads one TABLE (\"-\": standard input)");
    else if (request.command == Command::Diff && request.files.size() != 2)
        error = QStringLiteral("diff compares two files: diff A B");
    else if (request.command == Command::ListFields && !request.files.isEmpty())
        error = QStringLiteral("fields takes no FILE");
    // Every branch of the chain above sets error, so this is the single exit for all of them.
    if (!error.isEmpty())
        return std::nullopt;

    // Each -k value may be a comma-separated list: "-k spell.*,alliance.blue-*" gives two
    // patterns. Their field bits are OR-ed, so a field matched twice is simply set once.
    for (const QString &list : patterns) {
        for (const QString &pattern : list.split(u',')) {
            request.copied |= FieldText::matching(pattern, error);
            if (!error.isEmpty())
                return std::nullopt;
        }
    }
    // One -s text can produce several changes, as when a key holds a wildcard; they are appended
    // in the order the options were given.
    for (const QString &text : sets) {
        const std::optional<QList<FieldText::Change>> changes = FieldText::parseChange(text, error);
        if (!changes)
            return std::nullopt;
        request.changes.append(*changes);
    }
    return request;
}

} // namespace CommandLine
