#pragma once
// Writes one data image into many radios at once: one job per port, each
// with a workspace of its own decoded from the image, its own line and its
// own write flow (TWriteFlow), all side by side on the calling thread. The
// jobs share nothing but the image: a job that fails, is refused or is
// cancelled leaves the others running, and none touches the caller's
// workspace.
//
// Nobody is there to answer a job's questions. The radio of another model is
// written only with force (and never one of another channel count, which
// the write refuses); a time-out is not retried. Every message a job shows
// comes out as Message, in the language of its workspace.
//
// The desktop program and orvel-cli drive it alike: Start, then the signals,
// then Result per port once Finished has come.

#include "core/link/SerialLine.h"
#include "core/link/TransferFlow.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct TWorkspace;

struct TFleetResult {
    QString port;      // as given: "COM33" or "/dev/pts/4"
    QString radioCode; // what the radio reported ("6842"); empty when none identified itself
    QString radioName; // the catalogue's name of radioCode; empty when it has none
    TTransferOutcome outcome = TTransferOutcome::None; // None while the job runs
    // From Start to the job coming to rest, verify included.
    double seconds = 0;
    int mismatchAddress = -1; // VerifyFailed: the first block that read back differently
    QString message;          // the last message the job showed
    // The write failed after frames had gone to the radio: the PartlyWritten
    // text of the job's language (the radio may hold part of the data);
    // empty otherwise.
    QString partlyWritten;
    bool ok() const { return outcome == TTransferOutcome::Success; }
};

class TFleetWriter : public QObject {
    Q_OBJECT
public:
    // A ready workspace for one job (catalogue, message table; the image
    // is decoded into it). The program's and the command line's start-up.
    using WorkspaceMaker = std::function<std::unique_ptr<TWorkspace>()>;
    using LineMaker = TLineMaker;
    struct Options {
        bool verify = false; // every block read back after writing
        bool force = false;  // a radio of another model is written
    };

    explicit TFleetWriter(WorkspaceMaker makeWorkspace, LineMaker makeLine = {}, QObject *parent = nullptr);
    // Closes every job's port at once (those still running end as Closed
    // without a signal).
    ~TFleetWriter() override;

    // Starts one job per port with the data image (as a data file holds it,
    // EncodeDataFile). False, with *error set and nothing started, when the
    // image decodes into no workspace, when no port is given or a port comes
    // twice or two ports are one device (SharedDevice), or while jobs of an
    // earlier start are running.
    bool Start(const QByteArray &image, const QStringList &ports, const Options &options, QString *error = nullptr);
    // Stops one job at once and closes its port; it ends as Closed (nothing
    // when it is at rest already). The other jobs go on.
    void Cancel(int index);
    void CancelAll();

    int Count() const { return int(m_jobs.size()); }
    // Every job is at rest.
    bool Done() const;
    const TFleetResult &Result(int index) const;
    QList<TFleetResult> Results() const;
    // The job's line, for its serial trace; valid until the next Start.
    TSerialLine &Line(int index);

signals:
    // Blocks written (and read back) so far of maximum; the bar starts anew
    // for the read-back.
    void Progress(int index, int position, int maximum);
    void Message(int index, const QString &text);
    // One job came to rest; its Result is final.
    void PortFinished(int index);
    // The last job came to rest.
    void Finished();

private:
    struct Job;
    void settled(int index, TTransferOutcome outcome);

    WorkspaceMaker m_makeWorkspace;
    LineMaker m_makeLine;
    std::vector<std::unique_ptr<Job>> m_jobs;
    int m_running = 0;
};
