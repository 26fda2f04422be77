/*
 * Runs the connection check as a chain of steps queued on the event loop. Four system steps (port,
 * permission, holders, adapter) read through TCheckSystem. Then, unless the reach is system-only,
 * repeated identification probes run through TRadioProbe over a TObservedLine wrapping the serial
 * line. Each step is appended to m_report and announced with StepDone, and the first Problem ends
 * the check. The observed line records bytes and reply timings, so probed can word the line step
 * and judgeRadio can tell silence, garbage, echo and slow answers apart. finish closes the line,
 * writes the summary and queues Finished.
 */
#include "core/link/ConnectionCheck.h"

#include "core/base/MacType.h"
#include "core/link/CheckReportText.h"
#include "core/link/CheckSystem.h"
#include "core/link/LinkFrames.h"
#include "core/link/QtSerialLine.h"
#include "core/link/RadioProbe.h"

#include <QElapsedTimer>
#include <QMetaObject>

using namespace ConnectionCheckTimings;

// The line under the probe, watched: how the open went, every byte each way
// and how long the radio took after each byte sent, so that the check can
// tell silence from garbage and an echoing cable, and time the answers
// without a second copy of the protocol.
class TObservedLine : public TSerialLine {
public:
    explicit TObservedLine(TSerialLine &inner) : m_inner(inner)
    {
        // A gap is recorded only for the first data after a Send, since clearing m_waiting here
        // keeps later chunks of the same answer from adding gaps. sentBytes is what lets AnswerMs
        // tell which send was being answered.
        connect(&m_inner, &TSerialLine::DataWaiting, this, [this] {
            if (m_waiting) {
                m_gaps.append({m_sent.size(), int(m_sinceSend.elapsed())});
                m_waiting = false;
            }
            emit DataWaiting();
        });
        connect(&m_inner, &TSerialLine::LineError, this, &TSerialLine::LineError);
        connect(&m_inner, &TSerialLine::Lost, this, &TSerialLine::Lost);
    }

    // Forgets what a previous probe left.
    void Restart()
    {
        m_opened = {};
        m_sent.clear();
        m_received.clear();
        m_gaps.clear();
        m_waiting = false;
        m_receivedBeforeWake = 0;
    }

    TOpenResult Open(const QString &device, const TLineSettings &settings) override
    {
        m_settings = settings;
        m_opened = m_inner.Open(device, settings);
        return m_opened;
    }
    void Close() override { m_inner.Close(); }
    bool IsOpen() const override { return m_inner.IsOpen(); }
    void Send(const QByteArray &bytes) override
    {
        // Sends are recorded only on an open line, so a send to a closed line neither moves the
        // wake-up mark nor starts a gap.
        if (m_inner.IsOpen()) {
            // When this send crosses the end of the wake-up, the received count is noted;
            // everything that arrived before it is left out of FromRadio.
            if (m_sent.size() < kWakeUpBytes && m_sent.size() + bytes.size() >= kWakeUpBytes)
                m_receivedBeforeWake = m_received.size();
            m_sent += bytes;
            m_sinceSend.start();
            m_waiting = true;
        }
        m_inner.Send(bytes);
    }
    QByteArray TakeAll() override
    {
        const QByteArray bytes = m_inner.TakeAll();
        m_received += bytes;
        return bytes;
    }
    void Poll() override { m_inner.Poll(); }
    void DiscardInput() override { m_inner.DiscardInput(); }
    void DiscardOutput() override { m_inner.DiscardOutput(); }
    qint64 PendingOutput() const override { return m_inner.PendingOutput(); }

    const TOpenResult &Opened() const { return m_opened; }
    const TLineSettings &Settings() const { return m_settings; }

    // The cable returns what is sent: the first bytes back are the wake-up's
    // first two, which no radio sends.
    bool Echoes() const { return m_sent.size() >= 2 && m_received.startsWith(m_sent.left(2)); }

