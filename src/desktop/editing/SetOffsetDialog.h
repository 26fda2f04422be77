#pragma once
// "Set TX from Offset": asks for the duplex and offset that the chosen
// channels' TX is to be made from (split is not offered: it is no shift).
// Ok takes them once the offset reads as a number not below 0; one that
// does not brings ErrRange and the dialog stays, the offset selected.
// It opens on the shift of the current channel when that is + or -, else on
// + with the offset to be typed, the offset field holding the keyboard.
//
// Components, in creation order: the duplex fields (lbDuplex, cbDuplex,
// lbOffset, eOffset), btnOk, btnCancel.

#include "core/image/Duplex.h"

#include <QDialog>

class QGridLayout;
class QPushButton;
class TDuplexFields;
class TMsgBox;
struct TWorkspace;

class TfSetOffset : public QDialog {
    Q_OBJECT
public:
    // objectName "fSetOffset".
    TfSetOffset(TWorkspace &ws, TMsgBox &box, const TDuplexShift &initial, QWidget *parent = nullptr);

    // What Ok took.
    TDuplexShift Shift() const { return m_shift; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnOkClick();

    TWorkspace &m_ws;
    TMsgBox &m_box;
    TDuplexShift m_shift;
    TDuplexFields *m_duplex;
    QGridLayout *m_grid;
    QPushButton *btnOk;
    QPushButton *btnCancel;
};
