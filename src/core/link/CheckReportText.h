#pragma once
// The connection check's report as lines of text, the same in orvel-cli and
// in the desktop's dialog (and so in a support request):
//
//   COM33
//     ok       port            COM33 (/dev/ttyUSB0) is there: USB 0403:6001, ...
//     problem  radio           No answer within 1000 ms of the wake-up.
//                              Switch the radio on and turn the volume up ...
//     not ready: COM33 (/dev/ttyUSB0) (radio)
//
// Verdicts and step titles are in columns as wide as their widest text in
// the language of texts.

#include <QString>
#include <QStringList>

class TCheckTexts;
struct TCheckReport;
struct TCheckStep;

// The port's line that heads its block.
QString CheckHeadLine(const TCheckReport &report);
// One step: its line, then one indented line per piece of advice.
QStringList CheckStepLines(const TCheckStep &step, const TCheckTexts &texts);
// The last line of a finished check: the summary, indented.
QString CheckLastLine(const TCheckReport &report);
// The whole block of a finished check.
QStringList CheckReportLines(const TCheckReport &report, const TCheckTexts &texts);

QString VerdictText(int verdict, const TCheckTexts &texts);
QString StepTitle(int kind, const TCheckTexts &texts);
