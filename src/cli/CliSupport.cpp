/*
 * Shared support for the commands: the two output streams, the failure line, a parser wrapper tied
 * to one entry of the command table, workspace start-up, the --language option and data-file
 * loading. A command builds a TCommandParser from its name and calls ParseOptions or Parse,
 * stopping whenever the result is 0 or more. It then prepares a workspace, applies the language
 * and loads its file. Each failure ends as one line on stderr and an exit status.
 */
#include "cli/CliSupport.h"

#include "cli/CommandHelp.h"
#include "cli/CommandTable.h"
#include "cli/UnknownValueLines.h"
#include "core/base/BoundedRead.h"
#include "core/base/Settings.h"
#include "core/editing/ChannelLanguage.h"
#include "core/localisation/Messages.h"
#include "core/workspace/Maindb.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"

#include <QCoreApplication>

// Function-local statics: each stream is made on first use and shared by every command, so text
// one caller buffers can be flushed by any other.
QTextStream &Out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Err()
{
    static QTextStream stream(stderr);
    return stream;
}

int Fail(const QString &message)
{
    // Standard output is flushed first so that what was printed so far appears before the error
    // line.
    Out().flush();
    Err() << "orvel-cli: " << message << Qt::endl;
    return ExitFailed;
}

namespace {

// A name missing from the table is a mistake in the program rather than in the user's input, so
// qFatal aborts.
const TCliCommand &commandCalled(const QString &name)
{
    const TCliCommand *command = FindCliCommand(name);
    if (!command)
        qFatal("orvel-cli: \"%s\" is not in the table of commands", qPrintable(name));
    return *command;
}

} // namespace

TCommandParser::TCommandParser(const QString &command) : m_command(commandCalled(command))
{
    FillCommandParser(m_parser, m_command);
}

int TCommandParser::ParseOptions(const QStringList &arguments)
{
    if (!m_parser.parse(arguments)) {
        Err() << "orvel-cli " << m_command.name << ": " << m_parser.errorText() << Qt::endl;
        return ExitUsage;
    }
    // Help is checked only after a successful parse, so --help given with an unknown option still
    // yields the usage error.
    if (m_parser.isSet(QStringLiteral("help"))) {
        Out() << CommandHelpText(m_parser, m_command);
        Out().flush();
        return ExitOk;
    }
    return -1;
}

int TCommandParser::Parse(const QStringList &arguments)
{
    if (const int status = ParseOptions(arguments); status >= 0)
        return status;
    // No file and two files are both usage errors; file() then reads the single positional
    // argument.
    if (m_parser.positionalArguments().size() != 1) {
        Err() << "orvel-cli " << m_command.name << ": expects exactly one file; see orvel-cli "
              << m_command.name << " --help" << Qt::endl;
        return ExitUsage;
    }
    return -1;
}

void PrepareWorkspace(TWorkspace &ws)
{
    // The same start-up as the desktop program's, so that messages come in
    // the language chosen there (both find the same shipped files).
    StartWorkspaceOf(ws, QCoreApplication::applicationFilePath());
    // The catalogue's first model becomes the starting model.
    StartWithModel(ws, *ws.Models.Item(0));
}

QCommandLineOption LanguageOption(const QString &what)
{
    return {QStringLiteral("language"),
            QStringLiteral("%1 language, a language file of the settings file's language list (English or "
                           "Chinese); the desktop program's language when left out.")
                .arg(what),
            QStringLiteral("English|Chinese")};
}

int UseCliLanguage(TCommandParser &cmd, const QCommandLineOption &option, TWorkspace &ws)
{
    // The language list comes from the settings file's read path. The channel table's texts below
    // are applied on every call, even without --language.
    if (cmd.parser().isSet(option)) {
        const TSettingsPaths settings = SettingsPathsFor(ShippedFilesOf(QCoreApplication::applicationFilePath()));
        QString error;
        if (!UseLanguage(ws, settings.readPath, cmd.parser().value(option), &error)) {
            Err() << "orvel-cli " << cmd.command().name << ": " << Escaped(error) << Qt::endl;
            return ExitUsage;
        }
    }
    // The channel table's titles and list texts, as its window shows them.
    UseChannelLanguage(ws.Channels, LanguageFilePath(ws.All.AppFolder, ws.All.LanguageName));
    return ExitOk;
}

bool LoadForCli(const QString &path, TWorkspace &ws, QList<TImageFinding> *unknown)
{
    const TDataFileResult result = LoadDataFile(path, ws);
    switch (result.status) {
    case TDataFileResult::Ok:
        // On a successful load, the count of trailing bytes is only warned about. Unknown values
        // go to the caller when a list is given, else they are printed as one warning.
        if (result.unreadBytes > 0)
            Err() << "orvel-cli: warning: " << Escaped(path) << ": " << result.unreadBytes
                  << " bytes past the end of the data file were left unread" << Qt::endl;
        if (unknown)
            *unknown = result.unknown;
        else if (!result.unknown.isEmpty())
            PrintUnknownValues(QStringLiteral("warning: %1 holds values the program does not know:").arg(Escaped(path)),
                               result.unknown, ws);
        return true;
    case TDataFileResult::UnknownModel: {
        QStringList known;
        for (int i = 0; i < ws.Models.Count(); ++i)
            known.append(ws.Models.Item(i)->Code);
        Fail(QStringLiteral("%1: model code \"%2\" is not one of ours (%3)")
                 .arg(Escaped(path), Shown(result.detail), known.join(QStringLiteral(", "))));
        return false;
    }
    case TDataFileResult::TooShort:
        Fail(QStringLiteral("%1: not a complete data file (%2 bytes)").arg(Escaped(path), result.detail));
        return false;
    case TDataFileResult::NotDataFile:
        Fail(QStringLiteral("%1: not an Orvel data file").arg(Escaped(path)));
        return false;
    case TDataFileResult::TooLarge:
        Fail(QStringLiteral("%1: %2, far larger than any data file; not read")
                 .arg(Escaped(path), TooLargeText(kDataFileLimit)));
        return false;
    case TDataFileResult::CannotOpen:
    case TDataFileResult::CannotWrite:
    // These three fall through to the generic line below, which shows the path and the result's
    // detail.
    case TDataFileResult::NoModel:
        break;
    }
    Fail(QStringLiteral("%1: %2").arg(Escaped(path), result.detail));
    return false;
}

