/*
 * Builds the fields shared by the two channel dialogs, lays them out in a grid, and moves columns
 * 4 to 10 of a channel row between the store and the fields. Each check box is mirrored by a
 * hidden Yes/No list. A user click copies the box's state into its list before CheckClicked is
 * emitted, while LoadRow and Clear set box and list together. This lets Values read every option
 * as a list index. Values from the store go in with signals blocked, so loading a row sends no
 * change signals.
 */
#include "desktop/editing/ChannelFields.h"

#include "core/editing/ChannelStore.h"
#include "desktop/editing/ToneSelector.h"
#include "desktop/localisation/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

using Col = TChannelStore::Column;

constexpr int kTranslatedList = 0;
constexpr int kListMinimumWidth = 110;
// Item indices of the Yes/No lists: a checked box is item 0, so kNo (1) means unchecked.
constexpr int kYes = 0;
constexpr int kNo = 1;

QComboBox *NewOptionList(const char *name, const QStringList &items, int initial, QWidget *parent)
{
    QComboBox *list = NewFixedList(name, kTranslatedList, kListMinimumWidth, parent);
    list->addItems(items);
    list->setCurrentIndex(initial);
    return list;
}

QCheckBox *NewCheck(const char *name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// The option index of a cell as the table's readers take it.
int OptionIndex(const TChannelStore &store, int col, int row)
{
    bool ok = false;
    // Only a parsed 0 or 1 passes: " 1 " gives 1, while "2", "" or "x" give 0, which shows a check
    // box as checked.
    const int index = store.Hidden(col, row).trimmed().toInt(&ok);
    return ok && (index == 0 || index == 1) ? index : 0;
}

void ShowIndex(QComboBox *list, int index)
{
    // Blocked so that showing a stored value emits no currentIndexChanged.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

} // namespace

TChannelFields::TChannelFields(const QString &decodeCaption, QWidget *parent) : QObject(parent)
{
    const QStringList yesNo{QStringLiteral("Yes"), QStringLiteral("No")};
    lbQT = NewCaption("lbQT", decodeCaption, parent);
    cbQT = new TToneSelector("cbQT", parent);
    lbQT->setBuddy(cbQT);
    lbDQT = NewCaption("lbDQT", QStringLiteral("QT/DQT Encode"), parent);
    cbDQT = new TToneSelector("cbDQT", parent);
    lbDQT->setBuddy(cbDQT);
    lbkz = NewCaption("lbkz", QStringLiteral("Wide/Narrow"), parent);
    cbkz = NewOptionList("cbkz", {QStringLiteral("Wide"), QStringLiteral("Narrow")}, 0, parent);
    lbkz->setBuddy(cbkz);
    lbfsgl = NewCaption("lbfsgl", QStringLiteral("TX Power"), parent);
    cbfsgl = NewOptionList("cbfsgl", {QStringLiteral("Low"), QStringLiteral("High")}, 1, parent);
    lbfsgl->setBuddy(cbfsgl);
    chsmtj = NewCheck("chsmtj", QStringLiteral("Scan Add"), parent);
    chpppy = NewCheck("chpppy", QStringLiteral("Beat Shift"), parent);
    chfm = NewCheck("chfm", QStringLiteral("Busy Lockout"), parent);
    // The hidden lists start at No, to match the unchecked boxes.
    cbsmtj = NewOptionList("cbsmtj", yesNo, kNo, parent);
    cbpppy = NewOptionList("cbpppy", yesNo, kNo, parent);
    cbfm = NewOptionList("cbfm", yesNo, kNo, parent);
    for (QComboBox *hidden : {cbsmtj, cbpppy, cbfm})
        hidden->hide();
    for (QCheckBox *box : {chsmtj, chpppy, chfm})
        connect(box, &QCheckBox::clicked, this, [this, box] {
            SyncHidden(box);
            emit CheckClicked();
        });
}

int TChannelFields::AddTo(QGridLayout *grid, int row)
{
    const std::pair<QLabel *, QWidget *> pairs[] = {
        {lbQT, cbQT}, {lbDQT, cbDQT}, {lbkz, cbkz}, {lbfsgl, cbfsgl}};
    // Four caption and field rows come first, then the check boxes spanning both columns. Starting
    // at row 2, they fill rows 2 to 5 and row 6, and 7 is returned.
    for (const auto &[caption, field] : pairs) {
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    auto *checks = new QHBoxLayout;
    for (QCheckBox *box : {chsmtj, chpppy, chfm})
        checks->addWidget(box);
    checks->addStretch();
    grid->addLayout(checks, row, 0, 1, 2);
    return row + 1;
}

void TChannelFields::LoadRow(const TChannelStore &store, int row)
{
    const QString none = store.Texts().None;
    cbQT->ShowCell(store.Text(Col::ColDec, row), none);
    cbDQT->ShowCell(store.Text(Col::ColEnc, row), none);
    ShowIndex(cbfsgl, OptionIndex(store, Col::ColPower, row));
    ShowIndex(cbkz, OptionIndex(store, Col::ColWideNarrow, row));
    ShowOption(chsmtj, OptionIndex(store, Col::ColScanAdd, row));
    ShowOption(chpppy, OptionIndex(store, Col::ColBeatShift, row));
    ShowOption(chfm, OptionIndex(store, Col::ColBusyLockout, row));
}

TChannelValues TChannelFields::Values(const QString &noneText) const
{
    auto tone = [&noneText](const TToneSelector *selector) {
        const QString text = selector->CellText(noneText);
        // The none text, in whatever language, becomes an empty tone, so no tone is handed on as
        // an empty string.
        return text == noneText ? QString() : text;
    };
    TChannelValues channel;
    channel.DecTone = tone(cbQT);
    channel.EncTone = tone(cbDQT);
    channel.TxPower = cbfsgl->currentIndex();
    channel.WideNarrow = cbkz->currentIndex();
    // The check box options are read from their hidden lists, which SyncHidden and ShowOption keep
    // in step with the boxes.
    channel.ScanAdd = cbsmtj->currentIndex();
    channel.BeatShift = cbpppy->currentIndex();
    channel.BusyLockout = cbfm->currentIndex();
    return channel;
}

void TChannelFields::Clear()
{
    cbQT->ShowCell(QString(), QString());
    cbDQT->ShowCell(QString(), QString());
    ShowIndex(cbkz, 0);
    for (QCheckBox *box : {chsmtj, chpppy, chfm})
        ShowOption(box, kNo);
}

void TChannelFields::SyncHidden(QCheckBox *box)
{
    ShowIndex(HiddenOf(box), box->isChecked() ? kYes : kNo);
}

QComboBox *TChannelFields::HiddenOf(const QCheckBox *box) const
{
    return box == chsmtj ? cbsmtj : box == chpppy ? cbpppy : cbfm;
}

void TChannelFields::ShowOption(QCheckBox *box, int index)
{
    ShowIndex(HiddenOf(box), index);
    const QSignalBlocker quiet(box);
    // Index 0 (Yes) checks the box; its signals are blocked too, so no toggled signal goes out
    // while a row loads.
    box->setChecked(index != kNo);
}
