/*
 * Builds the function settings dialog from the function settings table, loads it from ws.Fun each
 * time it is shown, and writes it back on Ok as one recorded edit step. Each list and option check
 * is stored with the TFun member pointer it edits, so Prepare and btnOkClick walk the same two
 * vectors: one reads fun.*field and the other writes it. The VOX check, gain spin edit and inhibit
 * check are wired by hand. m_prepared and m_gainChanged carry what Prepare loaded to Ok, so a list
 * left without an entry and an untouched gain both keep their stored value.
 */
#include "desktop/image/BFunSet.h"

#include "core/image/FunctionSettings.h"
#include "core/workspace/Workspace.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

namespace W = FunctionSettingsWindow;

constexpr int ListMinimumWidth = 110;
constexpr int ListLabelGap = 8; // between a label and its list
// QComboBox's index for "nothing selected". Prepare selects it for a stored value that has no list
// entry, and Ok reads it as "keep the prepared value".
constexpr int NoEntry = -1;

// The settings of a group, in the dialog's order.
std::vector<const TFunctionSetting *> SettingsOf(TFunctionSetting::Group group)
{
    // Walking the whole table and filtering by group keeps the table's order, so list rows and
    // option checks appear in that order.
    std::vector<const TFunctionSetting *> settings;
    for (const TFunctionSetting &setting : FunctionSettings()) {
        if (setting.group == group)
            settings.push_back(&setting);
    }
    return settings;
}

// The VOX group's setting of field.
const TFunctionSetting &VoxSetting(int TFun::*field)
{
    // Matches on the member pointer, so the VOX controls do not depend on where their settings sit
    // in the table. Callers pass only fields of the VOX group, so the end is marked as never
    // reached.
    for (const TFunctionSetting *setting : SettingsOf(TFunctionSetting::Vox)) {
        if (setting->field == field)
            return *setting;
    }
    Q_UNREACHABLE();
}

QCheckBox *NewCheck(const TFunctionSetting &setting, QWidget *parent)
{
    auto *check = new QCheckBox(QString::fromLatin1(setting.caption), parent);
    // The table's component becomes the object name, which the header gives as the key for this
    // control's texts in the language file.
    check->setObjectName(QString::fromLatin1(setting.component));
    return check;
}

int CheckValue(const QCheckBox *check)
{
    // Writes 1 or 0. Prepare shows a box as checked only for a stored 1, so any other stored value
    // shows unchecked and is saved as 0.
    return check->isChecked() ? 1 : 0;
}

} // namespace

