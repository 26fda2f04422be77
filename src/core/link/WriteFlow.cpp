// The write transfer, and its read-back when verifying.
#include "core/link/BlockSequence.h"
#include "core/link/LinkFrames.h"
#include "core/link/LinkTimings.h"
#include "core/link/SerialLine.h"
#include "core/link/TransferFlowPrivate.h"
#include "core/link/WriteCheck.h"

#include "core/base/MessageTable.h"
#include "core/localisation/Messages.h"
#include "core/localisation/MsgBox.h"

#include <algorithm>

using namespace LinkTimings;

namespace {

class TWriteFlowPrivate : public TTransferFlowPrivate {
public:
    TWriteFlowPrivate(QObject &owner, TImageValues image_, const TLinkContext &link, TSerialLine &line, TMsgBox &box,
                      TTransferView &view)
        : TTransferFlowPrivate(owner, link, line, box, view, TLinkEngine::Side::Write), image(std::move(image_))
    {
    }

    const TImageValues image; // what is written

    void Show() override;
    void Ok() override;

    bool verify = false;
    int mismatchAddress = -1;
    int readBackStoppedAt = -1;
    // Write frames have gone to the radio since the dialog was shown, and no
    // write has completed after them: the radio may hold part of the new
    // data (a frame whose reply was lost may still have been stored).
    bool partlyWritten = false;

private:
    QString failureText() override;
    void attemptFailing() override;
    bool failureTakenOver() override;
    void startAttempt();
    void identified(const QString &code) override;
    QString modelQuestion(const QString &code, const TMacType &current, const TMacType *radio) const;
    void startWrite();
    void writeFinished(bool ok);
    void startReadBack();
    void readBackFinished(bool ok, const std::vector<TBlock> &blocks);
    void succeeded();
    void failed();
    void tryTimedOut() override;
    void lineError() override;

