#pragma once
// The channel table: the single store of the channels being edited. It
// holds each channel as typed values (TChannelValues, or none for an empty
// row); the texts a cell shows are made from them in the language shown, and
// a typed text is parsed back into them, so a language switch changes no
// stored value. Cells are addressed in grid coordinates: columns 1..10, row 1
// the header, channel k in row k + 1, so a model with N channels has N + 2
// rows (row 0 and column 0 exist but stay empty).
//
//   col 1 channel number (hidden: in-use marker "1" for a row with a channel)
//   col 2 RX frequency   col 3 TX frequency      ("0.00000", TX empty for none)
//   col 4 Dec tone       col 5 Enc tone          (none text or tone text)
//   col 6 TX Power, 7 W/N, 8 Scan Add, 9 Beat Shift, 10 Busy Lockout
//         (display: item text; hidden: option index "0" or "1")
//
// A row without a channel shows its number only. Only the RX cells, and the
// TX cells of rows with a channel, are editable in the grid; the other cells
// change through the selectors and the writers below.
//
// As a Qt model it shows the channel rows only: model row i is grid row
// i + 2, model column j is grid column j + 1; the header row becomes the
// horizontal header.

#include "core/editing/ChannelTexts.h"
#include "core/image/FrequencyRange.h"
#include "core/image/WriteRead.h"

#include <QAbstractTableModel>
#include <array>
#include <optional>
#include <vector>

struct TALL;
struct TLanguage;
class TMsgBox;

