/*
 * Builds the byte frames the link sends, and the byte patterns it checks replies against, from one
 * four-byte head: command, address high byte, address low byte, length. It also turns an
 * identification reply and a block address into text.
 */
#include "core/link/LinkFrames.h"

namespace LinkFrames {

namespace {

QByteArray head(char command, int address)
{
    QByteArray frame;
    frame.append(command);
    // Only the low 16 bits are kept: address 960 (0x03C0) gives 0x03, then 0xC0.
    frame.append(char((address >> 8) & 0xFF));
    frame.append(char(address & 0xFF));
    frame.append(Length);
    return frame;
}

} // namespace

QByteArray WakeUp()
{
    return QByteArray(1, Stx) + QByteArray(WakeLetters, WakeLetterCount);
}

int AddressOf(const QByteArray &frame)
{
    return (uint8_t(frame[AddressAt]) << 8) | uint8_t(frame[AddressAt + 1]);
}

QByteArray ReadRequest(int address)
{
    return head(ReadCommand, address);
}

QByteArray ReadEcho(int address)
{
    return head(ReadEchoCommand, address);
}

QByteArray ReadEchoChecked(int address)
{
    // Dropping the leading command byte leaves three bytes (hi lo 08), so the radio's own first
    // reply byte is never compared.
    return ReadEcho(address).sliced(ReadEchoCheckedAt);
}

QByteArray WriteFrame(int blockAddress, const TBlock &block, int half, bool frameY)
{
    // Half 1 of a block at 0x0100 goes to 0x0108 with block bytes 8..15, so the block must hold
    // (half + 1) * DataBytes bytes.
    QByteArray frame = head(frameY ? WriteYCommand : WriteCommand, blockAddress + half * DataBytes);
    frame.append(reinterpret_cast<const char *>(block.data()) + half * DataBytes, DataBytes);
    return frame;
}

QString ModelCodeOf(const QByteArray &ident)
{
    // Whatever the radio sends goes into messages, logs and the console as
    // text: a byte that is no printable character shows as '?'.
    QString code = QString::fromLatin1(ident.mid(ModelCodeAt, ModelCodeLength));
    for (QChar &c : code)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            c = u'?';
    return code;
}

QString AddressText(int address)
{
    return QStringLiteral("0x%1 (%2)")
        .arg(QString::number(address, 16).rightJustified(4, QLatin1Char('0')).toUpper())
        .arg(address);
}

} // namespace LinkFrames