    TWritePlan m_plan;
    size_t m_blocksReadBack = 0; // of the read-back under way

public:
    TWriteFlow::TFindingLines findingLines;
};

void TWriteFlowPrivate::Show()
{
    partlyWritten = false;
    startDialog([](bool) {});
}

void TWriteFlowPrivate::attemptFailing()
{
    if (progressMaximum() > 0 && progress() >= progressMaximum())
        setProgress(0);
}

QString TWriteFlowPrivate::failureText()
{
    if (!partlyWritten)
        return texts.ComError;
    return texts.ComError + u'\n' + texts.PartlyWritten;
}

void TWriteFlowPrivate::Ok()
{
    if (life != Life::Open)
        return;
    markRunning();
    view.SetOkEnabled(false);
    pause.Start(WriteStartPause, [this] {
        if (life != Life::PortFailed)
            startAttempt();
    });
}

void TWriteFlowPrivate::startAttempt()
{
    // A port let go (a declined model, Check Connection...) is opened again first.
    if (portLetGo) {
        portLetGo = false;
        markRunning();
        return openPort([this](bool opened) {
            if (opened)
                startAttempt();
        });
    }
    beginAttempt();
    mismatchAddress = -1;
    readBackStoppedAt = -1;
    engine.SetSide(TLinkEngine::Side::Write);
    line.DiscardInput();
    line.DiscardOutput();
    view.SetOkEnabled(false);
    pause.Start(WriteDiscardPause, [this] {
        if (!line.IsOpen())
            return portError(false);
        engine.StartHandshake();
    });
}

// CheckModel: the radio's model against the image's. What is written
// follows the image's model whatever the radio said.
void TWriteFlowPrivate::identified(const QString &code)
{
    if (attempt.readingBack) {
        engine.BeginTransfer([this] { startReadBack(); });
        return;
    }
    const TMacType *current = image.model;
    const TMacType *radio = link.models->FindByCode(code);
    if (current && code == current->Code) {
        engine.BeginTransfer([this] { startWrite(); });
        return;
    }
    if (!current || (radio && radio->ChannelCount != current->ChannelCount)) {
        engine.EndAttempt();
        endSession(
            [this] { ask(texts.ModError, MsgInformation, [this](int) { settle(TTransferOutcome::ModelRefused); }); });
        return;
    }
    // Yes overwrites a radio of another model: a hasty Enter must not. An
    // attempt that failed while the question was up (a line error) has
    // settled already: no answer of its question goes on with it.
    ask(modelQuestion(code, *current, radio), MsgYesNoDefaultNo, [this, number = attemptNumber()](int answer) {
        if (!attemptStands(number))
            return;
        if (answer == IdYes)
            return engine.BeginTransfer([this] { startWrite(); });
        // No: the radio's session ends, the port is let go, and Ok starts
        // afresh (opening it again).
        engine.EndAttempt();
        endSession([this] {
            line.Close();
            portLetGo = true;
            view.SetOkEnabled(true);
            settle(TTransferOutcome::ModelDeclined);
        });
    });
}

// Both models by name and code, then what of the data the radio's model
// cannot hold (the data checked against that model's limits), then Modforce.
QString TWriteFlowPrivate::modelQuestion(const QString &code, const TMacType &current, const TMacType *radio) const
{
    QString text = radio ? texts.ModelDiffers.arg(radio->Name, radio->Code, current.Name, current.Code)
                         : texts.RadioUnknownModel.arg(code, current.Name, current.Code);
    if (radio && findingLines) {
        if (const QList<TImageFinding> findings = CheckWrite(image, *radio); !findings.isEmpty())
            text = ListMessage(text + u'\n' + texts.RadioCannotHold, findingLines(findings, *radio), texts);
    }
    return text + QStringLiteral("\n\n") + texts.Modforce;
}

void TWriteFlowPrivate::startWrite()
{
    attempt.errShown = false;
    engine.SendAck([this](bool acknowledged) {
        if (!acknowledged)
            return failed();
        const TMacType &model = *image.model;
        m_plan = BuildWritePlan(image, *link.bands);
        setProgressMaximum(WriteProgressMaximum(model));
        setProgress(0);
        partlyWritten = true; // from the first frame on
        TBlockSequence::Run(
            engine, TBlockSequence::Mode::Write, m_plan.blocks, [this] { stepProgress(); },
            [this](bool ok, const std::vector<TBlock> &) { writeFinished(ok); });
    });
}

void TWriteFlowPrivate::writeFinished(bool ok)
{
    if (!ok)
        return failed();
    partlyWritten = false;
    setProgress(WriteProgressMaximum(*image.model));
    if (!verify)
        return succeeded();
    // A second session reads back every block written, as a read does.
    attempt.readingBack = true;
    m_blocksReadBack = 0;
    engine.EndAttempt();
    pause.Start(ReadStartPause, [this] {
        if (!line.IsOpen())
            return failed();
        engine.SetSide(TLinkEngine::Side::Read);
        engine.StartHandshake();
    });
}

void TWriteFlowPrivate::startReadBack()
{
    engine.SendAck([this](bool acknowledged) {
        if (!acknowledged)
            return failed();
        setProgress(0);
        TBlockSequence::Run(
            engine, TBlockSequence::Mode::Read, m_plan.blocks,
            [this] {
                ++m_blocksReadBack;
                stepProgress();
            },
            [this](bool ok, const std::vector<TBlock> &blocks) { readBackFinished(ok, blocks); });
    });
}

void TWriteFlowPrivate::readBackFinished(bool ok, const std::vector<TBlock> &blocks)
{
    if (!ok)
        return failed();
    attempt.readingBack = false; // every block is in: what follows is no broken read-back
    setProgress(WriteProgressMaximum(*image.model));
    for (size_t i = 0; i < m_plan.blocks.size(); ++i) {
        if (blocks[i] == m_plan.blocks[i].bytes)
            continue;
        mismatchAddress = m_plan.blocks[i].slot.address;
        engine.EndAttempt();
        attemptFailing();
        attempt.errShown = true;
        ask(texts.VerifyError.arg(LinkFrames::AddressText(mismatchAddress)), MsgInformation, [this](int) {
            setProgress(0);
            view.SetOkEnabled(true);
            settle(TTransferOutcome::VerifyFailed);
        });
        return;
    }
    succeeded();
}

// The dialog closes after WriteOk, as after a read: writing again is a
// deliberate act, never a stray Enter on a dialog left open while the next
// (perhaps a customer's) radio is plugged in. Ok stays disabled until then.
void TWriteFlowPrivate::succeeded()
{
    engine.EndAttempt();
    ask(verify ? texts.WriteVerified : texts.WriteOk, MsgInformation, [this](int) {
        settle(TTransferOutcome::Success);
        closeTime.Start(CloseTime, [this] {
            line.Close();
            view.CloseView();
        });
    });
}

// A failed sequence: ComError unless a line error has shown it already; Ok
// is enabled again once the sequence has ended.
void TWriteFlowPrivate::failed()
{
    engine.EndAttempt();
    view.SetOkEnabled(true);
    failedOnce();
}

// The write is complete and only its read-back broke off: the radio holds
// every block sent, which ComError (or PartlyWritten) would deny, but none
// of it is checked from the block named on. A read of the radio tells.
// Information, not Retry: Ok writes again if the dealer wants to.
bool TWriteFlowPrivate::failureTakenOver()
{
    if (!attempt.readingBack)
        return false;
    engine.EndAttempt();
    pause.Stop();
    if (attempt.errShown) // its message (or VerifyError's) is up already
        return true;
    attempt.errShown = true;
    attemptFailing();
    readBackStoppedAt = m_plan.blocks.empty()
                            ? 0
                            : m_plan.blocks[std::min(m_blocksReadBack, m_plan.blocks.size() - 1)].slot.address;
    ask(texts.VerifyUnfinished.arg(LinkFrames::AddressText(readBackStoppedAt)), MsgInformation, [this](int) {
        setProgress(0);
        view.SetOkEnabled(line.IsOpen());
        settle(TTransferOutcome::VerifyUnfinished);
    });
    return true;
}

void TWriteFlowPrivate::tryTimedOut()
{
    if (attempt.errShown || failureTakenOver())
        return;
    engine.EndAttempt(); // the current exchange is abandoned
    attemptFailing();
    view.SetOkEnabled(true);
    attempt.errShown = true;
    ask(failureText(), MsgRetryCancel, [this](int answer) {
        if (answer != IdRetry)
            return endSession([this] { settle(TTransferOutcome::TimedOut); });
        pause.Start(RetryPause, [this] {
            setProgress(0);
            startAttempt();
        });
    });
}

void TWriteFlowPrivate::lineError()
{
    if (failureTakenOver())
        return;
    const bool wasShown = attempt.errShown;
    attempt.errShown = true;
    const bool handshake = engine.InHandshake();
    engine.FailExchange();
    attemptFailing();
    // During the handshake the attempt ends here: Ok stays disabled, and a
    // late identification must not start writing.
    if (handshake)
        engine.EndAttempt();
    if (!wasShown)
        ask(failureText(), MsgInformation, [this](int) { settle(TTransferOutcome::Failed); });
}

} // namespace

