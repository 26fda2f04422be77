/*
 * Runs the two channel plan commands. The plan list comes from the shipped and own plan folders,
 * and TfChannelPlans picks a plan (for a new table also a model, band and tone). ChooseRows then
 * shows TfImportRows over a scratch workspace prepared for the target model and band. The real
 * workspace changes only after both dialogs are accepted, inside one TEditScope step.
 */
#include "desktop/image/PlanCommands.h"

#include "core/interchange/ChannelPlans.h"
#include "core/workspace/ImportScratch.h"
#include "core/workspace/PlanTable.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/ChannelPlansDialog.h"
#include "desktop/image/FileCommands.h"
#include "desktop/image/ImportRowsDialog.h"

namespace {

TPlanList PlansOf(const TWorkspace &ws)
{
    return ListChannelPlans(ShippedPlansFolder(ws.All.AppFolder), OwnPlansFolder(), ws.All.LanguageName, ws.Models);
}

// A workspace like ws (texts, language) of model and band, for the rows
// dialog to judge the plan's rows by.
void PrepareFor(TWorkspace &scratch, const TWorkspace &ws, const TMacType &model, const QString &band)
{
    // Besides what PrepareImport sets, scratch takes ws's language texts, language name and index,
    // and app folder. The plan table starts only when scratch's models hold the same code;
    // otherwise scratch stays without it.
    PrepareImport(scratch, ws);
    scratch.Language = ws.Language;
    scratch.All.LanguageName = ws.All.LanguageName;
    scratch.All.LanguageIndex = ws.All.LanguageIndex;
    scratch.All.AppFolder = ws.All.AppFolder;
    if (const TMacType *same = scratch.Models.FindByCode(model.Code))
        StartPlanTable(scratch, *same, band);
}

// The rows of the plan the user ticks; none when cancelled.
std::optional<TListChoice> ChooseRows(const TWorkspace &judge, const TChannelPlan &plan, int first, QWidget *parent)
{
    TfImportRows rows(judge, plan.file, parent);
    // Set before exec, so the initial ticks and the channel column count from first.
    rows.SetFirstChannel(first);
    if (rows.exec() != QDialog::Accepted)
        return std::nullopt;
    TListChoice choice;
    choice.lines = rows.ChosenLines();
    return choice;
}

} // namespace

TPlanCommands::TPlanCommands(TWorkspace &ws, TFileCommands &files, QWidget *parent)
    : m_ws(ws), m_files(files), m_parent(parent)
{
}

bool TPlanCommands::NewFromPlan()
{
    const TPlanList plans = PlansOf(m_ws);
    TfChannelPlans dialog(m_ws, plans, TfChannelPlans::Use::NewTable, m_parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.ChosenPlan() || !dialog.ChosenModel())
        return false;
    const TChannelPlan &plan = *dialog.ChosenPlan();
    const TMacType &model = *dialog.ChosenModel();
    const QString band = dialog.ChosenBand();
    TWorkspace judge;
    PrepareFor(judge, m_ws, model, band);
    const std::optional<TListChoice> choice = ChooseRows(judge, plan, 1, m_parent);
    // OfferSave comes after both dialogs; when it stops the command, nothing has changed.
    if (!choice || !m_files.OfferSave())
        return false;
    {
        TEditScope step(m_ws, TEditStep::Import, true);
        MakePlanTable(m_ws, plan.file, model, band, *choice, dialog.ChosenTone());
    }
    // The plan's table goes by no file, also once it is undone.
    m_files.DetachFromFile();
    // Emitted on the file commands' signal, so the window refreshes its status and caption as
    // after New.
    emit m_files.StatusChanged();
    return true;
}

bool TPlanCommands::InsertFromPlan(int first)
{
    // No current model: nothing to insert into.
    if (!m_ws.All.CurrentModel)
        return false;
    const TPlanList plans = PlansOf(m_ws);
    TfChannelPlans dialog(m_ws, plans, TfChannelPlans::Use::Insert, m_parent);
    if (dialog.exec() != QDialog::Accepted || !dialog.ChosenPlan())
        return false;
    const TChannelPlan &plan = *dialog.ChosenPlan();
    TWorkspace judge;
    PrepareFor(judge, m_ws, *m_ws.All.CurrentModel, m_ws.All.BandText);
    const std::optional<TListChoice> choice = ChooseRows(judge, plan, first, m_parent);
    if (!choice)
        return false;
    // No OfferSave here: the insert edits the current table as one Import step; true only when at
    // least one channel was put in.
    TEditScope step(m_ws, TEditStep::Import);
    return InsertPlanChannels(m_ws, plan.file, *choice, dialog.ChosenTone(), first) > 0;
}
