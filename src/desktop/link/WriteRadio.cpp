#include "desktop/link/WriteRadio.h"

#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/UnknownValuesText.h"

#include <QCheckBox>
#include <QPushButton>

TfWriteRadio::TfWriteRadio(TWorkspace &ws, TMsgBox &box, QWidget *parent, TSerialLine *line)
    : TTransferDialog(ws, "fWriteRadio", QStringLiteral("write"), QStringLiteral("Write data to radio"), parent, line),
      m_flow(std::make_unique<TWriteFlow>(ImageOf(ws), Link(), Line(), box, *this))
{
    chVerify = new QCheckBox(QStringLiteral("Verify after write"), this);
    chVerify->setObjectName(QStringLiteral("chVerify"));
    AddOptionRow(chVerify);
    // The box shows what it showed last, in this run or the one before.
    chVerify->setChecked(ws.All.VerifyAfterWrite);
    connect(chVerify, &QCheckBox::toggled, this, [&all = ws.All](bool checked) { all.VerifyAfterWrite = checked; });
    setTabOrder(chVerify, btnOk);
    setTabOrder(btnOk, btnCancel);
    connect(m_flow.get(), &TWriteFlow::Settled, this, &TfWriteRadio::attemptSettled);
    connect(m_flow.get(), &TWriteFlow::Settled, this, &TTransferDialog::Settled);
    m_flow->SetFindingLines(
        [&ws](const QList<TImageFinding> &findings, const TMacType &) { return UnknownValueTexts(findings, ws); });
}

TTransferOutcome TfWriteRadio::Outcome() const
{
    return m_flow->Outcome();
}

int TfWriteRadio::MismatchAddress() const
{
    return m_flow->MismatchAddress();
}

void TfWriteRadio::attemptSettled(TTransferOutcome outcome)
{
    switch (outcome) {
    case TTransferOutcome::None:
    case TTransferOutcome::Success: // the dialog closes by itself
    case TTransferOutcome::Closed:
        return;
    default:
        break;
    }
    // Whatever ended the attempt, the next one is the user's to start from
    // here. The keyboard stays on Cancel: a stray Enter writes nothing.
    btnOk->setEnabled(true);
    btnCancel->setFocus(Qt::OtherFocusReason);
}

void TfWriteRadio::FlowShow()
{
    m_flow->Show();
}

void TfWriteRadio::FlowOk()
{
    // Read when Ok is pressed, so each write follows the box as it is then.
    m_flow->SetVerify(chVerify->isChecked());
    m_flow->Ok();
}

void TfWriteRadio::FlowClose()
{
    m_flow->Close();
}
