#pragma once
// The lock that keeps a serial device to one program at a time, taken on the
// device itself: every name of it (the device path, its COM name, a link
// below /dev/serial/by-id or anywhere else) meets the same lock, in this
// process as in any other.
//
// Why QSerialPort's own guards do not do: its lock file is named after the
// path it was given ("LCK..ttyUSB0", "LCK.._dev_serial_by-id_..."), so two
// names of one device pass it, and the kernel's exclusive flag does not stop
// root. The lock here is the system's advisory lock (flock) on the open
// device: the kernel drops it with the last handle, a program that dies
// leaves none behind, and the system lists who holds it (/proc/locks).
// Elsewhere than on Linux every function does nothing and finds nobody.

#include "core/link/SerialLine.h"

#include <QString>

struct TLanguage;

// Takes the lock on an open device (its handle). False when another open of
// the device holds it, in this process or another.
bool LockOpenDevice(int handle);

// Whether another open of device (any name of it) holds the lock now. The
// device is not opened to find out.
bool DeviceLocked(const QString &device);

// Who has device (any name of it): the process that holds its lock, else one
// that has it open at all (a program that takes no such lock); pid 0 when
// none is found, or the system does not tell this user.
TPortHolder DeviceHolder(const QString &device);

// The holder for logs and the command line: "orvel-cli, process 4711",
// "process 4711", or "another program" when it is not known.
QString HolderText(const TPortHolder &holder);

// The line after LPortError for a port another program has: PortHeldBy with
// that program where it is known, PortBusy otherwise.
QString PortBusyText(const TLanguage &texts, const TPortHolder &holder);
