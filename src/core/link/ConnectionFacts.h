#pragma once
// What the connection check finds out about a port from the system alone,
// before the port is opened: the device and its adapter, who may open it,
// who holds it. Everything is read through TCheckSystem; where the facts
// come from is said beside each function (see also the notes in
// ConnectionFacts.cpp).

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TCheckSystem;

// The USB side of a serial device.
struct TUsbAdapter {
    QString vendorId;     // "0403", as sysfs writes it
    QString productId;    // "6001"
    QString chip;         // "FTDI FT232R"; empty for a chip of no entry in the table
    QString product;      // the adapter's own name ("FT232R USB UART"), may be empty
    QString driver;       // "ftdi_sio"; empty when no driver has taken it
    QString usbDevice;    // its folder below /sys/devices
    bool ftdi = false;    // has a latency timer
    QString Ids() const { return vendorId + u':' + productId; }
};

// The chip of a USB vendor and product ID on programming cables; empty for
// one of no entry. ftdi is set for the chips with a latency timer.
QString ChipName(const QString &vendorId, const QString &productId, bool *ftdi = nullptr);
// The USB ID of the CH340, which brltty's udev rule claims on some
// distributions.
inline constexpr char Ch340Ids[] = "1a86:7523";

// The adapter behind a tty ("ttyUSB0"): its sysfs "device" link leads into
// the USB interface; the USB device folder (the first one above with
// idVendor) names the IDs, the first "driver" link on the way the driver.
// None for a device that is not on USB (a pseudo-terminal, a ttyS).
std::optional<TUsbAdapter> UsbAdapterOfTty(const TCheckSystem &system, const QString &ttyName);

// The link below /dev/serial/by-id that leads to device (resolved); empty
// when none does.
QString StableNameOf(const TCheckSystem &system, const QString &device);

// The USB serial devices present now, each as "COM34 (/dev/ttyUSB1, FTDI
// FT232R)", in name order.
QStringList PluggedSerialDevices(const TCheckSystem &system);

// Adapters of a known serial chip that are on the USB bus but have no tty
// (a driver did not take them, or brltty did).
QList<TUsbAdapter> AdaptersWithoutDevice(const TCheckSystem &system);

// This process's user as /proc/self/status and /etc/passwd give it.
struct TUserFacts {
    bool known = false;
    uint uid = 0;
    QString name;
    QList<uint> groups; // the groups this process has (its login's), primary included
};
TUserFacts UserFacts(const TCheckSystem &system);

struct TGroupFacts {
    QString name;        // the gid as a number when /etc/group lacks it
    QStringList members; // the users listed for it in /etc/group
};
TGroupFacts GroupFacts(const TCheckSystem &system, uint gid);
// The name of uid in /etc/passwd; the number when it has none.
QString UserName(const TCheckSystem &system, uint uid);

// The processes that have device (resolved) open, as fuser finds them: a
// link in /proc/PID/fd leading to it, and a live process named in a lock
// file of it. refused counts the processes whose open files may not be read
// (other users', for an ordinary user). The far end of a pseudo-terminal
// (a process with its master, as a simulated radio keeps it) is no holder.
struct THolder {
    qint64 pid = 0;
    QString program; // /proc/PID/comm
};
struct THolders {
    QList<THolder> found;
    int refused = 0;
};
THolders HoldersOf(const TCheckSystem &system, const QString &device);
// A running process of this program name ("brltty"); 0 when none is seen.
qint64 RunningProcess(const TCheckSystem &system, const QString &program);
