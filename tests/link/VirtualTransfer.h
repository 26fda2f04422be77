#pragma once
// One read or write (verified or not) started as its dialog starts it (Show,
// then Ok) and run on the virtual clock until it comes to rest.

#include "ReadHarness.h"
#include "core/workspace/ImageContent.h"
#include "virtual/VirtualClock.h"

#include <chrono>
#include <memory>

enum class TransferJob { Read, Write, WriteVerify };

class VirtualTransfer {
public:
    VirtualTransfer(TransferJob job, TWorkspace &ws, TSerialLine &line, TMsgBox &box, TTransferView &view)
    {
        if (job == TransferJob::Read) {
            read = std::make_unique<TReadFlow>(LinkContextOf(ws), line, box, view);
            QObject::connect(read.get(), &TReadFlow::Settled, [this] { ++settled; });
            read->Show();
            read->Ok();
        } else {
            write = std::make_unique<TWriteFlow>(ImageOf(ws), LinkContextOf(ws), line, box, view);
            write->SetVerify(job == TransferJob::WriteVerify);
            QObject::connect(write.get(), &TWriteFlow::Settled, [this] { ++settled; });
            write->Show();
            write->Ok();
        }
    }
    // Until the first Settled; false, with why, when it never comes within
    // limit of virtual time or maxEvents events.
    bool RunToRest(std::chrono::milliseconds limit, long maxEvents, QString *why)
    {
        TVirtualClock &clock = TVirtualClock::Instance();
        if (clock.RunUntil([this] { return settled > 0; }, clock.Now() + limit, maxEvents, why))
            return true;
        *why = QStringLiteral("no rest: ") + *why;
        return false;
    }
    TTransferOutcome Outcome() const { return read ? read->Outcome() : write->Outcome(); }

    std::unique_ptr<TReadFlow> read; // one of the two
    std::unique_ptr<TWriteFlow> write;
    int settled = 0;
};
