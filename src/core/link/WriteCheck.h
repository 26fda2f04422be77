#pragma once
// The values a write would send that the radio does not know: the image
// check run over the very blocks BuildWritePlan encodes, before anything
// is sent. What the channel table cannot encode never reaches the plan, so
// a row the reader contract drops counts as a blank block.

#include "core/workspace/ImageCheck.h"

class TMacType;
struct TWorkspace;

// None without a current model (a write would send nothing either).
QList<TImageFinding> CheckWrite(const TWorkspace &ws);
// The same blocks held to another model's limits: what a radio of that
// model (with as many channels as the current one) cannot hold.
QList<TImageFinding> CheckWrite(const TWorkspace &ws, const TMacType &radio);
