/*
 * Checks a frequency against the model limits, which replace it, and the band limits, which only
 * warn. It also turns typed text into a parsed, stepped and formatted value. CommitFrequencyText
 * parses the text, calls CheckFrequencyRange, then rounds and formats. The ShowRangeMessage
 * overloads then turn the verdict into at most one message box.
 */
#include "core/image/FrequencyRange.h"

#include "core/base/AppState.h"
#include "core/base/MessageTable.h"
#include "core/image/ValueFormats.h"
#include "core/localisation/MsgBox.h"

namespace {

// The model limits are hard: outside them the radio cannot work, so the value
// is pulled back to the nearest end of the selected band.
bool ReplaceOutsideModel(double &value, const TFrequencyLimits &limits)
{
    // The upper limit is tested first. The replacement is the band limit, not the crossed model
    // limit: with model upper 650 and band upper 470, 700 becomes 470.
    if (value > limits.modelUpper) {
        value = limits.bandUpper;
        return true;
    }
    if (value < limits.modelLower) {
        value = limits.bandLower;
        return true;
    }
    return false;
}

bool OutsideBand(double value, const TFrequencyLimits &limits)
{
    return value > limits.bandUpper || value < limits.bandLower;
}

} // namespace

TFrequencyLimits TFrequencyLimits::Of(const TALL &all)
{
    TFrequencyLimits limits;
    limits.modelName = all.ModelName;
    limits.modelLower = all.ModelLowerLimit;
    limits.modelUpper = all.ModelUpperLimit;
    limits.bandLower = all.BandLowerLimit;
    limits.bandUpper = all.BandUpperLimit;
    return limits;
}

TRangeResult CheckFrequencyRange(double value, const TFrequencyLimits &limits)
{
    TRangeResult result;
    // typed keeps the value from before any replacement, for the message that names it.
    result.typed = value;
    result.value = value;
    if (ReplaceOutsideModel(result.value, limits))
        result.verdict = TRangeVerdict::OutOfModel;
    else if (OutsideBand(result.value, limits))
        result.verdict = TRangeVerdict::OutOfBand;
    return result;
}

TFrequencyCommit CommitFrequencyText(const QString &typed, const TFrequencyLimits &limits)
{
    TFrequencyCommit commit;
    // A blank text is no error: the verdict stays Inside and the text stays empty.
    if (typed.trimmed().isEmpty()) {
        commit.empty = true;
        return commit;
    }
    const std::optional<double> parsed = ParseFrequency(typed);
    if (!parsed) {
        // A band limit in its place would be a channel nobody typed.
        commit.verdict = TRangeVerdict::NotNumber;
        return commit;
    }
    const TRangeResult checked = CheckFrequencyRange(*parsed, limits);
    commit.verdict = checked.verdict;
    commit.typed = checked.typed;
    // Rounding comes after the range check, so what is stored is the checked or replaced value put
    // on the step.
    commit.value = RoundToStep(checked.value);
    commit.text = FrequencyText(commit.value);
    return commit;
}

void ShowRangeMessage(TRangeVerdict verdict, const TLanguage &messages, TMsgBox &box)
{
    switch (verdict) {
    case TRangeVerdict::Inside:
        return;
    case TRangeVerdict::OutOfModel:
    case TRangeVerdict::NotNumber:
        box.MsgBox(messages.Caution, messages.ErrRange, MsgInformation);
        return;
    case TRangeVerdict::OutOfBand:
        box.MsgBox(messages.Caution, messages.OutRange, MsgInformation);
        return;
    }
}

void ShowRangeMessage(const TRangeResult &checked, const QString &typed, const TFrequencyLimits &limits,
                      const TLanguage &messages, TMsgBox &box)
{
    if (checked.verdict != TRangeVerdict::OutOfModel)
        return ShowRangeMessage(checked.verdict, messages, box);
    // The direction comes from the original value, because the replaced value is a band limit.
    const bool above = checked.typed > limits.modelUpper;
    const QString &text = above ? messages.AboveModel : messages.BelowModel;
    const double limit = above ? limits.modelUpper : limits.modelLower;
    // The placeholders take, in order, the trimmed text, the model name, the crossed model limit
    // and the formatted replacement: 700, the name, 650 and 470.00000.
    box.MsgBox(messages.Caution,
               text.arg(typed.trimmed(), limits.modelName, QString::number(limit),
                        FrequencyText(RoundToStep(checked.value))),
               MsgInformation);
}

void ShowRangeMessage(const TFrequencyCommit &commit, const QString &typed, const TFrequencyLimits &limits,
                      const TLanguage &messages, TMsgBox &box)
{
    // The commit is rebuilt into a result so the same rules apply. A NotNumber commit reaches
    // ErrRange through the verdict overload.
    ShowRangeMessage(TRangeResult{commit.typed, commit.value, commit.verdict}, typed, limits, messages, box);
}
