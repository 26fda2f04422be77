#pragma once
// The rows of a channel list to import, for a list that is longer than the
// radio: a row per row of the file with a tick (the first rows the radio can
// hold ticked, as many as it has channels) and the channel it would take,
// how many are chosen, and what an import of the ticked rows would say, a
// summary line per reason first, in a list that scrolls and can be copied.
// Import takes the ticked rows the radio can hold, in the file's order, as
// channels 1, 2, ...

#include "core/interchange/ChannelFile.h"
#include "core/interchange/ChannelList.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
struct TWorkspace;

class TfImportRows : public QDialog {
    Q_OBJECT
public:
    // objectName "fImportRows". file is an interchange-layout list.
    TfImportRows(const TWorkspace &ws, const TChannelFile &file, QWidget *parent = nullptr);

    // The lines of the ticked rows, in the file's order.
    QList<int> ChosenLines() const;
    // Ticks or unticks the row on a line of the file.
    void SetChosen(int line, bool chosen);
    // The ticked rows go into the table from channel first on (an insert):
    // as many rows as there are channels from there are ticked, and each
    // row shows the channel it takes from there.
    void SetFirstChannel(int first);

    QTableWidget *gRows;
    QLabel *lbChosen;
    QPlainTextEdit *mFindings;
    QPushButton *btnImport;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill();
    void refresh(); // the count and the findings of the ticks as they stand

    const TWorkspace &m_ws;
    const TChannelFile &m_file;
    int room() const; // the channels from m_first on
    QList<TListRow> m_rows;
    int m_first = 1;
    QHash<int, const TListRow *> m_rowOfLine;
    QLabel *lbFindings;
    bool m_filling = false;
};
