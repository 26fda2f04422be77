/*
 * Writes one data image to many radios at once through a TProductionRun that lists ports, probes
 * them and writes the ticked ones. The dialog picks the source image (the workspace table, a data
 * file, or a master radio read here), confirms unknown values, keeps a backup and hands the image
 * to the run. The run's signals come back into table rows, progress bars, the log list and the
 * counters. m_ticks keeps each port's tick by name across row rebuilds. A ticked port whose write
 * timed out gets a system-only connection check, whose verdict is kept in m_verdicts.
 */
#include "desktop/link/ProgramMany.h"

#include "core/link/ConnectionCheck.h"
#include "core/link/TransferPlan.h"
#include "core/link/WriteCheck.h"
#include "core/localisation/CheckTexts.h"
#include "core/localisation/Messages.h"
#include "core/localisation/MsgBox.h"
#include "core/workspace/Backups.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"
#include "desktop/image/FileChooser.h"
#include "desktop/image/UnknownValuesText.h"
#include "desktop/link/ReadRadio.h"
#include "desktop/localisation/FormParts.h"
#include "desktop/localisation/Translate.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The columns of the port list; column 0 has no title to translate.
constexpr int TickColumn = 0;
constexpr int PortColumn = 1;
constexpr int ModelColumn = 2;
constexpr int ProgressColumn = 3;
constexpr int ResultColumn = 4;
constexpr int Columns = 5;

constexpr int ListMinimumWidth = 620;
constexpr int ListMinimumHeight = 160;
constexpr int LogRowsShown = 8;

// Row backgrounds: green for a write that succeeded; red for a failure, for a cancel after part
// was written, or for a silent-port verdict.
const QColor WrittenColour(200, 240, 200);
const QColor FailedColour(250, 205, 205);

// A label whose text can be selected with the mouse, marked by MarkStaticText.
QLabel *NewStaticText(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MarkStaticText(label);
    return label;
}

