/*
 * Lists the differences between two images as TDifference records. Each record carries a
 * language-neutral key, shown texts and data values. CompareImages walks the model, the band, the
 * channels (through compareChannels), the function settings and the messages, always in that
 * order. DifferenceLine then turns one record into a single text line. The helpers in the
 * anonymous namespace supply each channel column's key and its data value, and word a setting's
 * value for display.
 */
#include "core/report/ImageCompare.h"

#include "core/editing/ChannelStore.h"
#include "core/image/FunctionSettings.h"
#include "core/image/ValueFormats.h"

namespace {

// The language-neutral name of each channel column, by column.
QString channelKey(int col)
{
    switch (col) {
    case TChannelStore::ColRx: return QStringLiteral("rx");
    case TChannelStore::ColTx: return QStringLiteral("tx");
    case TChannelStore::ColDec: return QStringLiteral("dec");
    case TChannelStore::ColEnc: return QStringLiteral("enc");
    case TChannelStore::ColPower: return QStringLiteral("tx_power");
    case TChannelStore::ColWideNarrow: return QStringLiteral("wide_narrow");
    case TChannelStore::ColScanAdd: return QStringLiteral("scan_add");
    case TChannelStore::ColBeatShift: return QStringLiteral("beat_shift");
    // Every column not listed above, including ColBusyLockout, lands here. The only caller passes
    // columns from ColRx to ColBusyLockout.
    default: return QStringLiteral("busy_lockout");
    }
}

QJsonValue channelValue(const TChannelValues &channel, int col)
{
    switch (col) {
    case TChannelStore::ColRx: return FrequencyText(channel.Rx);
    // A Tx at or below -1.0 gives an empty string instead of a frequency text.
    case TChannelStore::ColTx: return channel.Tx > -1.0 ? FrequencyText(channel.Tx) : QString();
    case TChannelStore::ColDec: return channel.DecTone;
    case TChannelStore::ColEnc: return channel.EncTone;
    // The option columns compare by option index, so whether a cell differs does not depend on the
    // language of its option texts.
    default: return TChannelStore::OptionIndex(channel, col);
    }
}

QString settingText(const TFunctionSetting &setting, int value, const TImageTexts &texts)
{
    // A value the setting does not show as an item is given as its bare number.
    if (!setting.Shows(value))
        return QString::number(value);
    return SettingValueText(setting, SettingItems(setting, texts.settings), value, texts.messages);
}

void compareChannels(const TImageValues &before, const TImageValues &after, const TImageTexts &texts,
                     std::vector<TDifference> &out)
{
    // The comparison runs up to the larger channel count; past one image's end, Channel gives
    // nothing for that side.
    const int count = int(std::max(before.channels.size(), after.channels.size()));
    const QStringList &definitions = texts.channels.columnDefinitions;
    for (int k = 1; k <= count; ++k) {
        const std::optional<TChannelValues> a = before.Channel(k);
        const std::optional<TChannelValues> b = after.Channel(k);
        // Equal whole channels, including two absent ones, are skipped before any per-cell record
        // is built.
        if (a == b)
            continue;
        for (int col = TChannelStore::ColRx; col <= TChannelStore::ColBusyLockout; ++col) {
            TDifference d;
            d.kind = TDifference::Channel;
            d.channel = k;
            d.column = col;
            d.key = channelKey(col);
            d.caption = definitions.value(col - 1);
            if (a) {
                d.before = TChannelStore::CellText(*a, col, texts.channels.texts);
                d.beforeValue = channelValue(*a, col);
            }
            if (b) {
                d.after = TChannelStore::CellText(*b, col, texts.channels.texts);
                d.afterValue = channelValue(*b, col);
            }
            // A cell is kept only when its data values differ, not its shown texts. For a channel
            // present on one side only, the other side keeps its default null value, so it
            // compares unequal to the present side.
            if (d.beforeValue != d.afterValue)
                out.push_back(std::move(d));
        }
    }
}

// Builds a difference whose shown texts also serve as its data values; it is used for the model,
// the band and the messages.
TDifference textDifference(TDifference::Kind kind, const QString &key, const QString &caption,
                           const QString &before, const QString &after)
{
    TDifference d;
    d.kind = kind;
    d.key = key;
    d.caption = caption;
    d.before = before;
    d.after = after;
    d.beforeValue = before;
    d.afterValue = after;
    return d;
}

} // namespace

std::vector<TDifference> CompareImages(const TImageValues &before, const TImageValues &after,
                                       const TImageTexts &texts)
{
    std::vector<TDifference> out;
    const TLanguage &m = texts.messages;
    if (before.modelCode != after.modelCode)
        out.push_back(textDifference(TDifference::Model, QStringLiteral("model"), m.ModelType, before.modelCode,
                                     after.modelCode));
    // The band texts are compared and reported trimmed, so whitespace alone is no difference.
    if (before.bandText.trimmed() != after.bandText.trimmed())
        out.push_back(textDifference(TDifference::Band, QStringLiteral("band"), m.Frequency,
                                     before.bandText.trimmed(), after.bandText.trimmed()));
    compareChannels(before, after, texts, out);
    for (const TFunctionSetting &setting : FunctionSettings()) {
        // Each setting reads, in both images, the int member its field points to; the settings
        // follow FunctionSettings() order.
        const int a = before.fun.*setting.field;
        const int b = after.fun.*setting.field;
        if (a == b)
            continue;
        TDifference d;
        d.kind = TDifference::Setting;
        d.setting = setting.field;
        // The key is the name FunFields gives the same member. If several match, the last one
        // wins; with no match the key stays empty.
        for (const TFunField &f : FunFields())
            if (f.member == setting.field)
                d.key = QString::fromLatin1(f.name);
        d.caption = SettingCaption(setting, texts.settings);
        d.before = settingText(setting, a, texts);
        d.after = settingText(setting, b, texts);
        // The stored numbers are the data values, while before and after hold the worded texts.
        d.beforeValue = a;
        d.afterValue = b;
        out.push_back(std::move(d));
    }
    if (before.messages.MessageA != after.messages.MessageA)
        out.push_back(textDifference(TDifference::Message, QStringLiteral("MessageA"), m.CompareMessageA,
                                     before.messages.MessageA, after.messages.MessageA));
    if (before.messages.MessageB != after.messages.MessageB)
        out.push_back(textDifference(TDifference::Message, QStringLiteral("MessageB"), m.CompareMessageB,
                                     before.messages.MessageB, after.messages.MessageB));
    return out;
}

QString DifferenceLine(const TDifference &difference, const TLanguage &messages)
{
    // A null value gives "-". A message is quoted even when empty, so an empty message shows as ""
    // and not "-". Any other empty text gives "-".
    const auto shown = [&](const QString &text, const QJsonValue &value) {
        if (value.isNull())
            return QStringLiteral("-");
        if (difference.kind == TDifference::Message)
            return QStringLiteral("\"%1\"").arg(text);
        return text.isEmpty() ? QStringLiteral("-") : text;
    };
    // A channel's cell reads as the table's column: "channel 7  RX 457.00000";
    // any other value stands apart from its caption: "Squelch Level  5".
    const QString what = difference.kind == TDifference::Channel
        ? QStringLiteral("%1  %2 ").arg(messages.CompareChannel.arg(difference.channel), difference.caption)
        : difference.caption + QStringLiteral("  ");
    return QStringLiteral("%1%2 -> %3")
        .arg(what, shown(difference.before, difference.beforeValue), shown(difference.after, difference.afterValue));
}
