/*
 * Builds and runs the dialog that asks for a duplex direction and an offset. The constructor lays
 * out the duplex fields above an Ok/Cancel row. Each show that the program asks for translates the
 * dialog, sizes it and fills the fields from m_shift, which holds the starting shift and later the
 * accepted one. btnOkClick commits the fields and reads them back: a shift that does not read
 * brings the range message, and a valid one is stored before accept().
 */
#include "desktop/editing/SetOffsetDialog.h"

#include "core/image/FrequencyRange.h"
#include "core/workspace/Workspace.h"
#include "desktop/editing/DuplexFields.h"
#include "desktop/editing/FrequencyEdit.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QShowEvent>

TfSetOffset::TfSetOffset(TWorkspace &ws, TMsgBox &box, const TDuplexShift &initial, QWidget *parent)
    : QDialog(parent, FixedDialogFlags),
      m_ws(ws), m_box(box), m_shift(initial)
{
    setObjectName(QStringLiteral("fSetOffset"));
    setWindowTitle(QStringLiteral("Set TX from Offset"));
    m_duplex = new TDuplexFields(this);
    m_duplex->OfferSplit(false);
    auto *grid = m_grid = new QGridLayout(this);
    // AddTo returns the first free row, so the Ok/Cancel row sits below the duplex fields and
    // spans both columns.
    const int row = m_duplex->AddTo(grid, 0);
    grid->addLayout(NewOkCancelRow(btnOk, btnCancel, this), row, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // Enter in the offset goes on to Ok once committed.
    m_duplex->eOffset->PassEnterOn(true);
    connect(btnOk, &QPushButton::clicked, this, &TfSetOffset::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfSetOffset::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        TranslateForLanguage(this, m_ws.All, true);
        // The dialog is small: wide enough that its title is read whole.
        m_grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(windowTitle()));
        // When HasOffset is false for the starting duplex, the fields open on Plus with offset 0
        // instead.
        m_duplex->ShowShift(HasOffset(m_shift.duplex) ? m_shift : TDuplexShift{TDuplex::Plus, 0});
        m_duplex->eOffset->setFocus(Qt::OtherFocusReason);
        m_duplex->eOffset->selectAll();
    }
    QDialog::showEvent(event);
}

void TfSetOffset::btnOkClick()
{
    // Commit first, so that an offset still being typed is what Shift reads.
    m_duplex->Commit();
    const std::optional<TDuplexShift> shift = m_duplex->Shift();
    if (!shift) {
        ShowRangeMessage(TRangeVerdict::NotNumber, m_ws.Language, m_box);
        // The focus goes back to the offset with its text selected, so the user can type over it.
        m_duplex->eOffset->setFocus(Qt::OtherFocusReason);
        m_duplex->eOffset->selectAll();
        return;
    }
    m_shift = *shift;
    accept();
}
