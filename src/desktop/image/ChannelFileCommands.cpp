#include "desktop/image/ChannelFileCommands.h"

#include "core/base/SafeSave.h"
#include "core/interchange/ChannelFile.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/ImageCheck.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/FileChooser.h"

#include <QDir>

namespace {

// lead, a blank line and the lines (at most kFindingsShown, then how many
// more there are).
QString ListMessage(const QString &lead, const QStringList &lines, const TLanguage &messages)
{
    QStringList shown = lines.mid(0, kFindingsShown);
    if (lines.size() > kFindingsShown)
        shown.append(messages.MoreValues.arg(lines.size() - kFindingsShown));
    return lead + QStringLiteral("\n\n") + shown.join(u'\n');
}

} // namespace

TChannelFileCommands::TChannelFileCommands(TWorkspace &ws, TMsgBox &box, TFileChooser &chooser)
    : m_ws(ws), m_box(box), m_chooser(chooser)
{
}

QStringList TChannelFileCommands::layoutNames() const
{
    // In the order of TChannelLayout.
    return {m_ws.Language.OrvelCsv, m_ws.Language.OtherCsv};
}

void TChannelFileCommands::show(const QString &text)
{
    m_box.MsgBox(m_ws.Language.Confirmation, text, MsgInformation);
}

bool TChannelFileCommands::Import()
{
    const QString path = m_chooser.ChooseImportFile(layoutNames());
    return !path.isEmpty() && ImportFile(path);
}

bool TChannelFileCommands::ImportFile(const QString &path)
{
    const TLanguage &messages = m_ws.Language;
    const QString shownPath = QDir::toNativeSeparators(path);
    const TChannelFile file = ReadChannelFile(path);
    if (!file.ok()) {
        show(ListMessage(messages.ImportFailed.arg(shownPath), {file.error}, messages));
        return false;
    }
    TWorkspace scratch;
    PrepareImport(scratch, m_ws);
    const TChannelFileImport result = ImportChannelFile(file, scratch);
    if (!result.errors.isEmpty()) {
        show(ListMessage(messages.ImportFailed.arg(shownPath), result.errors, messages));
        return false;
    }
    if (!result.notes.isEmpty()) {
        const QString question = ListMessage(messages.ImportNotes.arg(shownPath), result.notes, messages)
                                 + QStringLiteral("\n\n") + messages.ImportApply;
        if (m_box.MsgBox(messages.Confirmation, question, MsgYesNoDefaultNo) != IdYes)
            return false;
    }
    TEditScope scope(m_ws, TEditStep::Import, true);
    CopyChannels(scratch.Channels, m_ws.Channels);
    return true;
}

bool TChannelFileCommands::Export()
{
    int layout = 0;
    const QString path = m_chooser.ChooseExportFile(layoutNames(), layout);
    if (path.isEmpty())
        return false;
    const TChannelLayout chosen = layout == 1 ? TChannelLayout::Interchange : TChannelLayout::Orvel;
    return SaveFileOrSay(path, ChannelFileText(m_ws.Channels, chosen).toUtf8(), m_ws, m_box);
}

bool SaveFileOrSay(const QString &path, const QByteArray &bytes, const TWorkspace &ws, TMsgBox &box)
{
    QString error;
    if (SaveWholeFile(path, bytes, &error))
        return true;
    box.MsgBox(ws.Language.Confirmation, ws.Language.CannotSave.arg(QDir::toNativeSeparators(path), error),
               MsgInformation);
    return false;
}
