/*
 * The radio's byte-level behaviour. Feed adds incoming bytes to a pending buffer, and State::parse
 * decides what the front of that buffer is, given the phase. Each complete frame is logged, given
 * its lifetime number and matched against the fault list. It is then applied to phase and memory,
 * answered by State::reply, and the answer is spoiled by any fault. The phase goes from Idle to
 * WaitIdent on a wake-up, to Session on the identification request, and back to Idle on the end
 * command. The free functions at the end convert between a 64 KiB radio memory and a workspace,
 * using the model's read map and write plan.
 */
#include "sim/RadioSim.h"

#include "core/workspace/ImageContent.h"

#include "core/base/AppState.h"
#include "core/base/MacType.h"
#include "core/workspace/Workspace.h"
#include "core/image/WriteRead.h"
#include "core/link/LinkFrames.h"
#include "core/link/TransferPlan.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>

using namespace LinkFrames;

namespace {

using namespace std::chrono_literals;

const QByteArray kWakeUp = WakeUp();
// The identification: a letter, the model code, then bytes the computer
// does not examine.
constexpr char kIdentLetter = 'P';
// Zero bytes that fill the reply after the model code, so that letter, code and tail together make
// IdentReplyBytes when the code sits at ModelCodeAt.
const QByteArray kIdentTail = QByteArray(IdentReplyBytes - ModelCodeAt - ModelCodeLength, '\0');
constexpr auto kSlowDelay = 150ms;

// The order must match FaultKind, because ParseFault and FaultKinds turn an index here into a kind
// and FaultName indexes by kind.
const std::array<const char *, 6> kFaultNames = {"no-answer", "short-reply", "wrong-ack",
                                                 "garbage",   "slow-reply",  "disappear"};

enum class Phase {
    Idle,      // waiting for a wake-up
    WaitIdent, // woken: the identification request comes next
    Session,   // identified: acknowledgements, reads, writes, the end
};

enum class FrameKind { WakeUp, IdentRequest, Ack, Read, Write, End };

struct Parsed {
    enum Result { Complete, Incomplete, Stray } result = Stray;
    FrameKind kind = FrameKind::WakeUp;
    int length = 0;
};

} // namespace

// Held through a shared_ptr. frameCount counts every frame of the radio's life and is not reset by
// ClearFrames. pending holds bytes not yet parsed. gone stays set once a Disappear fault fires.
struct TRadioSim::State {
    QByteArray code;
    QByteArray memory;
    QList<Fault> faults;
    QList<QByteArray> frames;
    QByteArray pending;
    Phase phase = Phase::Idle;
    int frameCount = 0;
    bool gone = false;
    // Seed of the generator that garble advances. Every radio starts from this value, so the same
    // sequence of faults gives the same garbage.
    quint32 noise = 0x2545F491u;

    Parsed parse() const;
    QByteArray reply(FrameKind kind, const QByteArray &frame, bool *sessionEnded);
    void apply(const QByteArray &frame, FrameKind kind);
    QByteArray garble(const QByteArray &reply);
};

// What the bytes at the front of the pending input are, given the phase.
// A wake-up is recognised in every phase; everything else only where the
// radio expects it.
Parsed TRadioSim::State::parse() const
{
    const QByteArray &in = pending;
    // pending is never empty here, because Feed only calls parse while bytes remain.
    const char first = in.front();
    if (first == Stx) {
        const qsizetype have = std::min(in.size(), kWakeUp.size());
        // Compares only as many bytes as have arrived. If a 0x02 is followed by a byte the wake-up
        // does not have, that 0x02 alone is the identification request in WaitIdent; otherwise it
        // is stray.
        if (have > 1 && in.left(have) != kWakeUp.left(have)) // 0x02 followed by something else
            return phase == Phase::WaitIdent ? Parsed{Parsed::Complete, FrameKind::IdentRequest, 1} : Parsed{};
        if (have == kWakeUp.size())
            return {Parsed::Complete, FrameKind::WakeUp, int(kWakeUp.size())};
        // A lone 0x02 counts as the identification request at once while waiting for one. In other
        // phases it may be the start of a wake-up, so it waits for more bytes.
        if (have == 1 && phase == Phase::WaitIdent)
            return {Parsed::Complete, FrameKind::IdentRequest, 1};
        return {Parsed::Incomplete};
    }
    // Outside a session, anything but a 0x02 is stray and is dropped a byte at a time.
    if (phase != Phase::Session)
        return {};
    switch (first) {
    case Ack:
        return {Parsed::Complete, FrameKind::Ack, 1};
    case EndCommand:
        return {Parsed::Complete, FrameKind::End, 1};
    case ReadCommand:
    case WriteCommand:
    case WriteYCommand: {
        if (in.size() < HeadBytes)
            return {Parsed::Incomplete};
        // A wrong length byte makes only the command byte stray, and parsing restarts at the byte
        // after it.
        if (in[LengthAt] != Length)
            return {};
        // Both write commands give a Write frame of head plus data; a read is just its head.
        if (first == ReadCommand)
            return {Parsed::Complete, FrameKind::Read, HeadBytes};
        if (in.size() < WriteFrameBytes)
            return {Parsed::Incomplete};
        return {Parsed::Complete, FrameKind::Write, WriteFrameBytes};
    }
    default:
        return {};
    }
}

