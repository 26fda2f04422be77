// The blocks of a read, as any radio might answer them, decoded into the
// workspace: no crash; whatever is taken is written to a radio and read back
// the same from the second round on, and saves as a data file that opens
// again the same.
//
// Input: one byte picks the model, one the block where the rest of the input
// starts; the rest is laid over the blocks of a realistic radio memory from
// there on.

#include "FuzzTarget.h"
#include "FuzzScript.h"
#include "FuzzWorkspace.h"

#include "sim/RadioSim.h"
#include "core/link/TransferPlan.h"

#include <cstring>

namespace {

std::vector<TBlock> BlocksAt(const QByteArray &memory, const QList<TBlockSlot> &map)
{
    std::vector<TBlock> blocks(size_t(map.size()));
    for (qsizetype i = 0; i < map.size(); ++i)
        std::memcpy(blocks[size_t(i)].data(), memory.constData() + map[i].address, blocks[size_t(i)].size());
    return blocks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzScript script(data, size);
    const int position = script.Byte() % 2;
    auto ws = FuzzWorkspace(position);
    const TMacType &model = *ws->All.CurrentModel;
    const QList<TBlockSlot> map = ReadMap(model);

    static const QByteArray memories[] = {MemoryFromWorkspace(*FilledFuzzWorkspace(0)),
                                          MemoryFromWorkspace(*FilledFuzzWorkspace(1))};
    std::vector<TBlock> blocks = BlocksAt(memories[position], map);
    const size_t first = script.Byte() % blocks.size();
    const QByteArray overlay = script.Rest();
    for (qsizetype i = 0; i < overlay.size(); ++i) {
        const size_t block = first + size_t(i) / sizeof(TBlock);
        if (block >= blocks.size())
            break;
        blocks[block][size_t(i) % sizeof(TBlock)] = uint8_t(overlay[i]);
    }

    TImageValues result;
    if (!DecodeReadBlocks(model, map, blocks, ws->Bands, result))
        return 0;
    FUZZ_CHECK(result.model == &model);
    FUZZ_CHECK(result.channels.size() == size_t(model.ChannelCount));
    TakeReadImage(*ws, result);

    // A value the table does not hold as the radio had it (a DCS code with a
    // digit that is no octal digit) is written back as the table holds it, so
    // the first round may change such values; from then on nothing changes.
    const auto once = ReadBackFromRadio(*ws);
    FUZZ_CHECK(once);
    const auto twice = ReadBackFromRadio(*once);
    FUZZ_CHECK(twice);
    FUZZ_CHECK(TWorkspaceContent(*twice) == TWorkspaceContent(*once));
    const auto reopened = ReopenedAsDataFile(*once);
    FUZZ_CHECK(reopened);
    FUZZ_CHECK(TWorkspaceContent(*reopened) == TWorkspaceContent(*once));
    return 0;
}
