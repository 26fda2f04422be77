#pragma once
// A fuzz input read as a script: bytes taken one at a time from the front.
// Past the end every read gives its fallback, so any input is a complete
// script whose tail is "carry on as normal".

#include <QByteArray>

#include <cstddef>
#include <cstdint>

class TFuzzScript {
public:
    TFuzzScript(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_at >= m_size; }
    size_t Size() const { return m_size; }

    uint8_t Byte(uint8_t fallback = 0)
    {
        return AtEnd() ? fallback : m_data[m_at++];
    }
    // Up to count bytes, fewer when the script ends first.
    QByteArray Bytes(size_t count)
    {
        const size_t n = std::min(count, m_size - std::min(m_at, m_size));
        const QByteArray out(reinterpret_cast<const char *>(m_data + m_at), qsizetype(n));
        m_at += n;
        return out;
    }
    // Everything not yet read.
    QByteArray Rest() { return Bytes(m_size); }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_at = 0;
};