void TRadioSim::State::apply(const QByteArray &frame, FrameKind kind)
{
    switch (kind) {
    case FrameKind::WakeUp:
        phase = Phase::WaitIdent;
        break;
    case FrameKind::IdentRequest:
        phase = Phase::Session;
        break;
    case FrameKind::Write: {
        const int address = AddressOf(frame);
        // Addresses wrap: a write at 0xFFFE stores its first two bytes at 0xFFFE and 0xFFFF, and
        // the rest from 0 on.
        for (int i = 0; i < DataBytes; ++i)
            memory[(address + i) % MemorySize] = frame[HeadBytes + i];
        break;
    }
    case FrameKind::End:
        // Back to Idle, so the next session needs another wake-up.
        phase = Phase::Idle;
        break;
    case FrameKind::Ack:
    case FrameKind::Read:
        break;
    }
}

// Called even for a refused wake-up: the Ack made here is what the fault then spoils. End returns
// no bytes and only sets sessionEnded.
QByteArray TRadioSim::State::reply(FrameKind kind, const QByteArray &frame, bool *sessionEnded)
{
    switch (kind) {
    case FrameKind::WakeUp:
    case FrameKind::Ack:
    case FrameKind::Write:
        return QByteArray(1, Ack);
    case FrameKind::IdentRequest:
        return kIdentLetter + code + kIdentTail;
    case FrameKind::Read: {
        const int address = AddressOf(frame);
        QByteArray out = ReadEcho(address);
        for (int i = 0; i < DataBytes; ++i)
            out.append(memory[(address + i) % MemorySize]);
        return out;
    }
    case FrameKind::End:
        *sessionEnded = true;
        return {};
    }
    return {};
}

// Every byte differs from the one it replaces, so garbage never passes for
// an acknowledgement or a model code by chance.
QByteArray TRadioSim::State::garble(const QByteArray &reply)
{
    QByteArray out = reply;
    for (char &c : out) {
        // 32-bit linear congruential step; unsigned arithmetic wraps modulo 2^32.
        noise = noise * 1664525u + 1013904223u;
        // The mask is 1 to 255 and never 0, so each byte changes. The top byte 255 gives mask 1,
        // and 254 gives mask 255.
        c = char(uint8_t(c) ^ uint8_t(1 + (noise >> 24) % 255));
    }
    return out;
}

namespace {

// The radio knows its own model without a workspace: the catalogue is built
// here for the look-up.
QByteArray blankMemoryOf(const QString &modelCode)
{
    // Builds the band list and the whole catalogue on every call, to look up one model.
    TFrqList bands;
    TMacList models;
    TALL all;
    BuildBandList(bands);
    BuildCatalogue(models, all);
    if (const TMacType *model = models.FindByCode(modelCode))
        return BlankMemory(*model, bands);
    return QByteArray(TRadioSim::MemorySize, char(0xFF));
}

} // namespace

TRadioSim::TRadioSim(const QString &modelCode) : m(std::make_shared<State>())
{
    // Padded with spaces or cut to four bytes: "68" becomes "68  ", and "68421" becomes "6842".
    // The padded code is what the memory look-up uses.
    m->code = modelCode.toLatin1().leftJustified(4, ' ', true);
    m->memory = blankMemoryOf(QString::fromLatin1(m->code));
}

QString TRadioSim::ModelCode() const
{
    return QString::fromLatin1(m->code);
}

void TRadioSim::SetMemory(const QByteArray &memory)
{
    m->memory = memory.left(MemorySize);
    // A 100-byte image keeps its 100 bytes, followed by 65436 bytes of 0xFF.
    m->memory.append(QByteArray(MemorySize - m->memory.size(), char(0xFF)));
}

