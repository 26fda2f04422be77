#pragma once
// Program ▸ Program Many Radios: writes one data image into every radio
// plugged in, side by side, through a production run (TProductionRun).
//
// The window lists the ports where a radio answers (looked at again every
// two seconds), one row each: a tick, the port, the model, a progress bar and
// the result. The ports looked at are the system's, the program's port, every
// port of the command line and the device paths added in the window (kept in
// the settings). The system's ports, the command line's and those added in
// this window are ticked; the others come from earlier (a pseudo-terminal's
// number may belong to another run's simulated radio by now) and are listed
// unticked until ticked here. What is written is one of
//   the current table and settings   the image of the workspace taken when
//                                    Start is pressed (or production mode
//                                    turned on)
//   a data file                      as chosen with Browse
//   the master radio                 read with Read Master from the chosen
//                                    row into a workspace of the window's
//                                    own; the master is then not written
// Verify after write is on. Start writes every ticked port at once; Cancel
// Port stops the chosen row's write alone; a failure on one port leaves the
// others running. Production mode writes every radio that answers on a
// ticked port without a click, once until it is unplugged; Read Master
// unticks the master's port. Rows turn green or red, the counters show done
// and failed, and every write's start and result go to the log beside the
// data file (or in the per-user data folder), whose path and last rows the
// window shows, from earlier runs too. Closing the window cancels every
// write and closes every port.
//
// The main window's table is never touched: each port writes from a
// workspace of its own.

#include "core/link/Production.h"

#include <QDialog>
#include <map>
#include <QHash>
#include <QSet>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TFileChooser;
class TMsgBox;
struct TWorkspace;

class TfProgramMany : public QDialog {
    Q_OBJECT
public:
    // objectName "fProgramMany". dataFile: the file the table was opened
    // from or saved to (may be empty). lister and makeLine: see
    // TProductionRun (no lister: the system's ports, and the program's port
    // where it names a device, such as a simulated radio's).
    TfProgramMany(TWorkspace &ws, TMsgBox &box, TFileChooser &chooser, const QString &dataFile,
                  QWidget *parent = nullptr, TProductionRun::PortLister lister = {},
                  TProductionRun::LineMaker makeLine = {});
    ~TfProgramMany() override;

    TProductionRun &Run() { return *m_run; }

    // Every close ends here: writes cancelled and ports closed first.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Source { Table, File, Master };
    // The image of the chosen source; empty (the reason shown) when there
    // is none.
    QByteArray sourceImage();
    // The automatic backup of what is about to be written (BackupFailed
    // when it cannot be saved; the writes go on).
    void keepBackup(const QByteArray &image);
    Source source() const;
    void sourceChanged();
    void btnBrowseClick();
    void btnReadMasterClick();
    void btnAddPortClick();
    void btnStartClick();
    void btnCancelPortClick();
    void chProductionToggled(bool on);
    void optionsChanged();
    // The rows follow the ports with a radio, in the run's order.
    void syncRows();
    void updateRow(const QString &port);
    int rowOf(const QString &port) const;
    QString chosenPort() const;
    // The port's tick: as set in this window, else on unless the port comes
    // from earlier.
    bool ticked(const QString &port) const;
    void setTicked(const QString &port, bool on);
    // A ticked port whose radio stopped answering during its write gets the
    // connection check's verdict in its row: the steps that look at the
    // system (the run itself keeps probing the port), else the advice for a
    // silent radio.
    void checkSilentPort(const QString &port, const TProductionPort &info);
    void silentPortChecked(const QString &port);
    void addLogLine(const QString &logLine);
    void updateCounters();

    TWorkspace &m_ws;
    TMsgBox &m_box;
    TFileChooser &m_chooser;
    QString m_dataFile;
    QString m_filePath;           // Source::File
    QByteArray m_masterImage;     // Source::Master
    QHash<QString, bool> m_ticks; // ticks set in this window (by hand, Add Port, Read Master)
    QSet<QString> m_earlierPorts; // looked at only because the program knew them from before this window
    std::unique_ptr<TProductionRun> m_run;
    std::map<QString, std::unique_ptr<class TConnectionCheck>> m_checks; // running, by port
    QHash<QString, QString> m_verdicts; // by port, while its radio stays silent

    QGroupBox *gbSource;
    QRadioButton *rbTable;
    QRadioButton *rbFile;
    QLabel *lbFileName;
    QPushButton *btnBrowse;
    QRadioButton *rbMaster;
    QLabel *lbMasterName;
    QPushButton *btnReadMaster;
    QCheckBox *chVerify;
    QCheckBox *chProduction;
    QTableWidget *gPorts;
    QLabel *lbAddPort;
    QLineEdit *edAddPort;
    QPushButton *btnAddPort;
    QLabel *lbDone;
    QLabel *lbDoneCount;
    QLabel *lbFailed;
    QLabel *lbFailedCount;
    QLabel *lbLog;
    QLabel *lbLogPath;
    QListWidget *lstLog;
    QLabel *lbLogError;
    QPushButton *btnStart;
    QPushButton *btnCancelPort;
    QPushButton *btnClose;
};
