/*
 * Runs a fleet writer to its end and shows it on the console. The constructor connects the
 * writer's Progress, Message and PortFinished signals to handlers that update one PortLine per
 * port, and a single-shot timer turns bursts of progress into at most one redraw per interval.
 * When stderr is a terminal, the progress block is drawn in place: each redraw first moves the
 * cursor up over the block and clears it, and each message erases the block, prints its own line
 * and draws the block again below it. RunToEnd sizes the lines, waits for Finished, draws one last
 * time and prints the result table on stdout.
 */
#include "cli/FleetConsole.h"

#include "cli/CliSupport.h"
#include "core/link/LinkFrames.h"

#include <QEventLoop>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Redrawing many lines for every block would cost more than the transfer.
constexpr auto kDrawInterval = std::chrono::milliseconds(100);

// ANSI: cursor up n lines, then clear from there to the end of the screen.
QString upAndClear(int lines)
{
    // The \r returns the cursor to column 0 after it moves up. erase passes the number of port
    // lines, since draw writes exactly one line per port.
    return QStringLiteral("\x1b[%1A\r\x1b[J").arg(lines);
}

} // namespace

TFleetConsole::TFleetConsole(TFleetWriter &writer, QObject *parent)
    : QObject(parent), m_writer(writer), m_terminal(::isatty(fileno(stderr)) == 1)
{
    // Single-shot, and started by scheduleDraw only when it is not already running, so any burst
    // of progress signals within 100 ms costs one draw.
    m_drawTimer.setSingleShot(true);
    m_drawTimer.setInterval(kDrawInterval);
    connect(&m_drawTimer, &QTimer::timeout, this, &TFleetConsole::draw);
    connect(&writer, &TFleetWriter::Progress, this, &TFleetConsole::progressed);
    connect(&writer, &TFleetWriter::Message, this, &TFleetConsole::messageShown);
    connect(&writer, &TFleetWriter::PortFinished, this, &TFleetConsole::finished);
}

TFleetConsole::~TFleetConsole() = default;

bool TFleetConsole::RunToEnd(bool verify)
{
    m_verify = verify;
    // m_lines must hold one entry per port before any signal arrives, because the handlers index
    // it by port. When the writer is already done, no Finished signal would come, so the loop is
    // skipped.
    m_lines = QList<PortLine>(m_writer.Count());
    if (!m_writer.Done()) {
        QEventLoop loop;
        connect(&m_writer, &TFleetWriter::Finished, &loop, &QEventLoop::quit);
        draw();
        loop.exec();
    }
    // Stopping the timer keeps a pending redraw from firing after the final draw, which shows
    // every port's final state.
    m_drawTimer.stop();
    draw();

    const QList<TFleetResult> results = m_writer.Results();
    qsizetype portWidth = 0, modelWidth = 0, resultWidth = 0;
    // The model column: "-" when the radio gave no code, the code alone when it has no name,
    // otherwise the code, a blank and the name.
    auto modelOf = [](const TFleetResult &r) {
        if (r.radioCode.isEmpty())
            return QStringLiteral("-");
        return r.radioName.isEmpty() ? r.radioCode : QStringLiteral("%1 %2").arg(r.radioCode, r.radioName);
    };
    for (const TFleetResult &r : results) {
        portWidth = std::max(portWidth, Escaped(r.port).size());
        modelWidth = std::max(modelWidth, modelOf(r).size());
        resultWidth = std::max(resultWidth, ResultText(r, verify).size());
    }
    // True only when every result is ok. With no ports at all it stays true.
    bool all = true;
    for (const TFleetResult &r : results) {
        all = all && r.ok();
        Out() << Escaped(r.port).leftJustified(portWidth) << "  " << modelOf(r).leftJustified(modelWidth) << "  "
              << ResultText(r, verify).leftJustified(resultWidth) << "  " << QString::number(r.seconds, 'f', 2)
              << " s\n";
    }
    Out().flush();
    return all;
}

// The outcome text, extended by the partly-written warning whenever partlyWritten is not empty,
// even on outcomes that look like success.
QString TFleetConsole::ResultText(const TFleetResult &r, bool verify)
{
    const QString text = outcomeText(r, verify);
    if (r.partlyWritten.isEmpty())
        return text;
    return text + QStringLiteral(". The radio is now partly written: write it again before use.");
}

