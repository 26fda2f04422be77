/*
 * Turns the system facts into the first four steps of a check, each a TCheckStep holding a kind, a
 * verdict, the text of what was seen and optional advice, all worded through TCheckTexts. PortStep
 * runs first and fills TPortFacts. PermissionStep, HoldersStep and AdapterStep then read the
 * device and adapter it recorded, so they need PortStep to have found the device. Programs known
 * to take serial ports get their own advice, and any other holder gets a generic line naming its
 * pid. AdapterStep reports either Ok or, when its IDs are not in the chip table, an unknown chip,
 * and only adds notes and advice about a latency timer.
 */
#include "core/link/ConnectionSteps.h"

#include "core/link/CheckSystem.h"
#include "core/link/PortList.h"
#include "core/localisation/CheckTexts.h"

namespace {

// Programs that take serial ports by themselves, each with its own advice.
struct KnownHolder {
    const char *program; // as /proc/PID/comm names it
    CheckText advice;
};
// Compared exactly with /proc/PID/comm. Two program names share one advice, and HoldersStep lists
// each advice once.
constexpr KnownHolder kKnownHolders[] = {
    {"ModemManager", CheckText::HoldersModemManagerFix},
    {"brltty", CheckText::HoldersBrlttyFix},
    {"orvel", CheckText::HoldersOrvelFix},
    {"orvel-cli", CheckText::HoldersOrvelFix},
};

TCheckStep step(TCheckStep::Kind kind, TCheckStep::Verdict verdict, const QString &seen, const QString &advice = {})
{
    return {kind, verdict, seen, advice};
}

QString modeText(uint mode)
{
    // Octal, padded to four digits: 0660 gives "660", then "0660".
    return QString::number(mode, 8).rightJustified(4, u'0');
}

} // namespace

QString StepId(TCheckStep::Kind kind)
{
    // Both arrays are indexed by the enumerator's value, so their order must follow the Kind and
    // Verdict enumerations.
    static const char *const ids[] = {"port", "permission", "holders", "adapter", "line", "radio"};
    return QString::fromLatin1(ids[kind]);
}

QString VerdictId(TCheckStep::Verdict verdict)
{
    static const char *const ids[] = {"ok", "problem", "unknown"};
    return QString::fromLatin1(ids[verdict]);
}

QString TPortFacts::Label() const
{
    const QString shown = device.isEmpty() ? given : device;
    // With a COM name the label reads "COM33 (/dev/ttyUSB0)"; with no resolved device, the name as
    // given is shown.
    return comName.isEmpty() ? shown : QStringLiteral("%1 (%2)").arg(comName, shown);
}

