#pragma once
// Copy, paste, clear and fill down over cells of the channel table, in the
// store's grid coordinates. What goes to the clipboard comes in two forms:
// - text: the cells as the table shows them, tab between cells and a line
//   per row, which spreadsheets take and give back;
// - the program's own form (ChannelsMimeType): the same rectangle with
//   values that do not depend on the language (frequencies as stored, tones
//   without the none text, option indexes), and whether it was whole rows,
//   so that channels copied between files and languages land as they were.
// A paste puts every value through the checks typing makes (the range check
// and step rounding of frequencies, tone normalisation, the option items of
// any language or 0 and 1). A value that fails leaves its cell as it was
// and is handed back with the reason; the rest of the paste stands, except
// for a row whose RX fails: nothing of that row is pasted, and every bad
// value of it is handed back.

#include "core/editing/ChannelTexts.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

class TChannelStore;

inline constexpr QStringView ChannelsMimeType = u"application/x-orvel-channels";

// A rectangle of grid cells, both ends included.
struct TCellRange {
    int firstCol = 0, lastCol = -1, firstRow = 0, lastRow = -1;
    bool isEmpty() const { return lastCol < firstCol || lastRow < firstRow; }
    int rowCount() const { return lastRow - firstRow + 1; }
    // Every data column (1..10) of the rows.
    bool wholeRows() const;
    static TCellRange Rows(int firstRow, int lastRow);
    bool operator==(const TCellRange &) const = default;
};

struct TClipboardContent {
    QString text;        // tab-separated display texts
    QByteArray channels; // the own form; empty when the clipboard has none
};

// Why a pasted value did not land as it was.
enum class TPasteFault {
    NotFrequency,  // no number
    OutsideModel,  // outside what the model receives: refused
    OutsideBand,   // outside the band only: kept, as typing keeps it
    NotTone,       // neither a CTCSS tone nor a DCS code
    NotOption,     // none of the column's items, nor 0 or 1
    NoChannel,     // a cell of a row with no RX frequency, which takes nothing else
    CutOff,        // past the last channel or column; text holds how many values
};

struct TPasteProblem {
    int col = 0; // grid cell; 0 for CutOff
    int row = 0;
    QString text;
    TPasteFault fault = TPasteFault::NotFrequency;
    // The value's row brought more than its RX and was not pasted at all,
    // its RX being refused; its other problems follow it with this set.
    bool rowNotPasted = false;
    bool operator==(const TPasteProblem &) const = default;
};

class TChannelClipboard {
public:
    // languages: the texts of every language whose option and none texts a
    // paste takes besides the store's own.
    explicit TChannelClipboard(TChannelStore &store, QList<TChannelTexts> languages = {});

    TClipboardContent Copy(const TCellRange &range) const;
    // From the current cell on: the own form when there is one (whole rows
    // land in columns 2..10 of the current row and the rows below, whatever
    // the current column), else the text. Channel numbers (column 1) are
    // passed over. Values past the end are cut off and counted.
    QList<TPasteProblem> Paste(int col, int row, const TClipboardContent &content);
    // The same from the top left cell of a selection; a single value fills
    // every cell of a selection of cells, as spreadsheets do. Text pasted
    // into whole rows starts at RX when it has fewer columns than the table
    // (no channel numbers).
    QList<TPasteProblem> Paste(const TCellRange &selection, const TClipboardContent &content);
    // Clears what typing a blank would: a blank RX empties the channel, a
    // blank TX leaves it without one, tones go to none and options to what a
    // new channel has. Cells of rows without a channel stay as they are.
    void Clear(const TCellRange &range);
    // The top row of range, copied into the rows below it within its columns.
    QList<TPasteProblem> FillDown(const TCellRange &range);

private:
    // The values of a range that do not depend on the language.
    QList<QStringList> values(const TCellRange &range) const;
    QList<TPasteProblem> put(int col, int row, const QList<QStringList> &rows);
    // One value into one cell; false with the fault when it did not land as given.
    bool putCell(int col, int row, const QString &text, TPasteFault &fault);
    // The checks of putCell without storing anything (a blank passes, and
    // a frequency outside the band only): false with the fault.
    bool checkCell(int col, const QString &text, TPasteFault &fault) const;
    // Whether the row's cells hold something right of RX within the table.
    bool carriesMoreThanRx(int firstCol, int row, const QStringList &cells) const;
    int optionIndex(int col, const QString &text) const;
    bool isNone(const QString &text) const;

    TChannelStore &m_store;
    QList<TChannelTexts> m_languages;
};

// Tab-separated text as spreadsheets put it on the clipboard: LF or CRLF
// between rows, a final line end or none, quoted cells with doubled quotes.
QList<QStringList> ParseTabText(const QString &text);
