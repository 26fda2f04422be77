#include "desktop/editing/BBatchEdit.h"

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

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <algorithm>

namespace {

using Col = TChannelStore::Column;

constexpr int kFrequencyWidth = 110;
constexpr int kStepWidth = 80;
constexpr double kKiloPerMega = 1000.0;
// A frequency has eight 10 Hz digits below this; the step grid knows no other.
constexpr double kGridLimit = 1000.0;
const QString kInitialStep = QStringLiteral("25.0");
const QString kZero = QStringLiteral("0.00000");

QRadioButton *NewRadio(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The edit's value cut onto the channel step; left alone when it is no
// number, and only formatted where the step grid cannot hold it.
void RoundEdit(TFrequencyEdit *edit)
{
    const std::optional<double> f = ParseFrequency(edit->text());
    if (!f)
        return;
    const bool onGrid = *f >= 0 && *f < kGridLimit;
    edit->SetValueText(FrequencyText(onGrid ? RoundToStep(*f) : *f));
}

} // namespace

TfBBatchEdit::TfBBatchEdit(TWorkspace &ws, TMsgBox &box, QWidget *parent)
    : QDialog(parent, FixedDialogFlags),
      m_ws(ws), m_box(box)
{
    setObjectName(QStringLiteral("fBBatchEdit"));
    setWindowTitle(QStringLiteral("Batch Channel Edit"));

    lbReceive = NewCaption("lbReceive", QStringLiteral("Incept RX Frequency(MHz)"), this);
    eReceive = new TFrequencyEdit("eReceive", this);
    eReceive->setMinimumWidth(kFrequencyWidth);
    eReceive->SetValueText(kZero);
    lbReceive->setBuddy(eReceive);
    lbSend = NewCaption("lbSend", QStringLiteral("Incept TX Frequency(MHz)"), this);
    eSend = new TFrequencyEdit("eSend", this);
    eSend->SetValueText(kZero);
    m_ownTx = kZero;
    lbSend->setBuddy(eSend);
    m_duplex = new TDuplexFields(this);
    lbJg = NewCaption("lbJg", QStringLiteral("Frequency Step(KHz)"), this);
    cbJg = NewFixedList("cbJg", TagKeepItems, kStepWidth, this);
    cbJg->addItems({QStringLiteral("6.25"), QStringLiteral("5.00")});
    // Shown until the user picks one of the two items, and drawn as a value
    // (not greyed like a hint): it is the step the fill will use.
    cbJg->setPlaceholderText(kInitialStep);
    cbJg->setCurrentIndex(-1);
    QPalette stepColours = cbJg->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        stepColours.setColor(group, QPalette::PlaceholderText, stepColours.color(group, QPalette::ButtonText));
    cbJg->setPalette(stepColours);
    lbJg->setBuddy(cbJg);
    m_fields = new TChannelFields(QStringLiteral("QT/DQT Decode"), this);
    // The tones are only checked here; Ok fills the run with them.
    m_tones = new TToneHandlers(m_ws, m_box, this, {m_fields->cbQT, m_fields->cbDQT});

    rall = NewRadio("rall", QStringLiteral("&All Channel"), this);
    rOne = NewRadio("rOne", QStringLiteral("&Channel"), this);
    pPd = new QWidget(this);
    pPd->setObjectName(QStringLiteral("pPd"));
    lbFrom = NewCaption("lbFrom", QStringLiteral("&From"), pPd);
    seFrom = new TChannelSpinBox("seFrom", pPd);
    lbFrom->setBuddy(seFrom);
    lbTo = NewCaption("lbTo", QStringLiteral("&To"), pPd);
    seTo = new TChannelSpinBox("seTo", pPd);
    lbTo->setBuddy(seTo);
    rasc = NewRadio("rasc", QStringLiteral("ASC"), this);
    rdesc = NewRadio("rdesc", QStringLiteral("DESC"), this);
    auto *range = new QButtonGroup(this);
    range->addButton(rall);
    range->addButton(rOne);
    auto *direction = new QButtonGroup(this);
    direction->addButton(rasc);
    direction->addButton(rdesc);
    // Only once grouped: before that all four radio buttons exclude each other.
    rall->setChecked(true);
    rasc->setChecked(true);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lbReceive, 0, 0);
    grid->addWidget(eReceive, 0, 1);
    grid->addWidget(lbSend, 1, 0);
    grid->addWidget(eSend, 1, 1);
    int row = m_duplex->AddTo(grid, 2);
    grid->addWidget(lbJg, row, 0);
    grid->addWidget(cbJg, row++, 1);
    row = m_fields->AddTo(grid, row);
    auto *ranges = new QHBoxLayout;
    ranges->addWidget(rall);
    ranges->addWidget(rOne);
    ranges->addStretch();
    grid->addLayout(ranges, row++, 0, 1, 2);
    auto *fromTo = new QHBoxLayout(pPd);
    fromTo->setContentsMargins(0, 0, 0, 0);
    fromTo->addWidget(lbFrom);
    fromTo->addWidget(seFrom);
    fromTo->addWidget(lbTo);
    fromTo->addWidget(seTo);
    fromTo->addStretch();
    grid->addWidget(pPd, row++, 0, 1, 2);
    auto *directions = new QHBoxLayout;
    directions->addWidget(rasc);
    directions->addWidget(rdesc);
    directions->addStretch();
    grid->addLayout(directions, row++, 0, 1, 2);
    grid->addLayout(NewOkCancelRow(btnOk, btnCancel, this), row, 0, 1, 2);
    // Enter in any field fills, as Ok does: the run is one step of the
    // undo history, so a stray Enter costs one Undo.
    btnOk->setDefault(true);
    eReceive->PassEnterOn(true);
    eSend->PassEnterOn(true);
    m_duplex->eOffset->PassEnterOn(true);
    // A tone refused on Enter leaves the message to be read, not a filled run.
    for (TToneSelector *tone : {m_fields->cbQT, m_fields->cbDQT})
        connect(tone, &TToneSelector::Entered, btnOk, &QPushButton::click);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    pPd->setEnabled(false);

