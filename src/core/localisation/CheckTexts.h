#pragma once
// The texts of the connection check (what each step saw and what to do), in
// section "CheckConnection" of a language file. A key the file lacks, or a
// missing file, gives the built-in Chinese text, as the message table does.

#include <QString>
#include <span>

namespace CheckTextsFile {
inline constexpr char Section[] = "CheckConnection";
}

enum class CheckText {
    // verdicts and step titles
    VerdictOk, VerdictProblem, VerdictUnknown,
    StepPort, StepPermission, StepHolders, StepAdapter, StepLine, StepRadio,
    // the port
    PortBadName, PortBadNameFix, PortPresent, PortUsb, PortNotUsb, PortStable,
    PortAbsent, PortAbsentOthers, PortAbsentNone, PortTakenByBrltty, PortTakenByBrlttyFix,
    PortNoDevice, PortNoDeviceFix,
    // permission
    PermOk, PermNoGroup, PermNoGroupFix, PermNotLoggedIn, PermNotLoggedInFix, PermOwnerOnly, PermOwnerOnlyFix, PermUnknown,
    // other programs
    HoldersNone, HoldersSeen, HoldersFix, HoldersModemManagerFix, HoldersBrlttyFix, HoldersOrvelFix,
    HoldersUnseen, HoldersUnseenFix,
    // the adapter
    AdapterChip, AdapterUnknownChip, AdapterNone, AdapterLatency, AdapterLatencyFix, AdapterLatencyFast,
    // the line
    LineOpened, LineEcho, LineNoEcho, LineFailed, LineBusyFix, LinePermissionFix, LineOtherFix,
    // the radio
    RadioAnswered, RadioLate, RadioUnknownModel, RadioUnknownModelFix, RadioOtherModel, RadioOtherModelFix,
    RadioGarbage, RadioGarbageFix, RadioSilent, RadioSilentFix, RadioUneven, RadioLost, RadioLostFix,
    // the last line and the judging bound
    Ready, NotReady, Bound,
    Count
};

struct TCheckTextKey {
    CheckText id;
    const char *key;
    const char16_t *builtIn;
};

// Every key, in the order of CheckText.
std::span<const TCheckTextKey> CheckTextKeys();

class TCheckTexts {
public:
    // All built-in texts.
    TCheckTexts();
    // The texts of the language file at path (built-in where it lacks one).
    explicit TCheckTexts(const QString &languageFilePath);

    QString operator()(CheckText id) const;

private:
    QString m_texts[int(CheckText::Count)];
};
