#pragma once
// Which serial ports exist and are free, and how a port name becomes a
// device. Port names are "COM" + number with a fixed numbering on Linux:
//   COM1..COM32   /dev/ttyS0..31
//   COM33..COM64  /dev/ttyUSB0..31
//   COM65..COM96  /dev/ttyACM0..31
// On Windows the system's own COM names. A port name that starts with "/"
// names a device directly (pseudo-terminals, unusual adapters, an adapter's
// stable name below /dev/serial/by-id).

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct TPortEntry {
    enum State { Free, Busy, NoPermission };
    QString comName;     // "COM33"
    QString device;      // "/dev/ttyUSB0"
    QString description; // the adapter's own description, may be empty
    State state = Free;
    // The adapter's name that stays the same whichever socket it is plugged
    // into and whatever was plugged in before it
    // ("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    // empty where the system gives none.
    QString stableName;
};

// Where Linux keeps the stable names: one symbolic link per adapter, named
// after its maker, model and serial number, pointing to its device.
inline constexpr char StableNameFolder[] = "/dev/serial/by-id";

// Every serial device that exists, in increasing port number, with whether
// it could be opened exclusively at this moment and its stable name where
// the system gives one (below StableNameFolder). Devices of no COM number
// (pseudo-terminals) are not listed.
QList<TPortEntry> ScanPorts();

// Appends "COM" + number for each free port, in increasing order. A null
// list does nothing.
void ListPorts(QStringList *list);

// The port number behind "COM": the integer from the fourth character on
// ("COM12" 12, "Com1" 1); -1 when there is none.
int PortNumber(const QString &portName);

// Whether a port name names a device directly ("/dev/pts/4"): such a name is
// in no port list and keeps its case.
bool NamesDevice(const QString &portName);
// Whether a port name names a device directly and that device exists now: a
// character device on Unix (a symbolic link to one counts), any file
// elsewhere.
bool DeviceExists(const QString &portName);
// The device to open for a port name: "COM33" -> "/dev/ttyUSB0" on Linux,
// "/dev/pts/4" -> "/dev/pts/4". Empty when the name gives no device.
QString DeviceOfPortName(const QString &portName);

// The device a port name leads to, as the system resolves it (links
// followed): what tells whether two names are one port. A name that gives
// no existing device stands for itself.
QString DeviceIdentity(const QString &portName);
// Two port names of ports that lead to one device: "COM33" and
// "/dev/ttyUSB0", a link and the device it points to, or one name given
// twice. Devices are compared as the system resolves them (links followed);
// a name that gives no device is compared as it is. Empty when every port
// has a device of its own.
QStringList SharedDevice(const QStringList &portNames);

// The COM name of a device ("/dev/ttyUSB0" -> "COM33"); empty when the device
// has no number in the scheme.
QString ComNameOfDevice(const QString &device);

// The ports as a table for a terminal, one line each: COM name, device,
// description, stable name ("-" for no description or stable name) and,
// last as ever for scripts that read it, the state ("free", "busy", "no
// permission"), in columns as wide as their widest entry. The stable name
// is what to give --port so that the adapter is found in any socket.
//   COM33  /dev/ttyUSB0  FT232R USB UART  /dev/serial/by-id/usb-FTDI_...-port0  free
QStringList PortTableLines(const QList<TPortEntry> &ports);

// Whether a serial device is present that this user may not open: the
// dialog's hint to join the dialout group.
bool AnyPortWithoutPermission(const QList<TPortEntry> &ports);

// How one device answered when the scan looked at it.
struct TPortProbe {
    enum Result {
        Absent,       // no such device, or a device node without hardware
                      // behind it (a ttyS of a UART the machine does not have)
        Free,
        Busy,         // held by a program (its lock file, or the exclusive flag)
        NoPermission, // this user may not open it
    };
    Result result = Absent;
    QString description; // the adapter's description, or its manufacturer
};
using TPortProber = std::function<TPortProbe(const QString &device)>;

// The devices ScanPorts looks at, in increasing port number: on Linux the
// 96 devices of the numbering, on Windows the ports the system lists.
QStringList CandidateDevices();
// ScanPorts with another prober and another folder of stable names, so that
// the numbering, the order, the states and the names can be checked without
// serial hardware. A port takes the stable name of the first link (in name
// order) in stableNameFolder that points to its device; an empty or missing
// folder gives no names.
QList<TPortEntry> ScanPortsWith(const QStringList &devices, const TPortProber &probe,
                                const QString &stableNameFolder = {});
// The system's answer for one device: exists, has hardware behind it, is
// not locked by a live process, and opens for reading and writing now.
TPortProbe ProbeDevice(const QString &device);
