#include "FuzzRadioLine.h"

#include <QTimer>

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
    : TSerialLine(parent), m_radio(modelCode), m_script(script)
{
}

TOpenResult TFuzzRadioLine::Open(const QString &, const TLineSettings &)
{
    Close();
    m_open = true;
    return {};
}

void TFuzzRadioLine::Close()
{
    if (!m_open)
        return;
    m_open = false;
    ++m_session;
    m_inbox.clear();
}

void TFuzzRadioLine::Send(const QByteArray &bytes)
{
    if (!m_open)
        return;
    for (const TRadioSim::Output &out : m_radio.Feed(bytes))
        if (!out.bytes.isEmpty())
            play(out.bytes, out.delay);
}

QByteArray TFuzzRadioLine::TakeAll()
{
    return std::exchange(m_inbox, {});
}

void TFuzzRadioLine::later(std::chrono::milliseconds delay, std::function<void()> what)
{
    QTimer::singleShot(delay, Qt::PreciseTimer, this, [this, session = m_session, what = std::move(what)] {
        if (session == m_session && m_open)
            what();
    });
}

void TFuzzRadioLine::play(QByteArray reply, std::chrono::milliseconds delay)
{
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
        return later(delay, [this] { emit LineError(); });
    case Op::Gone:
        return later(delay, [this] {
            Close();
            emit Lost(QStringLiteral("fuzz device gone"));
        });
    case Op::UserClose:
        if (onUserClose)
            later(delay, onUserClose);
        break;
    case Op::Count:
        break;
    }
    if (reply.isEmpty())
        return;
    const qsizetype piece = split ? 1 : reply.size();
    for (int copy = 0; copy < copies; ++copy) {
        for (qsizetype at = 0; at < reply.size(); at += piece) {
            later(delay, [this, bytes = reply.mid(at, piece)] {
                m_inbox += bytes;
                emit DataWaiting();
            });
        }
    }
}
