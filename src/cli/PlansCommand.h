#pragma once
// The channel plans as orvel-cli sees them: shipped and own, the index's
// English texts. Plans that cannot be listed are each named as a warning
// on stderr, with the line at fault.

#include "core/interchange/ChannelPlans.h"

struct TWorkspace;

TPlanList CliPlanList(const TWorkspace &ws);
