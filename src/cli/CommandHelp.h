#pragma once
// The help of orvel-cli, made from its table of commands: the top-level
// parser with its list of commands, each command's parser and its --help,
// and the usage lines they share.

#include "cli/CommandTable.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The width the help texts are wrapped to.
inline constexpr qsizetype kHelpWidth = 79;

// Sets up parser for the program itself: the program's description with
// the list of commands (each one's usage lines and summary), --help,
// --version and the command argument. Returns the options it added, as
// the parser shows them.
QList<QCommandLineOption> FillTopLevelParser(QCommandLineParser &parser);

// Sets up parser as the command's own: the summary and details as its
// description, --help, the command's options and its file argument.
// Returns the options it added, --help first.
QList<QCommandLineOption> FillCommandParser(QCommandLineParser &parser, const TCliCommand &command);

// The --help of a parser that FillCommandParser set up: the usage line
// names the command and gives its usages from the table.
QString CommandHelpText(const QCommandLineParser &parser, const TCliCommand &command);

// The parts of a usage that a line break must not split: an option with
// its value, a bracketed group, a file argument.
QStringList UsageGroups(const QString &usage);

// head followed by usage, wrapped at width between its groups; the lines
// after the first start under the first group. Ends with a line break.
QString WrappedUsage(const QString &head, const QString &usage, qsizetype width = kHelpWidth);

// text with every line wrapped at width between words, each line of the
// result starting with indent. Ends with a line break.
QString WrappedText(const QString &text, const QString &indent, qsizetype width = kHelpWidth);