    // What came back for the wake-up's last letter and after, less the echo
    // of what was sent: what came before is a late answer of an earlier
    // session, which the link drops too.
    QByteArray FromRadio() const
    {
        const QByteArray answer = m_received.mid(m_receivedBeforeWake);
        if (!Echoes())
            return answer;
        QByteArray rest;
        // Echo is matched in order from the wake-up's last byte: each received byte equal to the
        // next sent byte is taken as echo, and any other byte is kept as the radio's.
        qsizetype next = kWakeUpBytes - 1;
        for (const char b : answer) {
            if (next < m_sent.size() && b == m_sent.at(next))
                ++next;
            else
                rest += b;
        }
        return rest;
    }

    // The slowest answer to the wake-up's last letter or to the
    // identification request, in ms; -1 when neither was answered.
    int AnswerMs() const
    {
        int slowest = -1;
        // Only answers to the send that completed the wake-up, and to the send after it, are
        // timed; gaps after other sends are ignored.
        for (const Gap &g : m_gaps)
            if (g.sentBytes == kWakeUpBytes || g.sentBytes == kWakeUpBytes + 1)
                slowest = std::max(slowest, g.ms);
        return slowest;
    }

private:
    // 0x02 and the letters.
    static constexpr qsizetype kWakeUpBytes = 1 + LinkFrames::WakeLetterCount;
    struct Gap {
        qsizetype sentBytes; // bytes sent when the answer began to arrive
        int ms;
    };
    TSerialLine &m_inner;
    TOpenResult m_opened;
    TLineSettings m_settings;
    QByteArray m_sent;
    QByteArray m_received;
    QList<Gap> m_gaps;
    QElapsedTimer m_sinceSend;
    bool m_waiting = false;
    qsizetype m_receivedBeforeWake = 0;
};

const TCheckStep *TCheckReport::Trouble() const
{
    for (const TCheckStep &s : steps)
        if (s.verdict == TCheckStep::Problem)
            return &s;
    return nullptr;
}

TConnectionCheck::TConnectionCheck(const TCheckSystem &system, TSerialLine &line, const TMacList *catalogue,
                                   const TCheckTexts &texts, QObject *parent)
    : QObject(parent), m_system(system), m_line(line), m_catalogue(catalogue), m_texts(texts),
      m_observed(std::make_unique<TObservedLine>(line))
{
}

TConnectionCheck::TConnectionCheck(const TMacList *catalogue, const TCheckTexts &texts, QObject *parent)
    : QObject(parent), m_ownSystem(LiveCheckSystem()), m_ownLine(std::make_unique<TQtSerialLine>()),
      m_system(*m_ownSystem), m_line(*m_ownLine), m_catalogue(catalogue), m_texts(texts),
      m_observed(std::make_unique<TObservedLine>(*m_ownLine))
{
}

// The probe goes first: it closes the line.
TConnectionCheck::~TConnectionCheck()
{
    // Stopping the pause first keeps its callback from starting a new probe while the object is
    // being torn down.
    m_pause.Stop();
    m_probe.reset();
    m_line.Close();
}

QString TConnectionCheck::BoundText(const TCheckTexts &texts)
{
    // SilenceBound is a chrono duration; converting it to milliseconds gives the number shown.
    return texts(CheckText::Bound).arg(std::chrono::milliseconds(SilenceBound).count());
}

void TConnectionCheck::Start(const QString &port, const QString &expectedModel, TCheckReach reach)
{
    m_reach = reach;
    // Start may be called on a check already under way: the pending pause and probe are dropped
    // and every counter is reset before the first step is queued.
    m_pause.Stop();
    m_probe.reset();
    m_report = TCheckReport();
    m_report.port = port;
    m_expectedModel = expectedModel;
    m_stage = 0;
    m_requests = m_answered = 0;
    m_lost = false;
    m_lostDetail.clear();
    m_garbage.clear();
    // Queued, so the first step runs on a later turn of the event loop, after Start has returned.
    QMetaObject::invokeMethod(this, &TConnectionCheck::next, Qt::QueuedConnection);
}

