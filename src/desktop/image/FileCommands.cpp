/*
 * Runs the file commands against the shared workspace. Each command that replaces the data first
 * calls OfferSave, which asks through the message box only when Modified is set and saves through
 * Save on Yes. Loading and writing go through LoadDataFile and SaveDataFile in open and saveTo.
 * These set m_fileName only on success and then emit FileUsed and StatusChanged; a failure is
 * shown by showFailure and leaves the name as it was. New and NewForModel share clearData but
 * treat the undo history differently: StartEmpty resets it, NewForModel records the reset as a
 * step.
 */
#include "desktop/image/FileCommands.h"

#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"
#include "desktop/image/FileChooser.h"
#include "desktop/image/UnknownValuesText.h"
#include "core/localisation/MsgBox.h"

#include <QDir>

TFileCommands::TFileCommands(TWorkspace &ws, TMsgBox &box, TFileChooser &chooser, QObject *parent)
    : QObject(parent), m_ws(ws), m_box(box), m_chooser(chooser)
{
}

void TFileCommands::SetFileName(const QString &path)
{
    m_fileName = path;
}

bool TFileCommands::OfferSave()
{
    // Nothing modified: no question, and the caller goes on as if the data were saved.
    if (!m_ws.All.Modified)
        return true;
    // Cancel (Escape, closing the box) keeps everything as it is.
    const int answer = m_box.MsgBox(m_ws.Language.Confirmation, m_ws.Language.SaveProgram, MsgYesNoCancel);
    if (answer == IdCancel)
        return false;
    // Any answer other than Cancel and Yes (that is, No) lets the caller discard the data unsaved.
    if (answer != IdYes)
        return true;
    // On Yes the caller's go-ahead is the result of the save, so a cancelled name dialog or a
    // failed write stops the command.
    return Save();
}

bool TFileCommands::New()
{
    if (!OfferSave())
        return false;
    StartEmpty();
    return true;
}

void TFileCommands::StartEmpty()
{
    clearData();
    // Reset runs after clearData, on the emptied workspace.
    m_ws.History.Reset(m_ws);
    SetFileName(QString());
    emit StatusChanged();
}

bool TFileCommands::NewForModel()
{
    if (!OfferSave())
        return false;
    clearData();
    // The cleared data is recorded as a ModelChange step before MarkBlank, so undo returns to the
    // previous model's table.
    m_ws.History.Record(m_ws, TEditStep::ModelChange);
    m_ws.History.MarkBlank(m_ws); // nothing to save in it, as after New
    DetachFromFile();
    emit StatusChanged();
    return true;
}

void TFileCommands::DetachFromFile()
{
    m_ws.History.ForgetSaved(m_ws);
    SetFileName(QString());
}

void TFileCommands::clearData()
{
    ResetSettings(m_ws.Fun, m_ws.EnMsg);
    m_ws.Channels.ResetRows();
}

bool TFileCommands::Open()
{
    if (!OfferSave())
        return false;
    const QString path = m_chooser.ChooseOpenFile();
    // An empty path means the dialog was cancelled: nothing is loaded, though OfferSave may
    // already have saved.
    if (path.isEmpty())
        return false;
    return OpenFile(path);
}

bool TFileCommands::OpenFile(const QString &path)
{
    return open(path, path);
}

bool TFileCommands::OpenCopy(const QString &path)
{
    return open(path, QString());
}

bool TFileCommands::open(const QString &path, const QString &fileName)
{
    // A failed load returns before SetFileName, so the previous name, and with it Save's target,
    // stays.
    const TDataFileResult result = LoadDataFile(path, m_ws);
    if (!result.ok()) {
        showFailure(DataFileMessage(result, path, m_ws.Language));
        return false;
    }
    SetFileName(fileName);
    // OpenCopy passes an empty name, so the copy gets no recent-files entry.
    if (!fileName.isEmpty())
        emit FileUsed(fileName);
    emit StatusChanged();
    // One word on what was left unread and what the program does not know.
    QStringList notes;
    if (const QString unread = UnreadBytesMessage(result, QDir::toNativeSeparators(path), m_ws.Language);
        !unread.isEmpty())
        notes.append(unread);
    if (!result.unknown.isEmpty())
        notes.append(UnknownValuesMessage(m_ws.Language.UnknownValues, result.unknown, m_ws));
    if (!notes.isEmpty())
        m_box.MsgBox(m_ws.Language.Confirmation, notes.join(QStringLiteral("\n\n")), MsgInformation);
    return true;
}

bool TFileCommands::Save()
{
    if (!m_fileName.isEmpty())
        return saveTo(m_fileName);
    const QString path = m_chooser.ChooseSaveFile();
    // Cancelled name dialog: StatusChanged still refreshes the caption, since SaveAs has already
    // cleared the name.
    if (path.isEmpty()) {
        emit StatusChanged();
        return false;
    }
    return saveTo(path);
}

bool TFileCommands::SaveAs()
{
    // With the name cleared, Save takes the chooser path.
    SetFileName(QString());
    return Save();
}

bool TFileCommands::saveTo(const QString &path)
{
    const TDataFileResult result = SaveDataFile(path, m_ws);
    if (!result.ok()) {
        showFailure(DataFileMessage(result, path, m_ws.Language));
        emit StatusChanged();
        return false;
    }
    SetFileName(path);
    emit FileUsed(path);
    emit StatusChanged();
    return true;
}

void TFileCommands::showFailure(const QString &text)
{
    m_box.MsgBox(m_ws.Language.Confirmation, text, MsgInformation);
}
