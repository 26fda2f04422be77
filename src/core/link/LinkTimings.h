#pragma once
// Every pause and time-out of the radio link, named once.

#include <chrono>

namespace LinkTimings {
using namespace std::chrono_literals;

// Wake-up frame: 0x02, pause, then the seven letters with a pause between
// consecutive ones.
inline constexpr auto WakePause = 200ms;
inline constexpr auto LetterPause = 2ms;
// Before the identification request, before the transfer starts, and (read
// side) before a complete reply is handed on.
inline constexpr auto StepPause = 5ms;
// After every write frame's reply.
inline constexpr auto WriteSettle = 28ms;
// How long the link waits for a reply before it takes the radio for silent.
// A healthy radio answers a frame within 100 ms and the wake-up within
// 500 ms of its start, but a USB adapter's latency timer, a hub, a virtual
// machine's USB pass-through or a serial link over Bluetooth delay every
// answer by up to a few hundred ms, and a radio that answers at once loses
// nothing by a longer wait. Before a wait is judged over, the link takes in
// everything the line holds (our own process may have run late while the
// reply waited in the driver): a time-out means the radio was silent.
// A radio that is gone still fails within HeadTime (plus the start pauses
// and the wake-up) or TryTime.
// HeadTime: the acknowledgement, counted from the wake-up's last letter, and
// the identification, counted from its request.
inline constexpr auto HeadTime = 1000ms;
// TryTime: a frame's reply (and an acknowledgement exchange) must be complete
// within it, counted from the request.
inline constexpr auto TryTime = 1000ms;
// After a handshake time-out, before the Retry question.
inline constexpr auto QuestionDelay = 2500ms;
// ReTime (read side): after the first line error, the handshake restarts.
inline constexpr auto ReTime = 500ms;
// CloseTime: the dialog closes this long after a failed open or a read.
inline constexpr auto CloseTime = 300ms;
// After closing the port, before opening it again.
inline constexpr auto ReopenPause = 50ms;
// Ok pressed, before the handshake: read side, write side.
inline constexpr auto ReadStartPause = 500ms;
inline constexpr auto WriteStartPause = 450ms;
// Write side: buffers discarded, before the handshake.
inline constexpr auto WriteDiscardPause = 50ms;
// After a frame time-out answered Retry.
inline constexpr auto RetryPause = 1000ms;
// The end command's drain wait: look every DrainLook, give up after DrainLooks.
inline constexpr auto DrainLook = 50ms;
inline constexpr int DrainLooks = 100;

// The line time of one byte at 9600 baud, 8 data bits, 2 stop bits:
// 11 bits / 9600 = 1.1458 ms.
inline constexpr auto ByteTime = std::chrono::nanoseconds(1'145'833);
} // namespace LinkTimings
