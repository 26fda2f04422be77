#pragma once
// A channel plan (ChannelPlans.h) made into a channel table, as orvel-cli
// import --plan and the desktop's New from Channel Plan and Insert from
// Channel Plan do it: through the import of the interchange layout, so that
// every row passes the table's own checks.

#include "core/interchange/ChannelFile.h"
#include "core/interchange/ChannelList.h"

#include <QString>

class TChannelStore;
class TMacType;
struct TWorkspace;

// Gives every channel in use of store tone as its decode and encode tone
// (a text CheckToneText keeps); an empty tone leaves the tones alone.
void SetToneOfEveryChannel(TChannelStore &store, const QString &tone);

// Makes ws an empty new table of model and band (a band of model): the
// function settings and messages reset, no channel.
void StartPlanTable(TWorkspace &ws, const TMacType &model, const QString &band);

// StartPlanTable, then the channels that choice gives of the plan, each
// with tone. What the import says is returned; the history is left to
// the caller (one step, or none for a file made at once).
TChannelFileImport MakePlanTable(TWorkspace &ws, const TChannelFile &plan, const TMacType &model,
                                 const QString &band, const TListChoice &choice, const QString &tone);

// Puts the chosen rows of the plan, each with tone, into ws's table from
// channel first on, over what those channels held; the rows that do not
// fit before the last channel are left out. Model, band, settings and the
// other channels stay. Returns how many channels were filled.
int InsertPlanChannels(TWorkspace &ws, const TChannelFile &plan, const TListChoice &choice, const QString &tone,
                       int first);
