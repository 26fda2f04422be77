#pragma once
// The channel table's clipboard and row commands on the grid's selection:
// what the Edit menu and the table's context menu run. Each command that
// changes the table is one undoable step. The cells a command works on are
// the rectangle around the selection (the current cell when nothing is
// selected); row commands work on the rows of that rectangle.
//
// A paste or fill down that could not take every value as given ends with
// one message naming each such value, its cell and why; an Insert Channel
// refused because the last channel is in use says so. A move past the first
// or the last channel does nothing.

#include "core/editing/ChannelClipboard.h"

class TChannelGrid;
class TMsgBox;
struct TWorkspace;

class TChannelTableCommands {
public:
    TChannelTableCommands(TWorkspace &ws, TMsgBox &box, TChannelGrid &grid);

    void Cut();
    void Copy();
    void Paste();
    void FillDown();
    void DeleteCells();
    void SelectAll();
    void InsertChannel();
    void DeleteChannel();
    void MoveUp();
    void MoveDown();
    void ClearChannel();
    // Asks for a duplex and offset and makes the TX of the selected rows'
    // channels from their RX with them; a TX the model cannot take is
    // named in one message, as a paste names its values.
    void SetTxFromOffset();

    // The rectangle the cell commands work on, in grid coordinates.
    TCellRange Selection() const;

private:
    TChannelClipboard clipboard() const;
    void report(const QList<TPasteProblem> &problems);
    void move(int delta);
    // Selects the rows first .. first + count - 1 whole, the current cell
    // keeping its column.
    void selectRows(int first, int count);

    TWorkspace &m_ws;
    TMsgBox &m_box;
    TChannelGrid &m_grid;
};