template <class Button>
Button *NewChoice(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new Button(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The ports of lister, then the program's own devices that no list holds
// (a simulated radio's pseudo-terminal, an adapter the system does not
// list): the program's port, every port of the command line and those added
// by their path in the window. Those not given on this run's command line
// go into earlier too.
TProductionRun::PortLister WithOwnPorts(TProductionRun::PortLister lister, const TALL &all, QSet<QString> &earlier)
{
    // The lambda holds all and earlier by reference, so both must outlive the run. Each call lists
    // again: a typed by-id link whose device identity matches a listed /dev/ttyUSB0 is skipped.
    return [lister = std::move(lister), &all, &earlier] {
        QList<TPortEntry> ports = lister();
        for (const QString &name :
             QStringList{all.PortName} + all.StartPorts + all.ManyTerminals + all.ManyPorts) {
            // A name that does not denote a device, or a device not present now, is left out of
            // this listing and is looked for again on the next.
            if (!NamesDevice(name) || !DeviceExists(name))
                continue;
            // A device listed already (typed as /dev/ttyUSB0 or as a by-id
            // link) is one port: two slots would probe and write it twice.
            const QString device = DeviceIdentity(name);
            const bool listed = std::any_of(ports.cbegin(), ports.cend(), [&](const TPortEntry &entry) {
                return DeviceIdentity(entry.device) == device;
            });
            if (listed)
                continue;
            TPortEntry direct;
            direct.comName = name;
            direct.device = name;
            ports.append(direct);
            // Only ports not on this run's command line are recorded as earlier, and ticked()
            // starts those unticked.
            if (!all.StartPorts.contains(name))
                earlier.insert(name);
        }
        return ports;
    };
}

// The model shown is the name the write reported, else the probed model name, else the probed
// model code.
QString ModelText(const TProductionPort &port)
{
    if (!port.result.radioName.isEmpty())
        return port.result.radioName;
    return !port.probe.modelName.isEmpty() ? port.probe.modelName : port.probe.modelCode;
}

} // namespace

TfProgramMany::TfProgramMany(TWorkspace &ws, TMsgBox &box, TFileChooser &chooser, const QString &dataFile,
                             QWidget *parent, TProductionRun::PortLister lister, TProductionRun::LineMaker makeLine)
    : QDialog(parent), m_ws(ws), m_box(box), m_chooser(chooser), m_dataFile(dataFile)
{
    setObjectName(QStringLiteral("fProgramMany"));
    setWindowTitle(QStringLiteral("Program Many Radios"));
    const TALL &all = ws.All;
    // The lister defaults to ScanPorts, wrapped so the program's own devices join it. SetChosen
    // lets the run ask the dialog whether a port is ticked.
    m_run = std::make_unique<TProductionRun>(
        LinkContextOf(ws),
        WithOwnPorts(lister ? std::move(lister) : [] { return ScanPorts(); }, all, m_earlierPorts),
        std::move(makeLine));
    m_run->SetChosen([this](const QString &port) { return ticked(port); });

    gbSource = new QGroupBox(QStringLiteral("Data to Write"), this);
    gbSource->setObjectName(QStringLiteral("gbSource"));
    rbTable = NewChoice<QRadioButton>("rbTable", QStringLiteral("The current &table and settings"), gbSource);
    rbFile = NewChoice<QRadioButton>("rbFile", QStringLiteral("A data &file:"), gbSource);
    lbFileName = NewStaticText("lbFileName", gbSource);
    btnBrowse = NewButton("btnBrowse", QStringLiteral("&Browse..."), gbSource);
    rbMaster = NewChoice<QRadioButton>("rbMaster", QStringLiteral("The &master radio:"), gbSource);
    lbMasterName = NewStaticText("lbMasterName", gbSource);
    btnReadMaster = NewButton("btnReadMaster", QStringLiteral("&Read Master"), gbSource);
    // The table is the starting source. The master choice stays disabled until a master radio has
    // been read.
    rbTable->setChecked(true);
    rbMaster->setEnabled(false);
    auto *sourceGrid = new QGridLayout(gbSource);
    sourceGrid->addWidget(rbTable, 0, 0, 1, 3);
    sourceGrid->addWidget(rbFile, 1, 0);
    sourceGrid->addWidget(lbFileName, 1, 1);
    sourceGrid->addWidget(btnBrowse, 1, 2);
    sourceGrid->addWidget(rbMaster, 2, 0);
    sourceGrid->addWidget(lbMasterName, 2, 1);
    sourceGrid->addWidget(btnReadMaster, 2, 2);
    sourceGrid->setColumnStretch(1, 1);

    chVerify = NewChoice<QCheckBox>("chVerify", QStringLiteral("&Verify after write"), this);
    chVerify->setChecked(true);
    chProduction =
        NewChoice<QCheckBox>("chProduction", QStringLiteral("&Production mode: write every radio plugged in"), this);

    gPorts = new QTableWidget(0, Columns, this);
    gPorts->setObjectName(QStringLiteral("gPorts"));
    gPorts->setHorizontalHeaderLabels({QString(), QStringLiteral("Port"), QStringLiteral("Model"),
                                       QStringLiteral("Progress"), QStringLiteral("Result")});
    gPorts->verticalHeader()->hide();
    gPorts->setSelectionBehavior(QAbstractItemView::SelectRows);
    gPorts->setSelectionMode(QAbstractItemView::SingleSelection);
    gPorts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gPorts->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gPorts->horizontalHeader()->setSectionResizeMode(ResultColumn, QHeaderView::Stretch);
    gPorts->setMinimumSize(ListMinimumWidth, ListMinimumHeight);
    // Tab leaves the table instead of moving from cell to cell, so the tab order set below stays
    // usable.
    gPorts->setTabKeyNavigation(false);
    // The whole result is shown: wrapped rows, and the text as the tip too.
    gPorts->setWordWrap(true);
    gPorts->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    lbAddPort = NewCaption("lbAddPort", QStringLiteral("Add a port by its &device path:"), this);
    edAddPort = new QLineEdit(this);
    edAddPort->setObjectName(QStringLiteral("edAddPort"));
    edAddPort->setPlaceholderText(QStringLiteral("/dev/ttyUSB0"));
    lbAddPort->setBuddy(edAddPort);
    btnAddPort = NewButton("btnAddPort", QStringLiteral("&Add Port"), this);
    // Enter in the field adds the port; it never starts a write.
    edAddPort->installEventFilter(this);

    lbDone = NewCaption("lbDone", QStringLiteral("Done:"), this);
    lbDoneCount = NewStaticText("lbDoneCount", this);
    lbFailed = NewCaption("lbFailed", QStringLiteral("Failed:"), this);
    lbFailedCount = NewStaticText("lbFailedCount", this);
    lbLog = NewCaption("lbLog", QStringLiteral("Log:"), this);
    lbLogPath = NewStaticText("lbLogPath", this);
    lstLog = new QListWidget(this);
    lstLog->setObjectName(QStringLiteral("lstLog"));
    SetTag(lstLog, TagKeepItems);
    // The box is LogRowsShown / 2 + 1 font heights tall (8 gives 5). addLogLine keeps up to
    // LogRowsShown items, and the rest are reached by scrolling.
    lstLog->setMaximumHeight(lstLog->fontMetrics().height() * (LogRowsShown / 2 + 1));
    lbLogError = NewStaticText("lbLogError", this);
    lbLogError->setWordWrap(true);
    lbLogError->setStyleSheet(QStringLiteral("color: #b00000"));
    lbLogError->hide();

    btnStart = NewButton("btnStart", QStringLiteral("&Start"), this);
    btnCancelPort = NewButton("btnCancelPort", QStringLiteral("&Cancel Port"), this);
    btnClose = NewButton("btnClose", QStringLiteral("C&lose"), this);
    btnStart->setDefault(true);

    auto *options = new QHBoxLayout;
    options->addWidget(chVerify);
    options->addWidget(chProduction);
    options->addStretch();
    auto *counters = new QHBoxLayout;
    counters->addWidget(lbDone);
    counters->addWidget(lbDoneCount);
    counters->addSpacing(fontMetrics().averageCharWidth() * 3);
    counters->addWidget(lbFailed);
    counters->addWidget(lbFailedCount);
    counters->addStretch();
    auto *addRow = new QHBoxLayout;
    addRow->addWidget(lbAddPort);
    addRow->addWidget(edAddPort, 1);
    addRow->addWidget(btnAddPort);
    auto *logRow = new QHBoxLayout;
    logRow->addWidget(lbLog);
    logRow->addWidget(lbLogPath, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStart);
    buttons->addWidget(btnCancelPort);
    buttons->addWidget(btnClose);
    auto *column = new QVBoxLayout(this);
    column->addWidget(gbSource);
    column->addLayout(options);
    column->addWidget(gPorts, 1);
    column->addLayout(addRow);
    column->addLayout(counters);
    column->addLayout(logRow);
    column->addWidget(lstLog);
    column->addWidget(lbLogError);
    column->addLayout(buttons);

    // From the data to the ports, the counters and the log, then the buttons.
    setTabOrder(rbTable, rbFile);
    setTabOrder(rbFile, btnBrowse);
    setTabOrder(btnBrowse, rbMaster);
    setTabOrder(rbMaster, btnReadMaster);
    setTabOrder(btnReadMaster, chVerify);
    setTabOrder(chVerify, chProduction);
    setTabOrder(chProduction, gPorts);
    setTabOrder(gPorts, edAddPort);
    setTabOrder(edAddPort, btnAddPort);
    setTabOrder(btnAddPort, lstLog);
    setTabOrder(lstLog, btnStart);
    setTabOrder(btnStart, btnCancelPort);
    setTabOrder(btnCancelPort, btnClose);

    // On a change, toggled fires for both the old button (off) and the new one (on). Only the one
    // turning on calls sourceChanged, so it runs once.
    connect(rbTable, &QRadioButton::toggled, this, [this](bool on) { if (on) sourceChanged(); });
    connect(rbFile, &QRadioButton::toggled, this, [this](bool on) { if (on) sourceChanged(); });
    connect(rbMaster, &QRadioButton::toggled, this, [this](bool on) { if (on) sourceChanged(); });
    connect(btnBrowse, &QPushButton::clicked, this, &TfProgramMany::btnBrowseClick);
    connect(btnReadMaster, &QPushButton::clicked, this, &TfProgramMany::btnReadMasterClick);
    connect(btnAddPort, &QPushButton::clicked, this, &TfProgramMany::btnAddPortClick);
    connect(chVerify, &QCheckBox::toggled, this, &TfProgramMany::optionsChanged);
    connect(chProduction, &QCheckBox::toggled, this, &TfProgramMany::chProductionToggled);
    connect(btnStart, &QPushButton::clicked, this, &TfProgramMany::btnStartClick);
    connect(btnCancelPort, &QPushButton::clicked, this, &TfProgramMany::btnCancelPortClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    // Only a tick change is recorded. It is keyed by port name so that it outlives the row, and
    // m_ticks is what ticked() and the run read.
    connect(gPorts, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() != TickColumn)
            return;
        if (const QTableWidgetItem *port = gPorts->item(item->row(), PortColumn)) {
            m_ticks.insert(port->text(), item->checkState() == Qt::Checked);
            // An unticked port's check verdict goes at once; a ticked one is checked.
            const QSignalBlocker quiet(gPorts);
            updateRow(port->text());
        }
    });

    // PortsChanged rebuilds the rows. PortUpdated also enables Read Master only while nothing is
    // being written.
    connect(m_run.get(), &TProductionRun::PortsChanged, this, &TfProgramMany::syncRows);
    connect(m_run.get(), &TProductionRun::PortUpdated, this, [this](const QString &) {
        syncRows();
        btnReadMaster->setEnabled(!m_run->Writing());
    });
    // Progress goes straight to the row's bar without a full row update. A port with no row is
    // ignored.
    connect(m_run.get(), &TProductionRun::Progress, this, [this](const QString &port, int position, int maximum) {
        const int row = rowOf(port);
        if (auto *bar = row >= 0 ? qobject_cast<QProgressBar *>(gPorts->cellWidget(row, ProgressColumn)) : nullptr) {
            bar->setRange(0, maximum);
            bar->setValue(position);
        }
    });
    connect(m_run.get(), &TProductionRun::WriteStarted, this,
            [this](const QString &, const QString &logLine) { addLogLine(logLine); });
    connect(m_run.get(), &TProductionRun::PortWritten, this, [this](const QString &, const QString &logLine) {
        addLogLine(logLine);
        updateCounters();
    });
    connect(m_run.get(), &TProductionRun::LogFailed, this, [this](const QString &reason) {
        lbLogError->setText(m_ws.Language.ManyLogFailed.arg(reason));
        lbLogError->show();
    });

    // These calls give the run its options, image and log path, and fill the counters, before the
    // dialog is shown.
    optionsChanged();
    sourceChanged();
    updateCounters();
}

