// The read transfer: the radio's memory into an image, which the caller
// takes only when the whole read succeeded.
#include "core/link/BlockSequence.h"
#include "core/link/LinkTimings.h"
#include "core/link/SerialLine.h"
#include "core/link/TransferFlowPrivate.h"

#include "core/base/MessageTable.h"
#include "core/localisation/MsgBox.h"

using namespace LinkTimings;

namespace {

class TReadFlowPrivate : public TTransferFlowPrivate {
public:
    TReadFlowPrivate(QObject &owner, const TLinkContext &link, TSerialLine &line, TMsgBox &box, TTransferView &view)
        : TTransferFlowPrivate(owner, link, line, box, view, TLinkEngine::Side::Read)
    {
    }

    void Show() override;
    void Ok() override;
    bool ReadDone() const { return attempt.readDone; }

    // The first line error of a dialog life restarts the attempt without a word.
    bool firstFault = true;
    TImageValues result;
    QList<TImageFinding> unknown;

private:
    void identified(const QString &code) override;
    void startRead();
    void readFinished(bool ok, const QList<TBlockSlot> &map, const std::vector<TBlock> &blocks);
    void failed();
    void tryTimedOut() override;
    void lineError() override;

    const TMacType *m_model = nullptr;
};

void TReadFlowPrivate::Show()
{
    firstFault = true;
    startDialog([this](bool opened) {
        // Whatever the line held from before is no reply of ours.
        if (opened) {
            line.DiscardInput();
            line.DiscardOutput();
        }
    });
}

void TReadFlowPrivate::Ok()
{
    if (life != Life::Open)
        return;
    beginAttempt();
    view.SetOkEnabled(false);
    pause.Start(ReadStartPause, [this] {
        if (life == Life::PortFailed)
            return;
        // A port let go for Check Connection... is opened again first.
        if (portLetGo) {
            portLetGo = false;
            return openPort([this](bool opened) {
                if (opened)
                    engine.StartHandshake();
            });
        }
        if (!line.IsOpen())
            return portError(false);
        engine.StartHandshake();
    });
}

void TReadFlowPrivate::identified(const QString &code)
{
    m_model = link.models->FindByCode(code);
    if (!m_model) {
        // The radio's session ends and nothing more is sent; the user can
        // only close the dialog.
        engine.EndAttempt();
        endSession(
            [this] { ask(texts.ModError, MsgInformation, [this](int) { settle(TTransferOutcome::ModelRefused); }); });
        return;
    }
    engine.BeginTransfer([this] { startRead(); });
}

void TReadFlowPrivate::startRead()
{
    view.SetOkEnabled(false);
    attempt.errShown = false;
    engine.SendAck([this](bool acknowledged) {
        if (!acknowledged)
            return failed();
        setProgressMaximum(ReadProgressMaximum(*m_model));
        setProgress(0);
        const QList<TBlockSlot> map = ReadMap(*m_model);
        std::vector<TPlannedBlock> planned;
        for (const TBlockSlot &slot : map)
            planned.push_back({slot, {}});
        TBlockSequence::Run(
            engine, TBlockSequence::Mode::Read, planned, [this] { stepProgress(); },
            [this, map](bool ok, const std::vector<TBlock> &blocks) { readFinished(ok, map, blocks); });
    });
}

void TReadFlowPrivate::readFinished(bool ok, const QList<TBlockSlot> &map, const std::vector<TBlock> &blocks)
{
    TImageValues staged;
    if (!ok || !DecodeReadBlocks(*m_model, map, blocks, *link.bands, staged))
        return failed();
    engine.EndAttempt();
    setProgress(ReadProgressMaximum(*m_model));
    // Only a whole read is handed on.
    result = std::move(staged);
    unknown = CheckReadBlocks(*m_model, map, blocks);
    attempt.readDone = true;
    ask(texts.ReadOk, MsgInformation, [this](int) {
        settle(TTransferOutcome::Success);
        closeTime.Start(CloseTime, [this] {
            if (engine.LineFault())
                return;
            line.Close();
            view.CloseView();
        });
    });
}

// A failed sequence: ComError unless a message (or the silent restart) has
// already taken care of this attempt. Ok stays disabled.
void TReadFlowPrivate::failed()
{
    engine.EndAttempt();
    failedOnce();
}

void TReadFlowPrivate::tryTimedOut()
{
    if (attempt.errShown)
        return;
    engine.EndAttempt(); // the current exchange is abandoned
    attempt.errShown = true;
    ask(failureText(), MsgRetryCancel, [this](int answer) {
        if (answer != IdRetry) {
            return endSession([this] {
                view.SetOkEnabled(true);
                settle(TTransferOutcome::TimedOut);
            });
        }
        pause.Start(RetryPause, [this] {
            setProgress(0);
            view.SetOkEnabled(true);
            Ok();
        });
    });
}

void TReadFlowPrivate::lineError()
{
    line.DiscardInput();
    line.DiscardOutput();
    if (firstFault) {
        // The first line error restarts the attempt without a word.
        attempt.errShown = true;
        firstFault = false;
        engine.FailExchange();
        engine.EndAttempt();
        reTime.Start(ReTime, [this] {
            view.SetOkEnabled(true);
            Ok();
        });
        return;
    }
    engine.StartTryTime();
    engine.FailExchange();
}

} // namespace

TReadFlow::TReadFlow(const TLinkContext &link, TSerialLine &line, TMsgBox &box, TTransferView &view,
                     QObject *parent)
    : QObject(parent), d(std::make_unique<TReadFlowPrivate>(*this, link, line, box, view))
{
    d->emitSettled = [this](TTransferOutcome outcome) { emit Settled(outcome); };
}

TReadFlow::~TReadFlow()
{
    d->Close();
}

void TReadFlow::Show()
{
    d->Show();
}

void TReadFlow::Ok()
{
    d->Ok();
}

void TReadFlow::Close()
{
    d->Close();
}

bool TReadFlow::ReadDone() const
{
    return static_cast<const TReadFlowPrivate &>(*d).ReadDone();
}

const TImageValues &TReadFlow::Result() const
{
    return static_cast<const TReadFlowPrivate &>(*d).result;
}

const QList<TImageFinding> &TReadFlow::Unknown() const
{
    return static_cast<const TReadFlowPrivate &>(*d).unknown;
}

TTransferOutcome TReadFlow::Outcome() const
{
    return d->outcome;
}
