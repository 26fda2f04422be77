#pragma once
// The bytes of the radio link, as the radio sees them (address high byte
// first, length always 8):
//   wake-up      02 | 200 ms | 50 52 4F 47 52 41 4E  ("PROGRAN", 2 ms apart)
//   ident req    02                  -> 8 bytes, model code in bytes 1..4
//   acknowledge  06                  -> 06
//   read         52 hi lo 08         -> ?? hi lo 08 (the echo), then 8 memory bytes
//   write        57 hi lo 08 d0..d7  -> 1 byte, not examined
//   write Y      59 hi lo 08 d0..d7  -> 1 byte (extended settings block)
//   end          45                  -> nothing

#include "core/image/blocks/Block.h"

#include <QByteArray>
#include <QString>

namespace LinkFrames {

inline constexpr char Stx = 0x02;
inline constexpr char Ack = 0x06;
// A refusal. The link never sends it: anything but Ack is no acknowledgement.
inline constexpr char Nak = 0x15;
inline constexpr char ReadCommand = 0x52;
inline constexpr char WriteCommand = 0x57;
inline constexpr char WriteYCommand = 0x59;
inline constexpr char EndCommand = 0x45;
inline constexpr char Length = 0x08;

// The letters after the wake-up's 0x02, each sent on its own.
inline constexpr char WakeLetters[] = {0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4E};
inline constexpr int WakeLetterCount = int(sizeof WakeLetters);

inline constexpr int DataBytes = 8;       // memory bytes per frame
// A read request or a write frame leads with a head: the command, the
// address (high byte first), the length.
inline constexpr int HeadBytes = 4;
inline constexpr int AddressAt = 1;
inline constexpr int LengthAt = 3;
inline constexpr int WriteFrameBytes = HeadBytes + DataBytes;
inline constexpr int IdentReplyBytes = 8;
// A read reply leads with four bytes: a letter of the radio's (0x57 from the
// simulated radio; never examined, since radios need not agree on it), then
// the address and the length that were asked for. A reply whose address or
// length differs is no reply to the request: its bytes may belong to another
// address, or be noise.
inline constexpr char ReadEchoCommand = 0x57;
inline constexpr int ReadEchoBytes = HeadBytes;
inline constexpr int ReadEchoCheckedAt = AddressAt; // address high, address low, length
inline constexpr int ReadReplyBytes = ReadEchoBytes + DataBytes;
inline constexpr int ReadReplyDataAt = ReadEchoBytes;
inline constexpr int WriteReplyBytes = 1;
inline constexpr int AckReplyBytes = 1;
inline constexpr int ModelCodeAt = 1;     // identification bytes 1..4
inline constexpr int ModelCodeLength = 4;

// The whole wake-up as the radio receives it: 0x02 and the letters.
QByteArray WakeUp();
// The address a read request or a write frame carries in its head.
int AddressOf(const QByteArray &frame);
QByteArray ReadRequest(int address);
// The echo the simulated radio leads its reply to ReadRequest(address) with:
// 57 hi lo 08.
QByteArray ReadEcho(int address);
// The bytes a reply to ReadRequest(address) must hold from ReadEchoCheckedAt
// on: hi lo 08.
QByteArray ReadEchoChecked(int address);
// half 0: block bytes 0..7 to address; half 1: bytes 8..15 to address + 8.
QByteArray WriteFrame(int blockAddress, const TBlock &block, int half, bool frameY);
// The model code of an identification reply ("6842"), one character per
// byte, zero bytes included.
QString ModelCodeOf(const QByteArray &ident);
// "0x03C0 (960)": how a block address is told to the user.
QString AddressText(int address);

} // namespace LinkFrames
