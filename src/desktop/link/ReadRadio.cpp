/*
 * Wraps a TReadFlow in the transfer dialog. The constructor builds the flow, and every result
 * accessor and Flow hook passes straight through to it. The flow's Settled signal is relayed as
 * the dialog's own.
 */
#include "desktop/link/ReadRadio.h"

// The base is built before m_flow in the initialiser list, so Link() and Line() already exist when
// the flow is made over them with the dialog itself.
TfReadRadio::TfReadRadio(TWorkspace &ws, TMsgBox &box, QWidget *parent, TSerialLine *line, const QString &portName)
    : TTransferDialog(ws, "fReadRadio", QStringLiteral("read"), QStringLiteral("Read data From radio"), parent, line,
                      portName),
      m_flow(std::make_unique<TReadFlow>(Link(), Line(), box, *this))
{
    connect(m_flow.get(), &TReadFlow::Settled, this, &TTransferDialog::Settled);
}

bool TfReadRadio::ReadDone() const
{
    return m_flow->ReadDone();
}

const TImageValues &TfReadRadio::Result() const
{
    return m_flow->Result();
}

const QList<TImageFinding> &TfReadRadio::Unknown() const
{
    return m_flow->Unknown();
}

TTransferOutcome TfReadRadio::Outcome() const
{
    return m_flow->Outcome();
}

void TfReadRadio::FlowShow()
{
    m_flow->Show();
}

void TfReadRadio::FlowOk()
{
    m_flow->Ok();
}

void TfReadRadio::FlowClose()
{
    m_flow->Close();
}
