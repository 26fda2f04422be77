#pragma once
// The five drop-down selectors of the channel table, laid over the current
// cell of the columns 4 to 10: the tone selectors cbQT (Dec) and cbDQT (Enc),
// editable, with the 206-item tone list whose item 0 is the none text; the
// option selectors cbfsgl (TX Power), cbkz (W/N) and cbHave (Scan Add, Beat
// Shift, Busy Lockout), fixed lists. At most one is shown; it writes into the
// cell it was opened on, and hides as soon as the focus leaves it. A value
// chosen from a list is stored at once (option index as hidden value, item
// text as display text); a typed tone is stored, normalised, on Enter or when
// the selector closes. A typed text that is no tone is refused with ErrTone
// (caption Caution): the cell keeps its tone. Showing a value is no change:
// Modified stays as it is.
//
// Keys in a shown selector: Enter keeps the value and gives the focus back to
// the grid, in a tone selector moving down a row as in a frequency cell
// (not after a refused tone); Escape puts the cell back as it was when the selector opened;
// Up, Down, Tab and Backtab (and Left and Right at the edges of the text)
// leave the selector for the neighbouring cell; Alt+Down or F4 opens the
// list. A tone selector lets only the tone keys through; a double click on
// it opens the tone picker.

#include "desktop/editing/ChannelGrid.h"

#include <QElapsedTimer>
#include "core/image/WriteRead.h"

#include <QObject>

class QComboBox;
class TMsgBox;
struct TALL;
struct TLanguage;

class TChannelSelectors : public QObject {
    Q_OBJECT
public:
    // The selectors become children of the grid's viewport, created in the
    // order cbfsgl, cbDQT, cbQT, cbHave, cbkz. A refused tone is said in box.
    TChannelSelectors(TALL &all, TChannelGrid &grid, TMsgBox &box, const TLanguage &messages);

    QComboBox *cbQT = nullptr;
    QComboBox *cbDQT = nullptr;
    QComboBox *cbfsgl = nullptr;
    QComboBox *cbkz = nullptr;
    QComboBox *cbHave = nullptr;

    // The selector of a grid column; none for columns 1 to 3.
    QComboBox *ForColumn(int col) const;
    // ShowCellEditor: lays the column's selector over the cell and gives it
    // the focus, unless the row holds no RX (or, for the Enc tone, no TX).
    void ShowFor(int col, int row);
    // The selector shown, or none.
    QComboBox *Shown() const { return m_shown; }
    // Hides the shown selector; a typed tone not yet stored is stored first
    // when commit is set.
    void Hide(bool commit);

signals:
    // The cell under the selector took a value (Modified is set too). The
    // key is the same for every change made while the selector stays open
    // on one cell, so that stepping through a list makes one undo step.
    void CellChanged(const QString &mergeKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *NewSelector(const char *name, bool tone);
    bool IsTone(const QComboBox *box) const { return box == cbQT || box == cbDQT; }
    QComboBox *SelectorOf(QObject *watched) const;
    bool KeyPress(QComboBox *box, QKeyEvent *event);
    void Leave(QComboBox *box, TChannelGrid::Move move);
    void Cancel();
    void CommitTyped();
    void RefuseTyped(QComboBox *box);

    // Handlers of the selectors.
    void ComBoxSetData(QComboBox *box);
    void ComBoxExit(QComboBox *box);
    void ComBoxDblClick(QComboBox *box);

    TALL &m_all;
    TChannelGrid &m_grid;
    TMsgBox &m_box;
    const TLanguage &m_messages;
    QComboBox *m_shown = nullptr;
    int m_col = -1; // the cell the shown selector writes into
    int m_row = -1;
    int m_opened = 0;     // counts the openings, for CellChanged's key
    QString m_openText;   // the cell as it was when the selector opened
    QString m_openHidden;
    std::optional<TChannelValues> m_openChannel; // the row then, for Cancel
    QString m_syncedText; // the selector text that the cell holds already
    int m_refused = 0;    // counts the typed tones refused
    QElapsedTimer m_openedByMouse; // a second click soon after is a double click
};
