#pragma once
// Workspaces for tests: catalogue built, built-in texts, a model selected
// with its default band and an empty channel table.

#include "core/link/TransferPlan.h"
#include "core/workspace/Workspace.h"

#include <QByteArray>
#include <QStringList>
#include <memory>

std::unique_ptr<TWorkspace> NewWorkspace(int modelPosition = 0);

// Types a channel into its row the way a user does: RX first
// (new-channel defaults), then TX if given.
void TypeChannel(TWorkspace &ws, int channel, const QString &rx, const QString &tx = {});

// Hidden values of columns 1..10 of a channel table row.
QStringList RowHiddens(const TChannelStore &store, int row);

// "25 06 60 44" -> bytes.
QByteArray Hex(const char *spaced);

// What a read of the first model's radio brings: one channel, channel 3
// (462.5 / 467.5 MHz, High), the default band.
TImageValues OneChannelRead(const TWorkspace &ws);

// The message a typed frequency outside ws's model gets: AboveModel or
// BelowModel naming typed, the model, its limit and putIn, what was put in.
QString OutsideModelMessage(const TWorkspace &ws, const QString &typed, const QString &putIn);
