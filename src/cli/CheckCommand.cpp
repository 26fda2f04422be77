// orvel-cli check: why the radio on a port does not answer, and what to do.
// One block per port, one line per step of the connection check, the advice
// under a problem, the verdict last. Nothing is ever written to a radio.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "cli/TransferConsole.h"
#include "core/link/CheckReportText.h"
#include "core/link/ConnectionCheck.h"
#include "core/link/PortList.h"
#include "core/localisation/Messages.h"
#include "core/workspace/Workspace.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The check command's options. CheckOptions and RunCheck each build their own copy;
// QCommandLineParser finds an option by its names, so RunCheck's copy reads the values of the
// options the table's parser registered. --port may be repeated, while --model and --port each
// take a value.
struct TCheckOptions {
    QCommandLineOption port{{QStringLiteral("p"), QStringLiteral("port")},
                            QStringLiteral("Check this port (a COM name, a device path or a stable name below "
                                           "/dev/serial/by-id); repeatable. Without it, every port the system "
                                           "lists."),
                            QStringLiteral("PORT")};
    QCommandLineOption model{QStringLiteral("model"),
                             QStringLiteral("The model code the radio should report (6842); a radio of another "
                                            "model is then a problem."),
                             QStringLiteral("CODE")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Print the same as one JSON object.")};
    QCommandLineOption language = LanguageOption(QStringLiteral("The check's"));
};

// Runs one connection check to its end and returns its report. The check advances through the
// event loop, so a local QEventLoop spins until the check emits Finished, and Report is read only
// after that. The signal is connected before Start so the loop quits when the check is done.
TCheckReport checkPort(const QString &port, const QString &model, const TMacList &catalogue,
                       const TCheckTexts &texts)
{
    TConnectionCheck check(&catalogue, texts);
    QEventLoop loop;
    QObject::connect(&check, &TConnectionCheck::Finished, &loop, &QEventLoop::quit);
    check.Start(port, model);
    loop.exec();
    return check.Report();
}

void printReport(const TCheckReport &r, const TCheckTexts &texts)
{
    for (const QString &line : CheckReportLines(r, texts))
        Out() << Escaped(line) << "\n";
}

// One port's report as a JSON object. A step's advice is one text with a line per piece of advice;
// empty advice gives an empty array, because splitting an empty string would give one empty
// element. The adapter object is added only when the facts hold USB details. The model code, name
// and answer time are added only when a model code was read.
QJsonObject reportJson(const TCheckReport &r)
{
    QJsonArray steps;
    for (const TCheckStep &s : r.steps)
        steps.append(QJsonObject{{"step", StepId(s.kind)},
                                 {"verdict", VerdictId(s.verdict)},
                                 {"seen", s.seen},
                                 {"advice", QJsonArray::fromStringList(s.advice.isEmpty() ? QStringList()
                                                                                          : s.advice.split(u'\n'))}});
    QJsonObject port{{"port", r.port},
                     {"device", r.facts.device},
                     {"com", r.facts.comName},
                     {"stable_name", r.facts.stableName},
                     {"steps", steps},
                     {"ready", r.ready},
                     {"summary", r.summary}};
    if (r.facts.usb)
        port.insert("adapter", QJsonObject{{"vendor_id", r.facts.usb->vendorId},
                                           {"product_id", r.facts.usb->productId},
                                           {"chip", r.facts.usb->chip},
                                           {"driver", r.facts.usb->driver}});
    if (!r.modelCode.isEmpty()) {
        port.insert("model_code", r.modelCode);
        port.insert("model_name", r.modelName);
        port.insert("answer_ms", r.answerMs);
    }
    return port;
}

} // namespace

// The two empty members give check no file argument, so FillCommandParser adds no positional
// argument for it.
TCommandOptions CheckOptions()
{
    const TCheckOptions o;
    return {{o.port, o.model, o.json, o.language}, {}, {}};
}

// Parses the arguments, resolves the ports, checks the model code against the catalogue and sets
// the language, then checks each port in turn. The result is ExitOk only when every checked port
// is ready. It is ExitFailed when any port is not ready or no port is found, and ExitUsage for bad
// arguments.
int RunCheck(const QStringList &arguments)
{
    const TCheckOptions o;
    TCommandParser cmd(QStringLiteral("check"));
    const QCommandLineParser &parser = cmd.parser();
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status;
    if (!parser.positionalArguments().isEmpty()) {
        Err() << "orvel-cli check: takes no file arguments; see orvel-cli check --help" << Qt::endl;
        return ExitUsage;
    }
    QStringList ports;
    for (const QString &value : parser.values(o.port)) {
        const QString name = PortOption(QStringLiteral("check"), value);
        if (name.isEmpty())
            return ExitUsage;
        // A resolved name given twice, such as -p COM3 -p COM3, is checked once, in the order
        // first given.
        if (!ports.contains(name))
            ports.append(name);
    }
    TWorkspace ws;
    PrepareWorkspace(ws);
    const QString model = parser.value(o.model);
    // The catalogue exists only after PrepareWorkspace, so the model code is checked here. An
    // empty --model means no particular model is expected.
    if (!model.isEmpty() && !ws.Models.FindByCode(model)) {
        Err() << "orvel-cli check: model code \"" << Escaped(model) << "\" is not one of ours" << Qt::endl;
        return ExitUsage;
    }
    if (const int status = UseCliLanguage(cmd, o.language, ws); status != ExitOk)
        return status;
    // Built after the language is settled, so every check text comes out in the chosen language.
    const TCheckTexts texts(LanguageFilePath(ws.All.AppFolder, ws.All.LanguageName));

    // The system's port list is scanned only when no --port is given, so given ports are never
    // mixed with scanned ones.
    if (!parser.isSet(o.port))
        for (const TPortEntry &p : ScanPorts())
            ports.append(p.comName);
    if (ports.isEmpty()) {
        Err() << "orvel-cli check: no serial port was found; plug the cable in, or give --port" << Qt::endl;
        return ExitFailed;
    }

    bool allReady = true;
    QJsonArray results;
    const bool json = parser.isSet(o.json);
    if (!json)
        Out() << TConnectionCheck::BoundText(texts) << "\n\n";
    for (qsizetype i = 0; i < ports.size(); ++i) {
        const TCheckReport report = checkPort(ports[i], model, ws.Models, texts);
        allReady = allReady && report.ready;
        if (json) {
            results.append(reportJson(report));
        } else {
            if (i > 0)
                Out() << "\n";
            printReport(report, texts);
            // Flushed after each block, so one port's result is shown before the next port's check
            // starts.
            Out().flush();
        }
    }
    // The JSON is printed as one object only after every port is checked; the silence bound is
    // converted to whole milliseconds.
    if (json)
        Out() << QJsonDocument(QJsonObject{{"silence_bound_ms", int(std::chrono::milliseconds(
                                                                    ConnectionCheckTimings::SilenceBound)
                                                                    .count())},
                                           {"bound", TConnectionCheck::BoundText(texts)},
                                           {"ports", results}})
                     .toJson(QJsonDocument::Indented);
    Out().flush();
    return allReady ? ExitOk : ExitFailed;
}
