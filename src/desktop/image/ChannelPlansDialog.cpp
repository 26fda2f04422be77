/*
 * Lets the user pick a channel plan from a table, together with a model, a band and one tone for
 * every channel. Plans that failed to load are listed underneath with their reasons. For a new
 * table, picking a plan moves the model list to the plan's model and the band list to a band
 * holding the plan's frequencies. In other uses the model and band lists stay disabled. advise
 * rebuilds a hint label whenever the plan, model or band changes. Texts that depend on the
 * language are filled in showEvent after translation. Callers read the Chosen methods after exec.
 */
#include "desktop/image/ChannelPlansDialog.h"

#include "core/base/MacType.h"
#include "core/image/ValueFormats.h"
#include "core/interchange/ImportFinding.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/ChannelFileCommands.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column 0 is the plan's id, its file name: the same in every language.
enum PlanColumn { ColId, ColName, ColRegion, ColChannels, ColCaution, PlanColumnCount };

constexpr int kListWidth = 160;

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The tooltip shows the full text of a cell the column may cut short.
    item->setToolTip(text);
    return item;
}

} // namespace

TfChannelPlans::TfChannelPlans(const TWorkspace &ws, const TPlanList &plans, Use use, QWidget *parent)
    : QDialog(parent), m_ws(ws), m_plans(plans), m_use(use)
{
    setObjectName(QStringLiteral("fChannelPlans"));
    setWindowTitle(QStringLiteral("Channel Plans"));
    setSizeGripEnabled(true);

    gPlans = new QTableWidget(int(plans.plans.size()), PlanColumnCount, this);
    gPlans->setObjectName(QStringLiteral("gPlans"));
    gPlans->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Plan"), QStringLiteral("Region"),
                                       QStringLiteral("Channels"), QStringLiteral("Caution")});
    gPlans->verticalHeader()->hide();
    gPlans->setSelectionBehavior(QAbstractItemView::SelectRows);
    gPlans->setSelectionMode(QAbstractItemView::SingleSelection);
    gPlans->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gPlans->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < int(plans.plans.size()); ++i) {
        const TChannelPlan &plan = plans.plans[i];
        gPlans->setItem(i, ColId, cell(plan.id));
        gPlans->setItem(i, ColName, cell(plan.name));
        gPlans->setItem(i, ColRegion, cell(plan.region));
        gPlans->setItem(i, ColChannels, cell(QString::number(plan.channels)));
        gPlans->setItem(i, ColCaution, cell(plan.caution));
        // The ID column's tooltip is replaced by the plan's file path, shown with native
        // separators.
        gPlans->item(i, ColId)->setToolTip(QDir::toNativeSeparators(plan.path));
    }

    mBroken = new QPlainTextEdit(this);
    mBroken->setObjectName(QStringLiteral("mBroken"));
    mBroken->setReadOnly(true);
    mBroken->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Capped at five text lines; longer lists of broken plans scroll.
    mBroken->setMaximumHeight(fontMetrics().lineSpacing() * 5);
    // The pane appears only when at least one plan failed to load.
    mBroken->setVisible(!plans.broken.isEmpty());
    lbOwn = new QLabel(this);
    lbOwn->setObjectName(QStringLiteral("lbOwn"));
    lbOwn->setWordWrap(true);
    lbOwn->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MarkStaticText(lbOwn);

    cbModel = NewFixedList("cbModel", TagKeepItems, kListWidth, this);
    cbBand = NewFixedList("cbBand", TagKeepItems, kListWidth, this);
    cbTone = NewFixedList("cbTone", TagKeepItems, kListWidth, this);
    for (int i = 0; i < ws.Models.Count(); ++i)
        cbModel->addItem(ws.Models.Item(i)->Name);
    // Set before any signal is connected, so no handler runs yet. The band list is filled
    // explicitly just below.
    cbModel->setCurrentText(ws.All.ModelName);
    // Item 0 of the tone list is the none text, which ChosenTone reads as no tone.
    cbTone->addItems(ToneList(ws.Channels.Texts().None));
    // Outside NewTable, model and band stay at their starting choice and only the plan and tone
    // can change.
    cbModel->setEnabled(use == Use::NewTable);
    cbBand->setEnabled(use == Use::NewTable);
    fillBands();
    lbAdvice = new QLabel(this);
    lbAdvice->setObjectName(QStringLiteral("lbAdvice"));
    lbAdvice->setWordWrap(true);
    MarkStaticText(lbAdvice);

    auto *fields = new QFormLayout;
    fields->addRow(NewCaption("lbModel", QStringLiteral("&Model:"), this), cbModel);
    fields->addRow(NewCaption("lbBand", QStringLiteral("&Band:"), this), cbBand);
    fields->addRow(QString(), lbAdvice);
    fields->addRow(NewCaption("lbTone", QStringLiteral("&Tone of every channel:"), this), cbTone);
    for (QComboBox *list : {cbModel, cbBand, cbTone})
        if (auto *caption = qobject_cast<QLabel *>(fields->labelForField(list)))
            caption->setBuddy(list);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gPlans, 1);
    layout->addWidget(mBroken);
    layout->addWidget(lbOwn);
    layout->addLayout(fields);
    layout->addLayout(NewOkCancelRow(btnOk, btnCancel, this));
    resize(980, 600);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(gPlans, &QTableWidget::currentCellChanged, this, [this] { planChosen(); });
    // A new model first refills its bands, then the advice is rebuilt for the new pair.
    connect(cbModel, &QComboBox::currentIndexChanged, this, [this] {
        fillBands();
        advise();
    });
    connect(cbBand, &QComboBox::currentIndexChanged, this, [this] { advise(); });
    // With no plans there is nothing to accept, so Ok stays disabled.
    btnOk->setEnabled(!plans.plans.isEmpty());
}

