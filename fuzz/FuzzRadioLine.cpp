#include "FuzzRadioLine.h"

namespace {

// What the script can make of a reply. AsIs is 0, so a script that has run
// out lets the radio answer normally.
enum class Op : uint8_t {
    AsIs,
    SetByte,   // position, value
    Cut,       // keep this many bytes
    Append,    // count (0..7), bytes
    Replace,   // count (0..15), bytes
    Split,     // one byte per notification
    Late,      // extra delay in 2 ms steps (up to 510 ms)
    Twice,     // the reply arrives twice
    Lose,      // nothing arrives
    LineError, // a line error instead of the reply
    Gone,      // the device goes away instead of replying
    UserClose, // the user closes the dialog as the reply arrives
    Count
};

} // namespace

TFuzzRadioLine::TFuzzRadioLine(const QString &modelCode, TFuzzScript &script, QObject *parent)
    : TVirtualLine(modelCode, parent), m_script(script)
{
}

void TFuzzRadioLine::Play(const QByteArray &given, std::chrono::milliseconds delay)
{
    QByteArray reply = given;
    const auto op = Op(m_script.Byte() % uint8_t(Op::Count));
    if (op != Op::AsIs)
        m_untouched = false;
    bool split = false;
    int copies = 1;
    switch (op) {
    case Op::AsIs:
        break;
    case Op::SetByte: {
        const uint8_t at = m_script.Byte();
        reply[at % reply.size()] = char(m_script.Byte());
        break;
    }
    case Op::Cut:
        reply.truncate(m_script.Byte() % reply.size());
        break;
    case Op::Append:
        reply += m_script.Bytes(m_script.Byte() % 8);
        break;
    case Op::Replace:
        reply = m_script.Bytes(m_script.Byte() % 16);
        break;
    case Op::Split:
        split = true;
        break;
    case Op::Late:
        delay += std::chrono::milliseconds(2 * m_script.Byte());
        break;
    case Op::Twice:
        copies = 2;
        break;
    case Op::Lose:
        return;
    case Op::LineError:
        return Later(delay, [this] { emit LineError(); });
    case Op::Gone:
        return Disappear(delay);
    case Op::UserClose:
        if (onUserClose)
            Later(delay, onUserClose);
        break;
    case Op::Count:
        break;
    }
    if (reply.isEmpty())
        return;
    const qsizetype piece = split ? 1 : reply.size();
    for (int copy = 0; copy < copies; ++copy) {
        for (qsizetype at = 0; at < reply.size(); at += piece)
            Arrive(delay, reply.mid(at, piece));
    }
}
