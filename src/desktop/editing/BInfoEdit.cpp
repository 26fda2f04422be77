/*
 * Edits one channel row of the workspace's channel table in place. The spin box picks the channel,
 * and LoadChannel fills the fields from that row with m_loading set, so nothing is written back
 * while loading. Each committed field change then runs through its handler into WriteBack, which
 * rebuilds the whole row from the committed texts. RX and TX pass the model's range check and are
 * rounded to the step before they reach the fields; FollowShift then shows their shift in the
 * duplex fields, while the duplex and offset handlers work the other way and derive TX from RX.
 * Every write is recorded under a key made of the showing count and the row.
 */
#include "desktop/editing/BInfoEdit.h"

#include "core/workspace/Workspace.h"
#include "desktop/editing/ChannelFields.h"
#include "desktop/editing/ChannelSpinBox.h"
#include "desktop/editing/DuplexFields.h"
#include "desktop/editing/FrequencyEdit.h"
#include "desktop/editing/ToneHandlers.h"
#include "desktop/editing/ToneSelector.h"
#include "core/image/FrequencyRange.h"
#include "core/image/ValueFormats.h"
#include "desktop/localisation/FormParts.h"
#include "core/localisation/MsgBox.h"
#include "desktop/localisation/Translate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace {

using Col = TChannelStore::Column;

constexpr int kFrequencyWidth = 110;

} // namespace

TfBInfoEdit::TfBInfoEdit(TWorkspace &ws, TMsgBox &box, QWidget *parent)
    : QDialog(parent, FixedDialogFlags),
      m_ws(ws), m_box(box)
{
    setObjectName(QStringLiteral("fBInfoEdit"));
    setWindowTitle(QStringLiteral("Channel Edit"));

    lbChannel = NewCaption("lbChannel", QStringLiteral("Channel No."), this);
    sexd = new TChannelSpinBox("sexd", this);
    lbChannel->setBuddy(sexd);
    lbReceive = NewCaption("lbReceive", QStringLiteral("RX Frequency"), this);
    eReceive = new TFrequencyEdit("eReceive", this);
    eReceive->setMinimumWidth(kFrequencyWidth);
    lbReceive->setBuddy(eReceive);

    pMain = new QWidget(this);
    pMain->setObjectName(QStringLiteral("pMain"));
    lbSend = NewCaption("lbSend", QStringLiteral("TX Frequency"), pMain);
    eSend = new TFrequencyEdit("eSend", pMain);
    lbSend->setBuddy(eSend);
    m_duplex = new TDuplexFields(pMain);
    m_fields = new TChannelFields(QStringLiteral("QT/DQT Deconde"), pMain);
    // A tone taken goes into the row; one refused leaves the row as it is.
    m_tones = new TToneHandlers(m_ws, m_box, this, {m_fields->cbQT, m_fields->cbDQT});

    btnClose = NewButton("btnClose", QStringLiteral("&Close"), this);
    // Enter commits a field; it must not close the dialog on the way.
    btnClose->setAutoDefault(false);

    auto *grid = m_grid = new QGridLayout(this);
    grid->addWidget(lbChannel, 0, 0);
    grid->addWidget(sexd, 0, 1);
    grid->addWidget(lbReceive, 1, 0);
    grid->addWidget(eReceive, 1, 1);
    auto *panel = m_panel = new QGridLayout(pMain);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(lbSend, 0, 0);
    panel->addWidget(eSend, 0, 1);
    // The value the duplex fields' AddTo returns, having placed them from panel row 1, is where
    // the channel fields are placed.
    m_fields->AddTo(panel, m_duplex->AddTo(panel, 1));
    grid->addWidget(pMain, 2, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 3, 0, 1, 2);
    // The captions of both languages share one column, so fields line up.
    grid->setColumnStretch(1, 1);
    // With SetFixedSize the dialog always takes its layout's size hint and cannot be resized, so
    // it grows or shrinks as translated captions change.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The panel stays disabled until a channel with RX is shown; LoadChannel and the RX handler
    // switch it.
    pMain->setEnabled(false);
    AlignCaptions();

    SetChannelMaximum(m_ws.Channels.ChannelCount());

    // Power and bandwidth choices write the row at once; tones only when the tone handlers report
    // one as taken.
    connect(sexd, &QSpinBox::valueChanged, this, &TfBInfoEdit::sexdChange);
    connect(eReceive, &TFrequencyEdit::ValueChanged, this, &TfBInfoEdit::eReceivePropertiesEditValueChanged);
    connect(eSend, &TFrequencyEdit::ValueChanged, this, &TfBInfoEdit::eSendPropertiesEditValueChanged);
    connect(m_duplex, &TDuplexFields::DuplexChosen, this, &TfBInfoEdit::cbDuplexChange);
    connect(m_duplex, &TDuplexFields::OffsetCommitted, this, &TfBInfoEdit::eOffsetChange);
    connect(m_tones, &TToneHandlers::ToneTaken, this, &TfBInfoEdit::WriteBack);
    connect(m_fields->cbkz, &QComboBox::currentIndexChanged, this, &TfBInfoEdit::cbkzChange);
    connect(m_fields->cbfsgl, &QComboBox::currentIndexChanged, this, &TfBInfoEdit::cbkzChange);
    connect(m_fields, &TChannelFields::CheckClicked, this, &TfBInfoEdit::WriteBack);
    connect(btnClose, &QPushButton::clicked, this, &TfBInfoEdit::btnCloseClick);
}

