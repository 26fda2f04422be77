/*
 * Checks a memory image as stored, block by block, and lists the values the radio would not know
 * instead of refusing them. CheckImageBlocks builds a TChecker from the model's limits, narrowed
 * to a band when its text parses, and check runs the settings pair first and then each channel
 * block in order, collecting findings on the checker. Settings are judged by comparing the decoded
 * values with a normalized copy; channels by decoding each frequency and tone field on its own.
 * SettingName and FieldTitle turn a finding's member pointer or field into display text.
 */
#include "core/workspace/ImageCheck.h"

#include "core/base/MacType.h"
#include "core/editing/ChannelStore.h"
#include "core/image/FrequencyRange.h"
#include "core/image/ValueFormats.h"
#include "core/image/WriteRead.h"
#include "core/image/blocks/ChannelBlock.h"
#include "core/image/blocks/HexText.h"

#include <algorithm>

namespace {

constexpr int kFrequencyBytes = 4; // a BCD frequency field
constexpr int kToneBytes = 2;      // a tone code

// Each byte as ByteToHexText gives it, joined by single spaces, so the finding shows the raw
// stored bytes.
QString BytesText(const uint8_t *bytes, int count)
{
    QStringList pairs;
    for (int i = 0; i < count; ++i)
        pairs.append(ByteToHexText(bytes[i]));
    return pairs.join(u' ');
}

// True when count bytes from bytes on are all erased memory.
bool IsErased(const uint8_t *bytes, int count)
{
    return std::all_of(bytes, bytes + count, [](uint8_t b) { return b == TBlankBlock::Erased; });
}

class TChecker {
public:
    // The model's limits stand for the band's too: what lies outside the
    // band but inside the model is no finding.
    explicit TChecker(const TMacType &model)
        : m_limits{model.LowerLimit, model.UpperLimit, model.LowerLimit, model.UpperLimit, model.Name}
    {
    }
    // The band's limits then name a frequency outside them.
    void checkBand(double lower, double upper)
    {
        // Until this is called the band limits equal the model's, so no OutsideBand finding can
        // arise.
        m_limits.bandLower = lower;
        m_limits.bandUpper = upper;
    }

    void settings(const TBlock &basic, const TBlock &extended);
    void channel(int k, const TBlock &block);

    QList<TImageFinding> findings;

private:
    void frequency(int k, TImageFinding::Field field, const uint8_t *bytes);
    void tone(int k, TImageFinding::Field field, const uint8_t *bytes);
    void add(TImageFinding::Kind kind, int k, TImageFinding::Field field, const QString &value)
    {
        findings.append({kind, nullptr, k, field, value});
    }

    TFrequencyLimits m_limits;
};

void TChecker::settings(const TBlock &basic, const TBlock &extended)
{
    // The settings are spread over both blocks, so both are decoded into one TFun before any
    // comparison.
    TFun found;
    TBWriteRead::DecodeBasicSettings(basic, found);
    TBWriteRead::DecodeExtendedSettings(extended, found);
    TFun known = found;
    NormalizeSettings(known);
    for (const TFunField &f : FunFields()) {
        // A field NormalizeSettings changes is one the radio does not know; the finding keeps the
        // stored value and carries channel 0 and NoField, since a setting belongs to no channel.
        if (known.*f.member != found.*f.member)
            findings.append({TImageFinding::Setting, f.member, 0, TImageFinding::NoField,
                             QString::number(found.*f.member)});
    }
}

void TChecker::channel(int k, const TBlock &block)
{
    // An all-erased block is an empty row, not a finding.
    if (IsErased(block.data(), int(block.size())))
        return;
    TChannelValues values;
    if (!TBWriteRead::DecodeChannel(block, values)) {
        // A block that does not decode as a channel is reported whole, in hex, and none of its
        // fields are checked.
        add(TImageFinding::NoChannel, k, TImageFinding::NoField, BytesText(block.data(), int(block.size())));
        return;
    }
    using Offset = TChannelBlock::Offset;
    frequency(k, TImageFinding::Rx, block.data() + Offset::Rx);
    const uint8_t *tx = block.data() + Offset::Tx;
    if (!IsErased(tx, kFrequencyBytes)) // FF FF FF FF: no TX frequency
        frequency(k, TImageFinding::Tx, tx);
    tone(k, TImageFinding::DecTone, block.data() + Offset::DecTone);
    tone(k, TImageFinding::EncTone, block.data() + Offset::EncTone);
}

void TChecker::frequency(int k, TImageFinding::Field field, const uint8_t *bytes)
{
    const std::optional<double> mhz = DecodeFrequencyField(bytes);
    if (!mhz) {
        add(TImageFinding::Unreadable, k, field, BytesText(bytes, kFrequencyBytes));
        return;
    }
    const QString text = FrequencyText(*mhz);
    const TRangeVerdict verdict = CheckFrequencyRange(*mhz, m_limits).verdict;
    // At most one finding per field, in this order: outside the model, then off the channel step
    // (its text changes when rounded to the step), then outside the band.
    if (verdict == TRangeVerdict::OutOfModel)
        add(TImageFinding::OutsideModel, k, field, text);
    else if (FrequencyText(RoundToStep(*mhz)) != text)
        add(TImageFinding::OffStep, k, field, text);
    else if (verdict == TRangeVerdict::OutOfBand)
        add(TImageFinding::OutsideBand, k, field, text);
}

void TChecker::tone(int k, TImageFinding::Field field, const uint8_t *bytes)
{
    QString text;
    // A code that decodes to a tone text CheckToneText would change is a tone the radio does not
    // know.
    if (!DecodeToneCode(bytes, text))
        add(TImageFinding::Unreadable, k, field, BytesText(bytes, kToneBytes));
    else if (CheckToneText(text) != text)
        add(TImageFinding::UnknownTone, k, field, text);
}

QList<TImageFinding> check(TChecker &checker, const TImageBlocks &blocks)
{
    // Findings list the settings first, then the channels numbered from 1 in block order.
    checker.settings(blocks.basicSettings, blocks.extendedSettings);
    for (size_t i = 0; i < blocks.channels.size(); ++i)
        checker.channel(int(i) + 1, blocks.channels[i]);
    return checker.findings;
}

} // namespace

QList<TImageFinding> CheckImageBlocks(const TImageBlocks &blocks, const TMacType &model)
{
    TChecker checker(model);
    return check(checker, blocks);
}

QList<TImageFinding> CheckImageBlocks(const TImageBlocks &blocks, const TMacType &model, const QString &bandText)
{
    TChecker checker(model);
    double lower = 0, upper = 0;
    // A band text that does not parse leaves the model's limits for the band too.
    if (ParseBandText(bandText, lower, upper))
        checker.checkBand(lower, upper);
    return check(checker, blocks);
}

QString SettingName(int TFun::*setting)
{
    // Empty when the member pointer is none of FunFields'.
    for (const TFunField &f : FunFields()) {
        if (f.member == setting)
            return QString::fromLatin1(f.name);
    }
    return {};
}

QString FieldTitle(TImageFinding::Field field, const TChannelStore &store)
{
    switch (field) {
    // A finding with no field, a setting or a whole block, has no column title.
    case TImageFinding::NoField:
        break;
    case TImageFinding::Rx:
        return store.ColumnTitle(TChannelStore::ColRx);
    case TImageFinding::Tx:
        return store.ColumnTitle(TChannelStore::ColTx);
    case TImageFinding::DecTone:
        return store.ColumnTitle(TChannelStore::ColDec);
    case TImageFinding::EncTone:
        return store.ColumnTitle(TChannelStore::ColEnc);
    }
    return {};
}