    SetChannelMaximum(m_ws.Channels.ChannelCount());

    connect(eReceive, &TFrequencyEdit::ValueChanged, this, &TfBBatchEdit::eReceivePropertiesEditValueChanged);
    connect(eSend, &TFrequencyEdit::ValueChanged, this, &TfBBatchEdit::eSendPropertiesEditValueChanged);
    connect(m_duplex, &TDuplexFields::DuplexChosen, this, &TfBBatchEdit::cbDuplexChange);
    connect(m_duplex, &TDuplexFields::OffsetCommitted, this, &TfBBatchEdit::cbDuplexChange);
    connect(rall, &QRadioButton::toggled, this, &TfBBatchEdit::rallClick);
    connect(rOne, &QRadioButton::toggled, this, &TfBBatchEdit::rallClick);
    connect(btnOk, &QPushButton::clicked, this, &TfBBatchEdit::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfBBatchEdit::btnCancelClick);
}

void TfBBatchEdit::SetChannelMaximum(int maximum)
{
    for (TChannelSpinBox *spin : {seFrom, seTo})
        spin->setMaximum(std::max(spin->minimum(), maximum));
}

void TfBBatchEdit::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfBBatchEdit::FormShow()
{
    TranslateForLanguage(this, m_ws.All, true);
    // Item 0 may have been renamed under the selectors: they show it afresh.
    m_fields->cbQT->Normalise(m_ws.Channels.Texts().None);
    m_fields->cbDQT->Normalise(m_ws.Channels.Texts().None);
    // The first field is typed over at once.
    eReceive->setFocus(Qt::OtherFocusReason);
    eReceive->selectAll();
}

void TfBBatchEdit::rallClick()
{
    pPd->setEnabled(rOne->isChecked());
}

void TfBBatchEdit::eReceivePropertiesEditValueChanged()
{
    RoundEdit(eReceive);
    // A start TX not given yet (0) takes the shift shown; one given stays,
    // its shift shown anew.
    const std::optional<TDuplexShift> shift = m_duplex->Shift();
    if (shift && shift->duplex != TDuplex::Split && ParseFrequency(eSend->text()) == 0.0) {
        ShowTx(*shift);
        m_ownTx = eSend->text();
    } else {
        FollowShift();
    }
}

void TfBBatchEdit::eSendPropertiesEditValueChanged()
{
    RoundEdit(eSend);
    m_ownTx = eSend->text();
    FollowShift();
}

void TfBBatchEdit::cbDuplexChange()
{
    const std::optional<TDuplexShift> shift = m_duplex->CheckedShift(m_ws.Language, m_box);
    if (!shift)
        return FollowShift();
    if (shift->duplex == TDuplex::Split) {
        // The start TX of its own, whatever the choices passed on the way
        // here (the arrow keys choose each item) made it.
        eSend->SetValueText(m_ownTx);
        FollowShift(); // none: Off
        return;
    }
    ShowTx(*shift);
}

void TfBBatchEdit::ShowTx(const TDuplexShift &shift)
{
    const std::optional<double> rx = ParseFrequency(eReceive->text());
    // Nothing to shift before a start RX is given (0 until then).
    if (shift.duplex != TDuplex::Off && (!rx || *rx <= 0))
        return;
    const std::optional<double> tx = shift.duplex == TDuplex::Off ? std::nullopt : TxOf(*rx, shift);
    if (!tx && shift.duplex != TDuplex::Off)
        return; // an RX no shift can be made from: the TX stays
    eSend->SetValueText(tx ? FrequencyText(*tx) : QString());
    RoundEdit(eSend);
    FollowShift(); // Off stays shown: there is no TX to show a shift of
}