TfProgramMany::~TfProgramMany()
{
    // Stopping here as well as in done covers a dialog that is destroyed without being closed.
    m_run->Stop();
}

void TfProgramMany::showEvent(QShowEvent *event)
{
    // Only a non-spontaneous show translates the window, focuses Start and begins the run. A
    // restore by the window system does not begin the run again.
    if (!event->spontaneous()) {
        TranslateForLanguage(this, m_ws.All, true);
        btnStart->setFocus();
        m_run->Begin();
    }
    QDialog::showEvent(event);
}

void TfProgramMany::done(int result)
{
    // Accept and reject both pass through done, so the run is stopped before the dialog returns
    // from exec.
    m_run->Stop();
    QDialog::done(result);
}

TfProgramMany::Source TfProgramMany::source() const
{
    if (rbFile->isChecked())
        return Source::File;
    return rbMaster->isChecked() ? Source::Master : Source::Table;
}

void TfProgramMany::sourceChanged()
{
    // The log sits next to the data: the chosen file for the file source, else the dialog's data
    // file. Switching from table to file changes both the path shown and the rows listed.
    const QString logPath = TProductionLog::PathFor(source() == Source::File ? m_filePath : m_dataFile);
    m_run->SetLogPath(logPath);
    lbLogPath->setText(QDir::toNativeSeparators(logPath));
    // What the log holds already: the rows of earlier runs.
    lstLog->clear();
    lstLog->addItems(TProductionLog::LastLines(logPath, LogRowsShown));
    lstLog->scrollToBottom();
    // Production mode writes what is chosen from now on.
    if (m_run->Automatic()) {
        const QByteArray image = sourceImage();
        if (image.isEmpty()) {
            chProduction->setChecked(false);
        } else {
            keepBackup(image);
            m_run->SetImage(image);
        }
    }
}