QByteArray TRadioSim::Memory() const
{
    return m->memory;
}

void TRadioSim::AddFault(const Fault &fault)
{
    m->faults.append(fault);
}

QList<TRadioSim::Output> TRadioSim::Feed(const QByteArray &bytes)
{
    QList<Output> outputs;
    // After Disappear nothing is buffered or answered.
    if (m->gone)
        return outputs;
    m->pending += bytes;
    while (!m->pending.isEmpty()) {
        const Parsed p = m->parse();
        if (p.result == Parsed::Stray) {
            // Dropping a single byte and parsing again finds a frame that starts later in the
            // buffer.
            m->pending.remove(0, 1);
            continue;
        }
        // The partial frame stays for later bytes, or until Quiet clears it.
        if (p.result == Parsed::Incomplete)
            break;
        const QByteArray frame = m->pending.left(p.length);
        m->pending.remove(0, p.length);
        // Logged and counted before the fault check, so faulted frames, even unanswered ones, take
        // a number.
        m->frames.append(frame);
        const int number = ++m->frameCount;

        std::optional<FaultKind> fault;
        for (qsizetype i = 0; i < m->faults.size(); ++i) {
            if (m->faults[i].frame == number) {
                fault = m->faults[i].kind;
                // Removed so that it fires once. Because numbers only grow, a second fault on the
                // same frame number never fires.
                m->faults.removeAt(i);
                break;
            }
        }

        Output out;
        if (fault == FaultKind::Disappear) {
            m->gone = true;
            // The rest of the fed bytes is discarded. The outputs already made are returned with
            // the hang-up last.
            m->pending.clear();
            out.hangUp = true;
            outputs.append(out);
            return outputs;
        }
        if (fault == FaultKind::NoAnswer)
            continue; // the radio did not hear it: no effect, no reply

        // A wake-up answered with anything but its acknowledgement leaves
        // the radio asleep: the computer's retry starts with a lone 0x02,
        // which an awake radio would take for the identification request.
        const bool refusedWakeUp = p.kind == FrameKind::WakeUp && fault && *fault != FaultKind::SlowReply;
        if (!refusedWakeUp)
            m->apply(frame, p.kind);
        out.bytes = m->reply(p.kind, frame, &out.sessionEnded);
        // An empty reply (the end command) is not changed by the fault. A short reply of a lone
        // Ack leaves nothing, so no output is added for it.
        if (fault && !out.bytes.isEmpty()) {
            switch (*fault) {
            case FaultKind::ShortReply:
                out.bytes.chop(1);
                break;
            case FaultKind::WrongAck:
                // Only the first byte changes; the rest of a longer reply is kept.
                out.bytes[0] = Nak;
                break;
            case FaultKind::Garbage:
                out.bytes = m->garble(out.bytes);
                break;
            case FaultKind::SlowReply:
                out.delay = kSlowDelay;
                break;
            case FaultKind::NoAnswer:
            case FaultKind::Disappear:
                break;
            }
        }
        if (!out.bytes.isEmpty() || out.sessionEnded)
            outputs.append(out);
    }
    return outputs;
}

void TRadioSim::Quiet()
{
    // A lone 0x02 or a wake-up in progress waits out the 200 ms pause.
    if (!m->pending.isEmpty() && !kWakeUp.startsWith(m->pending))
        m->pending.clear();
}

bool TRadioSim::Waiting() const
{
    return !m->pending.isEmpty();
}

bool TRadioSim::Gone() const
{
    return m->gone;
}

bool TRadioSim::InSession() const
{
    return m->phase == Phase::Session;
}

QList<QByteArray> TRadioSim::Frames() const
{
    return m->frames;
}

void TRadioSim::ClearFrames()
{
    m->frames.clear();
}

std::optional<TRadioSim::Fault> TRadioSim::ParseFault(const QString &text, QString *error)
{
    // Examples: "garbage" gives frame 1; "Slow-Reply@3" gives frame 3, since the name is
    // lower-cased; "no-answer@0" and "a@b@c" fail.
    const QStringList parts = text.trimmed().split(u'@');
    auto fail = [&](const QString &why) -> std::optional<Fault> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (parts.size() > 2)
        return fail(QStringLiteral("\"%1\": one @ at most (KIND@N)").arg(text));
    Fault fault;
    // std::find compares each const char* with the std::string by content.
    const auto name = std::find(kFaultNames.begin(), kFaultNames.end(), parts[0].toLower().toStdString());
    if (name == kFaultNames.end()) {
        return fail(QStringLiteral("\"%1\": unknown fault (one of %2)").arg(parts[0], FaultNames().join(QStringLiteral(", "))));
    }
    // The position of the name in kFaultNames is the kind.
    fault.kind = FaultKind(name - kFaultNames.begin());
    if (parts.size() == 2) {
        bool ok = false;
        fault.frame = parts[1].toInt(&ok);
        if (!ok || fault.frame < 1)
            return fail(QStringLiteral("\"%1\": the frame number must be 1 or more").arg(text));
    }
    return fault;
}

