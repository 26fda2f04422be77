#pragma once
// A channel's TX as a radio's keypad thinks of it: the same as RX (none),
// RX shifted up (+) or down (-) by an offset, a TX of its own (split), or no
// TX at all (off). The radio keeps only RX and TX; duplex and offset are
// worked out from them to be shown, and turned back into a TX when chosen.

#include <QString>
#include <optional>

// In the order the dialogs' Duplex lists hold them.
enum class TDuplex { None, Plus, Minus, Split, Off };

// An offset beyond every band the radios know: no shift is larger.
inline constexpr double MostOffset = 1000.0;

// + and - come with an offset; the others have none.
bool HasOffset(TDuplex duplex);

struct TDuplexShift {
    TDuplex duplex = TDuplex::None;
    double offset = 0; // MHz, never negative; 0 unless Plus or Minus
};

// The shift an RX and a TX make, to the hertz (as channel lists write
// them). A TX below 0 (the channel has none) is Off; a TX equal to RX is
// None; a higher TX is Plus, a lower one Minus, with the difference as
// offset: 462.55 and 467.55 give + 5.0. Split only for values that are no
// frequency at all (not finite, or a million MHz and above): a TX of its
// own is otherwise the user's choice.
TDuplexShift ShiftOf(double rx, double tx);

// The TX an RX and a shift give: None gives RX as it is, Off -1 (no TX),
// Plus and Minus RX + or - the offset, to the hertz (below 0 when the
// offset is larger than RX: the caller's range check refuses it). Empty
// for Split, whose TX is not made from RX, for an RX that is no frequency
// and an offset that is not finite, below 0 or beyond MostOffset. No
// limits are checked here.
std::optional<double> TxOf(double rx, const TDuplexShift &shift);

// The texts of channel lists: "" (none), "+", "-", "split", "off".
QString DuplexListText(TDuplex duplex);
// Reads those texts in any case, blanks at both ends ignored; empty for any
// other text.
std::optional<TDuplex> DuplexOfListText(const QString &text);
