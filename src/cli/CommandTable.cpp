/*
 * Holds the table of commands that the rest of the command-line tool is built from. The top-level
 * help lists its entries in table order, and each command's parser, options and help come from its
 * entry, found by name through FindCliCommand. An entry also names the function that lists the
 * command's options and the one that runs it. The check entry's details carry the silence bound,
 * filled in in milliseconds when the table is first built.
 */
#include "cli/CommandTable.h"

#include "core/link/ConnectionCheck.h"

// The details are one paragraph a line.
const QList<TCliCommand> &CliCommands()
{
    // Built once, on the first call, as a function-local static, so the references and pointers
    // handed out by TCommandParser and FindCliCommand stay valid for the rest of the run. An entry
    // gives, in order: its name, its usage lines, a summary, details with one paragraph a line,
    // and its two functions. plans and ports have one empty usage: UsageGroups yields no group for
    // it, so their command-list line is the name alone. The check details' %1 is replaced with the
    // silence bound at that first call.
    static const QList<TCliCommand> commands = {
        {QStringLiteral("info"),
         {QStringLiteral("FILE.dat [--json] [--language English|Chinese]")},
         QStringLiteral("Shows what a data file holds."),
         QStringLiteral("Model, band, the channels in use, the function settings and the messages, for a "
                        "person (titles and values in the language chosen, the desktop program's when left "
                        "out) or as one JSON object."),
         InfoOptions,
         RunInfo},
        {QStringLiteral("diff"),
         {QStringLiteral("A.dat B.dat [--json]"), QStringLiteral("--port PORT FILE.dat [--json]")},
         QStringLiteral("Shows what differs between two data files, or between a radio and a data file."),
         QStringLiteral("One line per difference, channel by channel and setting by setting, then the messages: "
                        "\"channel 7  RX Frequency 457.00000 -> 457.50000\", \"Squelch Level  5 -> 2\"; "
                        "the model and the band first when they differ. The first file, or the radio, is the "
                        "left side: with --port the lines say what writing the file would change. The radio is "
                        "only read, never written. --json gives the same as one object, with values that are "
                        "the same in every language.\n"
                        "Exit status: 0 the same, 1 they differ, 2 trouble (a file or the radio could not be "
                        "read, a usage error)."),
         DiffOptions,
         RunDiff},
        {QStringLiteral("export"),
         {QStringLiteral("FILE.dat -o channels.csv [--layout orvel|interchange]")},
         QStringLiteral("Writes the channel table of a data file as CSV."),
         QStringLiteral("Our own layout has one row per channel row, empty ones too, with the texts the channel "
                        "table shows; the interchange layout has one row per channel in use."),
         ExportOptions,
         RunExport},
        {QStringLiteral("import"),
         {QStringLiteral("channels.csv -o FILE.dat [--base OLD.dat | --model CODE] [--band BAND] [--strict] "
                         "[--from LOCATION] [--verbose]"),
          QStringLiteral("--plan NAME -o FILE.dat [--from LOCATION] [--tone TONE] [--model CODE] [--band BAND]")},
         QStringLiteral("Builds a data file from a CSV channel table."),
         QStringLiteral("The table is in our own layout (as export writes it) or in the interchange layout of "
                        "other programmers' channel lists (a header with Location and Frequency), told apart by "
                        "the header. In the interchange layout, what the channel table cannot hold (names, "
                        "comments, other modes, frequencies outside the model, rows past the last channel, "
                        "unknown tone modes) is a warning with its line; Beat Shift and Busy Lockout come from "
                        "--base or the new-channel defaults.\n"
                        "A long list is said in short first: one line per reason with how many rows and which "
                        "lines, then the findings by line, at most 10 lines in all unless --verbose. --from picks "
                        "where a list starts: the row of that Location becomes channel 1, the rows after it "
                        "follow, and the rows before it are not chosen.\n"
                        "--plan makes a new table from a channel plan instead (orvel-cli plans lists them): the "
                        "model that holds the plan and a band that holds every frequency of it, unless --model "
                        "and --band say otherwise (a band that does not is named with one that does); --tone puts "
                        "one CTCSS tone or DCS code on every channel."),
         ImportOptions,
         RunImport},
        {QStringLiteral("plans"),
         {QString()},
         QStringLiteral("Lists the channel plans that import --plan takes."),
         QStringLiteral("The plans shipped with the programs (PMR446, FRS, GMRS, MURS, ...) and your own: any "
                        "channel list of the interchange layout (*.csv) put in the folder Orvel/plans of the "
                        "per-user data folder (~/.local/share/Orvel/plans on Linux). One line per plan: name, "
                        "region, channels, what it is called and its file. A file that cannot be listed is named "
                        "with its line on standard error, and the others are listed all the same."),
         PlansOptions,
         RunPlans},
        {QStringLiteral("ports"),
         {QString()},
         QStringLiteral("Lists the serial ports and whether they are free."),
         QStringLiteral("Each port with its COM name, device, the adapter's description, whether it is "
                        "free, busy (another program has it) or cannot be opened for lack of permission, and "
                        "the adapter's stable name below /dev/serial/by-id, which stays the same whichever "
                        "socket it is plugged into.\n"
                        "Any command's --port also takes a device path such as /dev/pts/3 or that stable name."),
         PortsOptions,
         RunPorts},
        {QStringLiteral("detect"),
         {QStringLiteral("[--all] [--port PORT]...")},
         QStringLiteral("Finds the radios on the serial ports and their models."),
         QStringLiteral("Every free port of the system's list (see orvel-cli ports) is probed at once, or only "
                        "the ports given with --port (pseudo-terminals are in no list: give them). Each radio is "
                        "woken, asked for its model and sent the end command; nothing is written.\n"
                        "Prints one line per radio: COM name, device, model code, model name.\n"
                        "Exit status: 0 at least one radio answered, 1 none did, 2 usage error."),
         DetectOptions,
         RunDetect},
        {QStringLiteral("check"),
         {QStringLiteral("[--port PORT]... [--model CODE] [--json] [--language English|Chinese]")},
         QStringLiteral("Says why the radio on a port does not answer, and what to do."),
         QStringLiteral("Goes through the causes in order and stops at the first that explains the trouble: the "
                        "port (present, its USB adapter, chip, driver and stable name, or which serial devices "
                        "are plugged in instead), the permission (owner, group and mode, and a user added to the "
                        "group who has not logged in again), the other programs that hold it (ModemManager and "
                        "brltty named as such), the adapter (an FTDI adapter's latency timer), the line (9600 "
                        "baud, 8 data bits, 2 stop bits; a cable that echoes), and the radio: only the wake-up "
                        "and the identification, a few times, with the model and the time it took to answer. "
                        "Nothing is ever written to a radio. A radio that gives no answer within %1 ms of the "
                        "wake-up is judged silent; later answers count as none.\n"
                        "One block per port (the ports the system lists when no --port is given): a line per "
                        "step (ok, problem, ?), the advice under a problem, and a last line such as \"ready: "
                        "Orvel(UHF) 6842 on COM33 (/dev/ttyUSB0, FTDI FT232R), answers in 14 ms\". --json gives "
                        "the same as one object with step and verdict names that are the same in every "
                        "language; the texts are in the language of --language, the desktop program's when "
                        "left out.\n"
                        "Exit status: 0 every port checked is ready, 1 otherwise, 2 usage error.")
             .arg(std::chrono::milliseconds(ConnectionCheckTimings::SilenceBound).count()),
         CheckOptions,
         RunCheck},
        {QStringLiteral("simulate"),
         {QStringLiteral("[--model CODE] [--image FILE.dat] [--save-to FILE.dat] [--pace on|off] [--delay MS] "
                         "[--fault KIND[@N]]... [--count N] [--swap-after SECONDS[:CODE]]")},
         QStringLiteral("Serves simulated Orvel radios on pseudo-terminals until stopped (Ctrl+C)."),
         QStringLiteral("The first line on standard output is \"port: /dev/pts/N\": give that device as the port "
                        "of orvel-cli read/write or of the desktop program. One line per session goes to standard "
                        "error.\n"
                        "Needs a Unix system with pseudo-terminals (Linux)."),
         SimulateOptions,
         RunSimulate},
        {QStringLiteral("read"),
         {QStringLiteral("--port PORT -o FILE.dat [--trace FILE]")},
         QStringLiteral("Reads the radio on a serial port and saves what it holds as a data file."),
         QStringLiteral("PORT is a COM name (COM33 is /dev/ttyUSB0) or a device path such as /dev/pts/3.\n"
                        "Values the program does not know (a radio fresh from the factory holds its settings "
                        "erased) are kept as read and named once.\n"
                        "Exit status: 0 read and saved, 1 the read or the save failed, 2 usage error."),
         ReadOptions,
         RunRead},
        {QStringLiteral("write"),
         {QStringLiteral("--port PORT FILE.dat [--force] [--verify] [--trace FILE]"),
          QStringLiteral("--port PORT --port PORT... FILE.dat [--force] [--verify]")},
         QStringLiteral("Writes a data file into the radio on a serial port, or into many radios at once."),
         QStringLiteral("PORT is a COM name (COM33 is /dev/ttyUSB0) or a device path such as /dev/pts/3.\n"
                        "A file holding values the radio does not know (settings outside their values, channel "
                        "frequencies or tones the program cannot take) or channels outside its band (the band the "
                        "file gives the radio) is not written without --force; each value is named. A channel "
                        "slot whose bytes are no channel is written empty.\n"
                        "With --port given more than once, every radio is written at once: a progress line per "
                        "port while it runs (on a terminal), then one line per port: port, the radio's model, "
                        "result, seconds. A radio that fails or is refused does not stop the others. One backup "
                        "is kept of what is written, and a serial trace per port; --trace takes one port only.\n"
                        "Exit status: 0 written (and verified) (every radio, with many ports), 1 a write failed "
                        "or was refused, 2 usage error."),
         WriteOptions,
         RunWrite},
        {QStringLiteral("report"),
         {QStringLiteral("FILE.dat -o report.pdf [--language English|Chinese]"),
          QStringLiteral("FILE.dat -o sheet.pdf --sheet [--paper A4|Letter] [--language English|Chinese]")},
         QStringLiteral("Writes the printed report of a data file, or its one-page channel sheet, as a PDF file."),
         QStringLiteral("The report holds the header, the function settings and the channels, on Letter pages. "
                        "The channel sheet holds every channel with every column of the channel table (RX, TX, tones, "
                        "power, W/N, scan, beat shift, busy lockout) with the model, "
                        "band, file name and date above and the function settings and messages below, on one "
                        "page of A4 or Letter (Letter in the US and Canada, A4 elsewhere, unless --paper says). "
                        "Needs no display."),
         ReportOptions,
         RunReport},
    };
    // The order here is the order of the top-level command list and of its command argument, which
    // reads "info, diff, export, import, plans, ports, detect, check, simulate, read, write or
    // report.".
    return commands;
}

// Looks a command up by its exact, case-sensitive name, going through the table in order. The
// table's twelve names all differ, so at most one entry matches, and the pointer into the static
// table stays valid for the whole run.
const TCliCommand *FindCliCommand(const QString &name)
{
    for (const TCliCommand &command : CliCommands())
        if (command.name == name)
            return &command;
    // Null for a name not in the table, such as a misspelt command; the caller decides what to
    // report, while TCommandParser's constructor aborts on it.
    return nullptr;
}