TWriteFlow::TWriteFlow(TImageValues image, const TLinkContext &link, TSerialLine &line, TMsgBox &box,
                       TTransferView &view, QObject *parent)
    : QObject(parent), d(std::make_unique<TWriteFlowPrivate>(*this, std::move(image), link, line, box, view))
{
    d->emitSettled = [this](TTransferOutcome outcome) { emit Settled(outcome); };
}

TWriteFlow::~TWriteFlow()
{
    d->Close();
}

void TWriteFlow::SetVerify(bool verify)
{
    static_cast<TWriteFlowPrivate &>(*d).verify = verify;
}

void TWriteFlow::SetFindingLines(TFindingLines lines)
{
    static_cast<TWriteFlowPrivate &>(*d).findingLines = std::move(lines);
}

void TWriteFlow::Show()
{
    d->Show();
}

void TWriteFlow::Ok()
{
    d->Ok();
}

void TWriteFlow::Close()
{
    d->Close();
}

TTransferOutcome TWriteFlow::Outcome() const
{
    return d->outcome;
}

int TWriteFlow::MismatchAddress() const
{
    return static_cast<const TWriteFlowPrivate &>(*d).mismatchAddress;
}

int TWriteFlow::ReadBackStoppedAt() const
{
    return static_cast<const TWriteFlowPrivate &>(*d).readBackStoppedAt;
}

bool TWriteFlow::PartlyWritten() const
{
    return static_cast<const TWriteFlowPrivate &>(*d).partlyWritten;
}

QString TWriteFlow::RadioCode() const
{
    return d->radioCode;
}
