// orvel-cli diff: what differs between two data files, or between the radio
// on a port and a data file, one line per difference. The radio is only
// read.

#include "cli/CliSupport.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/ConsoleMsgBox.h"
#include "cli/TransferConsole.h"
#include "core/localisation/Messages.h"
#include "core/report/ImageCompare.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// As diff(1): 0 the same, 1 they differ, 2 trouble.
constexpr int kSame = 0;
// The exit statuses of diff(1), returned by every path of RunDiff.
constexpr int kDiffer = 1;
constexpr int kTrouble = 2;

// Options known to both the help and the parser of diff.
struct TDiffOptions {
    QCommandLineOption port{{QStringLiteral("p"), QStringLiteral("port")},
                            QStringLiteral("Compare the radio on this serial port (read only) with the file."),
                            QStringLiteral("PORT")};
    QCommandLineOption json{QStringLiteral("json"), QStringLiteral("Print the differences as one JSON object.")};
};

// The "kind" field of a JSON difference. A kind missing from the switch gives an empty string.
const char *kindName(TDifference::Kind kind)
{
    switch (kind) {
    case TDifference::Model: return "model";
    case TDifference::Band: return "band";
    case TDifference::Channel: return "channel";
    case TDifference::Setting: return "setting";
    case TDifference::Message: return "message";
    }
    return "";
}

// before and after are the names as given on the command line (the port value or the file path).
// "same" is true exactly when the list is empty, and the "channel" field appears only on channel
// differences.
void printJson(const QString &before, const QString &after, const std::vector<TDifference> &differences)
{
    QJsonArray list;
    for (const TDifference &d : differences) {
        QJsonObject item{{QStringLiteral("kind"), QString::fromLatin1(kindName(d.kind))},
                         {QStringLiteral("field"), d.key},
                         {QStringLiteral("caption"), d.caption},
                         {QStringLiteral("before"), d.beforeValue},
                         {QStringLiteral("after"), d.afterValue}};
        if (d.kind == TDifference::Channel)
            item.insert(QStringLiteral("channel"), d.channel);
        list.append(item);
    }
    const QJsonObject root{{QStringLiteral("before"), before},
                           {QStringLiteral("after"), after},
                           {QStringLiteral("same"), differences.empty()},
                           {QStringLiteral("differences"), list}};
    Out() << QJsonDocument(root).toJson(QJsonDocument::Indented);
    Out().flush();
}

// The image of a data file; none after saying why.
std::optional<TImageValues> fileImage(const QString &path)
{
    // Each file gets a workspace of its own, so nothing loaded for the first file carries over
    // into the second.
    TWorkspace ws;
    PrepareWorkspace(ws);
    QList<TImageFinding> unknown; // compared as stored, as info shows them
    // A load failure has already been reported by LoadForCli, so the caller only returns kTrouble.
    if (!LoadForCli(path, ws, &unknown))
        return std::nullopt;
    return ImageOf(ws);
}

} // namespace

// The file help is the same for both forms: two files, or one file with --port.
TCommandOptions DiffOptions()
{
    const TDiffOptions o;
    return {{o.port, o.json},
            QStringLiteral("FILE.dat"),
            QStringLiteral("The data files to compare: two, or one with --port.")};
}

int RunDiff(const QStringList &arguments)
{
    const TDiffOptions o;
    TCommandParser cmd(QStringLiteral("diff"));
    const QCommandLineParser &parser = cmd.parser();
    if (const int status = cmd.ParseOptions(arguments); status >= 0)
        return status == ExitOk ? kSame : kTrouble;
    const QStringList files = parser.positionalArguments();
    const bool fromRadio = parser.isSet(o.port);
    // --port takes exactly one file and plain diff exactly two. The usage message joins the
    // command's usage lines from the command table with " | ".
    if (files.size() != (fromRadio ? 1 : 2)) {
        Err() << "orvel-cli diff: usage: orvel-cli diff " << cmd.command().usages.join(QStringLiteral(" | "))
              << Qt::endl;
        return kTrouble;
    }

    // The file is checked before the radio is woken.
    const std::optional<TImageValues> after = fileImage(files.last());
    if (!after)
        return kTrouble;
    std::optional<TImageValues> before;
    // The port value or the first file. It is used only as the "before" name in the JSON output.
    const QString beforeName = fromRadio ? parser.value(o.port) : files.first();
    TWorkspace ws;
    PrepareWorkspace(ws);
    if (fromRadio) {
        // An empty name from PortOption ends the command as trouble before the radio is opened.
        ws.All.PortName = PortOption(QStringLiteral("diff"), beforeName);
        if (ws.All.PortName.isEmpty())
            return kTrouble;
        // Nobody is there to retry: a time-out ends the command.
        TConsoleMsgBox console(Err(), IdNo, IdCancel);
        THoldReadOkBox quiet(console, ws.Language.ReadOk); // nothing is saved: no "read complete"
        // Any outcome other than Success ends with status 2; the image is taken only from a
        // successful read.
        const TCliRead read = ReadRadio(QStringLiteral("diff"), LinkContextOf(ws), quiet, QString());
        if (read.outcome != TTransferOutcome::Success)
            return kTrouble;
        before = read.image;
    } else {
        before = fileImage(files.first());
        if (!before)
            return kTrouble;
    }

    // The texts come from the language file of the workspace, so differences are captioned in the
    // chosen language.
    const TImageTexts texts(LanguageFilePath(ws.All.AppFolder, ws.All.LanguageName), ws.Language);
    // before is the radio or the first file, and after is always the last file.
    const std::vector<TDifference> differences = CompareImages(*before, *after, texts);
    if (parser.isSet(o.json)) {
        printJson(beforeName, files.last(), differences);
    } else {
        for (const TDifference &d : differences)
            Out() << DifferenceLine(d, ws.Language) << '\n';
        Out().flush();
    }
    // Returns 1 as soon as there is one difference, whether it was printed as text or as JSON.
    return differences.empty() ? kSame : kDiffer;
}
