// orvel-cli simulate: Orvel radios on pseudo-terminals, for trying the
// program (or testing it) without a radio. Serves session after session
// until SIGINT or SIGTERM.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"
#include "sim/PtyRadio.h"
#include "sim/RadioSim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Simulated radios, one TPtyRadio per --count, each built around its own TRadioSim, serve sessions
// while the Qt event loop runs. Handlers on each radio's session and disappear signals report on
// the error stream and can save the memory. The loop quits once every radio has disappeared. Two
// single-shot timers unplug every radio and plug blank ones back in when --swap-after is given.
// SIGINT and SIGTERM reach the loop through a pipe; the radios are stopped after it returns, and
// only the port lines go to the output stream.
constexpr int kModelCodeLength = 4;
// Upper bound of --count; parseOptions refuses 0 and anything above it.
constexpr int kMaxRadios = 64;
// Upper bound of --delay in milliseconds: ten seconds per reply.
constexpr int kMaxDelayMs = 10'000;
// How long a swapped radio stays off the cable before the next one is on:
// long enough for production mode, which takes a radio for unplugged only
// after two looks at its port two seconds apart found nothing.
constexpr auto kSwapGap = std::chrono::seconds(5);

#ifdef Q_OS_UNIX
// SIGINT and SIGTERM end the event loop through a pipe: a signal handler may
// do nothing more than write to it.
int g_stopPipe[2] = {-1, -1};

// Runs in signal context, so it only writes one byte to the write end; the result is ignored
// because nothing can be reported from here, and the notifier on the read end does the quitting.
void onStopSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_stopPipe[1], &byte, 1);
}

// Installs the SIGINT and SIGTERM handlers for its lifetime and restores the previous actions on
// destruction; it fills the global g_stopPipe, so only one instance can be alive at a time.
class StopSignals {
public:
    StopSignals()
    {
        // If no pipe can be made, no handler is installed and both signals keep the actions they
        // had.
        if (::pipe(g_stopPipe) != 0)
            return;
        // Close-on-exec keeps the pipe out of any process started later.
        for (int fd : g_stopPipe)
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        m_notifier = std::make_unique<QSocketNotifier>(g_stopPipe[0], QSocketNotifier::Read);
        // A readable byte fires the notifier, which quits the event loop from ordinary code rather
        // than from the handler.
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, qApp, &QCoreApplication::quit);
        // Zero-initialised so sa_flags is 0; the emptied mask blocks no other signal while the
        // handler runs.
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGINT, &action, &m_oldInt);
        ::sigaction(SIGTERM, &action, &m_oldTerm);
    }
    // The old actions come back first, so no signal reaches onStopSignal while the pipe is closed;
    // the notifier goes before the descriptor it watches.
    ~StopSignals()
    {
        ::sigaction(SIGINT, &m_oldInt, nullptr);
        ::sigaction(SIGTERM, &m_oldTerm, nullptr);
        m_notifier.reset();
        for (int &fd : g_stopPipe) {
            if (fd >= 0)
                ::close(fd);
            fd = -1;
        }
    }

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
    // The actions in force before the constructor ran, put back by the destructor.
    struct sigaction m_oldInt {};
    struct sigaction m_oldTerm {};
};
#endif

