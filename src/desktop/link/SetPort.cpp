#include "desktop/link/SetPort.h"

#include "core/base/AppState.h"
#include "core/link/PortList.h"
#include "core/link/RadioProbe.h"
#include "core/workspace/Workspace.h"
#include "desktop/localisation/FormParts.h"
#include "core/localisation/Messages.h"
#include "core/localisation/MsgBox.h"
#include "desktop/localisation/Translate.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

constexpr int ListMinimumWidth = 180; // wide enough for the caption to fit the title bar
constexpr int HintWidth = 360;

// The list's columns: what the field shows and Ok takes, and the adapter's
// stable name beside it.
constexpr int NameColumn = 0;
constexpr int StableNameColumn = 1;
constexpr int ListColumns = 2;

// "/dev/ttyUSB0  FT232R USB UART", with the stable path on a line below.
QString DeviceText(const TPortEntry &entry)
{
    QString text = entry.device;
    if (!entry.description.isEmpty())
        text += QStringLiteral("  ") + entry.description;
    if (!entry.stableName.isEmpty())
        text += u'\n' + entry.stableName;
    return text;
}

// An editable field over a list of two columns: the popup shows both, the
// field the first. Typing never adds items, and nothing completes a typed
// "COM3" into a listed "COM33" behind the user's back.
QComboBox *NewPortField(const char *name, QWidget *parent)
{
    auto *field = new QComboBox(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMinimumWidth(ListMinimumWidth);
    SetTag(field, TagKeepItems);
    field->setModel(new QStandardItemModel(0, ListColumns, field));
    auto *view = new QTreeView(field);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setAllColumnsShowFocus(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    field->setView(view);
    field->setModelColumn(NameColumn);
    field->setEditable(true);
    field->setInsertPolicy(QComboBox::NoInsert);
    field->setCompleter(nullptr);
    return field;
}

// The popup as wide as both columns need, however narrow the field is.
void FitPopup(QComboBox *field)
{
    auto *view = static_cast<QTreeView *>(field->view());
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ListColumns; ++column) {
        view->resizeColumnToContents(column);
        width += view->columnWidth(column);
    }
    view->setMinimumWidth(width);
}

} // namespace

TfSetPort::TfSetPort(TWorkspace &ws, TMsgBox &box, QWidget *parent, TPortScan scan)
    : QDialog(parent, FixedDialogFlags),
      m_all(ws.All), m_messages(ws.Language), m_box(box),
      m_scan(scan ? std::move(scan) : TPortScan(ScanPorts)), m_catalogue(ws.Models)
{
    setObjectName(QStringLiteral("fSetPort"));
    setWindowTitle(QStringLiteral("Communication Port"));

    lbName = NewCaption("lbName", QStringLiteral("通Port:"), this);
    cbCom = NewPortField("cbCom", this);
    lbName->setBuddy(cbCom);
    btnRefresh = NewButton("btnRefresh", QStringLiteral("&Refresh"), this);
    btnFind = NewButton("btnFind", QStringLiteral("&Find Radio"), this);

    lbDevice = new QLabel(this);
    lbDevice->setObjectName(QStringLiteral("lbDevice"));
    lbDevice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MarkStaticText(lbDevice);

    lbPermission = new QLabel(
        QStringLiteral("A serial port is present that you may not open. Join the dialout group "
                       "with this command, then log out and in again:"),
        this);
    lbPermission->setObjectName(QStringLiteral("lbPermission"));
    lbPermission->setWordWrap(true);
    lbPermission->setFixedWidth(HintWidth);
    lbPermission->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The command on a line of its own, never broken, to be copied as it is.
    lbPermissionCommand = new QLabel(QStringLiteral("sudo usermod -aG dialout $USER"), this);
    lbPermissionCommand->setObjectName(QStringLiteral("lbPermissionCommand"));
    lbPermissionCommand->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MarkStaticText(lbPermissionCommand);
    lbPermission->hide();
    lbPermissionCommand->hide();

    auto *grid = new QGridLayout(this);
    grid->addWidget(lbName, 0, 0);
    grid->addWidget(cbCom, 0, 1);
    grid->addWidget(btnRefresh, 0, 2);
    grid->addWidget(btnFind, 0, 3);
    grid->addWidget(lbDevice, 1, 1, 1, 3);
    // In a row of its own, so that its lines are counted at its own width
    // however wide a stable name makes the dialog.
    auto *permission = new QHBoxLayout;
    permission->addWidget(lbPermission);
    permission->addStretch();
    grid->addLayout(permission, 2, 0, 1, 4);
    grid->addWidget(lbPermissionCommand, 3, 0, 1, 4);
    auto *buttons = NewOkCancelRow(btnOk, btnCancel, this);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(cbCom, &QComboBox::currentTextChanged, this, &TfSetPort::cbComChange);
    connect(btnRefresh, &QPushButton::clicked, this, &TfSetPort::btnRefreshClick);
    connect(btnFind, &QPushButton::clicked, this, &TfSetPort::btnFindClick);
    connect(btnOk, &QPushButton::clicked, this, &TfSetPort::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfSetPort::btnCancelClick);
}

TfSetPort::~TfSetPort() = default;

void TfSetPort::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfSetPort::FormShow()
{
    TranslateForLanguage(this, m_all, true);

    FillList(m_all.PortName, false);
    cbCom->setFocus();
    cbCom->lineEdit()->selectAll();
}

