// orvel-cli detect: which ports have a radio on them, and which model. Each
// radio is woken, asked who it is and sent the end command; nothing is
// written. All ports are probed at once.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/TransferConsole.h"
#include "core/link/PortList.h"
#include "core/link/RadioProbe.h"
#include "core/workspace/Workspace.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <algorithm>

namespace {

// One result cell for a probed port. An answering radio shows its code, two blanks and its name,
// or the unknown-model text when the catalogue has no name for it. A port error's detail is
// escaped and a no-answer detail is not. Pending, and any kind the switch does not return for,
// read "not probed".
QString outcomeText(const TProbeResult &r)
{
    switch (r.kind) {
    case TProbeResult::Answered:
        return r.modelCode + QStringLiteral("  ")
               + (r.modelName.isEmpty() ? QStringLiteral("(a model this program does not know)") : r.modelName);
    case TProbeResult::NoAnswer:
        return QStringLiteral("no answer (%1)").arg(r.detail);
    case TProbeResult::PortError:
        return QStringLiteral("port error (%1)").arg(Escaped(r.detail));
    case TProbeResult::Pending:
        break;
    }
    return QStringLiteral("not probed");
}

// Built both by DetectOptions and by RunDetect, so the help and the parser know the same two
// options.
struct TDetectOptions {
    QCommandLineOption port{{QStringLiteral("p"), QStringLiteral("port")},
                            QStringLiteral("Probe this port (a COM name or a device path); repeatable."),
                            QStringLiteral("PORT")};
    QCommandLineOption all{QStringLiteral("all"), QStringLiteral("Also list the ports where no radio answered, and why.")};
};

// One printed line. The columns are padded to the widest value over all rows before any row is
// printed.
struct Row {
    QString comName;
    QString device;
    QString outcome;
};

} // namespace

// The file part is empty, so the command takes no file argument.
TCommandOptions DetectOptions()
{
    const TDetectOptions o;
    return {{o.port, o.all}, {}, {}};
}

int RunDetect(const QStringList &arguments)
{
    const TDetectOptions o;
    TCommandParser cmd(QStringLiteral("detect"));
    const QCommandLineParser &parser = cmd.parser();
    // A non-negative status ends the command with that status; a negative one means go on.
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status;
    if (!parser.positionalArguments().isEmpty()) {
        Err() << "orvel-cli detect: takes no file arguments; see orvel-cli detect --help" << Qt::endl;
        return ExitUsage;
    }

    QStringList probed;
    QList<Row> unprobed; // ports of the list that another program holds, or this user may not open
    // With --port only the named ports are probed, in the order given, and a name that PortOption
    // normalises to one already listed is probed once. The first value that PortOption turns into
    // an empty name ends the command with ExitUsage before anything is probed.
    if (parser.isSet(o.port)) {
        for (const QString &value : parser.values(o.port)) {
            const QString name = PortOption(QStringLiteral("detect"), value);
            if (name.isEmpty())
                return ExitUsage;
            if (!probed.contains(name))
                probed.append(name);
        }
    } else {
        // Without --port, only free ports are probed. Busy ports and ports without permission get
        // a ready-made row that is printed only with --all.
        for (const TPortEntry &p : ScanPorts()) {
            if (p.state == TPortEntry::Free)
                probed.append(p.device);
            else
                unprobed.append({p.comName, p.device,
                                 p.state == TPortEntry::Busy ? QStringLiteral("busy (another program has it)")
                                                             : QStringLiteral("no permission (join the dialout group)")});
        }
    }

    TWorkspace ws;
    PrepareWorkspace(ws);
    TPortSurvey survey(&ws.Models);
    QEventLoop loop;
    // The quit is connected before Start so that the loop ends on the survey's Finished signal.
    QObject::connect(&survey, &TPortSurvey::Finished, &loop, &QEventLoop::quit);
    survey.Start(probed);
    loop.exec();

    QList<Row> rows;
    int answered = 0;
    // Only answered results are counted. Without --all, every other result is left out of the
    // table.
    for (const TProbeResult &r : survey.Results()) {
        if (r.kind == TProbeResult::Answered)
            ++answered;
        else if (!parser.isSet(o.all))
            continue;
        const QString com = ComNameOfDevice(r.device);
        // The COM column reads "-" when the device has no COM name, and the port name stands in
        // for an empty device path.
        rows.append({com.isEmpty() ? QStringLiteral("-") : com, Escaped(r.device.isEmpty() ? r.port : r.device),
                     outcomeText(r)});
    }
    // Unprobed ports come after every probed row.
    if (parser.isSet(o.all))
        rows += unprobed;
    // For example, COM names "COM3" and "-" give a width of 4, so "-" is printed as "-" followed
    // by three blanks.
    qsizetype comWidth = 0, deviceWidth = 0;
    for (const Row &r : std::as_const(rows)) {
        comWidth = std::max(comWidth, r.comName.size());
        deviceWidth = std::max(deviceWidth, r.device.size());
    }
    for (const Row &r : std::as_const(rows))
        Out() << r.comName.leftJustified(comWidth) << "  " << r.device.leftJustified(deviceWidth) << "  " << r.outcome
              << "\n";
    Out().flush();
    // One answering radio is enough for success. When no port is probed at all, for instance
    // because every scanned port is busy, the message reads "no radio answered on 0 ports" and the
    // exit is ExitFailed.
    if (answered > 0)
        return ExitOk;
    Err() << "orvel-cli detect: no radio answered on " << probed.size() << (probed.size() == 1 ? " port" : " ports")
          << Qt::endl;
    return ExitFailed;
}
