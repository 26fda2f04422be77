#pragma once
// Workspaces for the fuzz targets, and what they hold that a read, a data
// file or a write may change, as one comparable value.

#include "core/workspace/Workspace.h"

#include <QStringList>
#include <memory>

// Catalogue built, built-in texts, model `position` with its default band,
// an empty channel table.
std::unique_ptr<TWorkspace> FuzzWorkspace(int position);
// The same with a few channels, both messages and some settings that differ
// from a fresh workspace's: something worth moving.
std::unique_ptr<TWorkspace> FilledFuzzWorkspace(int position);

struct TWorkspaceContent {
    QString model, modelCode, band;
    QStringList table; // every row's display and hidden texts
    TEnMsg messages;
    TFun fun;
    explicit TWorkspaceContent(const TWorkspace &ws);
    bool operator==(const TWorkspaceContent &other) const;
};

// The workspace saved as a data file and opened again; none when the file
// does not open.
std::unique_ptr<TWorkspace> ReopenedAsDataFile(TWorkspace &ws);
// A radio that holds what the workspace holds, read into a new workspace.
std::unique_ptr<TWorkspace> ReadBackFromRadio(const TWorkspace &ws);
