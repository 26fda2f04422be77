#pragma once
// Fills the channel table from CSV records the way typing into the table
// would: frequencies through the range check and the channel step, new-
// channel defaults for the columns the file does not have, tones through
// the tone check (a text it refuses is the row's error), option texts or
// indexes.
//
// The first record is a header when its first field is not a number; its
// titles (the channel table's, any case) say which column is which, and the
// columns may come in any order. Without a header the ten columns come in
// the table's order. A present but empty TX means no TX frequency; a present
// but empty tone or option takes the new-channel default; a row with an
// empty RX stays empty.

#include "core/interchange/Csv.h"
#include "core/interchange/ImportFinding.h"

#include <QList>

class TChannelStore;
struct TALL;

struct TImportReport {
    QList<TImportFinding> errors;   // any error means nothing may be written
    QList<int> refusedLines;        // the line of every row with an error, once each
    QList<TImportFinding> warnings; // kept values worth a word (outside the band)
};

// Whether a record is the header of our layout: its first field is not a
// number.
bool IsChannelTableHeader(const TCsvRecord &record);

// Fills store (already reset for the current model of all) from records.
TImportReport ImportChannels(const QList<TCsvRecord> &records, TChannelStore &store, const TALL &all);
