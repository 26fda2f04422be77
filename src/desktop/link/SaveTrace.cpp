/*
 * Copies the newest trace in a folder to a file the user picks. It finds the latest trace through
 * TTraceStore, asks the chooser for a path, reads the trace with a size cap, then saves it through
 * SaveFileOrSay. Any failure before the save shows a message and returns false.
 */
#include "desktop/link/SaveTrace.h"

#include "core/base/BoundedRead.h"
#include "core/link/TraceStore.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/ChannelFileCommands.h"
#include "desktop/image/FileChooser.h"

#include <QDir>

namespace {
// A trace holds one line per chunk of a transfer of a few kilobytes; one far
// larger is no trace of ours.
constexpr qint64 kTraceLimit = 64 * 1024 * 1024;
} // namespace

bool SaveLatestTrace(const QString &traceFolder, const TWorkspace &ws, TMsgBox &box, TFileChooser &chooser)
{
    const QString latest = TTraceStore(traceFolder).Latest();
    if (latest.isEmpty()) {
        box.MsgBox(ws.Language.Confirmation, ws.Language.NoTrace, MsgInformation);
        return false;
    }
    const QString path = chooser.ChooseTraceFile(ws.Language.TraceFile);
    // An empty path means the chooser was cancelled, and nothing is shown.
    if (path.isEmpty())
        return false;
    const TBoundedRead read = ReadFileBounded(latest, kTraceLimit);
    if (!read.ok()) {
        // A trace over the limit is reported with TooLargeText rather than a read error, but the
        // message names the destination path.
        const QString reason = read.status == TBoundedRead::TooLarge ? TooLargeText(kTraceLimit) : read.error;
        box.MsgBox(ws.Language.Confirmation, ws.Language.CannotSave.arg(QDir::toNativeSeparators(path), reason),
                   MsgInformation);
        return false;
    }
    return SaveFileOrSay(path, read.bytes, ws, box);
}
