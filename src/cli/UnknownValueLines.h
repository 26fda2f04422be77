#pragma once
// How orvel-cli names the values of a data file that the radio does not
// know: one English line per finding, saying what is wrong with it.
//
//   setting SquelchLevel is 198, none of its values
//   channel 3: RX Frequency 999.00000 lies outside what the Orvel(UHF) accepts (300 - 650 MHz)
//   channel 5: the bytes 12 34 .. are no channel
//   channel 2: RX Frequency 445.00000 lies outside the radio's band 450 - 470MHz

#include "core/workspace/ImageCheck.h"

#include <QStringList>

class TMacType;
struct TWorkspace;

// The lines of findings; ws holds the file they were found in (its model
// and channel table titles name them). Findings of a check against another
// model (a radio's) name that model instead.
QStringList UnknownValueLines(const QList<TImageFinding> &findings, const TWorkspace &ws);
QStringList UnknownValueLines(const QList<TImageFinding> &findings, const TWorkspace &ws, const TMacType &model);

// "orvel-cli: " + lead on the error stream, then the lines indented, at
// most kFindingsShown of them and then how many more there are.
void PrintUnknownValues(const QString &lead, const QList<TImageFinding> &findings, const TWorkspace &ws);
