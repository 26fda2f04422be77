#pragma once
// The workspace a channel file is imported into before the user agrees to
// take it: the open workspace stays as it is until then.

struct TWorkspace;

// Makes scratch a workspace to import into: ws's model, band, channel
// table texts and channels (settings and messages are not needed).
void PrepareImport(TWorkspace &scratch, const TWorkspace &ws);