void TfBInfoEdit::SetInitialChannel(int channel)
{
    m_initialChannel = channel;
}

void TfBInfoEdit::SetChannelMaximum(int maximum)
{
    // std::max keeps the range valid for an empty table: with minimum 1 and a count of 0 the
    // maximum becomes 1, not 0.
    sexd->setMaximum(std::max(sexd->minimum(), maximum));
}

void TfBInfoEdit::done(int result)
{
    // Each field commit lets text still being typed reach the row through its handler before the
    // dialog goes; a hidden dialog has nothing being typed.
    if (isVisible()) {
        eReceive->Commit();
        eSend->Commit();
        m_duplex->Commit();
        m_tones->CommitAll();
    }
    QDialog::done(result);
}

void TfBInfoEdit::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only a real opening reloads the channel.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfBInfoEdit::FormShow()
{
    // The counter is static, so it is shared by every instance; each showing gets a new undo key,
    // and changes made to the same row in two showings never merge.
    static int openings = 0;
    m_opening = ++openings;
    // Translating can change combo box indexes; with loading set those changes write nothing back.
    SetLoading(true);
    TranslateForLanguage(this, m_ws.All, true);
    SetLoading(false);
    AlignCaptions();
    // setValue triggers sexdChange only when the value differs, so LoadChannel is also called
    // directly for a channel that is already selected.
    sexd->setValue(m_initialChannel); // limited to the channels; a change loads it
    LoadChannel();
}

void TfBInfoEdit::AlignCaptions()
{
    int width = 0;
    // The widest of the nine captions sets column 0 in both grids, so fields inside pMain line up
    // with those outside it.
    for (const QLabel *caption : {lbChannel, lbReceive, lbSend, m_duplex->lbDuplex, m_duplex->lbOffset,
                                  m_fields->lbQT, m_fields->lbDQT, m_fields->lbkz, m_fields->lbfsgl})
        width = std::max(width, caption->sizeHint().width());
    m_grid->setColumnMinimumWidth(0, width);
    m_panel->setColumnMinimumWidth(0, width);
}

int TfBInfoEdit::Row() const
{
    return TChannelStore::RowOfChannel(sexd->value());
}

void TfBInfoEdit::SetLoading(bool loading)
{
    m_loading = loading;
    m_tones->SetHeld(loading);
}

