#pragma once
// Whether a transfer did what it says: a read hands over exactly what the
// radio holds, a write leaves in the radio exactly what was planned.

#include "ReadHarness.h"
#include "core/workspace/ImageContent.h"

inline QByteArray bytesOf(const TBlock &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.data()), int(block.size()));
}

// The first planned block the radio's memory does not hold, or "".
inline QString blockNotHeld(const QByteArray &memory, const TWritePlan &plan)
{
    for (const TPlannedBlock &b : plan.blocks)
        if (memory.mid(b.slot.address, int(b.bytes.size())) != bytesOf(b.bytes))
            return LinkFrames::AddressText(b.slot.address);
    return {};
}

// What a read handed over against what the radio holds; "" when equal.
inline QString readDiffers(TWorkspace &read, const TImageValues &result, const QByteArray &memory)
{
    TakeReadImage(read, result);
    auto held = NewWorkspace(1);
    if (!WorkspaceFromMemory(memory, QStringLiteral("6842"), *held))
        return QStringLiteral("the radio's memory does not decode");
    if (TableTexts(read) != TableTexts(*held))
        return QStringLiteral("channels differ");
    if (read.EnMsg.MessageA != held->EnMsg.MessageA || read.EnMsg.MessageB != held->EnMsg.MessageB)
        return QStringLiteral("messages differ");
    if (!(read.Fun == held->Fun))
        return QStringLiteral("settings differ");
    if (read.All.ModelName != held->All.ModelName || read.All.BandText != held->All.BandText)
        return QStringLiteral("model or band differs");
    // Every byte a later write would carry.
    const TWritePlan a = BuildWritePlan(ImageOf(read), (read).Bands);
    const TWritePlan b = BuildWritePlan(ImageOf(*held), (*held).Bands);
    for (size_t i = 0; i < a.blocks.size() && i < b.blocks.size(); ++i)
        if (a.blocks[i].bytes != b.blocks[i].bytes)
            return QStringLiteral("block %1 differs").arg(LinkFrames::AddressText(a.blocks[i].slot.address));
    return {};
}
