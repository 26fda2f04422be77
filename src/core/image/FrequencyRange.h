#pragma once
// The two-level range check of every typed frequency: the model limits
// replace a value outside them (ErrRange), the band limits only warn
// (OutRange). Comparisons are strict: a value equal to a limit is inside.
// A text that is no number at all is refused (ErrRange). At most one message
// follows one check.

#include <QString>

struct TALL;
struct TLanguage;
class TMsgBox;

struct TFrequencyLimits {
    double modelLower = 0;
    double modelUpper = 0;
    double bandLower = 0;
    double bandUpper = 0;
    QString modelName; // names the model limits in their message
    static TFrequencyLimits Of(const TALL &all);
};

enum class TRangeVerdict {
    Inside,     // silent
    OutOfBand,  // kept, warned with OutRange
    OutOfModel, // replaced by a band limit, ErrRange
    NotNumber,  // a typed text that does not parse: refused, ErrRange
};

struct TRangeResult {
    double typed = 0; // the value checked
    double value = 0;
    TRangeVerdict verdict = TRangeVerdict::Inside;
};

// The check on a value, without any message. Above modelUpper the value
// becomes bandUpper, below modelLower bandLower (OutOfModel); otherwise a
// value outside the band is kept and reported OutOfBand. A replaced value is
// a band limit and so never also out of band: the band warning can only
// follow an unreplaced value.
TRangeResult CheckFrequencyRange(double value, const TFrequencyLimits &limits);

// What committing a typed RX or TX text does:
//   blank (after trimming)  -> empty; the caller clears the channel or its TX
//   not a plain number      -> refused, NotNumber (ErrRange): no text, no
//                              value; the caller keeps what the field or cell
//                              held ("460,125" and "460.1.2" are no numbers)
//   outside the model       -> bandUpper / bandLower, OutOfModel (ErrRange only)
//   outside the band only   -> kept, OutOfBand (OutRange)
// then the value is cut onto the channel step (RoundToStep) and formatted:
// "446.0031" -> 446.00000. Each case reports once.
struct TFrequencyCommit {
    bool empty = false;
    QString text;     // formatted, rounded value
    double value = 0; // rounded value
    double typed = 0; // the number typed
    TRangeVerdict verdict = TRangeVerdict::Inside;
    bool refused() const { return verdict == TRangeVerdict::NotNumber; }
};
TFrequencyCommit CommitFrequencyText(const QString &typed, const TFrequencyLimits &limits);

// Shows the message of a verdict as an information box captioned Caution:
// ErrRange for OutOfModel and NotNumber, OutRange for OutOfBand.
void ShowRangeMessage(TRangeVerdict verdict, const TLanguage &messages, TMsgBox &box);
// The same, but a value outside the model is named with what was put in its
// place (AboveModel, BelowModel): "700 is above the highest frequency of the
// Orvel(UHF), 650 MHz: the band's upper limit 470.00000 is put in". typed is
// the text as typed.
void ShowRangeMessage(const TRangeResult &checked, const QString &typed, const TFrequencyLimits &limits,
                      const TLanguage &messages, TMsgBox &box);
void ShowRangeMessage(const TFrequencyCommit &commit, const QString &typed, const TFrequencyLimits &limits,
                      const TLanguage &messages, TMsgBox &box);