void TfBInfoEdit::LoadChannel()
{
    SetLoading(true);
    const TChannelStore &store = m_ws.Channels;
    const int row = Row();
    const QString rx = store.Text(Col::ColRx, row);
    eReceive->SetValueText(rx);
    // A row whose RX is blank counts as an unused channel: the panel is disabled and every field
    // is emptied.
    if (!rx.trimmed().isEmpty()) {
        pMain->setEnabled(true);
        eSend->SetValueText(store.Text(Col::ColTx, row));
        m_ownTx = eSend->CommittedText();
        m_duplex->Clear(); // a split chosen on another channel is not this one's
        FollowShift();
        m_fields->LoadRow(store, row);
    } else {
        pMain->setEnabled(false);
        ClearFields();
    }
    SetLoading(false);
}

void TfBInfoEdit::ClearFields()
{
    eReceive->SetValueText(QString());
    eSend->SetValueText(QString());
    m_duplex->Clear();
    m_fields->Clear();
}

void TfBInfoEdit::WriteBack()
{
    if (m_loading)
        return;
    TChannelStore &store = m_ws.Channels;
    const int row = Row();
    store.BeginUpdate();
    // The committed texts: a field still being typed into is not yet checked.
    const QString rx = eReceive->CommittedText();
    const std::optional<double> rxValue = ParseFrequency(rx);
    // An unreadable committed RX, such as an empty one, clears the row; otherwise the whole row is
    // rewritten from the fields, with an empty or unreadable TX passed as -1.0.
    if (rxValue) {
        TChannelValues channel = m_fields->Values(store.Texts().None);
        channel.Rx = *rxValue;
        channel.Tx = ParseFrequency(eSend->CommittedText()).value_or(-1.0);
        store.SetChannel(row, channel);
    } else {
        store.ClearChannelRow(row);
    }
    store.EndUpdate();
    // The changes made to one channel while the dialog stays on it are one
    // undo step.
    m_ws.History.Record(m_ws, TEditStep::ChannelEdit,
                        QStringLiteral("channel edit %1 %2").arg(m_opening).arg(row));
}

void TfBInfoEdit::sexdChange()
{
    LoadChannel();
}

void TfBInfoEdit::eReceivePropertiesEditValueChanged()
{
    if (m_loading)
        return;
    const QString typed = eReceive->text().trimmed();
    // WriteBack runs first, while the emptied RX makes it clear the row; only then are the
    // remaining fields emptied.
    if (typed.isEmpty()) {
        WriteBack();
        ClearFields();
        pMain->setEnabled(false);
        return;
    }
    const std::optional<double> f = ParseFrequency(typed);
    // Text that is no number never reaches the table: the field takes back the row's RX.
    if (!f) {
        ShowRangeMessage(TRangeVerdict::NotNumber, m_ws.Language, m_box);
        eReceive->SetValueText(m_ws.Channels.Text(Col::ColRx, Row()));
        return;
    }
    const TFrequencyLimits limits = TFrequencyLimits::Of(m_ws.All);
    const TRangeResult checked = CheckFrequencyRange(*f, limits);
    ShowRangeMessage(checked, typed, limits, m_ws.Language, m_box);
    // The field shows the checked value, which may be the band limit in place of what was typed,
    // rounded to the step.
    eReceive->SetValueText(FrequencyText(RoundToStep(checked.value)));
    // A new channel starts with TX = RX; one without TX (Off) stays so.
    const bool newChannel = !pMain->isEnabled();
    pMain->setEnabled(true);
    if (newChannel && eSend->CommittedText().trimmed().isEmpty()) {
        eSend->SetValueText(eReceive->text());
        m_ownTx = eSend->CommittedText();
    }
    WriteBack();
    FollowShift();
}