void TfSetPort::FillList(const QString &choice, bool keepTyped)
{
    const bool typed = keepTyped && !choice.isEmpty()
        && cbCom->findText(choice, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
    const QList<TPortEntry> ports = m_scan();
    m_listed.clear();
    for (const TPortEntry &entry : ports)
        if (entry.state == TPortEntry::Free)
            m_listed.append(entry);
    // A port given as a device path is none of the COM ports, but it is the
    // user's choice all the same.
    if (NamesDevice(m_all.PortName)) {
        TPortEntry direct;
        direct.comName = m_all.PortName;
        direct.device = m_all.PortName;
        m_listed.append(direct);
    }
    {
        const QSignalBlocker quiet(cbCom);
        cbCom->clear();
        auto *model = static_cast<QStandardItemModel *>(cbCom->model());
        for (const TPortEntry &entry : m_listed) {
            cbCom->addItem(entry.comName);
            model->setItem(cbCom->count() - 1, StableNameColumn,
                           new QStandardItem(QFileInfo(entry.stableName).fileName()));
        }
        const int found = cbCom->findText(choice, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (found >= 0) {
            cbCom->setCurrentIndex(found);
        } else if (typed) {
            cbCom->setCurrentIndex(-1);
            cbCom->setEditText(choice);
        } else {
            cbCom->setCurrentIndex(cbCom->count() > 0 ? 0 : -1);
        }
    }
    FitPopup(cbCom);
    cbComChange();
    const bool forbidden = AnyPortWithoutPermission(ports);
    lbPermission->setVisible(forbidden);
    lbPermissionCommand->setVisible(forbidden);
}

int TfSetPort::ListedIndex(const QString &text) const
{
    // A COM name means the same port in any case; a device path does not.
    const Qt::CaseSensitivity sensitivity = NamesDevice(text) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < m_listed.size(); ++i)
        if (m_listed.at(i).comName.compare(text, sensitivity) == 0)
            return i;
    return -1;
}

void TfSetPort::cbComChange()
{
    // The port Ok would take from the field, whether picked or typed.
    const int i = ListedIndex(cbCom->currentText().trimmed());
    lbDevice->setText(i >= 0 ? DeviceText(m_listed.at(i)) : QString());
}

void TfSetPort::btnRefreshClick()
{
    FillList(cbCom->currentText(), true);
}

void TfSetPort::btnFindClick()
{
    QStringList ports;
    for (const TPortEntry &entry : m_listed)
        ports.append(entry.comName);
    // A device typed into the field (a pseudo-terminal, an adapter outside
    // the list) is asked too.
    const QString typed = cbCom->currentText().trimmed();
    if (cbCom->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0 && NamesDevice(typed)
        && DeviceExists(typed))
        ports.append(typed);
    // A refresh meanwhile would find the ports being asked busy and drop
    // them from the list.
    btnFind->setEnabled(false);
    btnRefresh->setEnabled(false);
    // A survey of its own each time: the ports listed now are asked.
    m_survey = std::make_unique<TPortSurvey>(&m_catalogue);
    connect(m_survey.get(), &TPortSurvey::Finished, this, &TfSetPort::surveyFinished, Qt::QueuedConnection);
    m_survey->Start(ports);
}

QString TfSetPort::modelOf(const TProbeResult &result) const
{
    if (result.modelName.isEmpty())
        return m_messages.FindModelUnknown.arg(result.modelCode);
    return result.modelName + QStringLiteral(", ") + result.modelCode;
}

void TfSetPort::surveyFinished()
{
    QList<TProbeResult> answered;
    for (const TProbeResult &result : m_survey->Results())
        if (result.kind == TProbeResult::Answered)
            answered.append(result);
    m_survey.reset();
    btnFind->setEnabled(true);
    btnRefresh->setEnabled(true);
    // The dealer learns which radio answered before its port is taken: a
    // radio of another model on the bench is seen here, not at the write.
    if (answered.isEmpty()) {
        m_box.MsgBox(m_messages.Confirmation, m_messages.FindNoRadio, MsgInformation);
    } else if (answered.size() == 1) {
        m_box.MsgBox(m_messages.Confirmation, m_messages.FindFound.arg(modelOf(answered.first()), answered.first().port),
                     MsgInformation);
    } else {
        QStringList named;
        for (const TProbeResult &result : answered)
            named.append(result.port + QStringLiteral(" (") + modelOf(result) + u')');
        m_box.MsgBox(m_messages.Confirmation, m_messages.FindSeveral.arg(named.join(QStringLiteral(", "))),
                     MsgInformation);
    }
    if (!answered.isEmpty()) {
        const QString port = answered.first().port;
        const int index = cbCom->findText(port, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            cbCom->setCurrentIndex(index);
        else
            cbCom->setEditText(port);
    }
    cbCom->setFocus();
    cbCom->lineEdit()->selectAll();
}

void TfSetPort::btnOKClick()
{
    const QString text = cbCom->currentText().trimmed();
    // With no port chosen (nothing listed), the stored one is kept for when
    // its adapter is back.
    if (text.isEmpty()) {
        accept();
        return;
    }
    if (const int i = ListedIndex(text); i >= 0) {
        m_all.PortName = m_listed.at(i).comName;
    } else if (DeviceExists(text)) {
        m_all.PortName = text;
    } else {
        m_box.MsgBox(m_messages.Confirmation, m_messages.NoSuchPort.arg(text), MsgInformation);
        cbCom->setFocus();
        cbCom->lineEdit()->selectAll();
        return;
    }
    accept();
}

void TfSetPort::btnCancelClick()
{
    reject();
}