// One step per turn of the event loop, so that a window shows each as it
// finishes.
void TConnectionCheck::next()
{
    // A check already ended by finish ignores a next that was still queued.
    if (m_report.finished)
        return;
    TPortFacts &facts = m_report.facts;
    // m_stage moves on before its case runs. Stages 0 to 3 are the system steps; any later stage
    // either finishes (SystemOnly) or starts a probe, which carries on through probed and queues
    // no further next.
    switch (m_stage++) {
    case 0:
        add(PortStep(m_system, m_texts, m_report.port, &facts));
        break;
    case 1:
        add(PermissionStep(m_system, m_texts, facts));
        break;
    case 2:
        add(HoldersStep(m_system, m_texts, facts));
        break;
    case 3:
        add(AdapterStep(m_system, m_texts, facts));
        break;
    default:
        if (m_reach == TCheckReach::SystemOnly)
            return finish();
        startProbe();
        return;
    }
    // Any Problem so far ends the check, so a missing port stops before the permission step.
    if (m_report.Trouble())
        return finish();
    QMetaObject::invokeMethod(this, &TConnectionCheck::next, Qt::QueuedConnection);
}

void TConnectionCheck::add(const TCheckStep &step)
{
    m_report.steps.append(step);
    emit StepDone(int(m_report.steps.size()) - 1);
}

// A probe is let go here, not in its own Finished.
void TConnectionCheck::startProbe()
{
    m_probe.reset();
    // Clearing the observed line's record makes FromRadio and AnswerMs describe this probe alone,
    // while m_answered and answerMs keep adding up across probes.
    m_observed->Restart();
    m_probe = std::make_unique<TRadioProbe>(*m_observed, m_catalogue);
    connect(m_probe.get(), &TRadioProbe::Finished, this, &TConnectionCheck::probed);
    m_probe->Start(m_report.facts.device);
}

void TConnectionCheck::probed()
{
    const TProbeResult result = m_probe->Result();
    ++m_requests;
    // Only the first probe adds the Line step; later probes reopen the line without adding
    // another.
    if (m_requests == 1) {
        // The line step is the first probe's open.
        const TOpenResult &opened = m_observed->Opened();
        if (!opened.ok()) {
            // Busy and permission failures get their own advice; any other open error gets the
            // general one.
            const CheckText fix = opened.error == TOpenError::Busy           ? CheckText::LineBusyFix
                                  : opened.error == TOpenError::NoPermission ? CheckText::LinePermissionFix
                                                                             : CheckText::LineOtherFix;
            add({TCheckStep::Line, TCheckStep::Problem, m_texts(CheckText::LineFailed).arg(opened.detail),
                 m_texts(fix)});
            return finish();
        }
        const TLineSettings &s = m_observed->Settings();
        add({TCheckStep::Line, TCheckStep::Ok,
             m_texts(CheckText::LineOpened).arg(s.baudRate).arg(s.dataBits).arg(s.stopBits) + u' '
                 + m_texts(m_observed->Echoes() ? CheckText::LineEcho : CheckText::LineNoEcho),
             QString()});
    }
    switch (result.kind) {
    case TProbeResult::Answered:
        ++m_answered;
        m_report.modelCode = result.modelCode;
        m_report.modelName = result.modelName;
        // The slowest answer over all the probes is kept.
        m_report.answerMs = std::max(m_report.answerMs, m_observed->AnswerMs());
        break;
    case TProbeResult::PortError:
        m_lost = true;
        m_lostDetail = result.detail;
        break;
    case TProbeResult::NoAnswer:
    case TProbeResult::Pending:
        // Only the first unanswered probe's bytes are kept as garbage.
        if (m_garbage.isEmpty())
            m_garbage = m_observed->FromRadio();
        break;
    }
    // Probing stops at a lost port, after a first probe with no answer, or once IdentRequests
    // probes have run. A radio that answers at first and later falls silent is probed to the end
    // and so gets the uneven verdict.
    if (m_lost || m_answered == 0 || m_requests >= IdentRequests)
        return judgeRadio();
    // As between two attempts of a transfer: the port closed, then opened.
    m_pause.Start(std::chrono::duration_cast<std::chrono::milliseconds>(LinkTimings::ReopenPause),
                  [this] { startProbe(); });
}