void TfBInfoEdit::eSendPropertiesEditValueChanged()
{
    if (m_loading)
        return;
    const QString typed = eSend->text().trimmed();
    // A readable TX goes through PutTx, which already writes back and follows the shift, so this
    // branch returns before doing either again.
    if (!typed.isEmpty()) {
        if (const std::optional<double> f = ParseFrequency(typed)) {
            PutTx(*f, typed);
            m_ownTx = eSend->CommittedText();
            // On to the next field, its text selected as Tab selects it, so
            // that typing replaces the tone instead of adding to it.
            // (A range message in between has taken the window's focus for a
            // while: what counts is where the focus stands in this window.)
            if (focusWidget() == eSend) {
                m_fields->cbQT->setFocus(Qt::TabFocusReason);
                m_fields->cbQT->lineEdit()->selectAll(); // also when a message was up
            }
            return;
        }
        ShowRangeMessage(TRangeVerdict::NotNumber, m_ws.Language, m_box);
        eSend->SetValueText(m_ws.Channels.Text(Col::ColTx, Row()));
    } else {
        // An emptied TX also empties m_ownTx, so split afterwards gives back no TX.
        DropTx();
        m_ownTx.clear();
    }
    WriteBack();
    FollowShift();
}

void TfBInfoEdit::PutTx(double tx, const QString &typed)
{
    const TFrequencyLimits limits = TFrequencyLimits::Of(m_ws.All);
    const TRangeResult checked = CheckFrequencyRange(tx, limits);
    ShowRangeMessage(checked, typed, limits, m_ws.Language, m_box);
    // The typed text serves only the range message; the field gets the checked, rounded value.
    eSend->SetValueText(FrequencyText(RoundToStep(checked.value)));
    WriteBack();
    FollowShift();
}

void TfBInfoEdit::DropTx()
{
    eSend->SetValueText(QString());
    // A channel without TX frequency sends no tone.
    m_fields->cbDQT->ShowCell(QString(), QString());
}

void TfBInfoEdit::FollowShift()
{
    const std::optional<double> rx = ParseFrequency(eReceive->CommittedText());
    // Without a readable committed RX there is no shift to show, and the duplex fields keep what
    // they show.
    if (!rx)
        return;
    m_duplex->Follow(*rx, ParseFrequency(eSend->CommittedText()).value_or(-1.0));
}

void TfBInfoEdit::cbDuplexChange()
{
    if (m_loading)
        return;
    eOffsetChange();
}

void TfBInfoEdit::eOffsetChange()
{
    if (m_loading)
        return;
    const std::optional<double> rx = ParseFrequency(eReceive->CommittedText());
    if (!rx)
        return;
    // When the shift is refused, CheckedShift has shown its message, and the duplex fields go back
    // to the shift of the current RX and TX.
    const std::optional<TDuplexShift> shift = m_duplex->CheckedShift(m_ws.Language, m_box);
    if (!shift)
        return FollowShift();
    if (shift->duplex == TDuplex::Split) {
        // The TX of its own: as loaded or last typed, whatever the choices
        // passed on the way here (the arrow keys choose each item) made it.
        if (eSend->CommittedText() != m_ownTx) {
            if (m_ownTx.isEmpty())
                DropTx();
            else
                eSend->SetValueText(m_ownTx);
            WriteBack();
        }
        return;
    }
    if (shift->duplex == TDuplex::Off) {
        DropTx();
        WriteBack();
        return;
    }
    // The TX from RX and the shift goes through PutTx as if typed, its own text standing for the
    // typed one in any range message.
    const double tx = *TxOf(*rx, *shift);
    PutTx(tx, FrequencyText(tx));
}

void TfBInfoEdit::cbkzChange()
{
    // Shared by the power and bandwidth selectors; WriteBack's loading guard keeps index changes
    // made while loading out of the row.
    WriteBack();
}

void TfBInfoEdit::btnCloseClick()
{
    // QDialog's close handling rejects a visible dialog, which reaches done, so fields still being
    // typed are committed first.
    close();
}
