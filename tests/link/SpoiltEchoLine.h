#pragma once
// A test line whose radio answers one read request with a spoilt echo: byte
// `at` of the reply (0 command, 1-2 address, 3 length) becomes `value`, the
// memory bytes after the echo stay as the radio holds them. Only the first
// request for the address is spoilt; so a write's read-back is spoilt, the
// write itself (which reads nothing) is not.

#include "core/link/LinkFrames.h"
#include "core/localisation/MsgBox.h"
#include "support/TestLine.h"

#include <QTest>

class SpoiltEchoLine : public TestLine {
public:
    SpoiltEchoLine(int address, int at, char value)
        : m_request(LinkFrames::ReadRequest(address)), m_at(at), m_value(value)
    {
    }

    void Send(const QByteArray &bytes) override
    {
        if (!m_spoilt && bytes == m_request)
            m_due = true;
        TestLine::Send(bytes);
    }

    // The reply arrives in one piece (splitBytes stays off).
    QByteArray TakeAll() override
    {
        QByteArray bytes = TestLine::TakeAll();
        if (m_due && bytes.size() > m_at) {
            bytes[m_at] = m_value;
            m_due = false;
            m_spoilt = true;
        }
        return bytes;
    }

private:
    QByteArray m_request;
    int m_at;
    char m_value;
    bool m_due = false;    // the reply to the request is on its way
    bool m_spoilt = false;
};

// Rows for a test of spoilt echoes against the read request of address,
// with the answer to the Retry question that follows; kNoQuestion where the
// reply is taken as it is.
inline constexpr int kNoQuestion = -1;
inline void AddSpoiltEchoRows(int address)
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("answer");
    const int high = (address >> 8) & 0xFF;
    const int nextHalf = (address + LinkFrames::DataBytes) & 0xFF;
    QTest::newRow("address high byte, Cancel") << 1 << (high ^ 0x01) << int(IdCancel);
    QTest::newRow("address low byte: the next half's, Cancel") << 2 << nextHalf << int(IdCancel);
    QTest::newRow("length 07, Cancel") << 3 << 0x07 << int(IdCancel);
    QTest::newRow("address low byte, Retry") << 2 << nextHalf << int(IdRetry);
    QTest::newRow("the letter before the address is not examined") << 0 << 0x52 << kNoQuestion;
}
