#pragma once
// The manual's window: the HTML manual of the current language shown inside
// the program, so that Help Topics works on a machine with no browser (the
// desktop may hand an HTML file to a text editor). The manual's own links
// move within it; Back returns; Contents goes to its start. A search field
// finds a text: Enter (or Find Next) selects its next place, going round to
// the start, and "not found" shows beside the field when there is none.
// Links that lead out of the manual (a web address) go to the desktop.
// Esc closes the window; F1 in the main window brings it back to the front.
//
// Components: lbFind, edFind, btnFindNext, lbNotFound, btnBack, btnContents,
// tbManual. The texts come from the language file (section "fHelp").

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
struct TALL;

class TfHelp : public QDialog {
    Q_OBJECT
public:
    // objectName "fHelp". all must outlive the window.
    explicit TfHelp(const TALL &all, QWidget *parent = nullptr);

    // Shows the manual at path (read again when it is another file than the
    // one shown), translated into the current language, and brings the
    // window to the front with the keyboard in the manual.
    void ShowManual(const QString &path);
    QString ManualPath() const { return m_path; }

private:
    void findNext();

    const TALL &m_all;
    QString m_path;
    QLabel *lbFind;
    QLineEdit *edFind;
    QPushButton *btnFindNext;
    QLabel *lbNotFound;
    QPushButton *btnBack;
    QPushButton *btnContents;
    QTextBrowser *tbManual;
};
