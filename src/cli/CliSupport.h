#pragma once
// What every orvel-cli command shares: exit statuses, the one-line failure
// message, the command's own argument parser, loading a data file.

#include "core/base/ShownText.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>

struct TImageFinding;
struct TWorkspace;

enum TExitStatus : int {
    ExitOk = 0,
    ExitFailed = 1, // bad input or a failed operation; one line on stderr
    ExitUsage = 2,
};

QTextStream &Out();
QTextStream &Err();

// Prints "orvel-cli: message" on stderr and returns ExitFailed.
int Fail(const QString &message);

struct TCliCommand;

// A command's parser, set up from the table of commands (CommandTable.h)
// as its --help shows it.
class TCommandParser {
public:
    // command is a name of the table.
    explicit TCommandParser(const QString &command);
    QCommandLineParser &parser() { return m_parser; }
    const TCliCommand &command() const { return m_command; }
    // -1 when the command goes on; else the status to stop with: ExitOk
    // after printing the help, ExitUsage after printing the parser's error
    // (an unknown option, a missing value).
    int ParseOptions(const QStringList &arguments);
    // As ParseOptions, and ExitUsage too after a usage error when the
    // arguments hold no file or more than one.
    int Parse(const QStringList &arguments);
    QString file() const { return m_parser.positionalArguments().value(0); }

private:
    const TCliCommand &m_command;
    QCommandLineParser m_parser;
};

// A workspace ready for work: catalogue built, built-in texts, first model
// with its default band and an empty channel table.
void PrepareWorkspace(TWorkspace &ws);
// Loads path into ws; on failure prints the reason and returns false. A
// file holding values the radio does not know loads as stored: they go to
// *unknown when given (the caller names them), else one warning names them.
// Bytes past the end of the data file are left unread, with a warning that
// counts them.
bool LoadForCli(const QString &path, TWorkspace &ws, QList<TImageFinding> *unknown = nullptr);

// --language English|Chinese: what a command shows is in that language, the
// desktop program's when left out. what names what ("The report's").
QCommandLineOption LanguageOption(const QString &what);
// Takes the language of --language when it is set (ExitUsage, with the
// reason printed, for a name that is no language file of the list) and the
// channel table's titles and list texts of the language in use. ExitOk.
int UseCliLanguage(TCommandParser &cmd, const QCommandLineOption &option, TWorkspace &ws);
