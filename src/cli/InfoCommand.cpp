// orvel-cli info: what a data file holds, for a person or as JSON.

#include "cli/CliSupport.h"
#include "cli/Commands.h"
#include "core/base/TextColumns.h"
#include "core/image/FunctionSettings.h"
#include "core/localisation/Messages.h"
#include "core/localisation/WindowTexts.h"
#include "core/workspace/Workspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// QCommandLineParser::isSet matches an option by its first name, so the new instance made here on
// each call still finds the one that InfoOptions registered.
QCommandLineOption jsonOption()
{
    return {QStringLiteral("json"), QStringLiteral("Print one JSON object.")};
}

QCommandLineOption languageOption()
{
    return LanguageOption(QStringLiteral("The titles' and values'"));
}

// A setting's value as the function settings dialog shows it; a value the
// dialog cannot show is named as stored.
QString settingValue(const TFunctionSetting &setting, const QStringList &items, int value, const TLanguage &messages)
{
    // A stored number the dialog has no entry for is printed raw, for example 7 becomes "7 (not a
    // listed value)", instead of being mapped to a text.
    if (!setting.Shows(value))
        return QStringLiteral("%1 (not a listed value)").arg(value);
    return SettingValueText(setting, items, value, messages);
}

int optionIndex(const TChannelStore &store, int col, int row)
{
    // The option's index is kept in the hidden value. A hidden value that does not convert to a
    // number gives 0.
    return store.Hidden(col, row).toInt();
}

QString toneOrEmpty(const TChannelStore &store, int col, int row)
{
    const QString t = store.Text(col, row);
    // The store's None text, which is shown for "no tone", becomes an empty string in the JSON, so
    // the output does not depend on the display word.
    return t == store.Texts().None ? QString() : t;
}

void printText(const TWorkspace &ws)
{
    const TALL &all = ws.All;
    const TChannelStore &store = ws.Channels;
    QTextStream &out = Out();
    out << "Model:     " << all.ModelName << " (code " << all.ModelCode << ")\n";
    out << "Band:      " << all.BandText.trimmed() << "\n";

    // Channels with an RX frequency, as the channel table shows them.
    const QStringList titles = store.RowTexts(TChannelStore::HeaderRow);
    // The title row goes first so that AlignedColumns sizes each column against its title too;
    // because of it, rows.size() - 1 is the count of channels in use.
    QList<QStringList> rows{titles};
    for (int k = 1; k <= store.ChannelCount(); ++k) {
        const int r = TChannelStore::RowOfChannel(k);
        // A channel counts as in use only when its RX text holds something other than whitespace;
        // printJson uses the same rule.
        if (!store.Text(TChannelStore::ColRx, r).trimmed().isEmpty())
            rows.append(store.RowTexts(r));
    }
    out << "\nChannels:  " << rows.size() - 1 << " of " << store.ChannelCount() << " in use\n";
    // When no channel is in use, only the count line is printed and the table of titles is
    // skipped.
    if (rows.size() > 1) {
        for (const QString &line : AlignedColumns(rows))
            out << "  " << line << "\n";
    }

    // Captions and values as the function settings dialog shows them in the
    // chosen language.
    out << "\nFunction settings:\n";
    const TWindowTexts texts(LanguageFilePath(all.AppFolder, all.LanguageName),
                             QString::fromLatin1(FunctionSettingsWindow::Name));
    QStringList captions;
    // width is the longest caption, so leftJustified(width + 2) puts every value two columns after
    // it.
    qsizetype width = 0;
    for (const TFunctionSetting &setting : FunctionSettings()) {
        captions.append(SettingCaption(setting, texts));
        width = std::max(width, captions.last().size());
    }
    // captions[i] was filled in the same order of FunctionSettings(), so caption and setting pair
    // up by index.
    for (std::size_t i = 0; i < FunctionSettings().size(); ++i) {
        const TFunctionSetting &setting = FunctionSettings()[i];
        out << "  " << captions[qsizetype(i)].leftJustified(width + 2)
            << settingValue(setting, SettingItems(setting, texts), ws.Fun.*setting.field, ws.Language) << "\n";
    }

    out << "\nMessages:\n";
    out << "  Message A: \"" << ws.EnMsg.MessageA << "\"\n";
    out << "  Message B: \"" << ws.EnMsg.MessageB << "\"\n";
    out.flush();
}