void TConnectionCheck::judgeRadio()
{
    const auto radio = [this](TCheckStep::Verdict verdict, const QString &seen, const QString &advice = {}) {
        add({TCheckStep::Radio, verdict, seen, advice});
    };
    const QString silentFix = m_texts(CheckText::RadioSilentFix);
    // The answered text is built up front for the two Ok cases, with "-" standing for a model name
    // the catalogue did not give.
    const QString answered = m_texts(CheckText::RadioAnswered)
                                 .arg(m_report.modelName.isEmpty() ? QStringLiteral("-") : m_report.modelName,
                                      m_report.modelCode)
                                 .arg(m_answered)
                                 .arg(m_requests)
                                 .arg(m_report.answerMs);
    // A model is compared only when a catalogue and an expected code were given and the catalogue
    // knows that code.
    const TMacType *expected = m_catalogue && !m_expectedModel.isEmpty() ? m_catalogue->FindByCode(m_expectedModel)
                                                                          : nullptr;
    // The first matching branch wins: a lost port outranks garbage, and garbage outranks plain
    // silence. Only the last two branches give Ok.
    if (m_lost) {
        radio(TCheckStep::Problem, m_texts(CheckText::RadioLost).arg(m_lostDetail), m_texts(CheckText::RadioLostFix));
    } else if (m_answered == 0 && !m_garbage.isEmpty()) {
        // At most 16 bytes are shown, in upper-case hex separated by spaces, so bytes 0x06 0xff
        // read "06 FF".
        radio(TCheckStep::Problem,
              m_texts(CheckText::RadioGarbage).arg(QString::fromLatin1(m_garbage.left(16).toHex(' ').toUpper())),
              m_texts(CheckText::RadioGarbageFix));
    } else if (m_answered == 0) {
        radio(TCheckStep::Problem, m_texts(CheckText::RadioSilent).arg(std::chrono::milliseconds(SilenceBound).count()),
              silentFix);
    } else if (m_answered < m_requests) {
        radio(TCheckStep::Problem, m_texts(CheckText::RadioUneven).arg(m_answered).arg(m_requests), silentFix);
    } else if (m_report.modelName.isEmpty()) {
        radio(TCheckStep::Problem, m_texts(CheckText::RadioUnknownModel).arg(m_report.modelCode),
              m_texts(CheckText::RadioUnknownModelFix));
    } else if (expected && expected->Code != m_report.modelCode) {
        radio(TCheckStep::Problem,
              m_texts(CheckText::RadioOtherModel)
                  .arg(m_report.modelName, m_report.modelCode, expected->Name, expected->Code),
              m_texts(CheckText::RadioOtherModelFix));
    } else if (m_report.answerMs > LateAnswer.count()) {
        radio(TCheckStep::Ok,
              answered + u' '
                  + m_texts(CheckText::RadioLate)
                        .arg(m_report.answerMs)
                        .arg(std::chrono::milliseconds(SilenceBound).count()));
    } else {
        radio(TCheckStep::Ok, answered);
    }
    // ready is set only here, after the radio step, from whether any step is a Problem.
    m_report.ready = !m_report.Trouble();
    finish();
}

void TConnectionCheck::finish()
{
    // Stopping the pause keeps a pending reprobe from reopening the line after the check has
    // ended.
    m_pause.Stop();
    m_line.Close();
    TCheckReport &r = m_report;
    if (r.ready) {
        // The summary names the COM name when the port has one, otherwise the device path.
        const QString on = r.facts.comName.isEmpty() ? r.facts.device : r.facts.comName;
        QString detail = r.facts.device;
        // A USB port with a known chip adds the chip after the path, and a USB port without one
        // keeps the path alone. A port that is not USB gets the PortNotUsb wording.
        if (r.facts.usb && !r.facts.usb->chip.isEmpty())
            detail += QStringLiteral(", ") + r.facts.usb->chip;
        else if (!r.facts.usb)
            detail = m_texts(CheckText::PortNotUsb).arg(r.facts.device);
        r.summary = m_texts(CheckText::Ready).arg(r.modelName, r.modelCode, on, detail).arg(r.answerMs);
    } else {
        const TCheckStep *trouble = r.Trouble();
        r.summary = m_texts(CheckText::NotReady)
                        .arg(r.facts.device.isEmpty() ? r.port : r.facts.Label(),
                             trouble ? StepTitle(trouble->kind, m_texts) : QString());
    }
    r.finished = true;
    // Queued, so Finished arrives on a later turn of the event loop, after the current call chain
    // has returned.
    QMetaObject::invokeMethod(this, &TConnectionCheck::Finished, Qt::QueuedConnection);
}
