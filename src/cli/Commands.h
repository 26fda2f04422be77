#pragma once
// The commands of orvel-cli. Each RunX takes the program name followed by the
// command's own arguments and returns the exit status; each XOptions is what
// the command's parser knows beyond --help, so that its help, the bash
// completion and the manual page are set up without running it.

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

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
int RunSimulate(const QStringList &arguments);
int RunRead(const QStringList &arguments);
int RunWrite(const QStringList &arguments);
// Needs a QApplication (main() makes one, on the offscreen platform).
int RunReport(const QStringList &arguments);
int RunPlans(const QStringList &arguments);