QString TRadioSim::FaultName(FaultKind kind)
{
    return QString::fromLatin1(kFaultNames[size_t(kind)]);
}

QList<TRadioSim::FaultKind> TRadioSim::FaultKinds()
{
    QList<FaultKind> kinds;
    for (size_t i = 0; i < kFaultNames.size(); ++i)
        kinds.append(FaultKind(i));
    return kinds;
}

QStringList TRadioSim::FaultNames()
{
    QStringList names;
    for (const char *name : kFaultNames)
        names.append(QString::fromLatin1(name));
    return names;
}

namespace {

// The block length comes from TBlock's array size.
constexpr int kBlockBytes = int(std::tuple_size_v<TBlock>);

void putBlock(QByteArray &memory, int address, const TBlock &block)
{
    for (int i = 0; i < kBlockBytes; ++i)
        memory[(address + i) % TRadioSim::MemorySize] = char(block[size_t(i)]);
}

// Memory past the end of a short image reads erased.
TBlock blockAt(const QByteArray &memory, int address)
{
    TBlock block;
    block.fill(0xFF);
    for (int i = 0; i < kBlockBytes; ++i)
        if (address + i < memory.size())
            block[size_t(i)] = uint8_t(memory[address + i]);
    return block;
}

// The header's band digits, as a data file writes them: "450470".
QString bandDigits(const TALL &all)
{
    // Rounds and pads to three digits, so 450.0 and 470.0 give "450470", and 45 gives "045".
    auto three = [](double v) { return QStringLiteral("%1").arg(qRound(v), 3, 10, QLatin1Char('0')); };
    return three(all.BandLowerLimit) + three(all.BandUpperLimit);
}

} // namespace

QByteArray BlankMemory(const TMacType &model, const TFrqList &bands)
{
    QByteArray memory(TRadioSim::MemorySize, char(0xFF));
    for (const TBlockSlot &slot : ReadMap(model)) {
        // Only model-and-band slots are filled; every other byte stays 0xFF.
        if (slot.kind != TBlockKind::ModelBand)
            continue;
        TBlock block;
        TBWriteRead::EncodeModelBand(block, model.Code, bands.CodeOf(model.DefaultBand));
        putBlock(memory, slot.address, block);
    }
    return memory;
}

QByteArray MemoryFromWorkspace(const TWorkspace &ws)
{
    QByteArray memory(TRadioSim::MemorySize, char(0xFF));
    // Without a current model the memory stays entirely 0xFF.
    if (!ws.All.CurrentModel)
        return memory;
    for (const TPlannedBlock &planned : BuildWritePlan(ImageOf(ws), ws.Bands).blocks)
        putBlock(memory, planned.slot.address, planned.bytes);
    // A write sends 0xFF in place of the header; a radio that was loaded from
    // a data file still holds the file's own header there.
    TBlock header;
    TBWriteRead::EncodeHeader(header, QStringLiteral("P") + ws.All.CurrentModel->Code, bandDigits(ws.All),
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // Written after the plan's blocks, so the header wins at address 0. Its timestamp is the
    // current time, so two calls can differ.
    putBlock(memory, 0, header);
    return memory;
}

bool WorkspaceFromMemory(const QByteArray &memory, const QString &modelCode, TWorkspace &ws)
{
    // Looked up in the workspace's own catalogue, not in one built here.
    const TMacType *model = ws.Models.FindByCode(modelCode);
    if (!model)
        return false;
    const QList<TBlockSlot> map = ReadMap(*model);
    std::vector<TBlock> blocks;
    blocks.reserve(size_t(map.size()));
    // One block per slot, in map order, so that blocks and map run in parallel for
    // DecodeReadBlocks.
    for (const TBlockSlot &slot : map)
        blocks.push_back(blockAt(memory, slot.address));
    TImageValues result;
    if (!DecodeReadBlocks(*model, map, blocks, ws.Bands, result))
        return false;
    // Only reached once decoding succeeded.
    TakeReadImage(ws, result);
    return true;
}