void TfBBatchEdit::FollowShift()
{
    const std::optional<double> rx = ParseFrequency(eReceive->text());
    const QString txText = eSend->text().trimmed();
    const std::optional<double> tx = ParseFrequency(txText);
    // No shift without a start RX (0 until one is typed), nor from a start
    // TX that is no number (Ok refuses it). An empty one is no TX: Off.
    if (rx && *rx > 0 && (tx || txText.isEmpty()))
        m_duplex->Follow(*rx, tx.value_or(-1.0));
}

void TfBBatchEdit::btnOkClick()
{
    // What is still being typed counts, as it would after leaving the field.
    eReceive->Commit();
    eSend->Commit();
    m_duplex->Commit();
    m_tones->CommitAll();
    // A channel number typed and Ok pressed by its key (Alt+O) has not left
    // its field, and the spin editors take a value only when editing ends.
    seFrom->interpretText();
    seTo->interpretText();
    if (ValidateRun())
        FillRun();
}

void TfBBatchEdit::btnCancelClick()
{
    reject();
}

bool TfBBatchEdit::NoTx() const
{
    return eSend->text().trimmed().isEmpty();
}

bool TfBBatchEdit::ValidateRun()
{
    if (rOne->isChecked() && seFrom->value() > seTo->value()) {
        m_box.MsgBox(m_ws.Language.Confirmation, m_ws.Language.FChBigT, MsgInformation);
        return false;
    }
    // One band warning for the two starts is enough.
    bool outOfBand = false;
    if (!CheckStart(eReceive, outOfBand) || (!NoTx() && !CheckStart(eSend, outOfBand)))
        return false;
    if (outOfBand)
        ShowRangeMessage(TRangeVerdict::OutOfBand, m_ws.Language, m_box);
    return true;
}

bool TfBBatchEdit::CheckStart(TFrequencyEdit *edit, bool &outOfBand)
{
    const QString typed = edit->text().trimmed();
    const TFrequencyLimits limits = TFrequencyLimits::Of(m_ws.All);
    const TFrequencyCommit commit = CommitFrequencyText(typed, limits);
    if (commit.empty || commit.refused()) {
        ShowRangeMessage(TRangeVerdict::NotNumber, m_ws.Language, m_box);
    } else if (commit.verdict == TRangeVerdict::OutOfModel) {
        ShowRangeMessage(commit, typed, limits, m_ws.Language, m_box);
        edit->SetValueText(commit.text);
        FollowShift();
    } else {
        outOfBand = outOfBand || commit.verdict == TRangeVerdict::OutOfBand;
        return true;
    }
    // The field to look at again, its text selected for typing over.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

std::optional<double> TfBBatchEdit::Step() const
{
    const QString shown = cbJg->currentIndex() < 0 ? cbJg->placeholderText() : cbJg->currentText();
    const std::optional<double> kHz = ParseFrequency(shown);
    if (!kHz)
        return std::nullopt;
    return *kHz / kKiloPerMega;
}

void TfBBatchEdit::FillRun()
{
    TChannelStore &store = m_ws.Channels;
    const int channels = store.ChannelCount();
    const int first = rOne->isChecked() ? seFrom->value() : 1;
    const int last = std::min(rOne->isChecked() ? seTo->value() : seTo->maximum(), channels);
    std::optional<double> rx = ParseFrequency(eReceive->text());
    const bool noTx = NoTx();
    std::optional<double> tx = noTx ? -1.0 : ParseFrequency(eSend->text());
    std::optional<double> step = Step();
    if (!rx || !tx || !step) {
        m_box.MsgBox(m_ws.Language.Caution, m_ws.Language.ErrRange, MsgInformation);
        return;
    }
    if (rdesc->isChecked())
        *step = -*step;
    const double lower = m_ws.All.ModelLowerLimit;
    const double upper = m_ws.All.ModelUpperLimit;

    store.BeginUpdate();
    for (int channel = first; channel <= last; ++channel) {
        const int row = TChannelStore::RowOfChannel(channel);
        // The running values are carried on unrounded, limited as they go.
        *rx = std::clamp(*rx, lower, upper);
        TChannelValues values = m_fields->Values(store.Texts().None);
        values.Rx = RoundToStep(*rx);
        if (noTx) {
            values.Tx = -1.0;
            values.EncTone.clear(); // a channel without TX sends no tone
        } else {
            *tx = std::clamp(*tx, lower, upper);
            values.Tx = RoundToStep(*tx);
        }
        store.SetChannel(row, values);
        *rx += *step;
        *tx += *step;
    }
    store.EndUpdate();
    m_ws.History.Record(m_ws, TEditStep::BatchEdit);
    // The fill is done and is its own undo step: leaving cancels nothing.
    btnCancel->setText(m_ws.Language.CloseButton);
}
