#pragma once
// What the link benchmarks share: the line's floor of a read and a write (the
// time no program can beat at 9600 baud 8N2 with the protocol's pauses), and
// a serial line that notes when the end command was handed to it.
//
// Floor of the span from Ok to the end command: the start pauses (read
// 500 ms; write 450 + 50 ms), the wake-up's 200 ms and 6 x 2 ms, the line
// time (ByteTime) of every byte that must cross the line in turn (the last
// wake-up letter, every reply, every request after the wake-up), and every
// pause the protocol mandates between them: 5 ms before the identification
// request and before the transfer, on a read 5 ms before each reply is
// handed on, on a write 28 ms after each write reply. A radio whose every
// answer comes late adds that to each reply.

#include "core/link/LinkFrames.h"
#include "core/link/LinkTimings.h"
#include "core/link/QtSerialLine.h"
#include "core/link/TransferFlow.h"

#include <QElapsedTimer>
#include <chrono>

namespace LinkFloor {
using namespace LinkTimings;
using Ms = std::chrono::duration<double, std::milli>;

inline double byteMs(int bytes)
{
    return Ms(ByteTime * bytes).count();
}

// From the first 0x02 to the identification in: the wake-up's pauses, the
// last letter and the acknowledgement on the line, 5 ms, the request and
// the 8-byte identification; then 5 ms before the transfer and the
// acknowledgement exchange.
inline double handshakeFloor()
{
    return Ms(WakePause + 6 * LetterPause + StepPause + StepPause).count() + byteMs(1 + 1 + 1 + 8 + 1 + 1);
}

inline double readFloor(int blocks)
{
    const double perFrame = byteMs(4 + 12) + Ms(StepPause).count();  // request, reply, hand-on
    const double perAck = byteMs(1 + 1) + Ms(StepPause).count();
    return Ms(ReadStartPause).count() + handshakeFloor() + Ms(StepPause).count() // hand-on of the first ack
           + blocks * 2 * (perFrame + perAck);
}

inline double writeFloor(int blocks)
{
    const double perFrame = byteMs(12 + 1) + Ms(WriteSettle).count();
    return Ms(WriteStartPause + WriteDiscardPause).count() + handshakeFloor() + blocks * 2 * perFrame;
}

// Replies a read and a write wait for: the acknowledgement, the
// identification and the transfer's acknowledgement, then per block two
// read replies and two acknowledgements, or two write replies.
inline int readReplies(int blocks)
{
    return 3 + 4 * blocks;
}

inline int writeReplies(int blocks)
{
    return 3 + 2 * blocks;
}
} // namespace LinkFloor

// The program's line, with the moment the end command was handed to it.
class TimedLine : public TSerialLine {
public:
    TimedLine()
    {
        connect(&m_line, &TSerialLine::DataWaiting, this, &TSerialLine::DataWaiting);
        connect(&m_line, &TSerialLine::LineError, this, &TSerialLine::LineError);
        connect(&m_line, &TSerialLine::Lost, this, &TSerialLine::Lost);
    }
    TOpenResult Open(const QString &device, const TLineSettings &settings) override
    {
        return m_line.Open(device, settings);
    }
    void Close() override { m_line.Close(); }
    bool IsOpen() const override { return m_line.IsOpen(); }
    void Send(const QByteArray &bytes) override
    {
        if (bytes == QByteArray(1, LinkFrames::EndCommand))
            endSent = clock.nsecsElapsed();
        m_line.Send(bytes);
    }
    QByteArray TakeAll() override { return m_line.TakeAll(); }
    void Poll() override { m_line.Poll(); }
    void DiscardInput() override { m_line.DiscardInput(); }
    void DiscardOutput() override { m_line.DiscardOutput(); }
    qint64 PendingOutput() const override { return m_line.PendingOutput(); }

    QElapsedTimer clock;
    qint64 endSent = -1;

private:
    TQtSerialLine m_line;
};


// A transfer's view that shows nothing.
struct NoView : TTransferView {
    void SetProgressMaximum(int) override {}
    void SetProgress(int) override {}
    void SetOkEnabled(bool) override {}
    void CloseView() override {}
};