// None, and any value the switch does not return for, reads "running".
QString TFleetConsole::outcomeText(const TFleetResult &r, bool verify)
{
    switch (r.outcome) {
    case TTransferOutcome::Success:
        return verify ? QStringLiteral("written and verified") : QStringLiteral("written");
    case TTransferOutcome::PortError:
        return QStringLiteral("failed: the port could not be opened");
    case TTransferOutcome::ModelRefused:
        return QStringLiteral("refused: the radio is model %1, which this file cannot go into").arg(r.radioCode);
    case TTransferOutcome::ModelDeclined:
        return QStringLiteral("refused: the radio is model %1 (--force writes it)").arg(r.radioCode);
    case TTransferOutcome::Failed:
        return QStringLiteral("failed: the link broke off");
    case TTransferOutcome::TimedOut:
        return QStringLiteral("failed: no answer");
    case TTransferOutcome::VerifyFailed:
        return QStringLiteral("verify failed at %1").arg(LinkFrames::AddressText(r.mismatchAddress));
    case TTransferOutcome::VerifyUnfinished:
        return QStringLiteral("written, but the check stopped at %1: read the radio to see what it holds")
            .arg(LinkFrames::AddressText(r.readBackStoppedAt));
    case TTransferOutcome::Closed:
        return QStringLiteral("cancelled");
    case TTransferOutcome::None:
        break;
    }
    return QStringLiteral("running");
}

// Assumes a bar that falls back to 0 after reaching its maximum is the read-back. For example,
// with verify, 40/40 followed by 0/40 marks the line as verifying. The flag is set once and never
// cleared, and without verify it is never set.
void TFleetConsole::progressed(int index, int position, int maximum)
{
    PortLine &line = m_lines[index];
    // A full bar that starts anew is the read-back of a verified write.
    if (position == 0 && line.maximum > 0 && line.position == line.maximum && m_verify && !line.readingBack)
        line.readingBack = true;
    line.position = position;
    line.maximum = maximum;
    scheduleDraw();
}

void TFleetConsole::messageShown(int index, const QString &text)
{
    // The block is erased first so the message lands above it and is not drawn over. Newlines
    // become blanks so each message stays one line, and the block is redrawn at once.
    erase();
    Err() << "orvel-cli: " << Escaped(m_writer.Result(index).port) << ": " << QString(text).replace(u'\n', u' ')
          << Qt::endl;
    draw();
}

void TFleetConsole::finished(int index)
{
    // Once state is set, draw shows it in place of the bar for the rest of the run.
    m_lines[index].state = ResultText(m_writer.Result(index), m_verify);
    scheduleDraw();
}

void TFleetConsole::scheduleDraw()
{
    // Without a terminal nothing is scheduled. Progress still updates the lines for the final
    // draw, which is itself a no-op then.
    if (m_terminal && !m_drawTimer.isActive())
        m_drawTimer.start();
}

void TFleetConsole::erase()
{
    // Only what draw has put on the screen is erased, so a message before the first draw erases
    // nothing.
    if (!m_drawn)
        return;
    Err() << upAndClear(int(m_lines.size()));
    Err().flush();
    m_drawn = false;
}

void TFleetConsole::draw()
{
    // Nothing is drawn before RunToEnd sizes m_lines, or when there are no ports.
    if (!m_terminal || m_lines.isEmpty())
        return;
    erase();
    qsizetype width = 0;
    // The port width is taken over all ports on every draw, so the column does not shift between
    // redraws.
    for (int i = 0; i < m_lines.size(); ++i)
        width = std::max(width, Escaped(m_writer.Result(i).port).size());
    for (int i = 0; i < m_lines.size(); ++i) {
        const PortLine &line = m_lines[i];
        Err() << Escaped(m_writer.Result(i).port).leftJustified(width) << "  ";
        // The state when a port has finished, the block count while its bar is known, and "waking
        // the radio" before the first progress signal.
        if (!line.state.isEmpty())
            Err() << line.state;
        else if (line.maximum > 0)
            Err() << (line.readingBack ? "Verifying: " : "Writing: ") << line.position << "/" << line.maximum << " blocks";
        else
            Err() << "waking the radio";
        Err() << "\n";
    }
    Err().flush();
    m_drawn = true;
}
