// The receive buffer under any sequence of expected lengths, restarts and
// notifications: no crash, never more than its stored bytes, and a reply
// that arrives whole, however it is cut into notifications, completes with
// its last piece and reads back as sent.
//
// Input: ops of one byte each. Low two bits: 0 Expect(length from the next
// byte, signed), 1 Restart, 2 a notification of (byte >> 2) bytes, 3 a
// whole reply of the next byte's length (up to the stored size), cut where
// the byte after says.

#include "FuzzScript.h"
#include "FuzzTarget.h"

#include "core/link/ReceiveBuffer.h"

namespace {

constexpr int kStored = TReceiveBuffer::LastStored + 1;

void CheckCounts(const TReceiveBuffer &buffer)
{
    FUZZ_CHECK(buffer.RecvCount() >= 0 && buffer.RecvCount() <= kStored);
    FUZZ_CHECK(buffer.Reply().size() <= kStored);
}

// A reply of exactly its expected length, after a restart, in pieces.
void CheckWholeReply(TReceiveBuffer &buffer, TFuzzScript &script)
{
    const int length = 1 + script.Byte() % kStored;
    const uint8_t cuts = script.Byte();
    QByteArray reply;
    for (int i = 0; i < length; ++i)
        reply.append(char(i * 37 + cuts));
    buffer.Restart();
    buffer.Expect(length);
    int at = 0;
    int piece = 0;
    while (at < length) {
        // Piece sizes 1..4, chosen by two bits of the cut byte each.
        const int n = std::min(length - at, 1 + ((cuts >> (2 * (piece++ % 4))) & 3));
        const bool complete = buffer.Take(reply.mid(at, n));
        at += n;
        FUZZ_CHECK(complete == (at == length));
        CheckCounts(buffer);
    }
    FUZZ_CHECK(buffer.Reply() == reply);
    FUZZ_CHECK(buffer.RecvCount() == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzScript script(data, size);
    TReceiveBuffer buffer;
    while (!script.AtEnd()) {
        const uint8_t op = script.Byte();
        switch (op & 3) {
        case 0:
            buffer.Expect(int(int8_t(script.Byte())));
            break;
        case 1:
            buffer.Restart();
            break;
        case 3:
            CheckWholeReply(buffer, script);
            break;
        default: {
            const int countBefore = buffer.RecvCount();
            const int needBefore = buffer.RecvNeed();
            const QByteArray bytes = script.Bytes(op >> 2);
            const bool complete = buffer.Take(bytes);
            CheckCounts(buffer);
            if (bytes.isEmpty()) {
                FUZZ_CHECK(!complete);
                break;
            }
            const int stored = std::min<int>(int(bytes.size()), std::max(0, kStored - countBefore));
            FUZZ_CHECK(buffer.RecvNeed() == needBefore - stored);
            FUZZ_CHECK(complete == (buffer.RecvNeed() <= 0));
            if (complete)
                FUZZ_CHECK(buffer.Reply().size() == countBefore + stored);
            break;
        }
        }
        CheckCounts(buffer);
    }
    return 0;
}
