#pragma once
// The batch channel edit: fills a run of channels of the channel table in
// one go. Every channel of the run gets the same tones and options and RX
// and TX frequencies that start at the given values and move by the channel
// step from one channel to the next, up (ASC) or down (DESC). "&Ok" fills
// and leaves the dialog open for another run; it is the default button, so
// Enter in a field fills too (one undo step each). "&Cancel" closes it,
// keeping what was filled. On opening, the RX start field has the focus and
// its text is selected, so that typing replaces it.
//
// The run is all channels, or channels From to To. From-To refuses From
// above To (FChBigT) and a start outside the model limits (ErrRange); all
// channels checks nothing and keeps every channel inside the model limits
// instead. A start that is no number does nothing and says nothing. A typed
// tone that is no tone brings ErrTone and the field shows its previous tone
// again; Ok fills what the fields show once committed, so a tone refused on
// its way leaves the run the previous one. Each
// filled row gets all ten columns and the in-use marker; afterwards the
// whole TX column is editable.
//
// Duplex and Offset beside the start TX show it as a shift of the start
// RX and follow every change of either; a duplex chosen or an offset
// committed makes the start TX anew (split leaves it to be typed). A start
// TX not given yet (0) takes the shift shown when RX is committed; one given
// stays. Off makes a run without TX, and so without encode tone.
//
// Components, in creation order: lbReceive, eReceive, lbSend, eSend, the
// duplex fields (lbDuplex, cbDuplex, lbOffset, eOffset), lbJg,
// cbJg (Tag -2), the shared channel fields, rall, rOne, the panel pPd with
// lbFrom, seFrom, lbTo, seTo, rasc, rdesc, btnOk, btnCancel.

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TChannelFields;
class TChannelSpinBox;
class TDuplexFields;
class TFrequencyEdit;
class TMsgBox;
class TToneHandlers;
struct TWorkspace;

class TfBBatchEdit : public QDialog {
    Q_OBJECT
public:
    // objectName "fBBatchEdit".
    TfBBatchEdit(TWorkspace &ws, TMsgBox &box, QWidget *parent = nullptr);

    // The highest channel seFrom and seTo offer: the table's channel count.
    void SetChannelMaximum(int maximum);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    bool ValidateRun();
    void FillRun();
    // The step in MHz from the text cbJg shows ("25.0" until one is picked).
    std::optional<double> Step() const;
    bool OutsideModel(double mhz) const;
    // Off chosen and no start TX: the run gets no TX.
    bool NoTx() const;
    // A start TX worked out (none: no TX), cut onto the step, its shift shown.
    void ShowTx(std::optional<double> tx);
    // Duplex and Offset show the shift of the start RX and TX.
    void FollowShift();

    // Handlers.
    void eReceivePropertiesEditValueChanged();
    void eSendPropertiesEditValueChanged();
    void cbDuplexChange();
    void rallClick();
    void btnOkClick();
    void btnCancelClick();

    TWorkspace &m_ws;
    TMsgBox &m_box;

    QLabel *lbReceive;
    TFrequencyEdit *eReceive;
    QLabel *lbSend;
    TFrequencyEdit *eSend;
    TDuplexFields *m_duplex;
    QLabel *lbJg;
    QComboBox *cbJg;
    TChannelFields *m_fields;
    TToneHandlers *m_tones;
    QRadioButton *rall;
    QRadioButton *rOne;
    QWidget *pPd;
    QLabel *lbFrom;
    TChannelSpinBox *seFrom;
    QLabel *lbTo;
    TChannelSpinBox *seTo;
    QRadioButton *rasc;
    QRadioButton *rdesc;
    QPushButton *btnOk;
    QPushButton *btnCancel;
};
