#pragma once
// What the read and write commands share: a view of a transfer for the
// console (a progress line on stderr, only when stderr is a terminal), the
// event loop that runs a flow until it comes to rest, the outcome as an
// exit status, the automatic backup and the serial trace.

#include "core/link/TransferFlow.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/Backups.h"

#include <QCommandLineOption>
#include <QDateTime>
#include <QEventLoop>
#include <QObject>
#include <QString>

class TConsoleView : public TTransferView {
public:
    explicit TConsoleView(const QString &label); // "Reading", "Writing"
    ~TConsoleView() override;

    void SetProgressMaximum(int maximum) override;
    void SetProgress(int position) override;
    void SetOkEnabled(bool) override {}
    void CloseView() override {}
    // Ends the progress line, if one was drawn.
    void Finish();

private:
    void draw();

    QString m_label;
    bool m_terminal;
    bool m_drawn = false;
    int m_maximum = 0;
    int m_position = 0;
};

// Shows the flow, presses Ok, and runs the event loop until it settles.
template <class Flow> TTransferOutcome RunToRest(Flow &flow)
{
    QEventLoop loop;
    TTransferOutcome outcome = TTransferOutcome::None;
    QObject::connect(&flow, &Flow::Settled, &loop, [&](TTransferOutcome settled) {
        outcome = settled;
        loop.quit();
    });
    flow.Show();
    flow.Ok();
    loop.exec();
    return outcome;
}

// The port name of --port: a COM name or a device path; an empty text when
// it names nothing, after saying why on stderr.
QString PortOption(const QString &command, const QString &value);

// --trace FILE: where the command writes the serial trace of its transfer.
QCommandLineOption TraceOption();
// True when path is empty or can be saved; else says why on stderr. A
// trace that cannot be saved is refused before the radio is woken.
bool TraceTargetOk(const QString &path);

class TTracingLine;

// Saves ws as the backup of the transfer (TBackups), or says on stderr
// that it could not: the transfer goes on either way.
void SaveBackup(const QString &command, TBackupKind kind, TWorkspace &ws, const QDateTime &time);

// Keeps the trace of line's transfer on port, started at start, in the
// per-user traces folder (a warning on stderr when it cannot), and writes
// it to tracePath when that is not empty. False, after saying why, only
// when tracePath could not be written.
bool KeepTrace(const QString &command, const QString &port, const TTracingLine &line, const QDateTime &start,
               const QString &tracePath);

// The read says it is complete once the radio has been read; for a command
// that saves it, that is only true once the file is saved too, so that one
// message waits for Release and is never shown when the save fails (a
// command that saves nothing never releases it).
class THoldReadOkBox : public TMsgBox {
public:
    THoldReadOkBox(TMsgBox &box, const QString &readOk) : m_box(box), m_readOk(readOk) {}

    int MsgBox(const QString &caption, const QString &text, int kind) override
    {
        if (kind != MsgInformation || text != m_readOk)
            return m_box.MsgBox(caption, text, kind);
        m_caption = caption;
        m_held = true;
        return IdOk;
    }
    void Release()
    {
        if (m_held)
            m_box.MsgBox(m_caption, m_readOk, MsgInformation);
    }

private:
    TMsgBox &m_box;
    QString m_readOk;
    QString m_caption;
    bool m_held = false;
};

// A read of the radio on context.portName run to rest, with the serial
// trace kept as KeepTrace keeps it.
struct TCliRead {
    TTransferOutcome outcome = TTransferOutcome::None;
    TImageValues image; // the radio's image, when the read succeeded
    QList<TImageFinding> unknown; // its values the radio does not know (TReadFlow::Unknown)
    bool traced = true; // false: tracePath could not be written (said why)
};
TCliRead ReadRadio(const QString &command, const TLinkContext &context, TMsgBox &box, const QString &tracePath);
