#pragma once
// The connection check's steps that need only the system, in the order the
// check takes them: the port, the permission, the other programs, the
// adapter. Each says what it saw and what to do in the user's language
// (TCheckTexts) and fills in what later steps need to know of the port.

#include "core/link/ConnectionFacts.h"

#include <QString>
#include <optional>

class TCheckSystem;
class TCheckTexts;

struct TCheckStep {
    // Stable names of the kinds and verdicts for scripts: StepId, VerdictId.
    enum Kind { Port, Permission, Holders, Adapter, Line, Radio };
    enum Verdict { Ok, Problem, Unknown };
    Kind kind = Port;
    Verdict verdict = Unknown;
    QString seen;   // what the step found
    QString advice; // what to do; one line per piece of advice; may be empty
};

// "port", "permission", "holders", "adapter", "line", "radio".
QString StepId(TCheckStep::Kind kind);
// "ok", "problem", "unknown".
QString VerdictId(TCheckStep::Verdict verdict);

// The port as the steps came to know it.
struct TPortFacts {
    QString given;      // as the user gave it: "COM33", "/dev/serial/by-id/usb-...", "/dev/pts/4"
    QString device;     // the device the name leads to, links followed: "/dev/ttyUSB0"
    QString comName;    // "COM33"; empty for a device outside the numbering
    QString stableName; // below /dev/serial/by-id; may be empty
    std::optional<TUsbAdapter> usb;
    // "COM33 (/dev/ttyUSB0)", or the device alone.
    QString Label() const;
};

TCheckStep PortStep(const TCheckSystem &system, const TCheckTexts &texts, const QString &port, TPortFacts *facts);
TCheckStep PermissionStep(const TCheckSystem &system, const TCheckTexts &texts, const TPortFacts &facts);
TCheckStep HoldersStep(const TCheckSystem &system, const TCheckTexts &texts, const TPortFacts &facts);
TCheckStep AdapterStep(const TCheckSystem &system, const TCheckTexts &texts, const TPortFacts &facts);
