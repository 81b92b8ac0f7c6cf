// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineOption>

// The options that both programs, the editor and glimmerdeck-hdr, take: made in one place so that
// their help texts name and describe them in the same words.
namespace CommandOptions {

inline QCommandLineOption help()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                              QStringLiteral("Shows this help."));
}

inline QCommandLineOption version()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                              QStringLiteral("Shows the program's version."));
}

} // namespace CommandOptions