TCheckStep PortStep(const TCheckSystem &system, const TCheckTexts &texts, const QString &port, TPortFacts *facts)
{
    *facts = TPortFacts();
    // facts is reset first, so nothing from an earlier port survives an early return below.
    facts->given = port;
    const QString named = DeviceOfPortName(port);
    // An empty result means the name could not be mapped to a device. A path that leads to
    // something other than a character device gets the same bad-name texts.
    if (named.isEmpty())
        return step(TCheckStep::Port, TCheckStep::Problem, texts(CheckText::PortBadName).arg(port),
                    texts(CheckText::PortBadNameFix));
    const QString device = system.Resolved(named);
    const std::optional<TCheckSystem::Node> node = device.isEmpty() ? std::nullopt : system.Stat(device);
    if (node && !node->charDevice)
        return step(TCheckStep::Port, TCheckStep::Problem, texts(CheckText::PortBadName).arg(port),
                    texts(CheckText::PortBadNameFix));
    // No node: the name does not resolve or the device is missing. comName is still taken from the
    // named path so the report can show it.
    if (!node) {
        facts->comName = ComNameOfDevice(named);
        const QString seen = texts(CheckText::PortAbsent).arg(named == port ? port : QStringLiteral("%1 (%2)").arg(port, named));
        // An adapter without a device explains more than the list of others.
        for (const TUsbAdapter &a : AdaptersWithoutDevice(system)) {
            if (a.Ids() == QLatin1String(Ch340Ids))
                return step(TCheckStep::Port, TCheckStep::Problem,
                            seen + u' ' + texts(CheckText::PortTakenByBrltty).arg(a.Ids()),
                            texts(CheckText::PortTakenByBrlttyFix).arg(a.Ids()));
            return step(TCheckStep::Port, TCheckStep::Problem,
                        seen + u' ' + texts(CheckText::PortNoDevice).arg(a.chip, a.Ids()),
                        texts(CheckText::PortNoDeviceFix));
        }
        // With no bare adapter, the advice lists the serial devices plugged in instead, or says
        // there are none.
        const QStringList plugged = PluggedSerialDevices(system);
        return step(TCheckStep::Port, TCheckStep::Problem, seen,
                    plugged.isEmpty() ? texts(CheckText::PortAbsentNone)
                                      : texts(CheckText::PortAbsentOthers).arg(plugged.join(QStringLiteral(", "))));
    }
    facts->device = device;
    facts->comName = ComNameOfDevice(device);
    // UsbAdapterOfTty takes the tty name, so "/dev/ttyUSB0" is cut to "ttyUSB0". A device not on
    // USB leaves usb empty, and the text names the device instead.
    facts->usb = UsbAdapterOfTty(system, device.mid(device.lastIndexOf(u'/') + 1));
    facts->stableName = StableNameOf(system, device);
    QString what = facts->usb ? texts(CheckText::PortUsb)
                                    .arg(facts->usb->vendorId, facts->usb->productId,
                                         facts->usb->chip.isEmpty() ? facts->usb->product : facts->usb->chip,
                                         facts->usb->driver.isEmpty() ? QStringLiteral("-") : facts->usb->driver)
                              : texts(CheckText::PortNotUsb).arg(device);
    if (!facts->stableName.isEmpty())
        what += QStringLiteral(", ") + texts(CheckText::PortStable).arg(facts->stableName);
    return step(TCheckStep::Port, TCheckStep::Ok, texts(CheckText::PortPresent).arg(facts->Label(), what));
}

TCheckStep PermissionStep(const TCheckSystem &system, const TCheckTexts &texts, const TPortFacts &facts)
{
    // The verdict is unknown, not a problem, when either the node or this process's uid cannot be
    // read, since neither allows a judgement.
    const std::optional<TCheckSystem::Node> node = system.Stat(facts.device);
    const TUserFacts user = UserFacts(system);
    if (!node || !user.known)
        return step(TCheckStep::Permission, TCheckStep::Unknown, texts(CheckText::PermUnknown).arg(facts.device));
    const QString owner = UserName(system, node->uid);
    const TGroupFacts group = GroupFacts(system, node->gid);
    const uint mode = node->mode;
    // Both read and write are required: 0660 lets the group in, 0640 does not.
    const bool groupMay = (mode & 0060) == 0060;
    // Root always passes. The owner needs rw, the group needs rw plus membership of this process
    // (not of /etc/group), and others need rw. For example, mode 0660 with gid 20 and groups
    // {1000, 24} is refused.
    const bool may = user.uid == 0 || (user.uid == node->uid && (mode & 0600) == 0600)
                     || (groupMay && user.groups.contains(node->gid)) || (mode & 0006) == 0006;
    const QString device = facts.device;
    if (may)
        return step(TCheckStep::Permission, TCheckStep::Ok,
                    texts(CheckText::PermOk).arg(device, owner, group.name, modeText(mode)));
    // Without group rw, joining the group would not help, so the advice is about the owner-only
    // mode.
    if (!groupMay)
        return step(TCheckStep::Permission, TCheckStep::Problem,
                    texts(CheckText::PermOwnerOnly).arg(device, owner, group.name, modeText(mode), user.name),
                    texts(CheckText::PermOwnerOnlyFix));
    // /etc/group lists the user, this process lacks the group: the login
    // came before the user was added.
    if (groupMay && group.members.contains(user.name))
        return step(TCheckStep::Permission, TCheckStep::Problem,
                    texts(CheckText::PermNotLoggedIn).arg(device, owner, group.name, modeText(mode), user.name),
                    texts(CheckText::PermNotLoggedInFix));
    // The group would grant access, but neither this process nor /etc/group has the user in it.
    return step(TCheckStep::Permission, TCheckStep::Problem,
                texts(CheckText::PermNoGroup).arg(device, owner, group.name, modeText(mode), user.name),
                texts(CheckText::PermNoGroupFix).arg(group.name, user.name));
}

