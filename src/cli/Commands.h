#pragma once
// The commands of orvel-cli. Each RunX takes the program name followed by the
// command's own arguments and returns the exit status; each XOptions is what
// the command's parser knows beyond --help, so that its help, the bash
// completion and the manual page are set up without running it.

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The value names of options whose values the bash completion offers from
// where they are kept: the catalogue's model codes, the bands of the models
// and the simulated radio's faults.
inline constexpr QStringView kModelCodeValue = u"CODE";
inline constexpr QStringView kBandValue = u"BAND";
inline constexpr QStringView kFaultValue = u"KIND[@N]";

struct TCommandOptions {
    QList<QCommandLineOption> options;
    // The file argument; the command takes none when fileName is empty.
    QString fileName; // "FILE.dat", "channels.csv"
    QString fileHelp;
};

TCommandOptions InfoOptions();
TCommandOptions DiffOptions();
TCommandOptions ExportOptions();
TCommandOptions ImportOptions();
TCommandOptions PortsOptions();
TCommandOptions DetectOptions();
TCommandOptions CheckOptions();
TCommandOptions SimulateOptions();
TCommandOptions ReadOptions();
TCommandOptions WriteOptions();
TCommandOptions ReportOptions();
TCommandOptions PlansOptions();

int RunInfo(const QStringList &arguments);
int RunDiff(const QStringList &arguments);
int RunExport(const QStringList &arguments);
int RunImport(const QStringList &arguments);
int RunPorts(const QStringList &arguments);
int RunDetect(const QStringList &arguments);
int RunCheck(const QStringList &arguments);
int RunSimulate(const QStringList &arguments);
int RunRead(const QStringList &arguments);
int RunWrite(const QStringList &arguments);
// Needs a QApplication (main() makes one, on the offscreen platform).
int RunReport(const QStringList &arguments);
int RunPlans(const QStringList &arguments);