// Built afresh wherever needed: SimulateOptions lists these objects for the help, and parseOptions
// reads the parsed values through them.
struct TSimulateOptions {
    QCommandLineOption model{
        QStringLiteral("model"),
        QStringLiteral("The model code the radio reports (default: the image's model, else the first "
                       "catalogue model). Any four characters are taken: a code outside the catalogue "
                       "simulates a radio the program does not know."),
        kModelCodeValue.toString()};
    QCommandLineOption image{
        QStringLiteral("image"),
        QStringLiteral("Start with the memory of this data file (default: blank, 0xFF but for the model's code "
                       "and default band)."),
        QStringLiteral("FILE.dat")};
    QCommandLineOption saveTo{QStringLiteral("save-to"),
                              QStringLiteral("After each session, save what the radio holds as a data file."),
                              QStringLiteral("FILE.dat")};
    // parseOptions lower-cases the value, so "ON" is taken as on.
    QCommandLineOption pace{QStringLiteral("pace"),
                            QStringLiteral("on (default): every byte takes the line time of 9600 baud 8N2; "
                                           "off: replies at once."),
                            QStringLiteral("on|off"), QStringLiteral("on")};
    QCommandLineOption delay{
        QStringLiteral("delay"),
        QStringLiteral("Every reply comes MS milliseconds late (default 0), as through a USB adapter's latency "
                       "timer, a hub, a virtual machine or a serial link over Bluetooth."),
        QStringLiteral("MS"), QStringLiteral("0")};
    // Each value is one TRadioSim::ParseFault text; all of them go to the first radio.
    QCommandLineOption fault{
        QStringLiteral("fault"),
        QStringLiteral("Inject a fault at the N-th frame received (default 1), counted over the radio's life; "
                       "repeatable. KIND: %1.")
            .arg(TRadioSim::FaultNames().join(QStringLiteral(", "))),
        kFaultValue.toString()};
    QCommandLineOption count{
        QStringLiteral("count"),
        QStringLiteral("Serve N radios, each on its own pseudo-terminal, with one \"port:\" line each "
                       "(default 1). Each has its own memory; --fault goes to the first one only, so that "
                       "the others show a good transfer beside it."),
        QStringLiteral("N"), QStringLiteral("1")};
    // Split by parseOptions into milliseconds and an optional model code; the five-second gap is
    // kSwapGap.
    QCommandLineOption swapAfter{
        QStringLiteral("swap-after"),
        QStringLiteral("SECONDS after the start every radio is unplugged from its pseudo-terminal (which "
                       "stays; nothing answers), and five seconds later a blank radio is plugged in, of model "
                       "CODE when given, else of the same model."),
        QStringLiteral("SECONDS[:CODE]")};
};

// The checked result of parseOptions that RunSimulate acts on.
struct SimulateChoices {
    QString modelCode;
    QByteArray memory; // empty: the radio starts blank
    QString saveTo;
    bool pacing = true;
    int delayMs = 0;
    // Added in order, to radio 0 only.
    QList<TRadioSim::Fault> faults;
    int count = 1;
    int swapAfterMs = -1;  // -1: no swap
    QString swapModelCode; // the model of the radio swapped in
};

// Reads the options into options; returns -1 to go on, else the exit status.
int parseOptions(const QStringList &arguments, TWorkspace &ws, SimulateChoices &options)
{
    const TSimulateOptions o;
    TCommandParser cmd(QStringLiteral("simulate"));
    const QCommandLineParser &parser = cmd.parser();
    auto usage = [](const QString &message) {
        Err() << "orvel-cli simulate: " << message << Qt::endl;
        return int(ExitUsage);
    };
    // A status of 0 or more from ParseOptions (help, or a parse error) ends the command at once.
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status;
    if (!parser.positionalArguments().isEmpty())
        return usage(QStringLiteral("takes no file arguments; see orvel-cli simulate --help"));

    // Lower-cased first, so "Off" passes; the error message quotes the value as typed.
    const QString paceText = parser.value(o.pace).toLower();
    if (paceText != QStringLiteral("on") && paceText != QStringLiteral("off"))
        return usage(QStringLiteral("--pace takes on or off, not \"%1\"").arg(parser.value(o.pace)));
    options.pacing = paceText == QStringLiteral("on");

    bool delayOk = false;
    // A failed conversion gives 0, hence delayOk: "5ms" is refused, "250" gives 250.
    options.delayMs = parser.value(o.delay).toInt(&delayOk);
    if (!delayOk || options.delayMs < 0 || options.delayMs > kMaxDelayMs)
        return usage(QStringLiteral("--delay takes milliseconds from 0 to %1, not \"%2\"")
                         .arg(kMaxDelayMs)
                         .arg(Shown(parser.value(o.delay))));

    for (const QString &text : parser.values(o.fault)) {
        QString error;
        const std::optional<TRadioSim::Fault> parsed = TRadioSim::ParseFault(text, &error);
        if (!parsed)
            return usage(QStringLiteral("--fault %1").arg(error));
        options.faults.append(*parsed);
    }

    bool countOk = false;
    options.count = parser.value(o.count).toInt(&countOk);
    if (!countOk || options.count < 1 || options.count > kMaxRadios)
        return usage(QStringLiteral("--count takes a number from 1 to %1, not \"%2\"")
                         .arg(kMaxRadios)
                         .arg(Shown(parser.value(o.count))));

    // Four characters that survive a Latin-1 round trip: "ABCD" passes, a code with a character
    // outside Latin-1 does not.
    auto validCode = [](const QString &code) {
        return code.size() == kModelCodeLength && QString::fromLatin1(code.toLatin1()) == code;
    };
    if (parser.isSet(o.swapAfter)) {
        const QString text = parser.value(o.swapAfter);
        const qsizetype colon = text.indexOf(u':');
        bool secondsOk = false;
        // With no colon, indexOf gives -1 and left(-1) returns the whole text: "30" gives 30 s,
        // "2.5:ABCD" gives 2.5 s and code ABCD.
        const double seconds = text.left(colon).toDouble(&secondsOk);
        if (!secondsOk || seconds < 0 || seconds > 24 * 3600)
            return usage(QStringLiteral("--swap-after takes SECONDS[:CODE], not \"%1\"").arg(Shown(text)));
        // Truncated to whole milliseconds; the 24-hour cap keeps it at most 86 400 000, inside
        // int.
        options.swapAfterMs = int(seconds * 1000);
        if (colon >= 0) {
            options.swapModelCode = text.mid(colon + 1);
            if (!validCode(options.swapModelCode))
                return usage(QStringLiteral("--swap-after: a model code has four characters, not \"%1\"")
                                 .arg(Shown(options.swapModelCode)));
        }
    }

    // First catalogue model by default; a loaded image replaces it, and --model, read afterwards,
    // overrides both.
    options.modelCode = ws.Models.Item(0)->Code;
    if (parser.isSet(o.image)) {
        if (!LoadForCli(parser.value(o.image), ws))
            return ExitFailed;
        options.modelCode = ws.All.CurrentModel->Code;
        // The image's bytes become every radio's starting memory.
        options.memory = MemoryFromWorkspace(ws);
    }
    if (parser.isSet(o.model)) {
        options.modelCode = parser.value(o.model);
        if (!validCode(options.modelCode))
            return usage(
                QStringLiteral("--model takes a code of four characters, not \"%1\"").arg(Shown(options.modelCode)));
    }
    if (options.swapModelCode.isEmpty())
        options.swapModelCode = options.modelCode;
    options.saveTo = parser.value(o.saveTo);
    // One file cannot hold several radios' memories, so --save-to needs a single radio.
    if (!options.saveTo.isEmpty() && options.count > 1)
        return usage(QStringLiteral("--save-to takes one radio: it cannot go with --count"));
    // A code outside the catalogue can be simulated but not written to a data file, so the pair is
    // refused before any session.
    if (!options.saveTo.isEmpty() && !ws.Models.FindByCode(options.modelCode))
        return usage(QStringLiteral("--save-to needs a catalogue model: a data file cannot hold model \"%1\"")
                         .arg(Shown(options.modelCode)));
    return -1;
}

