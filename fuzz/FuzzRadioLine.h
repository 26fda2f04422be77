#pragma once
// A serial line with a simulated radio behind it, whose replies a fuzz
// script bends. Every reply the radio gives takes the next op of the script:
// it arrives as it is, with a byte changed, cut short, with bytes added,
// replaced by other bytes, one byte per notification, late, or not at all;
// or a line error, the device going away or the user closing the dialog
// comes instead. Past the end of the script every reply arrives as it is.
// Replies come through the event loop after their delay, never inside Send.

#include "FuzzScript.h"
#include "link/RadioSim.h"
#include "link/SerialLine.h"

#include <functional>

class TFuzzRadioLine : public TSerialLine {
    Q_OBJECT
public:
    TFuzzRadioLine(const QString &modelCode, TFuzzScript &script, QObject *parent = nullptr);

    TRadioSim &Radio() { return m_radio; }
    // Whether every reply so far arrived as the radio gave it.
    bool Untouched() const { return m_untouched; }
    // The user closes the dialog (an op of the script).
    std::function<void()> onUserClose;

    TOpenResult Open(const QString &device, const TLineSettings &settings) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    void Send(const QByteArray &bytes) override;
    QByteArray TakeAll() override;
    void DiscardInput() override { m_inbox.clear(); }
    void DiscardOutput() override {}
    qint64 PendingOutput() const override { return 0; }

private:
    // Plays one reply of the radio as the next op of the script says.
    void play(QByteArray reply, std::chrono::milliseconds delay);
    void later(std::chrono::milliseconds delay, std::function<void()> what);

    TRadioSim m_radio;
    TFuzzScript &m_script;
    QByteArray m_inbox;
    bool m_open = false;
    bool m_untouched = true;
    int m_session = 0; // counts closes: what was due for an earlier session is dropped
};