void TfChannelPlans::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        TranslateForLanguage(this, m_ws.All, false);
        QStringList broken;
        for (const TBrokenPlan &plan : m_plans.broken) {
            const QString reason = ImportFindingLines({plan.finding}, m_ws.Language).value(0);
            broken.append(FilledPattern(m_ws.Language.PlanBroken, {QDir::toNativeSeparators(plan.path), reason}));
        }
        mBroken->setPlainText(broken.join(u'\n'));
        lbOwn->setText(m_ws.Language.PlanOwnFolder.arg(QDir::toNativeSeparators(OwnPlansFolder())));
        gPlans->resizeColumnsToContents();
        // The first plan is selected only if none is current, so a plan set through ChoosePlan
        // before the show is kept.
        if (gPlans->rowCount() > 0 && gPlans->currentRow() < 0)
            gPlans->setCurrentCell(0, ColName);
        advise();
        gPlans->setFocus();
    }
    QDialog::showEvent(event);
}

const TChannelPlan *TfChannelPlans::ChosenPlan() const
{
    const int row = gPlans->currentRow();
    // Returns null when no row is current or the row has no plan.
    return row >= 0 && row < m_plans.plans.size() ? &m_plans.plans[row] : nullptr;
}

const TMacType *TfChannelPlans::ChosenModel() const
{
    // Looked up by the shown name; a name not found gives null.
    return m_ws.Models.FindByName(cbModel->currentText());
}

QString TfChannelPlans::ChosenBand() const
{
    return cbBand->currentText();
}

QString TfChannelPlans::ChosenTone() const
{
    // Index 0 (none) or no selection gives an empty text, as does a text that CheckToneText
    // refuses.
    return cbTone->currentIndex() <= 0 ? QString() : CheckToneText(cbTone->currentText()).value_or(QString());
}

void TfChannelPlans::ChoosePlan(const QString &id)
{
    // Every matching row is made current in turn, so if ids repeat the last match wins.
    for (int i = 0; i < int(m_plans.plans.size()); ++i)
        if (m_plans.plans[i].id == id)
            gPlans->setCurrentCell(i, ColName);
}

void TfChannelPlans::fillBands()
{
    const TMacType *model = ChosenModel();
    // Signals are blocked while the list is emptied and refilled, so advise never runs on a
    // half-built list. Callers advise afterwards.
    const QSignalBlocker quiet(cbBand);
    cbBand->clear();
    if (!model)
        return;
    cbBand->addItems(model->Bands);
    const bool current = model == m_ws.All.CurrentModel;
    // The current model keeps the band in use; another model gets its default band. After the
    // refill, a text not in the list leaves the first band chosen.
    cbBand->setCurrentText(current ? m_ws.All.BandText : model->DefaultBand);
}

void TfChannelPlans::planChosen()
{
    const TChannelPlan *plan = ChosenPlan();
    if (m_use == Use::NewTable && plan) {
        // If the plan names no known model, the model and band lists stay as they are.
        if (const TMacType *model = ModelForPlan(plan->file, m_ws.Models)) {
            {
                // Blocked so the model list's handler does not refill and advise on its own; both
                // steps follow explicitly.
                const QSignalBlocker quiet(cbModel);
                cbModel->setCurrentText(model->Name);
            }
            fillBands();
            // An empty answer means no band holds the plan, so the band just filled is kept.
            const QString band = BandHolding(*model, cbBand->currentText(), PlanFrequencies(plan->file, *model));
            if (!band.isEmpty())
                cbBand->setCurrentText(band);
        }
    }
    advise();
}

void TfChannelPlans::advise()
{
    const TChannelPlan *plan = ChosenPlan();
    const TMacType *model = ChosenModel();
    QString advice;
    if (plan && model) {
        const QList<double> frequencies = PlanFrequencies(plan->file, *model);
        const QString holding = BandHolding(*model, ChosenBand(), frequencies);
        // The band the advice is about: the one chosen, or for a new table
        // of the same model the one in use, which the choice replaced.
        const QString &inUse = m_ws.All.BandText;
        // True when the band in use already holds the plan's frequencies.
        const bool inUseHolds = BandHolding(*model, inUse, frequencies) == inUse;
        // Cases are tried in order. If no band holds the plan's frequencies, the plan has no band.
        // If a holding band differs from the chosen one, the advice names both. If the chosen band
        // holds, the model is the current one and the band in use does not hold, the advice names
        // the band in use. A plan with no frequencies gives no advice.
        if (holding.isEmpty() && !frequencies.isEmpty())
            advice = m_ws.Language.PlanNoBand.arg(plan->name);
        else if (!holding.isEmpty() && holding != ChosenBand())
            advice = FilledPattern(m_ws.Language.PlanBandAdvice, {plan->name, ChosenBand(), holding});
        else if (!holding.isEmpty() && model == m_ws.All.CurrentModel && !inUseHolds)
            advice = FilledPattern(m_ws.Language.PlanBandAdvice, {plan->name, inUse, holding});
    }
    lbAdvice->setText(advice);
    // Hidden when empty, so no blank row is left in the form.
    lbAdvice->setVisible(!advice.isEmpty());
}
