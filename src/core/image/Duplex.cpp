#include "core/image/Duplex.h"

#include <cmath>

namespace {

// Frequencies are kept to 10 Hz: 100000 steps to the MHz.
constexpr double kStepsPerMhz = 100000.0;

long long TenHzSteps(double mhz)
{
    return std::llround(mhz * kStepsPerMhz);
}

double FromSteps(long long steps)
{
    return double(steps) / kStepsPerMhz;
}

} // namespace

TDuplexShift ShiftOf(double rx, double tx)
{
    if (tx < 0)
        return {TDuplex::Off, 0};
    const long long difference = TenHzSteps(tx) - TenHzSteps(rx);
    if (difference == 0)
        return {TDuplex::None, 0};
    return {difference > 0 ? TDuplex::Plus : TDuplex::Minus, FromSteps(std::llabs(difference))};
}

std::optional<double> TxOf(double rx, const TDuplexShift &shift)
{
    switch (shift.duplex) {
    case TDuplex::None: return FromSteps(TenHzSteps(rx));
    case TDuplex::Plus: return FromSteps(TenHzSteps(rx) + TenHzSteps(shift.offset));
    case TDuplex::Minus: return FromSteps(TenHzSteps(rx) - TenHzSteps(shift.offset));
    case TDuplex::Off: return -1.0;
    case TDuplex::Split: break;
    }
    return std::nullopt;
}

QString DuplexListText(TDuplex duplex)
{
    switch (duplex) {
    case TDuplex::None: break;
    case TDuplex::Plus: return QStringLiteral("+");
    case TDuplex::Minus: return QStringLiteral("-");
    case TDuplex::Split: return QStringLiteral("split");
    case TDuplex::Off: return QStringLiteral("off");
    }
    return QString();
}

std::optional<TDuplex> DuplexOfListText(const QString &text)
{
    const QString read = text.trimmed();
    for (const TDuplex duplex : {TDuplex::None, TDuplex::Plus, TDuplex::Minus, TDuplex::Split, TDuplex::Off})
        if (read.compare(DuplexListText(duplex), Qt::CaseInsensitive) == 0)
            return duplex;
    return std::nullopt;
}
