/*
 * Lays out the model and band lists in a fixed-size grid and records whether Ok closed the dialog.
 * Each show that the program asks for runs FormShow: it translates the dialog, fills the model
 * list with its signals blocked, then calls cbCopmutChange once to fill the bands, and finally
 * selects the current band. After that, a model change by the user refills the bands through the
 * connected signal. m_accepted is cleared on every such show and set only by Ok, so the caller
 * reads IsAccepted, ModelText and BandText after the dialog has closed.
 */
#include "desktop/mainwindow/ModelDialog.h"

#include "core/workspace/Workspace.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

constexpr int ListMinimumWidth = 160;

// Selects the item with text, or item 0 when there is none.
void SelectTextOrFirst(QComboBox *list, const QString &text)
{
    // The match must be exact and case-sensitive: "model a" does not find "Model A". On no match,
    // index 0 is chosen; on an empty list Qt then leaves nothing selected.
    const int found = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    list->setCurrentIndex(found >= 0 ? found : 0);
}

} // namespace

TfModel::TfModel(const TWorkspace &ws, QWidget *parent)
    : QDialog(parent, FixedDialogFlags),
      m_ws(ws)
{
    setObjectName(QStringLiteral("fModel"));
    setWindowTitle(QStringLiteral("Model Information"));

    Label1 = NewCaption("Label1", QStringLiteral("Model Type: "), this);
    cbCopmut = NewFixedList("cbCopmut", TagKeepItems, ListMinimumWidth, this);
    Label1->setBuddy(cbCopmut);
    Label2 = NewCaption("Label2", QStringLiteral("Frequency: "), this);
    cbPd = NewFixedList("cbPd", TagKeepItems, ListMinimumWidth, this);
    Label2->setBuddy(cbPd);

    auto *grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cbCopmut, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(cbPd, 1, 1);
    auto *buttons = NewOkCancelRow(btnOk, btnCancel, this);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    // SetFixedSize keeps the dialog at its layout's size, so the user cannot resize it and it
    // follows the lengths of the translated captions.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Any change of the model list's index refills the bands; FormShow blocks this while filling
    // and then calls the handler itself, once.
    connect(cbCopmut, &QComboBox::currentIndexChanged, this, &TfModel::cbCopmutChange);
    connect(btnOk, &QPushButton::clicked, this, &TfModel::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfModel::btnCancelClick);
}

bool TfModel::IsAccepted() const
{
    // Only true after Ok during the latest show; Cancel, Escape and the close button leave it
    // false.
    return m_accepted;
}

QString TfModel::ModelText() const
{
    return cbCopmut->currentText();
}

QString TfModel::BandText() const
{
    return cbPd->currentText();
}

void TfModel::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, for example on restoring the dialog;
    // refilling then would undo the user's picks.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfModel::FormShow()
{
    const TALL &all = m_ws.All;
    TranslateForLanguage(this, all, false);
    {
        // Filling is not a choice of the user: the bands follow once, below.
        const QSignalBlocker quiet(cbCopmut);
        QStringList names;
        m_ws.Models.GetNames(names);
        cbCopmut->clear();
        cbCopmut->addItems(names);
        // A ModelName that is not in the catalogue selects the first model.
        SelectTextOrFirst(cbCopmut, all.ModelName);
    }
    // This selects the model's default band first; the next line replaces it with BandText, or
    // with the first band when BandText is not among the model's bands.
    cbCopmutChange();
    SelectTextOrFirst(cbPd, all.BandText);
    // Cleared so that Ok from an earlier showing does not count for this one.
    m_accepted = false;
}

void TfModel::cbCopmutChange()
{
    cbPd->clear();
    // With no model found, for example an empty catalogue, the band list stays empty.
    const TMacType *model = m_ws.Models.FindByName(cbCopmut->currentText());
    if (!model)
        return;
    cbPd->addItems(model->Bands);
    // A default band that is missing from Bands falls back to the first band.
    SelectTextOrFirst(cbPd, model->DefaultBand);
}

void TfModel::btnOkClick()
{
    m_accepted = true;
    // Set before accept() so the flag is already true when exec() returns to the caller.
    accept();
}

void TfModel::btnCancelClick()
{
    reject();
}
