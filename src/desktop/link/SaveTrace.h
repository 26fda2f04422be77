#pragma once
// Help ▸ Save Serial Trace: the trace of the latest read or write (kept in
// the per-user traces folder) copied to a file the user chooses, to go with
// a support request.

#include <QString>

class TFileChooser;
class TMsgBox;
struct TWorkspace;

// Saves the newest trace of traceFolder whole where the chooser says; with
// no trace kept, NoTrace says so and nothing is asked. False when there was
// none, the user cancelled, or it could not be read or saved (the reason
// shown).
bool SaveLatestTrace(const QString &traceFolder, const TWorkspace &ws, TMsgBox &box, TFileChooser &chooser);