TCheckStep HoldersStep(const TCheckSystem &system, const TCheckTexts &texts, const TPortFacts &facts)
{
    const THolders holders = HoldersOf(system, facts.device);
    // Any holder is a problem; the pids and program names go into one seen line.
    if (!holders.found.isEmpty()) {
        QStringList seen;
        QStringList advice;
        for (const THolder &h : holders.found) {
            seen.append(QStringLiteral("%1 %2").arg(QString::number(h.pid), h.program));
            // The generic advice names the pid and is replaced when the program is a known one.
            // Advice repeated by several holders is kept once.
            QString fix = texts(CheckText::HoldersFix).arg(h.pid);
            for (const KnownHolder &known : kKnownHolders)
                if (h.program == QLatin1String(known.program))
                    fix = texts(known.advice);
            if (!advice.contains(fix))
                advice.append(fix);
        }
        return step(TCheckStep::Holders, TCheckStep::Problem,
                    texts(CheckText::HoldersSeen).arg(seen.join(QStringLiteral(", "))), advice.join(u'\n'));
    }
    // The refused count only matters when no holder was found: some processes could not be looked
    // at, so the verdict is unknown.
    if (holders.refused > 0)
        return step(TCheckStep::Holders, TCheckStep::Unknown, texts(CheckText::HoldersUnseen).arg(holders.refused),
                    texts(CheckText::HoldersUnseenFix).arg(facts.device));
    return step(TCheckStep::Holders, TCheckStep::Ok, texts(CheckText::HoldersNone));
}

TCheckStep AdapterStep(const TCheckSystem &system, const TCheckTexts &texts, const TPortFacts &facts)
{
    // A device not on USB has no adapter to judge, so it passes.
    if (!facts.usb)
        return step(TCheckStep::Adapter, TCheckStep::Ok, texts(CheckText::AdapterNone));
    const TUsbAdapter &a = *facts.usb;
    const QString driver = a.driver.isEmpty() ? QStringLiteral("-") : a.driver;
    QString seen = a.chip.isEmpty()
                       ? texts(CheckText::AdapterUnknownChip).arg(a.vendorId, a.productId, a.product, driver)
                       : texts(CheckText::AdapterChip).arg(a.chip, a.vendorId, a.productId, driver);
    QString advice;
    // Only chips flagged ftdi in the chip table have the timer. A read failure or a value that is
    // not a number adds nothing.
    if (a.ftdi) {
        // ftdi_sio keeps the timer beside the port; it is the same file as
        // /sys/bus/usb-serial/devices/ttyUSBn/latency_timer.
        const QString tty = facts.device.mid(facts.device.lastIndexOf(u'/') + 1);
        QByteArray bytes;
        bool number = false;
        if (system.Read(QStringLiteral("/sys/class/tty/%1/device/latency_timer").arg(tty), &bytes)
            == TCheckSystem::Access::Ok) {
            const int ms = bytes.trimmed().toInt(&number);
            // A timer of 1 ms or less is noted as fast. A larger one, such as 16, is noted with
            // advice that names the usb-serial path.
            if (number && ms > 1) {
                seen += u' ' + texts(CheckText::AdapterLatency).arg(ms);
                advice = texts(CheckText::AdapterLatencyFix)
                             .arg(QStringLiteral("/sys/bus/usb-serial/devices/%1/latency_timer").arg(tty));
            } else if (number) {
                seen += u' ' + texts(CheckText::AdapterLatencyFast).arg(ms);
            }
        }
    }
    return step(TCheckStep::Adapter, TCheckStep::Ok, seen, advice);
}