// Writes what the radio holds as a data file, as a read of it would give.
void saveMemory(const QByteArray &memory, const QString &modelCode, const QString &path)
{
    // A workspace of its own, so each save starts from the catalogue and touches none of the
    // command's state.
    TWorkspace ws;
    PrepareWorkspace(ws);
    // Can fail after a swap, since the swap code is only checked for its form, not against the
    // catalogue.
    if (!WorkspaceFromMemory(memory, modelCode, ws)) {
        Err() << "  not saved: model " << modelCode << " is not in the catalogue" << Qt::endl;
        return;
    }
    const TDataFileResult saved = SaveDataFile(path, ws);
    if (saved.ok())
        Err() << "  saved to " << Escaped(path) << Qt::endl;
    else
        Err() << "  not saved: " << DataFileMessage(saved, Escaped(path), ws.Language) << Qt::endl;
}

} // namespace

// The two empty members mean simulate takes no file argument.
TCommandOptions SimulateOptions()
{
    const TSimulateOptions o;
    return {{o.model, o.image, o.saveTo, o.pace, o.delay, o.fault, o.count, o.swapAfter}, {}, {}};
}

int RunSimulate(const QStringList &arguments)
{
    // Supplies the catalogue for the default model and the banner's name, and receives the image
    // when --image is given.
    TWorkspace ws;
    PrepareWorkspace(ws);
    SimulateChoices options;
    if (const int status = parseOptions(arguments, ws, options); status >= 0)
        return status;

    // Each radio has its own memory: a TRadioSim copy would share it.
    std::vector<std::unique_ptr<TPtyRadio>> radios;
    for (int i = 0; i < options.count; ++i) {
        TRadioSim sim(options.modelCode);
        if (!options.memory.isEmpty())
            sim.SetMemory(options.memory);
        // Only radio 0 takes faults, so the others can show a good transfer beside it.
        if (i == 0)
            for (const TRadioSim::Fault &f : options.faults)
                sim.AddFault(f);
        // Held by unique_ptr so each TPtyRadio keeps its address while the vector grows; the
        // handlers below refer to the radios by reference.
        radios.push_back(std::make_unique<TPtyRadio>(sim, options.pacing));
        radios.back()->SetReplyDelay(std::chrono::milliseconds(options.delayMs));
    }
    // With one radio the lines are as they always were; with more each
    // names its radio.
    auto said = [&](const TPtyRadio &radio) {
        // With --count 3 a line reads "<device path>: session 1 ended: ..."; one radio gets no
        // prefix.
        return options.count == 1 ? QString() : QStringLiteral("%1: ").arg(radio.DevicePath());
    };
    // Radios still serving; each Disappeared lowers it and the last one quits the loop, as nothing
    // is left to serve.
    int present = options.count;
    // Changed by the plug-in timer, so sessions after a swap are saved as the swapped-in model.
    QString onCable = options.modelCode; // the model of the radios on the cables now
    for (const std::unique_ptr<TPtyRadio> &owned : radios) {
        TPtyRadio &radio = *owned;
        // Connected before the radio serves: a client quick to the port can
        // end a session, or meet the disappear fault, before the port line
        // is out.
        QObject::connect(&radio, &TPtyRadio::SessionEnded, &radio, [&](int reads, int writes) {
            Err() << said(radio) << "session " << radio.Sessions() << " ended: " << reads << " read requests, "
                  << writes << " write frames" << Qt::endl;
            // Every ended session overwrites the same --save-to file with the memory at that
            // moment.
            if (!options.saveTo.isEmpty())
                saveMemory(radio.Memory(), onCable, options.saveTo);
        });
        QObject::connect(&radio, &TPtyRadio::Disappeared, &radio, [&] {
            Err() << said(radio) << "the radio disappeared (fault): the pseudo-terminal is closed" << Qt::endl;
            if (--present == 0)
                QCoreApplication::quit();
        });
    }
    for (const std::unique_ptr<TPtyRadio> &radio : radios) {
        QString error;
        // Any radio that fails to start ends the command before a port line is printed.
        if (!radio->Start(&error))
            return Fail(QStringLiteral("cannot start the simulated radio: %1").arg(error));
    }

#ifdef Q_OS_UNIX
    // Set up only once every radio started; it lives until the function returns, after the radios
    // are stopped.
    StopSignals stopSignals;
#endif
    for (const std::unique_ptr<TPtyRadio> &radio : radios)
        Out() << "port: " << radio->DevicePath() << Qt::endl;

    // Null for a code outside the catalogue; the banner then names no model.
    const TMacType *known = ws.Models.FindByCode(options.modelCode);
    Err() << "Simulating " << (options.count > 1 ? QStringLiteral("%1 x ").arg(options.count) : QString())
          << (known ? known->Name : QStringLiteral("a radio outside the catalogue")) << " (model "
          << options.modelCode << "), pacing " << (options.pacing ? "on" : "off")
          << (options.delayMs > 0 ? QStringLiteral(", every reply %1 ms late").arg(options.delayMs) : QString())
          << "; stop with Ctrl+C"
          << Qt::endl;

    // Both live through the whole event loop; without --swap-after neither is started.
    QTimer unplug;
    QTimer plugIn;
    // 0 is allowed: the unplug fires as soon as the loop runs.
    if (options.swapAfterMs >= 0) {
        unplug.setSingleShot(true);
        plugIn.setSingleShot(true);
        QObject::connect(&unplug, &QTimer::timeout, &unplug, [&] {
            for (const std::unique_ptr<TPtyRadio> &radio : radios) {
                radio->Unplug();
                Err() << said(*radio) << "the radio is unplugged" << Qt::endl;
            }
            // The gap starts only once every radio is unplugged.
            plugIn.start(kSwapGap);
        });
        QObject::connect(&plugIn, &QTimer::timeout, &plugIn, [&] {
            // Set before plugging in, so a session on a new radio is saved under the new model.
            onCable = options.swapModelCode;
            for (const std::unique_ptr<TPtyRadio> &radio : radios) {
                // A fresh blank TRadioSim: no image memory and no faults, whatever the earlier
                // radios had.
                radio->PlugIn(TRadioSim(options.swapModelCode));
                Err() << said(*radio) << "a blank radio of model " << options.swapModelCode << " is plugged in"
                      << Qt::endl;
            }
        });
        unplug.start(options.swapAfterMs);
    }
    // Returns on a stop signal or when the last radio has disappeared.
    QCoreApplication::exec();
    for (const std::unique_ptr<TPtyRadio> &radio : radios)
        radio->Stop();
    // Success however the loop ended, including after every radio disappeared.
    return ExitOk;
}
