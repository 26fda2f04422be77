// A read, a write or a write with verify against a simulated radio whose
// replies the input bends (see FuzzRadioLine.h), run on a virtual clock.
// No crash; the flow always comes to rest within a bounded number of steps;
// a read that did not complete changed nothing, one that reports success
// holds an image that decodes and saves, and equals the radio's memory
// when every reply came as the radio gave it; a successful write left every
// block in the radio; a transfer nobody disturbed succeeds.
//
// Input: one set-up byte (transfer kind, the radio's model, the
// workspace's model), then the script of replies and answers.

#include "FuzzRadioLine.h"
#include "FuzzScript.h"
#include "FuzzTarget.h"
#include "FuzzWorkspace.h"
#include "virtual/VirtualClock.h"

#include "sim/RadioSim.h"
#include "core/link/TransferFlow.h"
#include "core/workspace/ImageContent.h"
#include "core/localisation/MsgBox.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Dispatcher steps a transfer may take: a clean read of a catalogue model
// takes a few hundred; each op or answer of the script can add at most one
// more attempt.
constexpr long kBaseSteps = 20000;
constexpr long kStepsPerScriptByte = 2000;

enum class Kind { Read, Write, WriteVerify };

const QString kUnknownModel = QStringLiteral("ZZ99");

// Every question is answered by the next byte of the script: odd goes on
// (Retry, Yes), even gives up; past the end of the script it gives up, so a
// run always ends.
class TFuzzBox : public TMsgBox {
public:
    explicit TFuzzBox(TFuzzScript &script) : m_script(script) {}
    int MsgBox(const QString &, const QString &, int kind) override
    {
        const bool goOn = m_script.Byte() & 1;
        switch (kind) {
        case MsgYesNo:
            return goOn ? IdYes : IdNo;
        case MsgRetryCancel:
            return goOn ? IdRetry : IdCancel;
        default:
            return IdOk;
        }
    }

private:
    TFuzzScript &m_script;
};

struct TNullView : TTransferView {
    void SetProgressMaximum(int) override {}
    void SetProgress(int) override {}
    void SetOkEnabled(bool) override {}
    void CloseView() override {}
};

// The main thread runs on the virtual clock, installed with the application
// on the first input. Both live until the process ends: inputs run one after
// another on the same clock.
TVirtualClock &Clock()
{
    static TVirtualClock &clock = []() -> TVirtualClock & {
        TVirtualClock &installed = TVirtualClock::Install();
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        return installed;
    }();
    return clock;
}

// Runs the clock until nothing is left to do, within budget steps.
bool RunToRest(TVirtualClock &clock, long budget)
{
    return clock.RunUntilIdle(std::chrono::milliseconds::max(), budget);
}

// What a radio of a catalogue model holds: a filled workspace of its model.
const QByteArray &RadioMemory(int position)
{
    static QHash<int, QByteArray> memories;
    if (!memories.contains(position))
        memories.insert(position, MemoryFromWorkspace(*FilledFuzzWorkspace(position)));
    return memories[position];
}

void Read(TFuzzScript &script, const QString &radioCode, int radioPosition, int wsPosition, long budget)
{
    TVirtualClock &clock = Clock();
    TFuzzRadioLine line(radioCode, script);
    if (radioPosition >= 0)
        line.Radio().SetMemory(RadioMemory(radioPosition));
    auto ws = FilledFuzzWorkspace(wsPosition);
    ws->All.PortName = QStringLiteral("/dev/ttyFUZZ");
    const TWorkspaceContent before(*ws);
    TFuzzBox box(script);
    TNullView view;
    {
        TReadFlow flow(LinkContextOf(*ws), line, box, view);
        line.onUserClose = [&flow] { flow.Close(); };
        flow.Show();
        flow.Ok();
        FUZZ_CHECK(RunToRest(clock, budget));
        if (!flow.ReadDone()) {
            FUZZ_CHECK(flow.Outcome() != TTransferOutcome::Success);
            FUZZ_CHECK(TWorkspaceContent(*ws) == before);
            FUZZ_CHECK(!(line.Untouched() && radioPosition >= 0));
            return;
        }
        TakeReadImage(*ws, flow.Result());
    }
    FUZZ_CHECK(ReopenedAsDataFile(*ws));
    if (line.Untouched()) {
        TWorkspace radio;
        BuildWorkspace(radio);
        FUZZ_CHECK(WorkspaceFromMemory(RadioMemory(radioPosition), radioCode, radio));
        FUZZ_CHECK(TWorkspaceContent(*ws) == TWorkspaceContent(radio));
        FUZZ_CHECK(TWorkspaceContent(*ReopenedAsDataFile(*ws)) == TWorkspaceContent(*ws));
    }
}

