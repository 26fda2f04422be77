/*
 * Turns channel-file reads and imports into messages and changes to the channel table. ImportFile
 * reads the file, lets the user choose rows for an interchange list longer than the radio, and
 * imports into a scratch workspace prepared from the current one. Errors are shown and stop the
 * import; notes lead to a Yes/No question. Only then are the scratch channels copied into ws,
 * inside one edit scope. Findings are worded by kind through the message table, and
 * ImportFindingLines puts summary lines ahead of the per-finding lines. Export writes the table in
 * the chosen layout, as UTF-8, through SaveFileOrSay.
 */
#include "desktop/image/ChannelFileCommands.h"

#include "core/base/SafeSave.h"
#include "core/interchange/ChannelFile.h"
#include "core/localisation/Messages.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/ImportScratch.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/FileChooser.h"
#include "desktop/image/ImportRowsDialog.h"

#include <QDir>

namespace {

using Kind = TImportFindingKind;

// FileTooLarge's size value is shown in whole mebibytes and truncated. For example, 5,500,000
// bytes shows as 5.
constexpr qint64 kMebibyte = 1024 * 1024;

// The message table's wording of each kind of finding.
const QString &findingPattern(const TLanguage &m, Kind kind)
{
    switch (kind) {
    case Kind::FileTooLarge: return m.ImportTooLarge;
    // FileUnreadable falls through to the bare "%1" pattern, so its first value, the system's
    // text, is shown unchanged.
    case Kind::FileUnreadable: break; // the system's own text
    case Kind::NotUtf8: return m.ImportNotUtf8;
    case Kind::UnclosedQuote: return m.ImportUnclosedQuote;
    case Kind::NoChannelRows: return m.ImportNoRows;
    case Kind::NoneCarried: return m.ImportNoneCarried;
    case Kind::UnknownColumn: return m.ImportUnknownColumn;
    case Kind::ColumnTwice: return m.ImportColumnTwice;
    case Kind::NoRxColumn: return m.ImportNoColumn;
    case Kind::BadChannelNumber: return m.ImportChannelNumber;
    case Kind::TooManyRows: return m.ImportTooManyRows;
    case Kind::ChannelTwice: return m.ImportChannelTwice;
    case Kind::BadLocation: return m.ImportLocation;
    case Kind::LocationTwice: return m.ImportLocationTwice;
    case Kind::PastLastChannel: return m.ImportPastLast;
    case Kind::NotChosen: return m.ImportNotChosen;
    case Kind::NotFrequency: return m.ImportNotFrequency;
    case Kind::OutsideModel: return m.ImportOutsideModel;
    case Kind::OutsideBand: return m.ImportOutsideBand;
    case Kind::NotTone: return m.ImportNotTone;
    case Kind::NotOption: return m.ImportNotOption;
    case Kind::BadDuplex: return m.ImportDuplex;
    case Kind::UnknownCrossMode: return m.ImportCrossMode;
    case Kind::UnknownToneMode: return m.ImportToneMode;
    case Kind::BadPolarity: return m.ImportPolarity;
    case Kind::NotDcs: return m.ImportNotDcs;
    case Kind::NotCtcss: return m.ImportNotCtcss;
    case Kind::OtherMode: return m.ImportMode;
    case Kind::BadSkip: return m.ImportSkip;
    case Kind::BadPower: return m.ImportPower;
    case Kind::NoSuchColumn: return m.ImportNoSuchColumn;
    case Kind::NotChannelList: return m.ImportNotList;
    }
    // Static so that the returned reference stays valid after the function returns.
    static const QString systemText = QStringLiteral("%1");
    return systemText;
}

// A finding in the user's language, with its line when it has one.
QString findingText(const TImportFinding &finding, const TLanguage &m)
{
    const QString reason = ImportFindingReason(finding, m);
    // A line of 0 or below means the finding has no line, so only the reason is shown. Otherwise
    // ImportLine is filled with the line number and the reason.
    if (finding.line <= 0)
        return reason;
    return FilledPattern(m.ImportLine, {QString::number(finding.line), reason});
}

const QString &summaryPattern(const TLanguage &m, TSummaryKind kind)
{
    switch (kind) {
    case TSummaryKind::PastLast: return m.ImportSumPastLast;
    case TSummaryKind::NotChosen: return m.ImportSumNotChosen;
    case TSummaryKind::Names: return m.ImportSumNames;
    case TSummaryKind::OutsideModel: return m.ImportSumOutsideModel;
    case TSummaryKind::OutsideBand: return m.ImportSumOutsideBand;
    case TSummaryKind::OtherMode: return m.ImportSumMode;
    // Other falls through to ImportSumOther, the same text returned after the switch.
    case TSummaryKind::Other: break;
    }
    return m.ImportSumOther;
}

QStringList findingTexts(const QList<TImportFinding> &findings, const TLanguage &m)
{
    QStringList texts;
    for (const TImportFinding &finding : findings)
        texts.append(findingText(finding, m));
    return texts;
}

} // namespace

