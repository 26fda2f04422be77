#include "core/image/Duplex.h"

#include <cmath>

namespace {

// Shifts are worked out to the hertz, as channel lists write frequencies
// (six decimals): a TX and an RX less than 1 Hz apart are the same.
constexpr double kHertzPerMhz = 1000000.0;

long long Hertz(double mhz)
{
    return std::llround(mhz * kHertzPerMhz);
}

double FromHertz(long long hertz)
{
    return double(hertz) / kHertzPerMhz;
}

// Far above any radio, far below what the hertz count can hold.
constexpr double kHighestFrequency = 1000000.0;

bool IsFrequency(double mhz)
{
    return std::isfinite(mhz) && mhz >= 0 && mhz < kHighestFrequency;
}

bool IsOffset(double mhz)
{
    return std::isfinite(mhz) && mhz >= 0 && mhz <= MostOffset;
}

} // namespace

bool HasOffset(TDuplex duplex)
{
    return duplex == TDuplex::Plus || duplex == TDuplex::Minus;
}

TDuplexShift ShiftOf(double rx, double tx)
{
    if (tx < 0)
        return {TDuplex::Off, 0};
    if (!IsFrequency(rx) || !IsFrequency(tx))
        return {TDuplex::Split, 0}; // no shift to speak of
    const long long difference = Hertz(tx) - Hertz(rx);
    if (difference == 0)
        return {TDuplex::None, 0};
    return {difference > 0 ? TDuplex::Plus : TDuplex::Minus, FromHertz(std::llabs(difference))};
}

std::optional<double> TxOf(double rx, const TDuplexShift &shift)
{
    switch (shift.duplex) {
    case TDuplex::None: return rx;
    case TDuplex::Off: return -1.0;
    case TDuplex::Split: return std::nullopt;
    case TDuplex::Plus:
    case TDuplex::Minus: break;
    }
    if (!IsFrequency(rx) || !IsOffset(shift.offset))
        return std::nullopt;
    const long long offset = Hertz(shift.offset);
    return FromHertz(Hertz(rx) + (shift.duplex == TDuplex::Plus ? offset : -offset));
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
    const QString read = text.trimmed().toLower();
    for (const TDuplex duplex : {TDuplex::None, TDuplex::Plus, TDuplex::Minus, TDuplex::Split, TDuplex::Off})
        if (read == DuplexListText(duplex))
            return duplex;
    return std::nullopt;
}