void Write(TFuzzScript &script, bool verify, const QString &radioCode, int wsPosition, long budget)
{
    TVirtualClock &clock = Clock();
    TFuzzRadioLine line(radioCode, script);
    auto ws = FilledFuzzWorkspace(wsPosition);
    ws->All.PortName = QStringLiteral("/dev/ttyFUZZ");
    const TWritePlan plan = BuildWritePlan(ImageOf(*ws), ws->Bands);
    TFuzzBox box(script);
    TNullView view;
    TWriteFlow flow(ImageOf(*ws), LinkContextOf(*ws), line, box, view);
    line.onUserClose = [&flow] { flow.Close(); };
    flow.SetVerify(verify);
    flow.Show();
    flow.Ok();
    FUZZ_CHECK(RunToRest(clock, budget));
    const TTransferOutcome outcome = flow.Outcome();
    if (line.Untouched() && radioCode == ws->All.ModelCode)
        FUZZ_CHECK(outcome == TTransferOutcome::Success);
    if (outcome == TTransferOutcome::Success) {
        const QByteArray memory = line.Radio().Memory();
        for (const TPlannedBlock &b : plan.blocks) {
            const QByteArray written(reinterpret_cast<const char *>(b.bytes.data()), qsizetype(b.bytes.size()));
            FUZZ_CHECK(memory.mid(b.slot.address, qsizetype(b.bytes.size())) == written);
        }
    }
    if (outcome == TTransferOutcome::VerifyFailed) {
        FUZZ_CHECK(verify);
        bool planned = false;
        for (const TPlannedBlock &b : plan.blocks)
            planned = planned || b.slot.address == flow.MismatchAddress();
        FUZZ_CHECK(planned);
    }
    if (outcome == TTransferOutcome::VerifyUnfinished) {
        FUZZ_CHECK(verify);
        bool planned = false;
        for (const TPlannedBlock &b : plan.blocks)
            planned = planned || b.slot.address == flow.ReadBackStoppedAt();
        FUZZ_CHECK(planned);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TVirtualClock &clock = Clock();
    TFuzzScript script(data, size);
    const uint8_t setup = script.Byte();
    const auto kind = Kind(setup % 3);
    // The radio: one of the two catalogue models, or a model nobody knows.
    const int radioPosition = (setup / 3) % 3 < 2 ? (setup / 3) % 3 : -1;
    const int wsPosition = (setup / 9) % 2;
    static const QString codes[] = {FuzzWorkspace(0)->All.ModelCode, FuzzWorkspace(1)->All.ModelCode};
    const QString radioCode = radioPosition < 0 ? kUnknownModel : codes[radioPosition];
    const long budget = kBaseSteps + kStepsPerScriptByte * long(size);

    if (kind == Kind::Read)
        Read(script, radioCode, radioPosition, wsPosition, budget);
    else
        Write(script, kind == Kind::WriteVerify, radioCode, wsPosition, budget);
    // Single-shot timers whose receivers are gone still fire (doing
    // nothing): the next input starts on a clock with nothing pending.
    FUZZ_CHECK(RunToRest(clock, kBaseSteps));
    return 0;
}