QString ImportFindingReason(const TImportFinding &finding, const TLanguage &m)
{
    QStringList values = ValuesWithSubject(finding, m.ImportTx, m.ImportSplitTx);
    if (finding.kind == Kind::FileTooLarge && !values.isEmpty())
        values[0] = QString::number(values[0].toLongLong() / kMebibyte);
    return FilledPattern(findingPattern(m, finding.kind), values);
}

QStringList ImportFindingLines(const QList<TImportFinding> &findings, const TLanguage &m)
{
    QStringList lines;
    // A single finding gets no summary. Two or more get the summary lines first, then every
    // finding with its line.
    if (findings.size() > 1)
        for (const TFindingSummary &summary : SummariseFindings(findings))
            lines.append(FilledSummary(summaryPattern(m, summary.kind), summary));
    return lines + findingTexts(findings, m);
}

TChannelFileCommands::TChannelFileCommands(TWorkspace &ws, TMsgBox &box, TFileChooser &chooser, QWidget *parent)
    : m_ws(ws), m_box(box), m_chooser(chooser), m_parent(parent)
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
    // The chooser returns an empty path on cancel, which gives false without reading anything.
    return !path.isEmpty() && ImportFile(path);
}

bool TChannelFileCommands::ImportFile(const QString &path)
{
    const TLanguage &messages = m_ws.Language;
    const QString shownPath = QDir::toNativeSeparators(path);
    const TChannelFile file = ReadChannelFile(path);
    // A file that cannot be read carries one error finding; it is shown and the table stays
    // untouched.
    if (!file.ok()) {
        show(ListMessage(messages.ImportFailed.arg(shownPath), {findingText(*file.error, messages)}, messages));
        return false;
    }
    // A list longer than the radio: its rows are chosen, seeing what the
    // import of them says, instead of a question. A shorter one goes where
    // its Locations put it.
    const bool chooseRows = file.layout == TChannelLayout::Interchange
        && file.records.size() - 1 > m_ws.Channels.ChannelCount();
    // The row choice is made only for the interchange layout, and one record is left out of the
    // count. For example, 501 records against 500 channels gives 500 > 500, which is false, so no
    // dialog opens.
    TListChoice choice;
    if (chooseRows) {
        TfImportRows dialog(m_ws, file, m_parent);
        // Cancelling the rows dialog abandons the import before anything is built.
        if (dialog.exec() != QDialog::Accepted)
            return false;
        choice.lines = dialog.ChosenLines();
    }
    TWorkspace scratch;
    // The import is built in a scratch workspace prepared from the current one, so a refused
    // import never touches m_ws.
    PrepareImport(scratch, m_ws);
    const TChannelFileImport result = ImportChannelFile(file, scratch.Channels, scratch.All, choice);
    // A single error refuses the whole import.
    if (!result.errors.isEmpty()) {
        show(ListMessage(messages.ImportFailed.arg(shownPath), findingTexts(result.errors, messages), messages));
        return false;
    }
    // The notes question is asked only when no rows were chosen; the rows dialog has already shown
    // what the import says.
    if (!chooseRows && !result.notes.isEmpty()) {
        const QString question = ListMessage(messages.ImportNotes.arg(shownPath),
                                             ImportFindingLines(result.notes, messages), messages)
                                 + QStringLiteral("\n\n") + messages.ImportApply;
        // The default is No, and any answer other than Yes abandons the import with the table
        // unchanged.
        if (m_box.MsgBox(messages.Confirmation, question, MsgYesNoDefaultNo) != IdYes)
            return false;
    }
    // The scope lives until the return, so it covers the copy that replaces the channel table.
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
    // Index 1 is the interchange layout, and any other index is ours. This matches the order of
    // layoutNames.
    const TChannelLayout chosen = layout == 1 ? TChannelLayout::Interchange : TChannelLayout::Orvel;
    return SaveFileOrSay(path, ChannelFileText(m_ws.Channels, chosen).toUtf8(), m_ws, m_box);
}

bool SaveFileOrSay(const QString &path, const QByteArray &bytes, const TWorkspace &ws, TMsgBox &box)
{
    QString error;
    // On failure SaveWholeFile fills error, and the message names the path (with native
    // separators) together with that reason.
    if (SaveWholeFile(path, bytes, &error))
        return true;
    box.MsgBox(ws.Language.Confirmation, ws.Language.CannotSave.arg(QDir::toNativeSeparators(path), error),
               MsgInformation);
    return false;
}