void printJson(const TWorkspace &ws)
{
    const TALL &all = ws.All;
    const TChannelStore &store = ws.Channels;
    QJsonArray channels;
    for (int k = 1; k <= store.ChannelCount(); ++k) {
        const int r = TChannelStore::RowOfChannel(k);
        const QString rx = store.Text(TChannelStore::ColRx, r).trimmed();
        if (rx.isEmpty())
            continue;
        channels.append(QJsonObject{
            {QStringLiteral("channel"), k},
            {QStringLiteral("rx"), rx},
            {QStringLiteral("tx"), store.Text(TChannelStore::ColTx, r).trimmed()},
            {QStringLiteral("dec"), toneOrEmpty(store, TChannelStore::ColDec, r)},
            {QStringLiteral("enc"), toneOrEmpty(store, TChannelStore::ColEnc, r)},
            {QStringLiteral("tx_power"), optionIndex(store, TChannelStore::ColPower, r)},
            {QStringLiteral("wide_narrow"), optionIndex(store, TChannelStore::ColWideNarrow, r)},
            {QStringLiteral("scan_add"), optionIndex(store, TChannelStore::ColScanAdd, r)},
            {QStringLiteral("beat_shift"), optionIndex(store, TChannelStore::ColBeatShift, r)},
            {QStringLiteral("busy_lockout"), optionIndex(store, TChannelStore::ColBusyLockout, r)},
        });
    }
    QJsonObject settings;
    // The settings are written as raw stored numbers keyed by field name rather than as captions,
    // so the JSON is the same in every language.
    for (const TFunField &f : FunFields())
        settings.insert(QString::fromLatin1(f.name), ws.Fun.*f.member);
    const QJsonObject root{
        {QStringLiteral("model_code"), all.ModelCode},
        {QStringLiteral("model_name"), all.ModelName},
        {QStringLiteral("band"), all.BandText},
        {QStringLiteral("band_lower"), all.BandLowerLimit},
        {QStringLiteral("band_upper"), all.BandUpperLimit},
        {QStringLiteral("channels"), channels},
        {QStringLiteral("settings"), settings},
        {QStringLiteral("messages"),
         QJsonObject{{QStringLiteral("MessageA"), ws.EnMsg.MessageA},
                     {QStringLiteral("MessageB"), ws.EnMsg.MessageB}}},
    };
    Out() << QJsonDocument(root).toJson(QJsonDocument::Indented);
    Out().flush();
}

} // namespace

TCommandOptions InfoOptions()
{
    return {{jsonOption(), languageOption()}, QStringLiteral("FILE.dat"), QStringLiteral("The data file to show.")};
}

int RunInfo(const QStringList &arguments)
{
    TCommandParser cmd(QStringLiteral("info"));
    // A non-negative status means the command ends now, for help or a usage error, with that
    // status as its exit code.
    if (const int status = cmd.Parse(arguments); status >= 0)
        return status;

    TWorkspace ws;
    PrepareWorkspace(ws);
    if (!LoadForCli(cmd.file(), ws))
        return ExitFailed;
    // The channel table's titles in the language of the settings' captions.
    if (const int status = UseCliLanguage(cmd, languageOption(), ws); status != ExitOk)
        return status;
    // isSet matches by name, so the fresh option from jsonOption() finds the one the parser
    // registered.
    if (cmd.parser().isSet(jsonOption()))
        printJson(ws);
    else
        printText(ws);
    return ExitOk;
}