QByteArray TfProgramMany::sourceImage()
{
    // What the radios do not know, or channels outside the band, are named
    // before any radio is written, whatever the source (No the default).
    const auto confirmed = [this](const TImageValues &image) {
        // CheckWrite lists the findings. An empty list goes on without asking; otherwise only a
        // Yes goes on.
        const QList<TImageFinding> unknown = CheckWrite(image);
        return unknown.isEmpty()
               || m_box.MsgBox(m_ws.Language.Confirmation, WriteQuestion(unknown, m_ws), MsgYesNoDefaultNo) == IdYes;
    };
    switch (source()) {
    case Source::Table:
        // The table is checked as the image it would make, then encoded with the current time.
        if (!confirmed(ImageOf(m_ws)))
            return {};
        return EncodeDataFile(m_ws, QDateTime::currentDateTime());
    case Source::File: {
        // Read as opening it reads it (a file far larger than any data file
        // is refused unread), and handed on as the writes decode it.
        TImageValues decoded;
        const TDataFileResult read = ReadDataFile(m_filePath, m_ws.Models, m_ws.Bands, decoded);
        if (!read.ok()) {
            m_box.MsgBox(m_ws.Language.Confirmation,
                         DataFileMessage(read, QDir::toNativeSeparators(m_filePath), m_ws.Language), MsgInformation);
            return {};
        }
        if (!confirmed(decoded))
            return {};
        // The file is encoded again from its decoded values, so the radios get what was checked,
        // in the form this program encodes.
        return EncodeDataFile(decoded, m_ws.Bands, QDateTime::currentDateTime());
    }
    case Source::Master:
        return m_masterImage;
    }
    // An empty image here, as in every refusal above, means the caller writes nothing.
    return {};
}

