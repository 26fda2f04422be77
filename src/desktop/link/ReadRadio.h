#pragma once
// The read dialog: reads the radio's memory into the program. Shown, it opens
// the port; Ok starts the read. A read that completes closes the dialog
// shortly after ReadOk; the radio's image waits in Result() for the main
// window. The dialog changes nothing in the workspace.

#include "desktop/link/TransferDialog.h"

class TMsgBox;

class TfReadRadio : public TTransferDialog {
    Q_OBJECT
public:
    // objectName "fReadRadio".
    // Reads from portName, or from the workspace's port when it is empty.
    TfReadRadio(TWorkspace &ws, TMsgBox &box, QWidget *parent = nullptr, TSerialLine *line = nullptr,
                const QString &portName = {});

    bool ReadDone() const;
    const TImageValues &Result() const;
    // The values of Result() the radio does not know (TReadFlow::Unknown).
    const QList<TImageFinding> &Unknown() const;
    TTransferOutcome Outcome() const;

protected:
    void FlowShow() override;
    void FlowOk() override;
    void FlowClose() override;

private:
    std::unique_ptr<TReadFlow> m_flow;
};
