/*
 * Wraps another serial line: each call is passed straight to it, and its three notifications are
 * re-sent as this line's own. Only Send and TakeAll also keep a copy of the bytes with the time of
 * day they passed, which Text then prints in the order they were recorded.
 */
#include "core/link/TracingLine.h"

TTracingLine::TTracingLine(TSerialLine &inner, QObject *parent) : TSerialLine(parent), m_inner(inner)
{
    // These are signal-to-signal connections, so whoever listens here hears DataWaiting and takes
    // the data through this line, where it gets recorded.
    connect(&m_inner, &TSerialLine::DataWaiting, this, &TSerialLine::DataWaiting);
    connect(&m_inner, &TSerialLine::LineError, this, &TSerialLine::LineError);
    connect(&m_inner, &TSerialLine::Lost, this, &TSerialLine::Lost);
}

TOpenResult TTracingLine::Open(const QString &device, const TLineSettings &settings)
{
    return m_inner.Open(device, settings);
}

void TTracingLine::Close()
{
    m_inner.Close();
}

bool TTracingLine::IsOpen() const
{
    return m_inner.IsOpen();
}

void TTracingLine::Send(const QByteArray &bytes)
{
    // A closed line ignores what is sent, so nothing passed.
    if (m_inner.IsOpen())
        record(true, bytes);
    m_inner.Send(bytes);
}

QByteArray TTracingLine::TakeAll()
{
    QByteArray bytes = m_inner.TakeAll();
    record(false, bytes);
    return bytes;
}

void TTracingLine::Poll()
{
    m_inner.Poll();
}

void TTracingLine::DiscardInput()
{
    m_inner.DiscardInput();
}

void TTracingLine::DiscardOutput()
{
    m_inner.DiscardOutput();
}

qint64 TTracingLine::PendingOutput() const
{
    return m_inner.PendingOutput();
}

void TTracingLine::record(bool sent, const QByteArray &bytes)
{
    // Empty sends and takes, such as a TakeAll with nothing waiting, leave no line in the trace.
    if (!bytes.isEmpty())
        m_chunks.append({QTime::currentTime(), sent, bytes});
}

QString TTracingLine::Text() const
{
    QString text;
    for (const Chunk &chunk : m_chunks)
        text += QStringLiteral("%1 %2 %3\n")
                    .arg(chunk.time.toString(QStringLiteral("HH:mm:ss.zzz")),
                         chunk.sent ? QStringLiteral("TX") : QStringLiteral("RX"),
                         QString::fromLatin1(chunk.bytes.toHex(' ').toUpper()));
    return text;
}
