// SPDX-License-Identifier: MIT
// glimmerdeck-hdr: shows, changes and compares the settings of level header files from the
// command line, on the same format core and field table as the editor.

#include "request.h"
#include "commands.h"
#include "filename.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("glimmerdeck-hdr"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GLIMMERDECK_VERSION));

    Output out;
    QString error;
    const std::optional<Request> request = CommandLine::parse(FileName::arguments(argc, argv), error);
    if (!request) {
        out.error(error);
        return CommandLine::UsageError;
    }

    int status = 0;
    switch (request->command) {
    case Request::Command::Show:
        status =
            request->csv ? Commands::showCsv(request->files, out) : Commands::show(request->files, request->json, out);
        break;
    case Request::Command::Set:
        status = request->from.isEmpty()
                     ? Commands::set(request->files, Commands::Plan{request->changes, {}}, request->dryRun, out)
                     : Commands::copyFrom(request->from, request->copied, request->files, request->changes,
                                          request->dryRun, out);
        break;
    case Request::Command::Apply:
        status = Commands::apply(request->files.at(0),
                                 request->json  ? Table::Format::Json
                                 : request->csv ? Table::Format::Csv
                                                : Table::Format::ByContent,
                                 request->dryRun, request->anyFile, out);
        break;
    case Request::Command::Diff:
        status = Commands::diff(request->files.at(0), request->files.at(1), out);
        break;
    case Request::Command::ListFields:
        status = Commands::fields(out);
        break;
    case Request::Command::Help:
    case Request::Command::Version:
        out.text() += request->text.toStdString();
        break;
    }
    // Output that could not be written is trouble; for diff, whose 1 means "they differ", that is 2.
    if (!out.flush()) {
        out.error(QStringLiteral("standard output: %1").arg(qt_error_string(out.failure())));
        return request->command == Request::Command::Diff ? 2 : qMax(status, 1);
    }
    return status;
}
