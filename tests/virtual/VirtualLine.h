#pragma once
// A serial line with a simulated radio behind it, for running transfers on
// the virtual clock: what the computer sends goes to the radio, and each
// reply arrives after its delay in one notification, through the event
// loop and never inside Send. A radio that disappears takes the line with
// it. Whatever is on its way when the line closes is dropped. A frame the
// computer left cut off is dropped by the radio once the line has been
// quiet for QuietTime, as on a pseudo-terminal.
//
// A subclass may bend each reply on its way (Play), with the same means of
// delivery.

#include "sim/RadioSim.h"
#include "core/link/SerialLine.h"

#include <QBasicTimer>
#include <chrono>
#include <functional>
#include <map>

class TVirtualLine : public TSerialLine {
    Q_OBJECT
public:
    explicit TVirtualLine(const QString &modelCode, QObject *parent = nullptr);

    TRadioSim &Radio() { return m_radio; }

    TOpenResult Open(const QString &device, const TLineSettings &settings) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    void Send(const QByteArray &bytes) override;
    QByteArray TakeAll() override;
    void DiscardInput() override { m_inbox.clear(); }
    void DiscardOutput() override {}
    qint64 PendingOutput() const override { return 0; }

protected:
    // One reply of the radio, due after delay. Here it arrives as it is.
    virtual void Play(const QByteArray &reply, std::chrono::milliseconds delay);

    // bytes arrive after delay, in one notification.
    void Arrive(std::chrono::milliseconds delay, const QByteArray &bytes);
    // The device goes away after delay: the line closes and reports it lost.
    void Disappear(std::chrono::milliseconds delay);
    // what runs after delay, unless the line closes first.
    void Later(std::chrono::milliseconds delay, std::function<void()> what);

    void timerEvent(QTimerEvent *event) override;

private:
    TRadioSim m_radio;
    QByteArray m_inbox;
    bool m_open = false;
    std::map<int, std::function<void()>> m_due; // by timer id: what is on its way
    QBasicTimer m_quiet;                        // the radio's look for a frame cut off
};