class TChannelStore : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        ColNumber = 1, ColRx, ColTx, ColDec, ColEnc,
        ColPower, ColWideNarrow, ColScanAdd, ColBeatShift, ColBusyLockout,
        ColumnCount = 11 // including the hidden column 0
    };
    enum Role { HiddenRole = Qt::UserRole + 1 };

    explicit TChannelStore(TALL &all, QObject *parent = nullptr);

    // Where the range messages of the commit path go; none shows nothing.
    void SetMessageBox(TMsgBox *box, const TLanguage *messages);

    // ---- grid layout -----------------------------------------------------
    // Row 1 holds the column titles and channel k (1 for the first) sits in
    // row k + 1 below it; these are the only places that know so.
    static constexpr int HeaderRow = 1;
    static constexpr int RowOfChannel(int channel) { return channel + HeaderRow; }
    static constexpr int ChannelOfRow(int row) { return row - HeaderRow; }
    // The channel rows held: all.ChannelCount once ResetRows has run, 0 before.
    int ChannelCount() const;
    // The display texts of columns 1..10 of a row, as the table shows them;
    // HeaderRow gives the column titles, a row outside the table ten empty
    // texts.
    QStringList RowTexts(int row) const;
    // The model index of a channel cell (invalid for any other cell), and the
    // grid cell of a model index.
    QModelIndex IndexOfCell(int col, int row) const;
    static int ColumnOfIndex(const QModelIndex &index) { return index.column() + 1; }
    static int RowOfIndex(const QModelIndex &index) { return RowOfChannel(index.row() + 1); }

    // ---- cell contract (grid coordinates) --------------------------------
    int RowCount() const; // ChannelCount + 2 once ResetRows has run
    // Coordinates outside the table read as an empty, read-only cell and
    // ignore writes.
    QString Text(int col, int row) const;
    // Direct write of a shown text, parsed as the column takes it (no range
    // check, no Modified, no commit): an RX that is blank or no frequency of
    // eight 10 Hz digits leaves the row without a channel, any other RX
    // gives the row a channel (with no TX, no tones and every option index 0
    // when it had none); a TX likewise, blank or unreadable being no TX; a
    // tone text as it is, the none text being no tone; an option item text
    // or index as its index. The header row takes a column title. Cells of a
    // row without a channel, and texts a column cannot take, are ignored.
    void SetText(int col, int row, const QString &text);
    // The text column col (2..10) shows for channel in the language of
    // texts; empty for other columns.
    static QString CellText(const TChannelValues &channel, int col, const TChannelTexts &texts);
    // The option index of channel in an option column (6..10); -1 elsewhere.
    static int OptionIndex(const TChannelValues &channel, int col);
    QString Hidden(int col, int row) const;
    // The option index of columns 6..10 as a text: "0" or "1", anything else
    // read as 0. Ignored in other columns and in rows without a channel.
    void SetHidden(int col, int row, const QString &value);
    bool ReadOnly(int col, int row) const;
    // The set-text path: sets Modified for any cell, then commits an RX or TX
    // text of a channel row: blank RX empties the row (ClearChannelRow), blank
    // TX is stored empty (no TX frequency); anything else goes through the
    // range check, whose message goes to the message box, and is stored
    // rounded to the channel step as "0.00000". A text that is no number is
    // refused with its message: the row stays as it was, Modified included.
    // An RX committed into a row without the in-use marker brings the
    // new-channel defaults. Other cells store value as it is.
    // Every call ends with one TextCommitted, whatever it stored.
    void SetForeText(int col, int row, const QString &value);
    // The two halves of that commit, for a caller that reports the verdict
    // itself instead of showing it (a paste): the check of an RX or TX text
    // against the current model and band, and storing a commit that was not
    // refused (blank RX empties the row, an RX in an unused row brings the
    // new-channel defaults). Neither shows a message or touches Modified.
    TFrequencyCommit CheckFrequency(const QString &value) const;
    void StoreFrequency(int col, int row, const TFrequencyCommit &commit);

    // Bulk changes emit one change notice at the end; pairs nest. Direct
    // writes outside a pair announce their cell at once. A change of the row
    // count always resets the model.
    void BeginUpdate();
    void EndUpdate();

    // ---- operations ------------------------------------------------------
    // Empties every channel row (channel numbers kept), or rebuilds the rows
    // when the row count no longer fits all.ChannelCount: numbers 1..N in
    // column 1, the titles in row 1, every cell read-only but the RX cells.
    void ResetRows();
    // Empty row: no channel.
    void ClearChannelRow(int row);
    // For a row with a channel: no TX takes the RX; no tones, High, Wide, and
    // No for Scan Add, Beat Shift and Busy Lockout.
    void ApplyNewChannelDefaults(int row);
    // The channel of a new RX: TX the same, and the defaults above.
    static TChannelValues NewChannel(double rx);
    // The option index a new channel takes in an option column (6..10):
    // Wide, and High and No elsewhere.
    static int NewChannelOption(int col) { return col == ColWideNarrow ? 0 : 1; }

    // Writer contract: a row takes a channel, or none (Modified is left
    // alone). What is stored is encodable, so nothing written badly can
    // corrupt a data file or the radio: an RX that is no frequency of eight
    // 10 Hz digits (below 0 or from 1000 MHz on) stores no channel, such a TX
    // stores no TX (-1), an option index that is not 0 or 1 stores 0, and
    // frequencies are kept as their five-decimal texts read back.
    void SetChannel(int row, const std::optional<TChannelValues> &channel);
    void FillChannelRow(int row, const TChannelValues &channel) { SetChannel(row, channel); }
    // A tone (empty: none) or an option index of a row with a channel.
    void SetTone(int col, int row, const QString &tone);
    void SetOption(int col, int row, int index);
    // Reader contract: the channel of a row, ready for the codec; none for a
    // row without one or a row outside the table.
    std::optional<TChannelValues> ReadChannelRow(int row) const;
    bool HasChannel(int row) const { return ReadChannelRow(row).has_value(); }

    // ---- texts -----------------------------------------------------------
    const TChannelTexts &Texts() const { return m_texts; }
    // A language change: the cells show the new lists' texts. No stored
    // value changes, nor Modified.
    void SetTexts(const TChannelTexts &texts);
    // BColText; the titles become the header row at once. Alignment codes
    // take effect when ResetRows rebuilds the rows, as the widths do when the
    // window builds its columns.
    QStringList ColumnDefinitions() const { return m_columnDefinitions; }
    void SetColumnDefinitions(const QStringList &definitions);
    // Entry col of BColText (1..10); empty outside the list.
    QString ColumnTitle(int col) const;

    // ---- QAbstractTableModel ---------------------------------------------
    // Display and edit role: the shown text; HiddenRole: the hidden value.
    // setData commits through SetForeText, and only a text that differs from
    // the cell's, as the grid's in-place editor does; read-only cells refuse.
    // A frequency given so was typed: its decimal comma is taken as the point
    // (TypedFrequencyText).
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // A text went through the set-text path (the user's typing): the
    // desktop makes an undo step of what it changed.
    void TextCommitted();

private:
    // A rectangle of grid cells whose change is still to be announced.
    struct Span {
        int firstCol = 0, lastCol = -1, firstRow = 0, lastRow = -1;
        bool isEmpty() const { return lastCol < firstCol || lastRow < firstRow; }
    };
    bool isCell(int col, int row) const;
    bool isChannelRow(int row) const;
    bool isCellIndex(const QModelIndex &index) const;
    std::optional<TChannelValues> *channelAt(int row);
    bool commitFrequency(int col, int row, const QString &value); // false: refused
    void changeRow(int row); // announces columns 1..10 of row
    void rebuildRows(int channelCount);
    void changed(int col, int row);
    void announce(const Span &span);

    TALL &m_all;
    TMsgBox *m_box = nullptr;
    const TLanguage *m_messages = nullptr;
    TChannelTexts m_texts;
    QStringList m_columnDefinitions;
    std::vector<std::optional<TChannelValues>> m_channels; // channel k at index k - 1
    std::array<QString, ColumnCount> m_titles; // the header row, by grid column
    std::array<Qt::Alignment, ColumnCount> m_alignment{}; // none set: the view's default
    int m_rows = 0;
    int m_updateDepth = 0;
    int m_commitDepth = 0; // SetForeText calls under way
    Span m_pending;
};
