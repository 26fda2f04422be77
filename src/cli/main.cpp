// orvel-cli: Orvel data files from the command line.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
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

    const std::map<QString, std::function<int(const QStringList &)>> commands = {
        {QStringLiteral("info"), RunInfo},
        {QStringLiteral("export"), RunExport},
        {QStringLiteral("import"), RunImport},
        {QStringLiteral("ports"), RunPorts},
        {QStringLiteral("detect"), RunDetect},
        {QStringLiteral("simulate"), RunSimulate},
        {QStringLiteral("read"), RunRead},
        {QStringLiteral("write"), RunWrite},
        {QStringLiteral("report"), RunReport},
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Orvel programming software, command-line tool.\n\n"
        "Commands:\n"
        "  info FILE.dat [--json]             show what a data file holds\n"
        "  export FILE.dat -o channels.csv    write the channel table as CSV\n"
        "  import channels.csv -o FILE.dat    build a data file from a CSV table\n"
        "           [--base OLD.dat] [--model CODE] [--band BAND]\n"
        "  ports                              list the serial ports and whether they are free\n"
        "  detect [--all] [--port PORT]...    find the radios on the ports and their models\n"
        "  simulate [--model CODE] [--image FILE.dat] [--save-to FILE.dat]\n"
        "           [--pace on|off] [--fault KIND[@N]]... [--count N]\n"
        "           [--swap-after SECONDS[:CODE]]\n"
        "                                     simulated radios on pseudo-terminals\n"
        "  read --port PORT -o FILE.dat [--trace FILE]\n"
        "                                     read the radio into a data file\n"
        "  write --port PORT FILE.dat [--force] [--verify] [--trace FILE]\n"
        "                                     write a data file into the radio\n"
        "  write --port PORT --port PORT... FILE.dat [--force] [--verify]\n"
        "                                     write it into many radios at once\n"
        "  report FILE.dat -o report.pdf [--language English|Chinese]\n"
        "                                     the printed report of a data file as PDF\n\n"
        "orvel-cli COMMAND --help tells more about a command."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("info, export, import, ports, detect, simulate, read, write or report."));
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
    const auto command = commands.find(positional.first());
    if (command == commands.end()) {
        Err() << "orvel-cli: unknown command \"" << positional.first() << "\"; see orvel-cli --help" << Qt::endl;
        return ExitUsage;
    }
    QStringList arguments = positional.mid(1);
    arguments.prepend(QCoreApplication::arguments().first());
    return command->second(arguments);
}
