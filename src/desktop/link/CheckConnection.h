#pragma once
// Setup > Check Connection...: why the radio on the chosen port does not
// answer, and what to do. The dialog runs the connection check
// (TConnectionCheck) as soon as it is shown and shows each step as it
// finishes, with the advice under a problem and the verdict last; the
// check runs on the event loop, every wait of it bounded, so the window
// never freezes. Check Again runs it anew; Copy puts the whole report on
// the clipboard for a support request; Close (or Esc) stops a check under
// way and leaves the port closed. Nothing is ever written to the radio.

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TConnectionCheck;
class TCheckTexts;
class TMacList;
struct TWorkspace;

// Makes the check a dialog runs: the default checks this computer (its
// system and its serial port); tests give a fake system and a test line.
using TCheckMaker =
    std::function<std::unique_ptr<TConnectionCheck>(const TMacList *catalogue, const TCheckTexts &texts)>;

class TfCheckConnection : public QDialog {
    Q_OBJECT
public:
    // objectName "fCheckConnection". Checks port (a COM name, a device path
    // or a stable name); a radio of another model than the workspace's is
    // named as a problem.
    TfCheckConnection(TWorkspace &ws, const QString &port, QWidget *parent = nullptr, TCheckMaker make = {});
    ~TfCheckConnection() override;

    // The report as shown, for the clipboard.
    QString ReportText() const;
    // A check is under way: from the start until its last line is shown.
    bool Checking() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void startCheck();
    void stepDone(int index);
    void checkFinished();
    void btnCopyClick();

    TWorkspace &m_ws;
    QString m_port;
    TCheckMaker m_make;
    std::unique_ptr<TCheckTexts> m_texts;
    std::unique_ptr<TConnectionCheck> m_check;
    bool m_checking = false;

    QLabel *lbPort;
    QLabel *lbPortName;
    QLabel *lbBound;
    QPlainTextEdit *edReport;
    QPushButton *btnCheck;
    QPushButton *btnCopy;
    QPushButton *btnClose;
};

// Opens the dialog on port over parent and returns when it is closed: for
// the commands that offer Check Connection... where a radio gave no answer.
void ShowCheckConnection(TWorkspace &ws, const QString &port, QWidget *parent);