TfBFunSet::TfBFunSet(TWorkspace &ws, QWidget *parent)
    : QDialog(parent, FixedDialogFlags),
      m_ws(ws)
{
    setObjectName(QString::fromLatin1(W::Name));
    setWindowTitle(QString::fromLatin1(W::Caption));

    auto *grid = new QGridLayout(this);
    auto *left = new QGridLayout;
    BuildLists(left);
    left->setHorizontalSpacing(ListLabelGap);
    // The lists take column 0 across two rows. The VOX group sits above the options frame in
    // column 1, and the Ok/Cancel row spans both columns.
    grid->addLayout(left, 0, 0, 2, 1);
    grid->addWidget(BuildVoxGroup(), 0, 1);
    grid->addWidget(BuildOptions(), 1, 1);
    grid->addLayout(NewOkCancelRow(btnOk, btnCancel, this), 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(16);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(chVoxFun, &QCheckBox::toggled, this, &TfBFunSet::chVoxFunClick);
    // Any user change to the gain sets the flag. Prepare blocks the spin edit's signals while
    // loading it, so loading never counts as a change.
    connect(seVoxLevel, &QSpinBox::valueChanged, this, [this] { m_gainChanged = true; });
    connect(btnOk, &QPushButton::clicked, this, &TfBFunSet::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfBFunSet::btnCancelClick);
}

void TfBFunSet::BuildLists(QGridLayout *grid)
{
    int row = 0;
    for (const TFunctionSetting *setting : SettingsOf(TFunctionSetting::Lists)) {
        QLabel *label = NewCaption(setting->label, QString::fromLatin1(setting->caption), this);
        QComboBox *list = NewFixedList(setting->component, setting->tag, ListMinimumWidth, this);
        list->addItems(setting->items);
        label->setBuddy(list);
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        m_lists.push_back({label, list, setting->field});
        ++row;
    }
    // A stretch row after the last list keeps the rows packed at the top when the right column is
    // taller.
    grid->setRowStretch(row, 1);
}

QWidget *TfBFunSet::BuildVoxGroup()
{
    gbVox = new QGroupBox(QStringLiteral("VOX"), this);
    gbVox->setObjectName(QStringLiteral("gbVox"));
    chVoxFun = NewCheck(VoxSetting(&TFun::VoxFunction), gbVox);

    Panel1 = new QWidget(gbVox);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    const TFunctionSetting &gain = VoxSetting(&TFun::VoxGainLevel);
    Label8 = NewCaption(gain.label, QString::fromLatin1(gain.caption), Panel1);
    seVoxLevel = new QSpinBox(Panel1);
    seVoxLevel->setObjectName(QString::fromLatin1(gain.component));
    seVoxLevel->setRange(W::GainLowest, W::GainHighest);
    Label8->setBuddy(seVoxLevel);
    chVoxInhibit = NewCheck(VoxSetting(&TFun::VoxInhibitOnReceive), Panel1);

    auto *panel = new QGridLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(Label8, 0, 0);
    panel->addWidget(seVoxLevel, 0, 1);
    panel->addWidget(chVoxInhibit, 1, 0, 1, 2);
    panel->setColumnStretch(1, 1);

    auto *group = new QVBoxLayout(gbVox);
    group->addWidget(chVoxFun);
    group->addWidget(Panel1);
    return gbVox;
}

QWidget *TfBFunSet::BuildOptions()
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("pnOptions"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(frame);
    for (const TFunctionSetting *setting : SettingsOf(TFunctionSetting::Options)) {
        QCheckBox *check = NewCheck(*setting, frame);
        column->addWidget(check);
        m_checks.push_back({check, setting->field});
    }
    column->addStretch();
    return frame;
}

void TfBFunSet::showEvent(QShowEvent *event)
{
    // Only shows made by the program (show or exec) reload the controls. A spontaneous show, such
    // as restoring the window, keeps what the user has entered.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfBFunSet::FormShow()
{
    Prepare();
}

void TfBFunSet::Prepare()
{
    const TALL &all = m_ws.All;
    // Translation runs first and includes the lists' items, so the indexes below are set on the
    // translated lists.
    TranslateForLanguage(this, all, true);

    const TFun &fun = m_ws.Fun;
    m_prepared = fun;
    for (const TListControl &c : m_lists) {
        const int value = fun.*c.field;
        // A stored value with no entry selects nothing. For example, 5 in a three-item list, or
        // any negative value, gives NoEntry.
        c.list->setCurrentIndex(value >= 0 && value < c.list->count() ? value : NoEntry);
    }
    for (const TCheckControl &c : m_checks)
        c.check->setChecked(fun.*c.field == 1);
    chVoxFun->setChecked(fun.VoxFunction == 1);
    chVoxInhibit->setChecked(fun.VoxInhibitOnReceive == 1);
    {
        const QSignalBlocker loading(seVoxLevel);
        // A stored v shows as v + GainLowest, and the spin edit clamps anything out of range.
        // Because the load is blocked, the clamped value still counts as unchanged and Ok writes
        // back the stored v.
        seVoxLevel->setValue(fun.VoxGainLevel + W::GainLowest); // the spin edit clamps
    }
    // Cleared after loading so that a change made during an earlier showing does not carry over.
    m_gainChanged = false;
    // setChecked emits toggled only when the state actually changes, so the panel's enabled state
    // is set directly here.
    chVoxFunClick();
}

void TfBFunSet::chVoxFunClick()
{
    // Disabling the panel only greys it out; Ok still stores the gain and inhibit values.
    Panel1->setEnabled(chVoxFun->isChecked());
}

void TfBFunSet::btnOkClick()
{
    TFun &fun = m_ws.Fun;
    for (const TListControl &c : m_lists) {
        const int index = c.list->currentIndex();
        // NoEntry keeps the prepared value. Any picked index is stored as it is.
        fun.*c.field = index == NoEntry ? m_prepared.*c.field : index;
    }
    for (const TCheckControl &c : m_checks)
        fun.*c.field = CheckValue(c.check);
    fun.VoxFunction = CheckValue(chVoxFun);
    fun.VoxInhibitOnReceive = CheckValue(chVoxInhibit);
    // The inverse of Prepare's offset: a shown GainLowest is stored as 0.
    fun.VoxGainLevel = m_gainChanged ? seVoxLevel->value() - W::GainLowest : m_prepared.VoxGainLevel;
    // The edit step is recorded only after every field has been written, and before the dialog
    // closes.
    m_ws.History.Record(m_ws, TEditStep::FunctionSetting);
    accept();
}

void TfBFunSet::btnCancelClick()
{
    // Nothing is written, so ws.Fun stays as it was.
    reject();
}
