#pragma once
// The port dialog: the user picks the serial port the radio is on, or types
// the path of its device.
//
// Shown, it lists the free ports ("COM" + number, with the adapter's stable
// name beside it where the system has one) with the port of PortName
// selected (exactly, case counts; otherwise the first one) and, below the
// field, the device, adapter and stable path of the chosen port. A PortName
// that names a device directly ("/dev/pts/3", a simulated radio) is not among
// the COM ports: it is listed last and selected, so that Ok keeps it. When a
// serial device is present that this user may not open, the dialog says how
// to get the permission instead of leaving the port out without a word. The
// port field has the focus, its text selected.
//
// The field also takes typing. Ok takes its text, without blanks around it:
//   an item of the list (a COM name in any case)  the list's spelling
//   the path of a device that exists              as typed: a link such as
//                                                 /dev/serial/by-id/... stays
//                                                 a link, to find the adapter
//                                                 wherever it is plugged in
//   nothing (also: nothing listed)                PortName stays as it is
// Anything else is refused with message NoSuchPort: PortName stays and the
// dialog stays open on the field.
//
// Refresh scans the ports again and keeps the field's choice (an item still
// listed, or a typed text); a chosen port that is gone gives way to the
// first one. Cancel changes nothing.
//
// Find Radio asks every listed port whether a radio answers there (nothing
// is written; TPortSurvey) and chooses the port that answered, once a
// message has named the radio's model and the port (FindFound). When none
// did, message FindNoRadio says so and the choice stays; when several did,
// the first is chosen and FindSeveral names them all with their models. The
// button is off while the ports are asked.

#include "core/link/PortList.h"

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class TMsgBox;
class TPortSurvey;
struct TProbeResult;
class TMacList;
struct TALL;
struct TLanguage;
struct TWorkspace;

using TPortScan = std::function<QList<TPortEntry>()>;

class TfSetPort : public QDialog {
    Q_OBJECT
public:
    // objectName "fSetPort". scan: none is ScanPorts. Messages come from
    // ws.Language through box.
    TfSetPort(TWorkspace &ws, TMsgBox &box, QWidget *parent = nullptr, TPortScan scan = {});
    ~TfSetPort() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    // Scans and lists the ports; choice is selected when listed, kept as
    // typed text when keepTyped and it is not one of the previous items,
    // otherwise the first item is.
    void FillList(const QString &choice, bool keepTyped);
    int ListedIndex(const QString &text) const; // -1 when no item is text
    void cbComChange();
    void btnRefreshClick();
    void btnFindClick();
    // "Orvel(UHF), 6842", or the code with FindModelUnknown.
    QString modelOf(const TProbeResult &result) const;
    void surveyFinished();
    void btnOKClick();
    void btnCancelClick();

    TALL &m_all;
    const TLanguage &m_messages;
    TMsgBox &m_box;
    TPortScan m_scan;
    const TMacList &m_catalogue;
    std::unique_ptr<TPortSurvey> m_survey; // while Find Radio asks the ports
    QList<TPortEntry> m_listed; // parallel to the items of cbCom

    QLabel *lbName;
    QComboBox *cbCom;
    QPushButton *btnRefresh;
    QPushButton *btnFind;
    QLabel *lbDevice;
    QLabel *lbPermission;
    QLabel *lbPermissionCommand; // static text
    QPushButton *btnOk;
    QPushButton *btnCancel;
};
