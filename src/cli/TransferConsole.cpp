/*
 * Console side of a command-line transfer: TConsoleView redraws one progress line on stderr as a
 * flow reports blocks, and ReadRadio wires a serial line, its tracing wrapper, that view and a
 * TReadFlow together and runs them to rest. The other helpers check the port and trace options and
 * save backups and traces, warning rather than failing when the store refuses.
 */
#include "cli/TransferConsole.h"

#include "cli/CliSupport.h"
#include "core/base/SafeSave.h"
#include "core/link/PortList.h"
#include "core/link/QtSerialLine.h"
#include "core/link/TraceStore.h"
#include "core/link/TracingLine.h"

#include <cstdio>
#include <unistd.h>

// Whether stderr is a terminal is settled once; when it is not, draw prints nothing, so redirected
// output gets no progress text.
TConsoleView::TConsoleView(const QString &label) : m_label(label), m_terminal(::isatty(fileno(stderr)) == 1) {}

TConsoleView::~TConsoleView()
{
    // Ends a drawn line even when the caller never called Finish.
    Finish();
}

void TConsoleView::SetProgressMaximum(int maximum)
{
    m_maximum = maximum;
    draw();
}

void TConsoleView::SetProgress(int position)
{
    m_position = position;
    draw();
}

void TConsoleView::draw()
{
    // Nothing is drawn until a maximum above zero is known.
    if (!m_terminal || m_maximum <= 0)
        return;
    // The carriage return redraws over one line, e.g. "Reading: 12/40 blocks".
    Err() << "\r" << m_label << ": " << m_position << "/" << m_maximum << " blocks";
    Err().flush();
    m_drawn = true;
}

void TConsoleView::Finish()
{
    // A second call finds nothing drawn and prints nothing.
    if (!m_drawn)
        return;
    Err() << Qt::endl;
    m_drawn = false;
}

QString PortOption(const QString &command, const QString &value)
{
    // A name with no device behind it gives an empty text, which callers treat as a usage error.
    if (DeviceOfPortName(value).isEmpty()) {
        Err() << "orvel-cli " << command << ": \"" << Escaped(value)
              << "\" names no serial port (give COMn or a device path such as /dev/ttyUSB0)" << Qt::endl;
        return {};
    }
    return value;
}

QCommandLineOption TraceOption()
{
    return QCommandLineOption(QStringLiteral("trace"),
                              QStringLiteral("Write the bytes sent and received (time, direction, hex) to FILE, "
                                             "for a support request."),
                              QStringLiteral("FILE"));
}

bool TraceTargetOk(const QString &path)
{
    // An empty path means no --trace and passes unchecked.
    const QString problem = path.isEmpty() ? QString() : SaveTargetProblem(path);
    if (problem.isEmpty())
        return true;
    Fail(QStringLiteral("%1: %2").arg(Escaped(path), problem));
    return false;
}

void SaveBackup(const QString &command, TBackupKind kind, TWorkspace &ws, const QDateTime &time)
{
    QString error;
    // An empty saved path means failure; only a warning follows and the transfer goes ahead.
    if (TBackups().Save(kind, ws, time, &error).isEmpty())
        Err() << "orvel-cli " << command << ": warning: no backup saved: " << Escaped(error) << Qt::endl;
}

bool KeepTrace(const QString &command, const QString &port, const TTracingLine &line, const QDateTime &start,
               const QString &tracePath)
{
    const QString text = TTraceStore::Heading(QStringLiteral("orvel-cli"), command, port, start) + line.Text();
    QString error;
    // Kept in the store first, so the trace is there even when tracePath cannot be written.
    if (TTraceStore().Keep(command, text, start, &error).isEmpty())
        Err() << "orvel-cli " << command << ": warning: the serial trace was not kept: " << Escaped(error)
              << Qt::endl;
    if (tracePath.isEmpty())
        return true;
    if (SaveWholeFile(tracePath, text.toUtf8(), &error))
        return true;
    Fail(QStringLiteral("%1: %2").arg(Escaped(tracePath), error));
    return false;
}

TCliRead ReadRadio(const QString &command, const TLinkContext &context, TMsgBox &box, const QString &tracePath)
{
    TQtSerialLine device;
    TTracingLine line(device);
    const QDateTime start = QDateTime::currentDateTime();
    TConsoleView view(QStringLiteral("Reading"));
    TReadFlow flow(context, line, box, view);
    TCliRead read;
    read.outcome = RunToRest(flow);
    // The progress line ends before the flow closes and trace warnings print, so they start on a
    // line of their own.
    view.Finish();
    flow.Close();
    read.traced = KeepTrace(command, context.portName, line, start, tracePath);
    // Image and unknown values are taken only after a success; otherwise they keep their defaults.
    if (read.outcome == TTransferOutcome::Success) {
        read.image = flow.Result();
        read.unknown = flow.Unknown();
    }
    return read;
}
