#pragma once
// The values a write would send that the radio does not know: the image
// check run over the blocks a write encodes from the image, before anything
// is sent. What the channel table cannot encode never reaches the image, so
// a row without a channel counts as a blank block.

#include "core/image/ImageValues.h"
#include "core/workspace/ImageCheck.h"

class TMacType;

// Held to the image's own model and band: a channel outside the band the
// write gives the radio is OutsideBand. None without a model (a write would
// send nothing either).
QList<TImageFinding> CheckWrite(const TImageValues &image);
// The same blocks held to another model's limits (no band): what a radio of
// that model (with as many channels as the image's) cannot hold.
QList<TImageFinding> CheckWrite(const TImageValues &image, const TMacType &radio);

// What a write check's findings are, for the lead of the question that
// lists them: channels outside the band alone, values the radio does not
// know alone, or both.
enum class TWriteFindings { OutsideBandOnly, UnknownOnly, Both };
TWriteFindings KindOfFindings(const QList<TImageFinding> &findings);
