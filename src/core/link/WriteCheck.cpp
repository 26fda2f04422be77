/*
 * Runs the image check over the blocks a write would encode from an image, before anything is
 * sent, and sorts the findings by kind. WrittenBlocks builds the channel blocks and both settings
 * blocks with the write's own encoders. One CheckWrite holds them to the image's model and band
 * text, the other to another model's limits with no band. KindOfFindings reduces a list to one of
 * three kinds.
 */
#include "core/link/WriteCheck.h"

#include <algorithm>

#include "core/base/MacType.h"
#include "core/workspace/ImageContent.h"

namespace {

// The blocks a write sends that carry values, laid out for the check: the
// channels and the two settings blocks, by the write's own encoders.
TImageBlocks WrittenBlocks(const TImageValues &image)
{
    TImageBlocks blocks;
    QString used, scan;
    // Channel k goes to index k - 1: a 16-channel model fills indices 0..15. The used and scan
    // flags are collected but not kept.
    const int channels = image.model->ChannelCount;
    blocks.channels.resize(size_t(channels));
    for (int k = 1; k <= channels; ++k)
        ImageContent::EncodeChannelSlot(image.Channel(k), blocks.channels[size_t(k - 1)], used, scan);
    TBWriteRead::EncodeBasicSettings(blocks.basicSettings, image.fun);
    TBWriteRead::EncodeExtendedSettings(blocks.extendedSettings, image.fun);
    return blocks;
}

} // namespace

QList<TImageFinding> CheckWrite(const TImageValues &image)
{
    // A null model gives no findings and builds no blocks, since WrittenBlocks reads image.model.
    return image.model ? CheckImageBlocks(WrittenBlocks(image), *image.model, image.bandText)
                       : QList<TImageFinding>{};
}

TWriteFindings KindOfFindings(const QList<TImageFinding> &findings)
{
    const auto outsideBand = [](const TImageFinding &f) { return f.kind == TImageFinding::OutsideBand; };
    // An empty list also lands here, because all_of holds over no elements.
    if (std::all_of(findings.begin(), findings.end(), outsideBand))
        return TWriteFindings::OutsideBandOnly;
    // Reached only with at least one non-band finding.
    if (std::none_of(findings.begin(), findings.end(), outsideBand))
        return TWriteFindings::UnknownOnly;
    return TWriteFindings::Both;
}

QList<TImageFinding> CheckWrite(const TImageValues &image, const TMacType &radio)
{
    // Guards WrittenBlocks; radio's limits replace the image's, and no band is checked.
    if (!image.model)
        return {};
    return CheckImageBlocks(WrittenBlocks(image), radio);
}
