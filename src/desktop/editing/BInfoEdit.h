#pragma once
// The channel edit dialog: one channel of the channel table at a time, in
// labelled fields. There is no Ok or Cancel: every accepted change goes
// straight into the table row of the channel shown (direct writes; the
// changes made to a channel while it is shown are one undo step), and
// "&Close" only closes. sexd chooses the channel; arriving at one
// loads its row.
//
// Duplex and Offset beside TX show TX as a shift of RX and follow every
// change of either; choosing a duplex or committing an offset puts the TX
// they give through the same range check as a typed TX (none: TX = RX; off:
// no TX; split: the TX as loaded or last typed, to be typed). An RX change
// leaves TX alone, an empty one too: the shift shown changes instead. Only
// the first RX of a new channel gives TX = RX.
//
// RX and TX are range checked when committed (Enter or leaving the field):
// outside the model limits the band limit on that side replaces the value
// (ErrRange), outside the band only a warning follows (OutRange); the value
// is cut onto the channel step. A text that is no number brings ErrRange and
// the field goes back to what the table holds, so nothing unreadable ever
// reaches the table. A typed tone is normalised when the selector commits
// and when the dialog closes; a text that is no tone brings ErrTone and the
// field shows the channel's tone again.
//
// Components, in creation order: lbChannel, sexd, lbReceive, eReceive, the
// panel pMain holding lbSend, eSend, the duplex fields and the shared
// channel fields, btnClose.

#include <QDialog>

class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class TChannelFields;
class TChannelSpinBox;
class TDuplexFields;
class TFrequencyEdit;
class TMsgBox;
class TToneHandlers;
struct TWorkspace;

class TfBInfoEdit : public QDialog {
    Q_OBJECT
public:
    // objectName "fBInfoEdit".
    TfBInfoEdit(TWorkspace &ws, TMsgBox &box, QWidget *parent = nullptr);

    // The channel shown first (1 for channel 1); limited to the channels.
    void SetInitialChannel(int channel);
    // The highest channel sexd offers: the table's channel count.
    void SetChannelMaximum(int maximum);

    // Closing takes a tone or frequency still being typed first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void LoadChannel();
    void ClearFields();
    void WriteBack();
    int Row() const;
    // Loading the fields from the table writes nothing back.
    void SetLoading(bool loading);
    // The captions inside and outside pMain share one column width, so that
    // every field starts at the same place in either language.
    void AlignCaptions();
    // A TX worked out or typed (as typed) through the range check into the
    // field and the row.
    void PutTx(double tx, const QString &typed);
    // The channel left without TX, and so without encode tone.
    void DropTx();
    // Duplex and Offset show the shift of the RX and TX committed.
    void FollowShift();

    // Handlers.
    void sexdChange();
    void eReceivePropertiesEditValueChanged();
    void eSendPropertiesEditValueChanged();
    void cbDuplexChange();
    void eOffsetChange();
    void cbkzChange();
    void btnCloseClick();

    TWorkspace &m_ws;
    TMsgBox &m_box;
    bool m_loading = false;
    // The TX as loaded or last typed: what split gives back.
    QString m_ownTx;
    int m_initialChannel = 1;
    int m_opening = 0; // counts the showings, for the undo step's key

    QLabel *lbChannel;
    TChannelSpinBox *sexd;
    QLabel *lbReceive;
    TFrequencyEdit *eReceive;
    QWidget *pMain;
    QLabel *lbSend;
    TFrequencyEdit *eSend;
    TDuplexFields *m_duplex;
    TChannelFields *m_fields;
    TToneHandlers *m_tones;
    QPushButton *btnClose;
    QGridLayout *m_grid;
    QGridLayout *m_panel;
};
