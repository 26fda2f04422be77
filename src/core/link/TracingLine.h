#pragma once
// A serial line that records every byte passing through another one: what
// is sent and what is taken, each chunk with the moment it passed. Put
// between a flow and its line, it gives the serial trace of a transfer for a
// support request:
//
//   14:03:11.204 TX 50 56 4F 4A 49 51 4F
//   14:03:11.309 RX 06
//
// Everything else (opening, closing, discarding, the notifications) passes
// through unchanged.

#include "core/link/SerialLine.h"

#include <QList>
#include <QTime>

class TTracingLine : public TSerialLine {
    Q_OBJECT
public:
    // inner must outlive this line.
    explicit TTracingLine(TSerialLine &inner, QObject *parent = nullptr);

    TOpenResult Open(const QString &device, const TLineSettings &settings) override;
    void Close() override;
    bool IsOpen() const override;
    void Send(const QByteArray &bytes) override;
    QByteArray TakeAll() override;
    void Poll() override;
    void DiscardInput() override;
    void DiscardOutput() override;
    qint64 PendingOutput() const override;

    // One line per chunk as above, in the order they passed; empty when
    // nothing did.
    QString Text() const;
    bool IsEmpty() const { return m_chunks.isEmpty(); }
    // Forgets what was recorded: the next transfer's trace starts here.
    void Clear() { m_chunks.clear(); }

private:
    struct Chunk {
        QTime time;
        bool sent;
        QByteArray bytes;
    };
    void record(bool sent, const QByteArray &bytes);

    TSerialLine &m_inner;
    QList<Chunk> m_chunks;
};
