#pragma once
// File ▸ Compare with File… and Program ▸ Compare with Radio…: the open
// channel table beside another image (a data file, or what the radio holds),
// channel by channel, the cells that differ marked on both sides; below
// them the settings and messages (and the model and band) that differ.
//
// Take copies the chosen rows of the other side (channel rows of either
// grid, rows of the settings list) into the open table; Take All copies
// every difference. Each is one undo step, and the view compares again
// after it. Nothing can be taken from an image of another model or band.
// The other side never changes.

#include "core/image/ImageValues.h"
#include "core/report/ImageCompare.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
struct TWorkspace;

class TfCompare : public QDialog {
    Q_OBJECT
public:
    // A cell's flag, in Qt::UserRole, that it differs from the other side's.
    static constexpr int DiffersRole = Qt::UserRole + 1;

    // objectName "fCompare". otherName: how the other side is called, the
    // file's name or the message CompareRadio.
    TfCompare(TWorkspace &ws, const TImageValues &other, const QString &otherName, bool fromRadio,
              QWidget *parent = nullptr);

    // What differs now, as the lists show it.
    const std::vector<TDifference> &Differences() const { return m_differences; }
    // The width that shows both grids with every column whole. The window
    // opens that wide where the screen has the room; the two grids scroll
    // together, across as down.
    int FullWidth() const;

    QTableWidget *gThis;     // the open table, a row per channel
    QTableWidget *gOther;    // the other side, row for row
    QTableWidget *gSettings; // a row per setting, message, model or band that differs
    QLabel *lbNote;          // nothing differs / nothing can be taken
    QPushButton *btnTake;
    QPushButton *btnTakeAll;
    QPushButton *btnClose;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();
    void fitToColumns();
    bool canTake() const;
    void takeChosen();
    void takeAll();
    // Copies the other side's channels and settings rows (indexes into
    // m_differences) into the workspace as one undo step.
    void take(const QList<int> &channels, const QList<int> &differences);
    void syncSelection(QTableWidget *from, QTableWidget *to);

    TWorkspace &m_ws;
    TImageValues m_other;
    QString m_otherName;
    bool m_fromRadio;
    std::vector<TDifference> m_differences;
    QList<int> m_settingRows; // row of gSettings -> index into m_differences
    QLabel *lbThis;
    QLabel *lbOther;
    QLabel *lbSettings;
    bool m_syncing = false;
};
