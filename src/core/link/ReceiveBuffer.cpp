/*
 * Gathers a reply's bytes into a fixed array and returns the stored bytes once no bytes are
 * missing.
 */
#include "core/link/ReceiveBuffer.h"

bool TReceiveBuffer::Take(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return false;
    for (const char byte : bytes) {
        // Bytes past index 48 skip the countdown. With a need of 3, five stored bytes leave −2,
        // which still completes the reply.
        if (m_count > LastStored)
            continue;
        m_buffer[size_t(m_count)] = uint8_t(byte);
        --m_need;
        ++m_count;
    }
    if (m_need > 0)
        return false;
    m_reply = QByteArray(reinterpret_cast<const char *>(m_buffer.data()), m_count);
    m_count = 0;
    return true;
}
