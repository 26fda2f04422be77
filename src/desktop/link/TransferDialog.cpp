/*
 * Builds the form shared by the read and write dialogs and places a tracing wrapper between the
 * derived dialog's flow and the serial line, so that each byte exchanged is recorded. The
 * constructor chooses the port and the line, then lays out the bar, the option rows and Ok/Cancel.
 * A show translates the form, empties the trace and starts its clock before FlowShow runs. done
 * runs FlowClose and keeps the trace before QDialog closes. The view methods pass the flow's
 * requests on to the bar, the Ok button and reject.
 */
#include "desktop/link/TransferDialog.h"

#include "core/workspace/Workspace.h"
#include "core/link/QtSerialLine.h"
#include "core/link/TraceStore.h"
#include "core/link/TracingLine.h"
#include "desktop/link/CheckConnection.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
constexpr int BarMinimumWidth = 320;
} // namespace

TTransferDialog::TTransferDialog(TWorkspace &ws, const char *formName, const QString &traceName,
                                 const QString &caption, QWidget *parent, TSerialLine *line,
                                 const QString &portName)
    : QDialog(parent, FixedDialogFlags),
      m_ws(ws),
      m_traceName(traceName),
      m_link(LinkContextOf(ws))
{
    // An empty portName keeps the port taken from the workspace's link context.
    if (!portName.isEmpty())
        m_link.portName = portName;
    // With no line given, a Qt serial line is made and owned here. m_ownLine is declared before
    // m_trace, so it is destroyed after the wrapper that refers to it.
    if (!line) {
        m_ownLine = std::make_unique<TQtSerialLine>();
        line = m_ownLine.get();
    }
    // The flow only ever gets m_line, the wrapper, and not the raw line, so nothing bypasses the
    // trace.
    m_trace = std::make_unique<TTracingLine>(*line);
    m_line = m_trace.get();

    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);

    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setMinimumWidth(BarMinimumWidth);
    // A range of 0..1 at value 0 shows an empty bar until the flow sets its real maximum.
    pBar->setRange(0, 1);
    pBar->setValue(0);

    auto *column = new QVBoxLayout(this);
    column->addWidget(pBar);
    m_options = new QVBoxLayout;
    column->addLayout(m_options);
    column->addLayout(NewOkCancelRow(btnOk, btnCancel, this));
    // SetFixedSize holds the dialog at its layout's size hint, so option rows added later enlarge
    // it and the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOk, &QPushButton::clicked, this, &TTransferDialog::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TTransferDialog::btnCancelClick);
}

TTransferDialog::~TTransferDialog() = default;

void TTransferDialog::AddOptionRow(QWidget *option)
{
    m_options->addWidget(option);
}

void TTransferDialog::SetProgressMaximum(int maximum)
{
    pBar->setRange(0, maximum);
}

void TTransferDialog::SetProgress(int position)
{
    pBar->setValue(position);
}

void TTransferDialog::SetOkEnabled(bool enabled)
{
    btnOk->setEnabled(enabled);
}

void TTransferDialog::CloseView()
{
    reject();
}

void TTransferDialog::CheckConnection(const QString &portName)
{
    ShowCheckConnection(m_ws, portName, this);
}

void TTransferDialog::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TTransferDialog::showEvent(QShowEvent *event)
{
    // Only shows from show() or exec() run FormShow. A spontaneous show from the window system,
    // such as restoring a minimised dialog, must not empty the trace or restart the flow.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TTransferDialog::FormShow()
{
    const TALL &all = m_ws.All;
    TranslateForLanguage(this, all, true);
    // Each showing starts with an empty trace, and m_traceStart dates the heading it is kept
    // under.
    m_trace->Clear();
    m_traceStart = QDateTime::currentDateTime();
    FlowShow();
}

void TTransferDialog::FormClose()
{
    // The flow is closed first, so its last bytes are in the trace before the trace is kept.
    FlowClose();
    // A trace is a convenience for a support request: one that cannot be
    // kept changes nothing.
    if (!m_trace->IsEmpty())
        TTraceStore().Keep(m_traceName,
                           TTraceStore::Heading(QStringLiteral("Orvel"), m_traceName, m_link.portName, m_traceStart) +
                               m_trace->Text(),
                           m_traceStart, nullptr);
    // Emptied after keeping, so a later close finds nothing and keeps no second copy.
    m_trace->Clear();
}

void TTransferDialog::btnOkClick()
{
    FlowOk();
}

void TTransferDialog::btnCancelClick()
{
    reject();
}
