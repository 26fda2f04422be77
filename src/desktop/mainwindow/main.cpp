// Orvel, the programming software of the Orvel handheld radios.
//
//   orvel [--language NAME] [--port PORT]... [--open FILE.dat] [--screenshot FILE.png] [FILE.dat]

#include "desktop/image/FileCommands.h"
#include "desktop/mainwindow/MainFrm.h"
#include "desktop/mainwindow/OrvelApp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace std::chrono_literals;

namespace {

constexpr auto ScreenshotDelay = 500ms; // lets the maximised window settle

// An empty string means the option was not given, and an empty ports list means no --port.
struct TOptions {
    QString language;
    QStringList ports; // the first is the program's port
    QString open;
    QString screenshot;
};

// process() itself prints and exits for --help, --version and unknown options. Exit status 2
// follows for more than one positional file, or for a positional file together with --open.
TOptions ParseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Reads, edits and writes the channels and settings of Orvel radios."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("Start in language <name>, a language file of the settings "
                       "file's language list (for example English or Chinese)."),
        QStringLiteral("name"));
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Talk to the radio on <port>: COMn, or a device path such as "
                       "/dev/ttyUSB0 or the pseudo-terminal of \"orvel-cli simulate\". "
                       "Repeat it for Program Many Radios: every port given is listed there."),
        QStringLiteral("port"));
    const QCommandLineOption open(QStringLiteral("open"),
        QStringLiteral("Open data file <file> once the window is shown."), QStringLiteral("file"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Save a picture of the main window to <png> once it is shown, then "
                       "quit without asking and without saving anything."),
        QStringLiteral("png"));
    // addOptions registers the options before process() reads the command line.
    parser.addOptions({language, port, open, screenshot});
    // The file manager and the desktop entry pass the data file alone.
    parser.addPositionalArgument(QStringLiteral("file"),
        QStringLiteral("Open data file <file> once the window is shown, as --open does."),
        QStringLiteral("[file]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1 || (!files.isEmpty() && parser.isSet(open))) {
        std::fprintf(stderr, "orvel: one data file at a time; see orvel --help\n");
        std::exit(2);
    }
    // values() keeps every --port in command-line order. open is --open when set, else the single
    // positional file; value(0) is empty when there is none.
    return {parser.value(language), parser.values(port), parser.isSet(open) ? parser.value(open) : files.value(0),
            parser.value(screenshot)};
}

// --help and --version answer without a display.
bool OnlyAsksForInformation(int argc, char *argv[])
{
    // Only exact arguments are matched, so anything else goes on to the full application and its
    // parser.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // A QCoreApplication needs no display, so help and version work on a machine without a window
    // system.
    if (OnlyAsksForInformation(argc, argv)) {
        QCoreApplication info(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Orvel"));
        QCoreApplication::setApplicationVersion(QStringLiteral(ORVEL_VERSION));
        ParseOptions(info); // prints and exits
        return 0;
    }
    // The widget application is created before the options are parsed, because parser.process
    // needs an application object.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvel"));
    QApplication::setApplicationVersion(QStringLiteral(ORVEL_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/mainwindow/icons/orvel.svg")));
    const TOptions options = ParseOptions(app);

    TOrvelApp orvel(QApplication::applicationFilePath());
    if (!options.language.isEmpty()) {
        QString error;
        // An unknown language ends the program with status 2 before any window appears.
        if (!orvel.UseLanguage(options.language, &error)) {
            std::fprintf(stderr, "orvel: %s\n", qPrintable(error));
            return 2;
        }
    }

    // The first as if chosen in the port dialog before the start-up port
    // check; all of them for Program Many Radios.
    if (!options.ports.isEmpty()) {
        // Set before the main window is shown, so the start-up port check already sees the chosen
        // port.
        orvel.Workspace().All.PortName = options.ports.first();
        orvel.Workspace().All.StartPorts = options.ports;
    }

    // The file is opened only after the window exists, through the window's own file commands.
    TfMainFrm &window = orvel.ShowMainWindow();
    if (!options.open.isEmpty())
        window.FileCommands().OpenFile(options.open);

    if (!options.screenshot.isEmpty()) {
        // The timer is tied to window, so it is dropped if the window goes first. path is copied
        // into the lambda because options lives only in main.
        QTimer::singleShot(ScreenshotDelay, &window, [&window, path = options.screenshot] {
            // grab() renders the window into a pixmap; if saving it fails, the program still
            // quits, with status 1.
            const bool saved = window.grab().save(path, "PNG");
            if (!saved)
                std::fprintf(stderr, "orvel: cannot write %s\n", qPrintable(path));
            // exit() rather than quit(): no close query, no settings save.
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    // exec returns the code passed to exit() by the screenshot timer, or the normal quit code.
    return QApplication::exec();
}
