#pragma once
// The radio link of one transfer dialog, run as a state machine on the
// thread that owns the line: the wake-up handshake and identification, the
// frame exchanges (a read request, a write frame, an acknowledgement), the
// end command with its drain wait, the receive rules, and the HeadTime and
// TryTime supervision. Nothing blocks: every pause is a single-shot timer and
// every exchange reports through its continuation.
//
// A wait runs out only when the radio was silent: before HeadTime or TryTime
// is judged over, the link takes in everything the line holds, and a reply
// complete there is a reply however late the timer ran.
//
// One exchange is in progress at a time. A time-out, a new attempt or
// EndAttempt() abandons it: its continuation is dropped and never runs. A line
// error fails it through LineFault.
//
// The side decides the link's two differences: a read side hands a complete
// reply on after StepPause, a write side at once and then settles for
// WriteSettle after each frame's reply.

#include "core/link/ReceiveBuffer.h"
#include "core/link/StepTimer.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class TSerialLine;

class TLinkEngine : public QObject {
    Q_OBJECT
public:
    enum class Side { Read, Write };
    // Where the link is within an attempt, and what bounds each wait (the
    // durations are in LinkTimings). Only WaitAck, WaitIdent and WaitReply
    // take a complete reply; in every other state a reply wakes nobody.
    enum class State {
        Idle,       // no exchange: a new dialog, or between exchanges
        Waking,     // the wake-up goes out: what arrives is a late answer of an attempt given up
        WaitAck,    // wake-up sent: its acknowledgement within HeadTime of the last letter
        WaitIdent,  // StepPause, then the identification request: the reply within HeadTime
        Identified, // the model check's turn; surplus bytes are ignored until BeginTransfer
        WaitReply,  // a frame or an acknowledgement sent: its reply complete within TryTime
        HandingOn,  // read side: the complete reply is handed on after StepPause
        Settling,   // write side: WriteSettle after a frame's reply, then it is handed on
        Draining,   // end command sent: a look every DrainLook, at most DrainLooks
        Ended,      // the attempt is over
    };
    using FrameDone = std::function<void(bool ok, const QByteArray &reply)>;
    using Done = std::function<void(bool ok)>;

    TLinkEngine(TSerialLine &line, Side side, QObject *parent = nullptr);
    ~TLinkEngine() override;

    void SetSide(Side side) { m_side = side; }

    // What the dialog does with the link's events. Each is called from the
    // line's notification or a timer; a handler must not show a box itself.
    std::function<void(const QString &modelCode)> onIdentified; // the model check's turn
    std::function<void()> onHeadTimeout;   // no acknowledgement or identification in time
    std::function<void()> onTryTimeout;    // a reply not complete in time
    std::function<void()> onLineError;     // the dialog's part, before FailExchange
    std::function<void(const QString &detail)> onLost; // the line went away

    // A new dialog: Idle, nothing awaited, nothing pending; the link listens
    // to the line from here on.
    void Reset();
    // The dialog is closing: everything stopped, and the line's notifications
    // are no longer taken (another dialog may use the same line next).
    void Detach();
    // RecvCount 0, the wake-up sent with its pauses, HeadTime started with its
    // last letter. Abandons whatever the previous attempt left.
    void StartHandshake();
    // The model check let the transfer go: Idle, StepPause, then start runs.
    void BeginTransfer(std::function<void()> start);

    // SendFrame: the frame queued, TryTime, the reply of replyLength awaited.
    // ok is false after a line error; reply holds the bytes stored for it.
    // A reply that does not hold echo (when one is given) from byte
    // LinkFrames::ReadEchoCheckedAt on is not taken: done never runs for it,
    // and TryTime runs out as for a reply that never came.
    void SendFrame(const QByteArray &frame, int replyLength, FrameDone done, const QByteArray &echo = {});
    // SendAck: 0x06 and the radio's 0x06, under TryTime like a frame.
    void SendAck(Done done);
    // SendEnd: 0x45, then the drain wait: up to DrainLooks looks DrainLook
    // apart while the line still holds output. Always succeeds.
    void SendEnd(std::function<void()> done);
    // The wake-up has gone out and no end command since: the radio may be
    // waiting in its programming mode, which only the end command (or
    // switching it off) ends. A new dialog (Reset) starts with none.
    bool RadioAwake() const { return m_awake; }
    // The end command at once, without the drain wait, for a port about to
    // close: the driver sends what it holds before the device closes.
    // Nothing is sent unless RadioAwake().
    void SendEndNow();

    // The link part of a line error: the exchange in progress fails.
    void FailExchange();
    // TryTime on the dialog's behalf (the read side after a later line error).
    void StartTryTime();
    // The attempt ends: Ended state, every timer stopped, the exchange
    // abandoned; the line is not touched.
    void EndAttempt();

    State LinkState() const { return m_state; }
    // The wake-up or the identification is under way, or the model check.
    bool InHandshake() const;
    // A line error came since the last exchange began. It outlives the
    // attempt's end, so that a dialog can tell after a read whether the line
    // failed behind it.
    bool LineFault() const { return m_lineFault; }
    const TReceiveBuffer &Buffer() const { return m_buffer; }

private:
    // The exchange in progress. Abandoning it clears the whole record at once.
    struct Exchange {
        std::function<void()> woken; // runs once the reply is in, or the line failed
        QByteArray echo;             // what the reply must repeat of its frame
        QByteArray reply;            // the reply handed to the exchange
    };

    void onDataWaiting();
    void onLineErrorNotified();
    void onLostNotified(const QString &detail);
    void replyComplete();
    void replyArrived();
    void startHeadTime();
    // A wait ran out: true when a reply the line already held moved the
    // link on after all (the time-out is void).
    bool replyWasWaiting();
    void sendLetter(int index);
    void acknowledgementArrived();
    void identificationArrived();
    void await(int replyLength, const QByteArray &echo, std::function<void()> woken);
    void wake();
    void lookDrained(int looksLeft, std::function<void()> done);
    void tryTimedOut();
    void abandonExchange();

    TSerialLine &m_line;
    QList<QMetaObject::Connection> m_connections;
    Side m_side;
    State m_state = State::Idle;
    Exchange m_exchange;
    bool m_lineFault = false;
    bool m_awake = false; // RadioAwake
    quint64 m_answers = 0; // replies that moved the link on (an acknowledgement, the identification, an exchange's)
    TReceiveBuffer m_buffer;
    TStepTimer m_headTime;
    TStepTimer m_tryTime;
    TStepTimer m_letters;       // the wake-up's letters
    TStepTimer m_pause;         // the link's other pauses
    TStepTimer m_handOn;        // read side: StepPause before a reply is handed on
};
