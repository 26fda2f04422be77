/*
 * Keeps a Duplex list and an Offset field in step. The list index is the TDuplex value, and the
 * offset field is enabled and filled only while the chosen duplex has an offset. ShowShift and
 * Follow set the list with its signals blocked. A user's choice fills an empty offset with 0 and
 * emits DuplexChosen. Shift reads the choice back, parsing the committed offset and refusing it
 * outside 0 to MostOffset.
 */
#include "desktop/editing/DuplexFields.h"

#include "core/image/FrequencyRange.h"
#include "core/image/ValueFormats.h"
#include "desktop/editing/FrequencyEdit.h"
#include "desktop/localisation/FormParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace {

constexpr int kTranslatedList = 0;
constexpr int kListMinimumWidth = 110;

} // namespace

TDuplexFields::TDuplexFields(QWidget *parent) : QObject(parent)
{
    lbDuplex = NewCaption("lbDuplex", QStringLiteral("Duplex"), parent);
    cbDuplex = NewFixedList("cbDuplex", kTranslatedList, kListMinimumWidth, parent);
    // The item order must follow TDuplex, because Chosen and ShowShift cast indexes to and from
    // it.
    cbDuplex->addItems({QStringLiteral("None"), QStringLiteral("+"), QStringLiteral("-"),
                        QStringLiteral("Split"), QStringLiteral("Off")});
    lbDuplex->setBuddy(cbDuplex);
    lbOffset = NewCaption("lbOffset", QStringLiteral("Offset (MHz)"), parent);
    eOffset = new TFrequencyEdit("eOffset", parent);
    lbOffset->setBuddy(eOffset);
    enableOffset();
    // activated: the user's choice, by mouse or by the arrow keys; the
    // dialog's own showing of a shift reports nothing.
    connect(cbDuplex, &QComboBox::activated, this, [this] {
        // Choosing + or - over an empty offset puts 0 in, so Shift then finds a number.
        if (HasOffset(Chosen()) && eOffset->CommittedText().isEmpty())
            eOffset->SetValueText(FrequencyText(0));
        enableOffset();
        emit DuplexChosen();
    });
    connect(eOffset, &TFrequencyEdit::ValueChanged, this, &TDuplexFields::OffsetCommitted);
}

int TDuplexFields::AddTo(QGridLayout *grid, int row)
{
    grid->addWidget(lbDuplex, row, 0);
    grid->addWidget(cbDuplex, row, 1);
    grid->addWidget(lbOffset, row + 1, 0);
    grid->addWidget(eOffset, row + 1, 1);
    // Example: row 3 uses rows 3 and 4 and returns 5.
    return row + 2;
}

void TDuplexFields::Follow(double rx, double tx)
{
    const TDuplexShift shift = ShiftOf(rx, tx);
    // A choice the pair still fits stays: a split with any TX, + or - by 0.
    const TDuplex chosen = Chosen();
    // Example: with + chosen and TX equal to RX, the pair's own shift is None, yet + stays shown
    // with offset 0.
    if ((chosen == TDuplex::Split && tx >= 0) || (HasOffset(chosen) && shift.duplex == TDuplex::None))
        ShowShift({chosen, 0});
    else
        ShowShift(shift);
}

void TDuplexFields::ShowShift(const TDuplexShift &shift)
{
    {
        const QSignalBlocker quiet(cbDuplex);
        cbDuplex->setCurrentIndex(int(shift.duplex));
    }
    eOffset->SetValueText(HasOffset(shift.duplex) ? FrequencyText(shift.offset) : QString());
    enableOffset();
}

void TDuplexFields::Clear()
{
    ShowShift({});
}

void TDuplexFields::OfferSplit(bool offer)
{
    // Disabling keeps the item's index, so the indexes still match TDuplex. Nothing happens unless
    // the model is a QStandardItemModel.
    if (auto *items = qobject_cast<QStandardItemModel *>(cbDuplex->model()))
        items->item(int(TDuplex::Split))->setEnabled(offer);
}

TDuplex TDuplexFields::Chosen() const
{
    // An index of -1 is read as 0.
    return TDuplex(std::max(cbDuplex->currentIndex(), 0));
}

std::optional<TDuplexShift> TDuplexFields::Shift() const
{
    const TDuplex duplex = Chosen();
    if (!HasOffset(duplex))
        return TDuplexShift{duplex, 0};
    // Only the committed text counts; a value still being typed needs Commit first.
    const std::optional<double> offset = ParseFrequency(eOffset->CommittedText());
    if (!offset || *offset < 0 || *offset > MostOffset)
        return std::nullopt;
    return TDuplexShift{duplex, *offset};
}

std::optional<TDuplexShift> TDuplexFields::CheckedShift(const TLanguage &messages, TMsgBox &box) const
{
    const std::optional<TDuplexShift> shift = Shift();
    // The NotNumber message is used for an out-of-range number too.
    if (!shift)
        ShowRangeMessage(TRangeVerdict::NotNumber, messages, box);
    return shift;
}

void TDuplexFields::Commit()
{
    eOffset->Commit();
}

void TDuplexFields::enableOffset()
{
    const bool on = HasOffset(Chosen());
    eOffset->setEnabled(on);
    // The disabled field is emptied, so a later + or - starts again from 0.
    if (!on)
        eOffset->SetValueText(QString());
}
