// orvel-cli: Orvel data files from the command line.

#include "cli/BashCompletion.h"
#include "cli/CliSupport.h"
#include "cli/CommandHelp.h"
#include "cli/ManualPage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The command is the first argument that is not an option. It is looked
// for before Qt parses the arguments because the kind of application object
// must be chosen before there is one.
bool RunsReport(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-')
            return std::strcmp(argv[i], "report") == 0;
    }
    return false;
}

// Keeps only critical messages: the offscreen platform's start-up warns of
// things a PDF does not need (a runtime folder when XDG_RUNTIME_DIR is not
// set), which a command's output must not carry.
void KeepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The report's PDF is painted with fonts, which Qt gives only to a GUI
// application object; the offscreen platform gives them without a display,
// and no window is ever made. Every other command is a console program.
std::unique_ptr<QCoreApplication> MakeApplication(int &argc, char **argv)
{
    if (!RunsReport(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only while the platform starts; the report's own warnings stay.
    const QtMessageHandler previous = qInstallMessageHandler(KeepOnlyCriticalMessages);
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return app;
}

} // namespace

int main(int argc, char **argv)
{
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("orvel-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVEL_VERSION));

    QCommandLineParser parser;
    FillTopLevelParser(parser);
    // What the build installs beside the program, written from the table of
    // commands; not for users, so not in the help.
    QCommandLineOption completion(QStringLiteral("bash-completion"), QStringLiteral("Print the bash completion."));
    QCommandLineOption manual(QStringLiteral("manual-page"), QStringLiteral("Print the manual page in roff."));
    completion.setFlags(QCommandLineOption::HiddenFromHelp);
    manual.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({completion, manual});
    // Only the command is looked at here; its options are its own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    if (!parser.parse(QCoreApplication::arguments())) {
        Err() << "orvel-cli: " << parser.errorText() << Qt::endl;
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Out() << "orvel-cli " << ORVEL_VERSION << Qt::endl;
        return ExitOk;
    }
    if (parser.isSet(completion) || parser.isSet(manual)) {
        Out() << (parser.isSet(completion) ? BashCompletion() : ManualPage());
        Out().flush();
        return ExitOk;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) {
        if (parser.isSet(QStringLiteral("help"))) {
            Out() << parser.helpText();
            Out().flush();
            return ExitOk;
        }
        Err() << parser.helpText();
        Err().flush();
        return ExitUsage;
    }
    const TCliCommand *command = FindCliCommand(positional.first());
    if (!command) {
        Err() << "orvel-cli: unknown command \"" << positional.first() << "\"; see orvel-cli --help" << Qt::endl;
        return ExitUsage;
    }
    QStringList arguments = positional.mid(1);
    arguments.prepend(QCoreApplication::arguments().first());
    return command->run(arguments);
}
