#pragma once
// The desktop program's list of the values the radio does not know, for a
// message box: one line per finding, named the way the windows name it and
// in their language.
//
//   a setting   its caption in the function settings dialog (from the core's
//               settings table): "Squelch Level: 198"
//   a channel   the Channel message and number, then the column title where
//               the finding is about one field: "Channel 3 RX Frequency: 999.00000",
//               "Channel 5: 12 34 AB ..", "Channel 2 RX Frequency: 445.00000, outside the
//               band 450 - 470MHz" (OutsideBandValue, the workspace's band)
//
// At most kFindingsShown lines, then MoreValues with the count left out.

#include "core/workspace/ImageCheck.h"

struct TWorkspace;

// One line per finding, as above.
QStringList UnknownValueTexts(const QList<TImageFinding> &findings, const TWorkspace &ws);
// lead (UnknownValues, ReadUnknown, WriteUnknown), a blank line, then the list.
QString UnknownValuesMessage(const QString &lead, const QList<TImageFinding> &findings, const TWorkspace &ws);
// The Yes/No question before a write of findings (CheckWrite): led by
// WriteOutsideBand when every finding is a channel outside the band, else
// by WriteUnknown.
QString WriteQuestion(const QList<TImageFinding> &findings, const TWorkspace &ws);
