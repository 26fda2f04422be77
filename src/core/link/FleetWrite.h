#pragma once
// Writes one data image into many radios at once: the image decoded once,
// then one job per port with its own line and its own write flow
// (TWriteFlow), all side by side on the calling thread. A job is its port's
// line, box, view, flow and result, nothing more: the jobs share the image
// and the caller's catalogue and texts, read-only. A job that fails, is
// refused or is cancelled leaves the others running, and none touches a
// workspace.
//
// Nobody is there to answer a job's questions. The radio of another model is
// written only with force (and never one of another channel count, which
// the write refuses); a time-out is not retried. Every message a job shows
// comes out as Message, in the language of the context's texts.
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


struct TFleetResult {
    QString port;      // as given: "COM33" or "/dev/pts/4"
    QString radioCode; // what the radio reported ("6842"); empty when none identified itself
    QString radioName; // the catalogue's name of radioCode; empty when it has none
    TTransferOutcome outcome = TTransferOutcome::None; // None while the job runs
    // From Start to the job coming to rest, verify included.
    double seconds = 0;
    int mismatchAddress = -1; // VerifyFailed: the first block that read back differently
    int readBackStoppedAt = -1; // VerifyUnfinished: the block the read-back stopped at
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
    using LineMaker = TLineMaker;
    struct Options {
        bool verify = false; // every block read back after writing
        bool force = false;  // a radio of another model is written
    };

    // context: the catalogue, band list and texts of every job (its port
    // name is not used); they must outlive the writer.
    explicit TFleetWriter(const TLinkContext &context, LineMaker makeLine = {}, QObject *parent = nullptr);
    // Closes every job's port at once (those still running end as Closed
    // without a signal).
    ~TFleetWriter() override;

    // Starts one job per port with the data image (as a data file holds it,
    // EncodeDataFile). False, with *error set and nothing started, when the
    // image does not decode with the context's catalogue, when no port is given or a port comes
    // twice or two ports are one device (SharedDevice), or while jobs of an
    // earlier start are running.
    bool Start(const QByteArray &image, const QStringList &ports, const Options &options, QString *error = nullptr);
    // Stops one job at once and closes its port; it ends as Closed (nothing
    // when it is at rest already), its Result final and PortFinished emitted
    // before Cancel returns. The other jobs go on.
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

    TLinkContext m_context;
    TImageValues m_image; // of the last Start, shared by its jobs
    LineMaker m_makeLine;
    std::vector<std::unique_ptr<Job>> m_jobs;
    int m_running = 0;
};
