#pragma once
// The application state: one instance, created at start-up, shared by every
// part of the program. The model group and the band group change together
// through SelectModel and SelectBand.

#include <QString>
#include <QStringList>
#include <functional>

class TMacType;

// Whether channels or settings hold changes not yet saved. Set and read as
// a bool by whatever edits, loads or saves; the one listener (the main
// window, which marks its title) hears every change of the value. A copy
// takes the value alone, never the listener.
class TModifiedFlag {
public:
    using Listener = std::function<void(bool modified)>;

    TModifiedFlag() = default;
    TModifiedFlag(const TModifiedFlag &other) : m_value(other.m_value) {}
    TModifiedFlag &operator=(const TModifiedFlag &other) { return *this = other.m_value; }
    TModifiedFlag &operator=(bool value);
    operator bool() const { return m_value; }

    // Replaces the listener; an empty one stops the calls.
    void SetListener(Listener listener) { m_listener = std::move(listener); }

private:
    bool m_value = false;
    Listener m_listener;
};

// The folders the file dialogs last ended in, so that the next dialog of
// the same kind, in this run or the next, starts there. Empty: none yet.
struct TRecentFolders {
    QString dataFiles; // Open and Save of data files
    QString reports;   // the report's PDF export
};

struct TALL {
    QString LanguageName;      // language file name without ".Ini": "English"
    int LanguageIndex = 0;     // position of LanguageName in the language list
    QString PortName;          // "COM1" or a device path
    QStringList StartPorts;    // this run only: every port of the command line, PortName first
    QStringList ManyTerminals; // this run only: the pseudo-terminals added in Program Many Radios
    QStringList ManyPorts;     // the other device paths added there; kept between runs
    QString AppFolder;         // folder of the shipped files, ending with "/"
    QString ProductTitle;      // "Orvel"
    int ChannelCount = 0;      // model group
    QString ModelName;         // model group
    QString BandText;          // band group: "450 - 470MHz"
    double ModelUpperLimit = 0; // model group, MHz
    double ModelLowerLimit = 0; // model group, MHz
    double BandUpperLimit = 0; // band group, MHz
    double BandLowerLimit = 0; // band group, MHz
    QString ModelCode;         // model group; a read or an opened file may overwrite it alone
    int PicId = 0;             // picture number + 1, only written back
    TModifiedFlag Modified;    // unsaved changes of channels or settings
    bool Refreshing = false;   // the channel table is re-mapping its texts
    QString HelpPrefix;        // "QN"
    bool TestOnlineVisible = false;
    bool VerifyAfterWrite = false; // the write dialog's "Verify after write", kept between runs
    TRecentFolders Folders;    // kept between runs
    QStringList RecentFiles;   // data files last opened or saved, most recent first; kept between runs
    const TMacType *CurrentModel = nullptr; // model group; none before the main window shows
};

// Makes model the current model: CurrentModel, ModelCode, ModelName, both
// model limits and ChannelCount. The band group is left alone.
void SelectModel(TALL &all, const TMacType &model);
// Makes bandText the selected band: BandText and both band limits parsed from it.
void SelectBand(TALL &all, const QString &bandText);
