#pragma once
// Channel lists in the interchange layout that other programmers' CSV files
// share: columns found by their header names, any order, from the full 21
// (Location, Name, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq,
// DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power,
// Comment, URCALL, RPT1CALL, RPT2CALL, DVCODE) down to Location and
// Frequency alone. Lines starting with '#' are comments.
//
// Reading places each row by Location, Location 0 being channel 1 in a file
// that has one (numbered from 0) and Location 1 otherwise, and passes every value through the checks typing into the table
// applies (frequency range and channel step, tone texts). What the channel
// table cannot hold is listed with its line, never dropped unsaid: a name or
// comment (the row is kept without it), and rows with another mode, a
// frequency outside the model, a place past the last channel or a tone mode
// that means nothing here (the row is left out).
//
// Writing gives Location 1..N by channel number for the channels in use,
// frequencies with six decimals, Duplex and Offset giving the TX, the tone
// mode and columns giving the decode and encode tones (placeholders 88.5,
// 023 and NN where unused), FM or NFM, S for Scan Add No and High or Low.
// Reading what was written gives back the same table.

#include "core/interchange/Csv.h"
#include "core/interchange/ImportFinding.h"

#include <QList>
#include <optional>
#include <QString>

struct TALL;
class TChannelStore;

struct TChannelListImport {
    QList<TImportFinding> notCarried; // left out or cut short
    QList<TImportFinding> warnings;   // kept as they are (outside the band)
    int channels = 0;                 // the rows that became channels
};

// The file's text with comment lines blanked, so that the line numbers of
// the records stay those of the file.
QString WithoutCommentLines(const QString &text);

// Whether a record is the header of this layout: it names both Location and
// Frequency.
bool IsChannelListHeader(const TCsvRecord &header);

// Which rows of a list become channels. By default each row goes where its
// Location puts it. From a Location: that row becomes channel 1 and the rows
// after it follow by their Locations; the rows before it are not chosen.
// Chosen lines: the rows on those lines become channels 1, 2, ... in the
// file's order (a chosen row the table cannot hold takes no channel), and
// every other row is not chosen.
struct TListChoice {
    std::optional<qint64> fromLocation;
    std::optional<QList<int>> lines;
};

// Fills store from records (the header first), in one bulk change. Every
// channel row is emptied first; Beat Shift and Busy Lockout, which the layout
// has no column for, stay as a row held them when it held a channel, and
// otherwise take the new-channel defaults.
TChannelListImport ImportChannelList(const QList<TCsvRecord> &records, TChannelStore &store, const TALL &all,
                                     const TListChoice &choice = {});

// One row of a list as a person picks from it.
struct TListRow {
    int line = 0;
    QString location;  // as the file has them
    QString frequency;
    QString name;
    bool canHold = false; // the row makes a channel of the model (names aside)
    double rx = 0;        // the channel's RX and TX (-1: none) when it can
    double tx = -1;
    QList<TImportFinding> findings; // why it cannot, or what it loses
};
// Every row after the header, in the file's order.
QList<TListRow> ListRows(const QList<TCsvRecord> &records, const TALL &all);
// The Location of a row of records, when it is one (a number from 0).
std::optional<qint64> RowLocation(const QList<TCsvRecord> &records, const TCsvRecord &record);

// The channels in use as a file of this layout, CRLF line ends.
QString ExportChannelList(const TChannelStore &store);
