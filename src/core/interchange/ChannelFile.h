#pragma once
// A channel table as a CSV file, in either layout: our own (the channel
// table's columns, one row per channel row) or the interchange layout of
// other programmers' channel lists (ChannelList.h). Reading tells the two
// apart by the header; orvel-cli and the desktop program read, import and
// export through here.
//
// An import never works on the table being edited: it fills a scratch
// workspace of the same model, band, texts and channels (PrepareImport), so
// that the caller can show what cannot be carried and then apply the result
// as a whole (CopyChannels) or drop it.

#include "core/interchange/ChannelList.h"
#include "core/interchange/Csv.h"
#include "core/interchange/ImportFinding.h"

#include <QList>
#include <QString>
#include <optional>

class TChannelStore;
struct TALL;

enum class TChannelLayout { Orvel, Interchange };

struct TChannelFile {
    QList<TCsvRecord> records; // comment lines of the interchange layout left out
    TChannelLayout layout = TChannelLayout::Orvel;
    std::optional<TImportFinding> error; // why the file cannot be read; none when read
    bool ok() const { return !error; }
};

// Reads path (at most kTextFileLimit bytes of UTF-8 text) into records, the
// layout found from the header: the interchange layout when it names
// Location and Frequency.
TChannelFile ReadChannelFile(const QString &path);

// The channel table in a layout, CRLF line ends: ours with the titles and
// every channel row (empty ones too) as the table shows them, the
// interchange layout with the channels in use.
QString ChannelFileText(const TChannelStore &store, TChannelLayout layout);

struct TChannelFileImport {
    // Any error means the file cannot be taken.
    QList<TImportFinding> errors;
    // By line: what cannot be carried (left out or cut short) and values
    // kept that are worth a word (outside the band).
    QList<TImportFinding> notes;
};

// Replaces the channels of store with the file's channels, checked as
// typing them would be against the model and band of all. In our layout the
// channels come from the file alone; in the interchange layout a row keeps
// Beat Shift and Busy Lockout of the channel it replaces, and choice says
// which rows become channels (ChannelList.h). A list of which no row (or no
// chosen row) becomes a channel is refused as a header alone is: errors
// holds NoneCarried, then the notes that say why.
TChannelFileImport ImportChannelFile(const TChannelFile &file, TChannelStore &store, const TALL &all,
                                     const TListChoice &choice = {});
// Makes every channel row of to hold what the same row of from holds (both
// of the same model), with direct writes: Modified is left alone.
void CopyChannels(const TChannelStore &from, TChannelStore &to);
