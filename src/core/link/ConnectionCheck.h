#pragma once
// Check Connection: why the radio on a port does not answer, and what to do.
// The steps go through the causes in order and stop at the first that
// explains the trouble:
//   port        present, what it is (USB IDs, chip, driver, stable name), or
//               which serial devices are plugged in instead
//   permission  owner, group and mode; whether this user has the group (or
//               was added and has not logged in again since)
//   holders     every process that has the device open (ModemManager,
//               brltty, a second Orvel named with their own advice)
//   adapter     the chip; an FTDI adapter's latency timer
//   line        the port opens at 9600 baud, 8 data bits, 2 stop bits;
//               whether the cable echoes what is sent
//   radio       the wake-up and identification only (the radio probe of
//               orvel-cli detect, IdentRequests times): the model, the time
//               it took to answer, garbage or another model named as such
// Nothing is ever written to the radio: the probe sends the wake-up, the
// identification request and the end command, as a read ends its session.
//
// Every wait is the link's own and bounded: a port is judged silent when
// nothing answers within SilenceBound of the wake-up; answers up to that
// bound count as answers (only named late).

#include "core/link/ConnectionSteps.h"
#include "core/link/LinkTimings.h"
#include "core/link/StepTimer.h"
#include "core/localisation/CheckTexts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

class TCheckSystem;
class TMacList;
class TRadioProbe;
class TSerialLine;
class TObservedLine;

namespace ConnectionCheckTimings {
using namespace std::chrono_literals;
// A radio that gives no answer within this long of the wake-up is silent:
// the link's own HeadTime, so that the check judges a radio as a read would.
inline constexpr auto SilenceBound = LinkTimings::HeadTime;
// An answer slower than this is named late (an adapter's latency timer, a
// hub, a virtual machine's USB); it still counts.
inline constexpr auto LateAnswer = 100ms;
// Identification requests made of a radio that answers; a radio silent at
// the first is not asked again.
inline constexpr int IdentRequests = 3;
} // namespace ConnectionCheckTimings

// How far a check goes: the whole way, or only the steps that look at the
// system (port, permission, holders, adapter) without opening the port, for
// a port that another part of the program probes and has found silent.
enum class TCheckReach { Whole, SystemOnly };

struct TCheckReport {
    QString port;        // as given
    TPortFacts facts;    // what the steps learnt of it
    QList<TCheckStep> steps; // those taken, in order; the last one may be the trouble
    bool finished = false;
    bool ready = false;  // the radio answered, every step ok or unknown
    QString modelCode;   // what the radio reported; empty when it did not
    QString modelName;   // its catalogue name; empty for a model outside it
    int answerMs = -1;   // the slowest answer (acknowledgement or identification)
    QString summary;     // the last line: "ready: Orvel(UHF) 6842 on COM33 (...)" or "not ready: ..."
    // The first step with a problem; null when there is none.
    const TCheckStep *Trouble() const;
};

class TConnectionCheck : public QObject {
    Q_OBJECT
public:
    // system, line and catalogue (may be null) must outlive the check; line
    // is closed when the check is at rest.
    TConnectionCheck(const TCheckSystem &system, TSerialLine &line, const TMacList *catalogue,
                     const TCheckTexts &texts, QObject *parent = nullptr);
    // The check of this computer: the live system and the serial port.
    TConnectionCheck(const TMacList *catalogue, const TCheckTexts &texts, QObject *parent = nullptr);
    ~TConnectionCheck() override;

    // Checks port (a COM name, a device path or a stable name). A model
    // code in expectedModel makes a radio of another model a problem.
    // Steps report from the event loop, one at a time (StepDone with the
    // index in Report().steps), then Finished once.
    void Start(const QString &port, const QString &expectedModel = {}, TCheckReach reach = TCheckReach::Whole);
    const TCheckReport &Report() const { return m_report; }
    bool Done() const { return m_report.finished; }

    // The line stating the judging bound, in the user's language.
    static QString BoundText(const TCheckTexts &texts);

signals:
    void StepDone(int index);
    void Finished();

private:
    void next();
    void add(const TCheckStep &step);
    void startProbe();
    void probed();
    void judgeRadio();
    void finish();

    std::unique_ptr<TCheckSystem> m_ownSystem;
    std::unique_ptr<TSerialLine> m_ownLine;
    const TCheckSystem &m_system;
    TSerialLine &m_line;
    const TMacList *m_catalogue;
    TCheckTexts m_texts;
    std::unique_ptr<TObservedLine> m_observed;
    std::unique_ptr<TRadioProbe> m_probe;
    TStepTimer m_pause;
    TCheckReport m_report;
    QString m_expectedModel;
    TCheckReach m_reach = TCheckReach::Whole;
    int m_stage = 0;
    // The radio's answers so far.
    int m_requests = 0;
    int m_answered = 0;
    bool m_lost = false;
    QString m_lostDetail;
    QByteArray m_garbage;
};
