#pragma once
// The read and write transfers as the read and write dialogs run them: open
// the port, the handshake, the model check, the block exchanges, the
// time-outs with their Retry questions, line errors, the closing timer. The
// flow shows its messages and questions through the message box and drives
// its view (progress bar, Ok button, closing); the dialog only lays out the
// form and forwards Ok and closing. The command line drives the same flows
// with a console box and a printing view.
//
// Everything runs on the thread that owns the flow (the UI thread) as an
// asynchronous state machine: nothing blocks, nothing busy-waits, every wait
// is a single-shot timer. Message boxes are shown from queued calls, never
// from inside a port notification, so a box's own event loop cannot re-enter
// a half-finished step.

#include "core/link/TransferPlan.h"
#include "core/workspace/ImageCheck.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class TFrqList;
class TMacList;
class TMsgBox;
class TSerialLine;
struct TLanguage;
struct TWorkspace;

// What a transfer needs to know besides the image: the catalogue that names
// the radio's model, the band list, the message texts it shows, and the port
// it opens. The objects pointed to must outlive the flow.
struct TLinkContext {
    const TMacList *models = nullptr;
    const TFrqList *bands = nullptr;
    const TLanguage *texts = nullptr;
    QString portName;
};
// A workspace's catalogue, band list, message table and PortName.
TLinkContext LinkContextOf(const TWorkspace &ws);

class TTransferView {
public:
    virtual ~TTransferView() = default;
    virtual void SetProgressMaximum(int maximum) = 0;
    virtual void SetProgress(int position) = 0;
    virtual void SetOkEnabled(bool enabled) = 0;
    // The closing timer ran out: the dialog closes (the flow has closed the
    // port already).
    virtual void CloseView() = 0;
    // The radio gave no answer and the user asked why (Check Connection...
    // in the no-answer question): the attempt is over and the port closed,
    // so the connection check can look at portName. Ok starts afresh after.
    virtual void CheckConnection(const QString &portName) { Q_UNUSED(portName); }
};

// How an attempt came to rest, for the command line and for tests. The user
// has seen the matching message already.
enum class TTransferOutcome {
    None,          // nothing has ended yet
    Success,       // ReadOk / WriteOk shown
    PortError,     // LPortError: the port could not be opened
    ModelRefused,  // ModError: a model the transfer cannot take
    ModelDeclined, // Modforce answered No
    Failed,        // ComError after a failed sequence or a line error
    TimedOut,      // ComError question answered Cancel
    VerifyFailed,  // the read-back after a write differs (VerifyError)
    VerifyUnfinished, // every block was written, but the read-back broke off (VerifyUnfinished)
    Closed,        // the flow was closed while working
};

class TTransferFlowPrivate;

class TReadFlow : public QObject {
    Q_OBJECT
public:
    // line is opened on the device of link.portName. The flow keeps
    // references to everything; they must outlive it.
    TReadFlow(const TLinkContext &link, TSerialLine &line, TMsgBox &box, TTransferView &view,
              QObject *parent = nullptr);
    // Closes the port and stops every timer; nothing is touched afterwards.
    ~TReadFlow() override;

    void Show();  // the dialog is shown: opens the port
    void Ok();    // the Ok button
    void Close(); // the dialog closes: stops at once, closes the port

    // The read completed: Result() holds the radio's image as read, for
    // TakeReadImage. The flow itself changes no workspace.
    bool ReadDone() const;
    const TImageValues &Result() const;
    // With ReadDone: the values of Result() the radio does not know, as
    // opening a data file of the same memory names them; Result() holds
    // them as read.
    const QList<TImageFinding> &Unknown() const;
    TTransferOutcome Outcome() const;

signals:
    // An attempt came to rest: a message was shown and the flow waits for the
    // user (or closes itself after Success). Queued; emitted once per attempt.
    void Settled(TTransferOutcome outcome);

private:
    std::unique_ptr<TTransferFlowPrivate> d;
};

class TWriteFlow : public QObject {
    Q_OBJECT
public:
    // Writes image (its channels, messages and settings, laid out for its
    // model); the flow keeps its own copy.
    TWriteFlow(TImageValues image, const TLinkContext &link, TSerialLine &line, TMsgBox &box,
               TTransferView &view, QObject *parent = nullptr);
    ~TWriteFlow() override;

    // With verify on, a successful write is read back block by block, and
    // WriteVerified takes the place of WriteOk; the first block that differs
    // is reported with VerifyError. A read-back that breaks off (no answer,
    // a line error, the line lost) fails no write: VerifyUnfinished names the
    // block it stopped at, and the outcome is VerifyUnfinished.
    void SetVerify(bool verify);

    // How the model question names what a radio of another model cannot
    // hold: one line per finding of the data checked against that model
    // (model). Without it the question names the two models only.
    using TFindingLines = std::function<QStringList(const QList<TImageFinding> &, const TMacType &model)>;
    void SetFindingLines(TFindingLines lines);

    void Show();
    void Ok();
    void Close();

    TTransferOutcome Outcome() const;
    // The address of the first block that read back differently, or -1.
    int MismatchAddress() const;
    // VerifyUnfinished: the address of the block the read-back stopped at
    // (the first block when it never began); else -1.
    int ReadBackStoppedAt() const;
    // The model code the radio reported, empty until one identified itself.
    QString RadioCode() const;
    // A write failed after frames had gone to the radio: it may now hold part
    // of the new data, and says so with PartlyWritten after ComError.
    bool PartlyWritten() const;

signals:
    void Settled(TTransferOutcome outcome);

private:
    std::unique_ptr<TTransferFlowPrivate> d;
};