void TfProgramMany::keepBackup(const QByteArray &image)
{
    // What the radios are about to hold, kept as a write to one radio keeps it.
    TImageValues written;
    // The image is decoded again to keep it as values. An image that does not decode leaves no
    // backup, and the caller still goes on.
    if (DecodeDataFile(image, m_ws.Models, m_ws.Bands, written).ok())
        KeepBackup(TBackupKind::Write, written, m_ws, m_box);
}

void TfProgramMany::btnBrowseClick()
{
    const QString path = m_chooser.ChooseOpenFile();
    if (path.isEmpty())
        return;
    m_filePath = path;
    lbFileName->setText(QFileInfo(path).fileName());
    lbFileName->setToolTip(QDir::toNativeSeparators(path));
    // When File was already chosen, checking it again fires no toggle, so sourceChanged is called
    // directly for the new file.
    if (rbFile->isChecked())
        sourceChanged();
    else
        rbFile->setChecked(true);
}

void TfProgramMany::btnReadMasterClick()
{
    const QString port = chosenPort();
    const TProductionPort *chosen = port.isEmpty() ? nullptr : m_run->Find(port);
    // The read stops the run, which would cancel writes under way.
    if (m_run->Writing())
        return;
    if (!chosen) {
        m_box.MsgBox(m_ws.Language.Confirmation, m_ws.Language.ManyNoMaster, MsgInformation);
        gPorts->setFocus();
        return;
    }
    // The read needs the port to itself: nothing is probed meanwhile.
    m_run->Stop();
    // The read leaves the open table alone: the master's image is kept
    // apart, as a data file holds it.
    std::optional<TImageValues> master;
    {
        // The read dialog runs modally on this port. Its result is taken only when the read
        // finished, and the dialog is gone before the run begins again.
        TfReadRadio dialog(m_ws, m_box, this, nullptr, port);
        dialog.exec();
        if (dialog.ReadDone())
            master = dialog.Result();
    }
    if (master) {
        // The master is stored encoded like a data file, so every source ends as the same kind of
        // byte image.
        m_masterImage = EncodeDataFile(*master, m_ws.Bands, QDateTime::currentDateTime());
        lbMasterName->setText(port + QStringLiteral("  ") + master->model->Name);
        rbMaster->setEnabled(true);
        m_run->KeepAsIs(port);
        // Written it would be overwritten by its own copy, or by the table
        // should the choice of data change: only a tick here writes it.
        setTicked(port, false);
        if (rbMaster->isChecked())
            sourceChanged();
        else
            rbMaster->setChecked(true);
    }
    // The run begins again whether or not the read succeeded.
    m_run->Begin();
}

