#pragma once
// A workspace on the UHF model (limits 300..650 MHz, band 450..470 MHz) with
// an empty channel table whose range messages go to a scripted box.

#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "core/workspace/Workspace.h"
#include "core/image/WriteRead.h"

#include <QStringList>

struct ChannelFixture {
    TWorkspace ws;
    ScriptedMsgBox box;
    TChannelStore &store = ws.Channels;

    ChannelFixture()
    {
        BuildWorkspace(ws);
        StartWithModel(ws, *ws.Models.Item(0));
        store.SetMessageBox(&box, &ws.Language);
    }

    QStringList texts(int row) const { return store.RowTexts(row); }
    QStringList hiddens(int row) const { return RowHiddens(store, row); }
};

// Readable failures of the reader contract.
inline char *toString(const std::optional<TChannelValues> &c)
{
    if (!c)
        return qstrdup("no channel");
    return qstrdup(QStringLiteral("Rx %1 Tx %2 Dec '%3' Enc '%4' Power %5 W/N %6 Scan %7 Beat %8 Busy %9")
                       .arg(c->Rx, 0, 'f', 5).arg(c->Tx, 0, 'f', 5).arg(c->DecTone, c->EncTone)
                       .arg(c->TxPower).arg(c->WideNarrow).arg(c->ScanAdd).arg(c->BeatShift)
                       .arg(c->BusyLockout).toUtf8().constData());
}

// A channel that differs from the new-channel defaults in every option.
inline TChannelValues SampleChannel()
{
    return {.Rx = 462.5625, .Tx = 467.5625, .DecTone = QStringLiteral("67.0"), .EncTone = QStringLiteral("D023N"),
            .WideNarrow = 1, .TxPower = 0};
}

// The channel table's texts of the Chinese language file.
inline TChannelTexts ChineseTexts()
{
    TChannelTexts t;
    t.None = QStringLiteral("无");
    t.Power = {QStringLiteral("低"), QStringLiteral("高")};
    t.WideNarrow = {QStringLiteral("宽"), QStringLiteral("窄")};
    t.YesNo = {QStringLiteral("是"), QStringLiteral("否")};
    return t;
}
