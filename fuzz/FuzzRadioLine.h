#pragma once
// A serial line with a simulated radio behind it, whose replies a fuzz
// script bends. Every reply the radio gives takes the next op of the script:
// it arrives as it is, with a byte changed, cut short, with bytes added,
// replaced by other bytes, one byte per notification, late, or not at all;
// or a line error, the device going away or the user closing the dialog
// comes instead. Past the end of the script every reply arrives as it is.
// Delivery is the virtual line's: replies come through the event loop after
// their delay, never inside Send, and none after the line closed.

#include "FuzzScript.h"
#include "virtual/VirtualLine.h"

#include <functional>

class TFuzzRadioLine : public TVirtualLine {
    Q_OBJECT
public:
    TFuzzRadioLine(const QString &modelCode, TFuzzScript &script, QObject *parent = nullptr);

    // Whether every reply so far arrived as the radio gave it.
    bool Untouched() const { return m_untouched; }
    // The user closes the dialog (an op of the script).
    std::function<void()> onUserClose;

protected:
    // Plays one reply of the radio as the next op of the script says.
    void Play(const QByteArray &reply, std::chrono::milliseconds delay) override;

private:
    TFuzzScript &m_script;
    bool m_untouched = true;
};
