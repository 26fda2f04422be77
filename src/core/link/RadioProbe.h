#pragma once
// Asks the radio on a port who it is without changing anything: the port
// opened, the wake-up handshake, the identification, the end command, the
// port closed. Nothing is written; the radio is left as it was. Every wait is
// the link's own (TLinkEngine: HeadTime for the handshake, the end
// command's drain wait), so a port where nothing answers comes to rest within
// about a second.
//
// TPortSurvey probes a list of ports side by side on the calling thread,
// each with its own line and link, and says when all have come to rest.

#include "core/link/SerialLine.h"
#include "core/link/StepTimer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TMacList;
class TLinkEngine;

struct TProbeResult {
    enum Kind {
        Pending,   // not yet at rest
        Answered,  // the radio gave its identification
        NoAnswer,  // the port opened, nothing identified itself in time
        PortError, // the port could not be opened, or went away
    };
    Kind kind = Pending;
    QString port;      // as given: "COM33" or "/dev/pts/4"
    QString device;    // the device opened: "/dev/ttyUSB0"
    QString modelCode; // Answered: the code the radio reported ("6842")
    QString modelName; // Answered and in the catalogue: "Orvel(UHF)"; else empty
    QString detail;    // NoAnswer and PortError: why, in English, for logs and the command line
};

class TRadioProbe : public QObject {
    Q_OBJECT
public:
    // line and catalogue (which names the model; may be null) must outlive
    // the probe.
    TRadioProbe(TSerialLine &line, const TMacList *catalogue, QObject *parent = nullptr);
    // Stops every timer and closes the line, the radio's session ended.
    ~TRadioProbe() override;

    // Probes port (a COM name or a device path). Finished comes from the
    // event loop, once, when the probe is at rest; the line is closed then.
    void Start(const QString &port);
    const TProbeResult &Result() const { return m_result; }

signals:
    void Finished();

private:
    void identified(const QString &code);
    void finish(TProbeResult::Kind kind, const QString &detail = {});
    void endSession(TProbeResult::Kind kind, const QString &detail);

    TSerialLine &m_line;
    const TMacList *m_catalogue;
    std::unique_ptr<TLinkEngine> m_engine;
    TStepTimer m_pause; // the buffers discarded, before the wake-up
    TProbeResult m_result;
    bool m_ending = false;
};

class TPortSurvey : public QObject {
    Q_OBJECT
public:
    using LineMaker = TLineMaker;

    // makeLine gives each port a line of its own (the default: the serial
    // port). catalogue may be null; it must outlive the survey.
    explicit TPortSurvey(const TMacList *catalogue, LineMaker makeLine = {}, QObject *parent = nullptr);
    ~TPortSurvey() override;

    // Probes every port at once. Finished comes when the last one is at rest
    // (from the event loop, also for an empty list).
    void Start(const QStringList &ports);
    bool Done() const;
    // In the order of the ports given.
    QList<TProbeResult> Results() const;

signals:
    void PortProbed(int index);
    void Finished();

private:
    struct Job;
    const TMacList *m_catalogue;
    LineMaker m_makeLine;
    std::vector<std::unique_ptr<Job>> m_jobs;
    int m_left = 0;
};
