#pragma once
// The batch channel edit: fills a run of channels of the channel table in
// one go. Every channel of the run gets the same tones and options and RX
// and TX frequencies that start at the given values and move by the channel
// step from one channel to the next, up (ASC) or down (DESC). "&Ok" fills
// and leaves the dialog open for another run; it is the default button, so
// Enter in a field fills too (one undo step each). "&Cancel" closes it;
// after a fill it reads "&Close" (CloseButton), as what was filled stays. On opening, the RX start field has the focus and
// its text is selected, so that typing replaces it.
//
// The run is all channels, or channels From to To; From above To is refused
// (FChBigT). The start RX and TX get the check a frequency typed into the
// table gets, whichever the run: one that is no number is refused
// (ErrRange), one outside the model is replaced in its field by the band's
// limit, named in the message, and nothing is filled until Ok is pressed
// again with it in view; one outside the band only brings one OutRange and
// the run is filled. An empty start TX makes a run without TX. Channels
// further on are kept inside the model limits as the run climbs or falls. A typed
// tone that is no tone brings ErrTone and the field shows its previous tone
// again; Ok fills what the fields show once committed, so a tone refused on
// its way leaves the run the previous one. Each
// filled row gets all ten columns and the in-use marker; afterwards the
// whole TX column is editable.
//
// Duplex and Offset beside the start TX show it as a shift of the start
// RX and follow every change of either; a duplex chosen or an offset
// committed makes the start TX anew (split gives back the one last typed). A start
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
struct TDuplexShift;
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
    // A start frequency through the check a frequency typed into the table
    // gets; false, with its message shown and the field in focus, when the
    // run must not be filled: no number (ErrRange), or outside the model
    // (the band's limit is put into the field and named). Outside the band
    // only, outOfBand is set and the run is filled.
    bool CheckStart(TFrequencyEdit *edit, bool &outOfBand);
    // An empty start TX (Off shows it): the run gets no TX.
    bool NoTx() const;
    // The start TX the start RX and shift give (off: none), cut onto the
    // step, its shift shown; nothing while there is no start RX.
    void ShowTx(const TDuplexShift &shift);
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
    // The start TX as last typed or first given: what split gives back.
    QString m_ownTx;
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
