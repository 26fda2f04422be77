#pragma once
// What a channel dialog does with its tone selectors, the same in every
// dialog: a committed text is normalised, and a text that is no tone is
// refused with ErrTone while the field shows its previous value again; a
// double click opens the tone picker over the dialog, and a tone picked is
// taken as if typed and committed. Every tone taken is reported, so that a
// dialog writing straight into the table can write it.

#include <QObject>
#include <initializer_list>
#include <vector>

class QWidget;
class TMsgBox;
class TToneSelector;
struct TWorkspace;

class TToneHandlers : public QObject {
    Q_OBJECT
public:
    // Handles selectors for the life of dialog, which becomes the parent.
    TToneHandlers(const TWorkspace &ws, TMsgBox &box, QWidget *dialog,
                  std::initializer_list<TToneSelector *> selectors);

    // While held, committed texts are ignored as they come (a dialog filling
    // its fields from the table): nothing is normalised, refused or reported.
    void SetHeld(bool held);
    // Reports what is still being typed into any selector, as leaving it
    // would.
    void CommitAll();

signals:
    void ToneTaken();

private:
    void Exit(TToneSelector *selector);
    void Pick(TToneSelector *selector);

    const TWorkspace &m_ws;
    TMsgBox &m_box;
    QWidget *m_dialog;
    std::vector<TToneSelector *> m_selectors;
    bool m_held = false;
};
