#pragma once
// File ▸ New from Channel Plan and Edit ▸ Insert from Channel Plan: the
// plan dialog (TfChannelPlans), then the plan's rows with a tick each (the
// import's rows dialog, TfImportRows), then the table.
//
// New makes a new table of the model and band chosen, with the ticked rows
// as channels 1, 2, ... and the tone chosen on each; the settings and
// messages start afresh, as after New, and the table has no file name yet.
// Unsaved changes are offered for saving first (after the dialogs, so that
// cancelling them asks nothing). Insert puts the ticked rows into the table
// from a channel on, over what those channels held. Each is one undoable
// step, which sets Modified; cancelling any dialog changes nothing.

class QWidget;
class TFileCommands;
class TMsgBox;
struct TWorkspace;

class TPlanCommands {
public:
    TPlanCommands(TWorkspace &ws, TFileCommands &files, QWidget *parent = nullptr);

    // True when a new table was made.
    bool NewFromPlan();
    // From channel first (1..ChannelCount) on. True when channels were put in.
    bool InsertFromPlan(int first);

private:
    TWorkspace &m_ws;
    TFileCommands &m_files;
    QWidget *m_parent;
};
