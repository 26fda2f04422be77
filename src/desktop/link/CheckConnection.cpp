/*
 * Builds the dialog that runs a connection check on one port and prints its report step by step.
 * The constructor lays out the widgets and, when no maker is given, supplies one that builds a
 * real TConnectionCheck. A non-spontaneous show translates the window, loads the check texts and
 * starts the first check. startCheck replaces any earlier check with a new one from m_make and
 * connects its StepDone and Finished signals to stepDone and checkFinished, which append lines and
 * clear m_checking. m_texts is loaded only in showEvent, so no check can start before the dialog
 * is shown.
 */
#include "desktop/link/CheckConnection.h"

#include "core/base/AppState.h"
#include "core/link/CheckReportText.h"
#include "core/link/ConnectionCheck.h"
#include "core/link/PortList.h"
#include "core/localisation/CheckTexts.h"
#include "core/localisation/Messages.h"
#include "core/workspace/Workspace.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int ReportColumns = 100; // characters of the report's width
constexpr int ReportLines = 18;

} // namespace

TfCheckConnection::TfCheckConnection(TWorkspace &ws, const QString &port, QWidget *parent, TCheckMaker make)
    : QDialog(parent), m_ws(ws), m_port(port), m_make(std::move(make))
{
    // An empty maker means the real check: this lambda builds a TConnectionCheck on the catalogue
    // and texts that startCheck passes in.
    if (!m_make)
        m_make = [](const TMacList *catalogue, const TCheckTexts &texts) {
            return std::make_unique<TConnectionCheck>(catalogue, texts);
        };
    setObjectName(QStringLiteral("fCheckConnection"));
    setWindowTitle(QStringLiteral("Check Connection"));

    lbPort = NewCaption("lbPort", QStringLiteral("Port:"), this);
    lbPortName = new QLabel(this);
    lbPortName->setObjectName(QStringLiteral("lbPortName"));
    lbPortName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MarkStaticText(lbPortName);
    lbBound = new QLabel(this);
    lbBound->setObjectName(QStringLiteral("lbBound"));
    lbBound->setWordWrap(true);
    MarkStaticText(lbBound);

    edReport = new QPlainTextEdit(this);
    edReport->setObjectName(QStringLiteral("edReport"));
    edReport->setReadOnly(true);
    // The advice under a problem is a sentence or two: wrapped, it is read
    // whole without scrolling sideways (Copy takes the lines as they are).
    edReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(edReport->font());
    // Sized in the fixed font's own units: with a 7-pixel 'x' and 16-pixel line spacing, for
    // example, the box is at least 700 by 288 pixels.
    edReport->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * ReportColumns,
                             metrics.lineSpacing() * ReportLines);

    btnCheck = NewButton("btnCheck", QStringLiteral("Check &Again"), this);
    btnCopy = NewButton("btnCopy", QStringLiteral("&Copy"), this);
    btnClose = NewButton("btnClose", QStringLiteral("C&lose"), this);
    // Close is the default button, so Enter closes the dialog rather than pressing Check Again.
    btnClose->setDefault(true);

    auto *portRow = new QHBoxLayout;
    portRow->addWidget(lbPort);
    portRow->addWidget(lbPortName, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnCheck);
    buttons->addStretch();
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnClose);
    auto *column = new QVBoxLayout(this);
    column->addLayout(portRow);
    column->addWidget(lbBound);
    column->addWidget(edReport, 1);
    column->addLayout(buttons);

    connect(btnCheck, &QPushButton::clicked, this, &TfCheckConnection::startCheck);
    connect(btnCopy, &QPushButton::clicked, this, &TfCheckConnection::btnCopyClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// The check goes first: it closes the port.
TfCheckConnection::~TfCheckConnection()
{
    m_check.reset();
}

void TfCheckConnection::showEvent(QShowEvent *event)
{
    // Only a show Qt sends itself, on show() or exec(), loads the texts and starts a check; a show
    // event from the window system, such as a restored window, starts nothing.
    if (!event->spontaneous()) {
        TranslateForLanguage(this, m_ws.All, false);
        m_texts = std::make_unique<TCheckTexts>(LanguageFilePath(m_ws.All.AppFolder, m_ws.All.LanguageName));
        const QString device = DeviceOfPortName(m_port);
        // The device is added in brackets only when it is not empty and differs from the port
        // name; otherwise the port name stands alone.
        lbPortName->setText(device.isEmpty() || device == m_port ? m_port
                                                                 : QStringLiteral("%1 (%2)").arg(m_port, device));
        lbBound->setText(TConnectionCheck::BoundText(*m_texts));
        startCheck();
    }
    QDialog::showEvent(event);
}

bool TfCheckConnection::Checking() const
{
    return m_checking;
}

void TfCheckConnection::startCheck()
{
    // This blocks a second start while a check runs, since showEvent calls this too. It also
    // blocks a start before showEvent has loaded m_texts.
    if (Checking() || !m_texts)
        return;
    m_check.reset(); // its port is closed
    // The new check gets the workspace's model catalogue and the texts loaded at show. Its signals
    // are connected before Start, so every step and the end reach this dialog.
    m_check = m_make(&m_ws.Models, *m_texts);
    connect(m_check.get(), &TConnectionCheck::StepDone, this, &TfCheckConnection::stepDone);
    connect(m_check.get(), &TConnectionCheck::Finished, this, &TfCheckConnection::checkFinished);
    // The report begins with the port name, and each step then appends its lines below it.
    edReport->setPlainText(m_port);
    m_checking = true;
    btnCheck->setEnabled(false);
    // Check Again is disabled while the check runs, so focus goes to Close.
    btnClose->setFocus();
    m_check->Start(m_port, m_ws.All.ModelCode);
}

void TfCheckConnection::stepDone(int index)
{
    // index is the step's position in the check's report. A step may give several lines, such as a
    // problem and its advice, and they are appended in order.
    for (const QString &line : CheckStepLines(m_check->Report().steps.at(index), *m_texts))
        edReport->appendPlainText(line);
}

void TfCheckConnection::checkFinished()
{
    // The last line is drawn from the whole report. Only after it is shown may Check Again start a
    // new check.
    edReport->appendPlainText(CheckLastLine(m_check->Report()));
    m_checking = false;
    btnCheck->setEnabled(true);
}

QString TfCheckConnection::ReportText() const
{
    // The copied text is the bound text, a blank line, then the report as shown, ending in a
    // newline.
    return lbBound->text() + QStringLiteral("\n\n") + edReport->toPlainText() + u'\n';
}

void TfCheckConnection::btnCopyClick()
{
    QGuiApplication::clipboard()->setText(ReportText());
}

void ShowCheckConnection(TWorkspace &ws, const QString &port, QWidget *parent)
{
    // exec runs a local event loop, so the dialog on the stack lives until it is closed; its
    // destructor then drops the check.
    TfCheckConnection dialog(ws, port, parent);
    dialog.exec();
}
