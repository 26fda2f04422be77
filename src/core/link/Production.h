#pragma once
// A production run: the ports of the system are looked at again every
// RefreshInterval, each idle port is probed (TRadioProbe, nothing written),
// and a radio found on a port can be written from one data image, alone or
// with the others, side by side on the calling thread. No thread of its own.
//
// In production mode (SetAutomatic) every radio that answers on a chosen
// port (SetChosen) is written (and verified, as the options say) without
// being asked: a new adapter with a radio, or the same adapter after its
// radio was swapped. A
// radio written in this run (successfully or not) is not written again
// until it has been unplugged: its port stopped answering (two probes in a
// row) or went away. A
// port that comes back as another adapter (another device or stable name)
// counts as new.
//
// Each port has its own probe, its own writer (TFleetWriter: workspace,
// line and write flow of its own) and its own result; nothing of a port's
// transfer touches the caller's workspace. Every write is logged when it
// starts and again when it comes to rest (TProductionLog), and counted then:
// done when written (and verified) as asked, failed otherwise (a write
// whose read-back broke off included); a cancelled write is neither. A row
// the log could not take is reported through LogFailed.

#include "core/link/FleetWrite.h"
#include "core/link/PortList.h"
#include "core/link/ProductionLog.h"
#include "core/link/RadioProbe.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class TMacList;

struct TProductionPort {
    enum State {
        Probing,   // the first probe has not come to rest
        NoRadio,   // nothing answered at the last probe
        Ready,     // a radio answered; it may be written
        Writing,
        Written,   // the last write of this radio came to rest (see result)
        Held,      // another program holds the port
    };
    QString port;   // as listed: "COM33" or "/dev/pts/4"
    QString device; // "/dev/ttyUSB0"
    State state = Probing;
    TProbeResult probe;  // the last probe that came to rest
    TFleetResult result; // the last write; outcome None before any
    int position = 0;    // of the write under way
    int maximum = 0;
    // Written in this run and still plugged in: not written again.
    bool awaitingUnplug = false;
    // The radio on the port answers (or is being written): what a list of
    // the ports with a radio shows.
    bool hasRadio() const { return state == Ready || state == Writing || state == Written; }
};

// The log's word for how a write ended ("written", "verify failed" ...).
QString ProductionResultText(TTransferOutcome outcome);

class TProductionRun : public QObject {
    Q_OBJECT
public:
    using PortLister = std::function<QList<TPortEntry>()>;
    using PortChoice = std::function<bool(const QString &port)>;
    using LineMaker = TFleetWriter::LineMaker;
    static constexpr std::chrono::milliseconds RefreshInterval{2000};

    // lister: the ports to look at (none: ScanPorts, only free ports and
    // the run's own are probed); makeLine: a line per probe and per write
    // (none: the serial port). context: the catalogue that names the
    // models, the band list and the texts of the writes; they must outlive
    // the run.
    TProductionRun(const TLinkContext &context, PortLister lister = {}, LineMaker makeLine = {},
                   QObject *parent = nullptr);
    // Stops refreshing, cancels every write and closes every port.
    ~TProductionRun() override;

    // What is written: a data image as a data file holds it
    // (EncodeDataFile). Writes under way keep the image they started with.
    void SetImage(const QByteArray &image) { m_image = image; }
    bool HasImage() const { return !m_image.isEmpty(); }
    void SetOptions(const TFleetWriter::Options &options) { m_options = options; }
    // Production mode: radios that answer on a chosen port are written
    // without being asked; turned on, the radios ready there now are written
    // at once.
    void SetAutomatic(bool on);
    // Which ports production mode may write (asked each time it would
    // start one); none set: every port. Write is not bound by it.
    void SetChosen(PortChoice chosen) { m_chosen = std::move(chosen); }
    bool Automatic() const { return m_automatic; }
    void SetLogPath(const QString &path) { m_log.SetPath(path); }
    QString LogPath() const { return m_log.Path(); }

    // Refreshes now and then every interval, until Stop.
    void Begin(std::chrono::milliseconds interval = RefreshInterval);
    // Stops refreshing, cancels every write (logged as cancelled before it
    // returns) and stops every probe: every port of the run is closed when
    // this returns.
    void Stop();
    // Looks at the list of ports once: new ports are added, ports gone are
    // dropped (a port being written stays until its write comes to rest),
    // idle ports are probed.
    void Refresh();

    // The ports in the order of the list.
    QStringList Ports() const;
    // Null when port is not in the run.
    const TProductionPort *Find(const QString &port) const;

    // Writes the radio on port now (also one awaiting unplug). False, with
    // *error in English, when there is no image, the port is not in the run
    // or it is being written.
    bool Write(const QString &port, QString *error = nullptr);
    // The radio now on port holds what is written already (the master of a
    // clone): it is not written again until it has been unplugged.
    void KeepAsIs(const QString &port);
    // Stops the write on port at once and closes the port; the others go on.
    void Cancel(const QString &port);
    void CancelAll();
    bool Writing() const;

    int DoneCount() const { return m_done; }
    int FailedCount() const { return m_failed; }

signals:
    // Ports were added or dropped.
    void PortsChanged();
    // A port's state, probe or result changed.
    void PortUpdated(const QString &port);
    void Progress(const QString &port, int position, int maximum);
    // A write started; its "started" row was logged (line as the log holds it).
    void WriteStarted(const QString &port, const QString &logLine);
    // A write came to rest; its row was logged (line as the log holds it).
    void PortWritten(const QString &port, const QString &logLine);
    // A row did not reach the log; reason is the system's.
    void LogFailed(const QString &reason);

private:
    struct Slot;
    Slot *slotOf(const QString &port) const;
    void probe(Slot &slot);
    void probed(Slot &slot);
    bool startWrite(Slot &slot, QString *error);
    // Production mode may write the radio on slot now.
    bool writesItself(const Slot &slot) const;
    void written(Slot &slot);
    void logStart(const Slot &slot);
    void logResult(const Slot &slot);
    // Appends row to the log (LogFailed when it did not get there); the line
    // as the log holds it.
    QString log(const TProductionLogRow &row);

    TLinkContext m_context;
    PortLister m_lister;
    LineMaker m_makeLine;
    std::vector<std::unique_ptr<Slot>> m_slots;
    QTimer m_refresh;
    QByteArray m_image;
    TFleetWriter::Options m_options;
    bool m_automatic = false;
    PortChoice m_chosen;
    TProductionLog m_log;
    int m_done = 0;
    int m_failed = 0;
};
