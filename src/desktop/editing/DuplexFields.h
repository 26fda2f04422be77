#pragma once
// The Duplex list and the Offset field beside a dialog's TX: the TX shown
// as a shift of RX (none, +, -, split, off) and how far. The fields only
// show and report; the dialog turns a choice into a TX and shows the shift
// of what it stored again, so the two never disagree.
//
// Components, in creation order, as the language files name them: lbDuplex,
// cbDuplex (items in the order of TDuplex), lbOffset, eOffset. The Offset
// field takes typing only for + and -.

#include "core/image/Duplex.h"

#include <QObject>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;
class TFrequencyEdit;
class TMsgBox;
struct TLanguage;

class TDuplexFields : public QObject {
    Q_OBJECT
public:
    explicit TDuplexFields(QWidget *parent);

    // The two fields in columns 0 and 1 from row on; returns the row after them.
    int AddTo(QGridLayout *grid, int row);

    // Shows the shift of rx and tx (tx below 0: no TX). A choice the pair
    // still fits stays shown: split while there is a TX, + or - by 0 while
    // TX is RX.
    void Follow(double rx, double tx);
    // Shows a shift as it is, a split included.
    void ShowShift(const TDuplexShift &shift);
    // None, and no offset.
    void Clear();
    // Offers split or not: a TX made for many channels at once from their
    // own RX cannot be one of its own.
    void OfferSplit(bool offer);

    TDuplex Chosen() const;
    // The shift chosen: for + and - with the offset typed, which must be a
    // number from 0 to MostOffset (empty otherwise); for the others offset 0.
    std::optional<TDuplexShift> Shift() const;
    // The same, with ErrRange shown in box when the offset is refused.
    std::optional<TDuplexShift> CheckedShift(const TLanguage &messages, TMsgBox &box) const;
    // The offset field commits what is still being typed.
    void Commit();

    QLabel *lbDuplex;
    QComboBox *cbDuplex;
    QLabel *lbOffset;
    TFrequencyEdit *eOffset;

signals:
    // The user chose from the list; the offset field already follows it.
    void DuplexChosen();
    // The user committed an offset.
    void OffsetCommitted();

private:
    void enableOffset();
};