bool TfProgramMany::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the add field is consumed here, so the default button Start never receives it.
    if (watched == edAddPort && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnAddPortClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// A device the system does not list, such as an adapter without a driver's
// name or a simulated radio: looked at from now on, and kept in the
// settings unless it is a pseudo-terminal, whose number the system gives to
// some other terminal later (a probe would write to it).
void TfProgramMany::btnAddPortClick()
{
    const QString path = edAddPort->text().trimmed();
    if (path.isEmpty())
        return;
    if (!NamesDevice(path) || !DeviceExists(path)) {
        m_box.MsgBox(m_ws.Language.Confirmation, m_ws.Language.NoSuchPort.arg(path), MsgInformation);
        edAddPort->setFocus();
        edAddPort->selectAll();
        return;
    }
    // A path is kept once: /dev/pts/3 goes to ManyTerminals, /dev/ttyUSB1 to ManyPorts.
    QStringList &kept = path.startsWith(QStringLiteral("/dev/pts/")) ? m_ws.All.ManyTerminals : m_ws.All.ManyPorts;
    if (!kept.contains(path))
        kept.append(path);
    // Chosen in this window: ticked, whenever it was known before.
    m_ticks.insert(path, true);
    edAddPort->clear();
    // Refresh lists the ports again. The lister then finds the new path in the settings lists and
    // adds it unless a listed device has the same identity.
    m_run->Refresh();
}

void TfProgramMany::btnStartClick()
{
    QStringList ports;
    // Only rows that are ticked, known to the run and not writing now are written. With three
    // ticked rows, one of them writing, two writes start.
    for (int row = 0; row < gPorts->rowCount(); ++row) {
        const QString port = gPorts->item(row, PortColumn)->text();
        const TProductionPort *info = m_run->Find(port);
        if (gPorts->item(row, TickColumn)->checkState() == Qt::Checked && info
            && info->state != TProductionPort::Writing)
            ports.append(port);
    }
    if (ports.isEmpty()) {
        m_box.MsgBox(m_ws.Language.Confirmation, m_ws.Language.ManyNoPorts, MsgInformation);
        return;
    }
    // The image is built only after ports are found, so an empty choice never asks about unknown
    // values. A refused confirmation writes nothing.
    const QByteArray image = sourceImage();
    if (image.isEmpty())
        return;
    keepBackup(image);
    m_run->SetImage(image);
    for (const QString &port : ports)
        m_run->Write(port);
}

void TfProgramMany::btnCancelPortClick()
{
    // Cancel acts on the selected row, not on the ticks.
    if (const QString port = chosenPort(); !port.isEmpty())
        m_run->Cancel(port);
}

void TfProgramMany::chProductionToggled(bool on)
{
    if (on) {
        // Turning production mode on needs an image now. Without one the box unticks itself, and
        // the toggle that follows turns automatic mode off.
        const QByteArray image = sourceImage();
        if (image.isEmpty()) {
            chProduction->setChecked(false);
            return;
        }
        keepBackup(image);
        m_run->SetImage(image);
    }
    m_run->SetAutomatic(on);
}

void TfProgramMany::optionsChanged()
{
    // Verify is the first option; the second is always false here.
    m_run->SetOptions({chVerify->isChecked(), false});
}

QString TfProgramMany::chosenPort() const
{
    const int row = gPorts->currentRow();
    // No current row, or a row without a port item, gives an empty name, which callers take as no
    // port chosen.
    return row >= 0 && gPorts->item(row, PortColumn) ? gPorts->item(row, PortColumn)->text() : QString();
}

bool TfProgramMany::ticked(const QString &port) const
{
    // A port never ticked or unticked here starts ticked unless it is in m_earlierPorts. A listed
    // port starts ticked; a kept port not on the command line starts unticked.
    return m_ticks.value(port, !m_earlierPorts.contains(port));
}

void TfProgramMany::setTicked(const QString &port, bool on)
{
    m_ticks.insert(port, on);
    if (const int row = rowOf(port); row >= 0) {
        // Signals are blocked so the itemChanged handler does not record the tick again or rerun
        // updateRow.
        const QSignalBlocker quiet(gPorts);
        gPorts->item(row, TickColumn)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
}

int TfProgramMany::rowOf(const QString &port) const
{
    // A linear search by port text. syncRows adds each port at most once, so the first match is
    // the only one.
    for (int row = 0; row < gPorts->rowCount(); ++row)
        if (gPorts->item(row, PortColumn)->text() == port)
            return row;
    return -1;
}

void TfProgramMany::syncRows()
{
    // Only ports with a radio get a row. A port whose radio is gone loses its row, but its tick
    // stays in m_ticks.
    QStringList shown;
    for (const QString &port : m_run->Ports())
        if (m_run->Find(port)->hasRadio())
            shown.append(port);
    // Rows are removed from the bottom up, so a removal does not shift the rows still to be
    // checked.
    for (int row = gPorts->rowCount() - 1; row >= 0; --row)
        if (!shown.contains(gPorts->item(row, PortColumn)->text()))
            gPorts->removeRow(row);
    // Signals are blocked while rows are built, so setting each new tick does not reach the
    // itemChanged handler.
    const QSignalBlocker quiet(gPorts);
    for (const QString &port : shown) {
        if (rowOf(port) < 0) {
            const int row = gPorts->rowCount();
            gPorts->insertRow(row);
            auto *tick = new QTableWidgetItem;
            tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            tick->setCheckState(ticked(port) ? Qt::Checked : Qt::Unchecked);
            gPorts->setItem(row, TickColumn, tick);
            gPorts->setItem(row, PortColumn, new QTableWidgetItem(port));
            gPorts->setItem(row, ModelColumn, new QTableWidgetItem);
            gPorts->setItem(row, ResultColumn, new QTableWidgetItem);
            // The progress cell holds a widget, not an item, and it starts empty at 0 of 1.
            auto *bar = new QProgressBar(gPorts);
            bar->setRange(0, 1);
            bar->setValue(0);
            gPorts->setCellWidget(row, ProgressColumn, bar);
        }
        updateRow(port);
    }
}

void TfProgramMany::updateRow(const QString &port)
{
    const int row = rowOf(port);
    const TProductionPort *info = m_run->Find(port);
    if (row < 0 || !info)
        return;
    gPorts->item(row, ModelColumn)->setText(ModelText(*info));
    QString result;
    QColor colour;
    // A result is shown only once a write has ended with an outcome. Closed with nothing partly
    // written shows ManyCancelled uncoloured; with partlyWritten text, that line is added and the
    // row turns red.
    if (info->state == TProductionPort::Written && info->result.outcome != TTransferOutcome::None) {
        if (info->result.outcome == TTransferOutcome::Closed) {
            result = m_ws.Language.ManyCancelled;
            // Stopped after frames went out: it cannot be used as it is.
            if (!info->result.partlyWritten.isEmpty()) {
                result += u'\n' + info->result.partlyWritten;
                colour = FailedColour;
            }
        } else {
            // The whole message, wrapped (a partly written radio's two
            // lines both), and as the cell's tip.
            result = info->result.message;
            colour = info->result.ok() ? WrittenColour : FailedColour;
        }
    }
    // This runs before the verdict is read, so a verdict for a port that is no longer silent, or
    // no longer ticked, is dropped first.
    checkSilentPort(port, *info);
    if (const QString verdict = m_verdicts.value(port); !verdict.isEmpty()) {
        // A verdict goes below any result on its own line and always turns the row red.
        result += (result.isEmpty() ? QString() : QStringLiteral("\n")) + verdict;
        colour = FailedColour;
    }
    gPorts->item(row, ResultColumn)->setText(result);
    gPorts->item(row, ResultColumn)->setToolTip(result);
    for (int column : {TickColumn, PortColumn, ModelColumn, ResultColumn})
        gPorts->item(row, column)->setBackground(colour.isValid() ? QBrush(colour) : QBrush());
    auto *bar = qobject_cast<QProgressBar *>(gPorts->cellWidget(row, ProgressColumn));
    if (info->state == TProductionPort::Writing) {
        // A range of 0 to 0 makes a QProgressBar show a busy indicator, so the maximum is at least
        // 1.
        bar->setRange(0, info->maximum > 0 ? info->maximum : 1);
        bar->setValue(info->position);
    } else if (info->state == TProductionPort::Written && info->result.ok()) {
        // The flow lets its bar go back when it closes; the row keeps it full.
        bar->setRange(0, 1);
        bar->setValue(1);
    }
}

void TfProgramMany::checkSilentPort(const QString &port, const TProductionPort &info)
{
    // (A port without a radio has no row: a radio that stopped answering
    // during its write is the one to explain.)
    const bool silent = info.state == TProductionPort::Written && info.result.outcome == TTransferOutcome::TimedOut;
    // A port that is no longer silent, or is unticked, loses both its verdict and any check under
    // way.
    if (!silent || !ticked(port)) {
        m_verdicts.remove(port);
        m_checks.erase(port);
        return;
    }
    // There is at most one check or verdict per port, so further updateRow calls while a check
    // runs start nothing new.
    if (m_verdicts.contains(port) || m_checks.count(port))
        return;
    auto texts = TCheckTexts(LanguageFilePath(m_ws.All.AppFolder, m_ws.All.LanguageName));
    auto check = std::make_unique<TConnectionCheck>(&m_ws.Models, texts);
    connect(check.get(), &TConnectionCheck::Finished, this, [this, port] { silentPortChecked(port); });
    // No model code is given, and the reach is limited to what the system shows of the port.
    check->Start(port, {}, TCheckReach::SystemOnly);
    // The check is kept by port name until its Finished signal arrives.
    m_checks[port] = std::move(check);
}

void TfProgramMany::silentPortChecked(const QString &port)
{
    const auto found = m_checks.find(port);
    if (found == m_checks.end())
        return;
    // The report is copied out first, because the check itself is handed to deleteLater next.
    const TCheckReport report = found->second->Report();
    // Let go on the next turn: this runs from the check's own signal.
    found->second.release()->deleteLater();
    m_checks.erase(found);
    const TCheckTexts texts(LanguageFilePath(m_ws.All.AppFolder, m_ws.All.LanguageName));
    // When the report names a trouble, the verdict is what was seen, with its advice on a second
    // line when there is any.
    if (const TCheckStep *trouble = report.Trouble())
        m_verdicts[port] = trouble->seen + (trouble->advice.isEmpty() ? QString() : u'\n' + trouble->advice);
    else // all the system shows is well: what is left is the radio and its plug
        m_verdicts[port] = texts(CheckText::RadioSilentFix);
    updateRow(port);
}

void TfProgramMany::addLogLine(const QString &logLine)
{
    lstLog->addItem(logLine);
    // The oldest items go first, keeping LogRowsShown rows: a ninth line drops the top one.
    while (lstLog->count() > LogRowsShown)
        delete lstLog->takeItem(0);
    lstLog->scrollToBottom();
}

void TfProgramMany::updateCounters()
{
    // Both counts are read from the run, and this is called at construction and after each written
    // port.
    lbDoneCount->setText(QString::number(m_run->DoneCount()));
    lbFailedCount->setText(QString::number(m_run->FailedCount()));
}
