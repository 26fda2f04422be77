// The window that writes many radios at once, over simulated radios on
// pseudo-terminals: Start writes the ticked ports, one port cancelled alone
// while the other finishes, production mode writing without a click and
// logging, a master radio read and cloned into the others, and the port
// dialog's Find Radio choosing the port that answers.

#include "DialogPictures.h"
#include "ScriptedFileChooser.h"
#include "TransferDialogDriver.h"
#include "link/FlowHarness.h"
#include "core/link/ProductionLog.h"
#include "core/localisation/CheckTexts.h"
#include "core/localisation/Messages.h"
#include "core/workspace/Backups.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"
#include "desktop/link/ProgramMany.h"
#include "desktop/link/SetPort.h"
#include "sim/PtyRadio.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

namespace {

constexpr int kWriteMs = 20000;

// Simulated radios, each on its own pseudo-terminal; silent ones answer
// nothing (no radio on the cable).
struct Radios {
    std::vector<std::unique_ptr<TPtyRadio>> radios;

    Radios(int count, bool pacing = false, int silent = 0, const QByteArray &firstMemory = {},
           int firstSilentFrom = 0)
    {
        for (int i = 0; i < count + silent; ++i) {
            TRadioSim sim(QStringLiteral("6842"));
            if (i == 0 && !firstMemory.isEmpty())
                sim.SetMemory(firstMemory);
            if (i == 0 && firstSilentFrom > 0) // answers no more from that frame on
                for (int frame = firstSilentFrom; frame < firstSilentFrom + 50; ++frame)
                    sim.AddFault({TRadioSim::FaultKind::NoAnswer, frame});
            radios.push_back(std::make_unique<TPtyRadio>(sim, pacing));
            QString error;
            if (!radios.back()->Start(&error))
                qFatal("%s", qPrintable(error));
            if (i >= count)
                radios.back()->Unplug();
        }
    }
    QString port(int index) const { return radios.at(size_t(index))->DevicePath(); }
    QList<TPortEntry> entries() const
    {
        QList<TPortEntry> list;
        for (const auto &radio : radios) {
            TPortEntry entry;
            entry.comName = radio->DevicePath();
            entry.device = radio->DevicePath();
            list.append(entry);
        }
        return list;
    }
    QStringList table(int index) const
    {
        auto ws = NewWorkspace(0);
        WorkspaceFromMemory(radios.at(size_t(index))->Memory(), QStringLiteral("6842"), *ws);
        return TableTexts(*ws);
    }
};

// The window over the radios, writing the filled workspace.
struct Window {
    std::unique_ptr<TWorkspace> ws;
    ScriptedMsgBox box;
    ScriptedFileChooser chooser;
    QTemporaryDir dir;
    TfProgramMany dialog;
    QTableWidget *ports;

    explicit Window(const Radios &radios, std::unique_ptr<TWorkspace> table = FilledWorkspace(),
                    bool listed = true, const std::function<void(Window &)> &before = {})
        : ws(std::move(table)), dialog(*prepared(before), box, chooser, dir.filePath(QStringLiteral("fleet.dat")),
                                       nullptr, [&radios, listed] {
                                           return listed ? radios.entries() : QList<TPortEntry>{};
                                       })
    {
        ports = dialog.findChild<QTableWidget *>(QStringLiteral("gPorts"));
        dialog.show();
    }
    void click(const char *name)
    {
        QTest::mouseClick(dialog.findChild<QAbstractButton *>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    int row(const QString &port) const
    {
        for (int r = 0; r < ports->rowCount(); ++r)
            if (ports->item(r, 1)->text() == port)
                return r;
        return -1;
    }
    QString result(const QString &port) const { return ports->item(row(port), 4)->text(); }
    QStringList log() const
    {
        QStringList rows;
        const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstLog"));
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    // Runs before the window is made (the log to find, the settings to read).
    TWorkspace *prepared(const std::function<void(Window &)> &before)
    {
        if (before)
            before(*this);
        return ws.get();
    }
    QString label(const char *name) const { return dialog.findChild<QLabel *>(QString::fromLatin1(name))->text(); }
};

} // namespace

class TestProgramMany : public QObject {
    Q_OBJECT
private slots:
    void startWritesTickedPorts_data();
    void startWritesTickedPorts();
    void cancelOnePort();
    void productionModeWritesWithoutClick();
    void cloneOfMasterRadio();
    void focusAndTabOrder();
    void ownPortsListed_data();
    void ownPortsListed();
    void addPortByPath_data();
    void addPortByPath();
    void readMasterWithoutRowSaysWhat();
    void logRowsOfEarlierRuns_data();
    void logRowsOfEarlierRuns();
    void failedResultShownWhole_data();
    void failedResultShownWhole();
    void findRadio_data();
    void findRadio();
    void findRadioAsksTypedDevice();
    void pictures();
};

void TestProgramMany::startWritesTickedPorts_data()
{
    QTest::addColumn<QList<bool>>("ticked");
    QTest::newRow("both ticked") << QList<bool>{true, true};
    QTest::newRow("the second unticked") << QList<bool>{true, false};
}

void TestProgramMany::startWritesTickedPorts()
{
    QFETCH(QList<bool>, ticked);
    Radios radios(2);
    const QList<QByteArray> blank = {radios.radios[0]->Memory(), radios.radios[1]->Memory()};
    Window window(radios);
    QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), 2, kWriteMs);
    for (int i = 0; i < 2; ++i)
        window.ports->item(window.row(radios.port(i)), 0)->setCheckState(ticked[i] ? Qt::Checked : Qt::Unchecked);
    window.click("btnStart");

    const QStringList expected = TableTexts(*window.ws);
    // What the radios are about to hold was kept first, as a write's backup.
    const QList<TBackupEntry> backups = TBackups().List();
    QVERIFY(!backups.isEmpty());
    QCOMPARE(backups.first().kind, TBackupKind::Write);
    auto kept = NewWorkspace();
    QVERIFY(LoadDataFile(backups.first().path, *kept).ok());
    QCOMPARE(TableTexts(*kept), expected);
    for (int i = 0; i < 2; ++i) {
        if (ticked[i]) {
            // Verify after write is on: the radio says it was verified.
            QTRY_COMPARE_WITH_TIMEOUT(window.result(radios.port(i)), window.ws->Language.WriteVerified, kWriteMs);
            QCOMPARE(radios.table(i), expected);
            QCOMPARE(window.ports->item(window.row(radios.port(i)), 1)->background().color(), QColor(200, 240, 200));
            const auto *bar = qobject_cast<QProgressBar *>(window.ports->cellWidget(window.row(radios.port(i)), 3));
            QCOMPARE(bar->value(), bar->maximum());
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window.dialog.Run().Writing(), kWriteMs);
    for (int i = 0; i < 2; ++i)
        if (!ticked[i]) {
            QCOMPARE(radios.radios[size_t(i)]->Memory(), blank[i]);
            QCOMPARE(window.result(radios.port(i)), QString());
        }
    QCOMPARE(window.label("lbDoneCount"), QString::number(ticked.count(true)));
    QCOMPARE(window.label("lbFailedCount"), QStringLiteral("0"));
    // A row when each write started, and one when it ended.
    QCOMPARE(window.dialog.findChild<QListWidget *>(QStringLiteral("lstLog"))->count(), 2 * ticked.count(true));
}

void TestProgramMany::cancelOnePort()
{
    // Paced: each write lasts long enough to be cancelled in the middle.
    Radios radios(2, true);
    Window window(radios);
    QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), 2, kWriteMs);
    window.click("btnStart");
    QTRY_VERIFY_WITH_TIMEOUT(window.dialog.Run().Find(radios.port(0))->position > 0, kWriteMs);
    window.ports->setCurrentCell(window.row(radios.port(0)), 1);
    window.click("btnCancelPort");

    // Stopped after frames went out: the radio cannot be used as it is.
    const TLanguage &texts = window.ws->Language;
    QTRY_COMPARE_WITH_TIMEOUT(window.result(radios.port(0)), texts.ManyCancelled + u'\n' + texts.PartlyWritten,
                              kWriteMs);
    QCOMPARE(window.ports->item(window.row(radios.port(0)), 1)->background().color(), QColor(250, 205, 205));
    QTRY_COMPARE_WITH_TIMEOUT(window.result(radios.port(1)), texts.WriteVerified, kWriteMs);
    QCOMPARE(radios.table(1), TableTexts(*window.ws));
    QCOMPARE(window.label("lbDoneCount"), QStringLiteral("1"));
    QCOMPARE(window.label("lbFailedCount"), QStringLiteral("0"));
}

void TestProgramMany::productionModeWritesWithoutClick()
{
    Radios radios(1);
    Window window(radios);
    window.click("chProduction");
    QTRY_COMPARE_WITH_TIMEOUT(window.label("lbDoneCount"), QStringLiteral("1"), kWriteMs);
    QCOMPARE(radios.table(0), TableTexts(*window.ws));
    // The log beside the data file, its last rows in the window.
    const QString log = window.dir.filePath(QStringLiteral("fleet_production.csv"));
    QCOMPARE(window.label("lbLogPath"), QDir::toNativeSeparators(log));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3); // the header, the write started and ended
    QCOMPARE(window.log(), lines.mid(1));
    QVERIFY2(lines.at(1).contains(QStringLiteral(",started,")), qPrintable(lines.at(1)));
    // Closing stops everything and lets the ports go.
    window.dialog.close();
    QVERIFY(window.dialog.Run().Ports().size() <= 1);
    QVERIFY(!window.dialog.Run().Writing());
}

void TestProgramMany::cloneOfMasterRadio()
{
    const QStringList master = TableTexts(*FilledWorkspace());
    Radios radios(2, false, 0, MemoryFromWorkspace(*FilledWorkspace()));
    // The main window's table is empty, and stays so.
    Window window(radios, NewWorkspace(0));
    const QStringList mainTable = TableTexts(*window.ws);
    QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), 2, kWriteMs);
    window.ports->setCurrentCell(window.row(radios.port(0)), 1);
    QList<TTransferOutcome> read;
    OkThenCloseWhenSettled(&read);
    window.click("btnReadMaster");
    QCOMPARE(read, QList<TTransferOutcome>{TTransferOutcome::Success});
    QVERIFY(window.dialog.findChild<QAbstractButton *>(QStringLiteral("rbMaster"))->isChecked());
    // The master's port is unticked: neither Start nor production mode writes it.
    QCOMPARE(window.ports->item(window.row(radios.port(0)), 0)->checkState(), Qt::Unchecked);
    QCOMPARE(window.ports->item(window.row(radios.port(1)), 0)->checkState(), Qt::Checked);

    window.click("chProduction");
    QTRY_COMPARE_WITH_TIMEOUT(window.label("lbDoneCount"), QStringLiteral("1"), kWriteMs);
    QCOMPARE(radios.table(1), master);
    QCOMPARE(TableTexts(*window.ws), mainTable);
    // The master is not written: it holds the data already.
    QCOMPARE(window.result(radios.port(0)), QString());
    QCOMPARE(window.log().size(), 2); // the other radio's write, started and ended
}

void TestProgramMany::focusAndTabOrder()
{
    Radios none(0);
    Window window(none);
    QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
    QCOMPARE(window.dialog.focusWidget()->objectName(), QStringLiteral("btnStart"));
    // The checked one of the data choices; the master's is off until read.
    QStringList order;
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(window.dialog.focusWidget(), Qt::Key_Tab);
        order << window.dialog.focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"btnCancelPort", "btnClose", "rbTable", "btnBrowse", "btnReadMaster", "chVerify",
                                 "chProduction", "gPorts", "edAddPort", "btnAddPort", "lstLog", "btnStart"}));
}

// A simulated radio's pseudo-terminal, or an adapter the system does not
// list, is listed all the same when the program knows it: as its port, as a
// port of the command line, or added by its path in an earlier window. Only
// the command line's are ticked: the others come from earlier, and their
// radios may be another run's by now. Production mode writes a port only
// once it is ticked in this window.
void TestProgramMany::ownPortsListed_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("the program's port") << "PortName" << false;
    QTest::newRow("every --port of the command line") << "StartPorts" << true;
    QTest::newRow("added by path, kept in the settings") << "ManyPorts" << false;
    QTest::newRow("a pseudo-terminal added in an earlier window") << "ManyTerminals" << false;
}
void TestProgramMany::ownPortsListed()
{
    QFETCH(QString, where);
    QFETCH(bool, ticked);
    Radios radios(2);
    const QByteArray blank = radios.radios[0]->Memory();
    Window window(radios, FilledWorkspace(), false, [&](Window &w) {
        TALL &all = w.ws->All;
        const QStringList both{radios.port(0), radios.port(1)};
        if (where == u"PortName")
            all.PortName = radios.port(0);
        else if (where == u"StartPorts")
            all.StartPorts = both;
        else if (where == u"ManyTerminals")
            all.ManyTerminals = both;
        else
            all.ManyPorts = both;
    });
    const int expected = where == u"PortName" ? 1 : 2;
    QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), expected, kWriteMs);
    for (int i = 0; i < expected; ++i) {
        QVERIFY(window.row(radios.port(i)) >= 0);
        QCOMPARE(window.ports->item(window.row(radios.port(i)), 0)->checkState(),
                 ticked ? Qt::Checked : Qt::Unchecked);
    }

    window.click("chProduction");
    if (ticked) {
        QTRY_COMPARE_WITH_TIMEOUT(window.label("lbDoneCount"), QString::number(expected), kWriteMs);
        return;
    }
    // The radios ready are written at once when production mode is turned
    // on: none is, and none is after the next looks either.
    QVERIFY(!window.dialog.Run().Writing());
    RunFor(300);
    QVERIFY(!window.dialog.Run().Writing());
    QCOMPARE(radios.radios[0]->Memory(), blank);
    // Ticked here, it is written at the next look.
    window.ports->item(window.row(radios.port(0)), 0)->setCheckState(Qt::Checked);
    QTRY_COMPARE_WITH_TIMEOUT(window.label("lbDoneCount"), QStringLiteral("1"), kWriteMs);
    QCOMPARE(radios.table(0), TableTexts(*window.ws));
    if (expected == 2)
        QVERIFY(window.result(radios.port(1)).isEmpty());
}

// A device typed into the field (Enter or Add Port) is looked at from then
// on and kept for the next run; Enter there never starts a write. What is
// no device is named and added nowhere.
void TestProgramMany::addPortByPath_data()
{
    QTest::addColumn<QString>("kind"); // pty: the radio's pseudo-terminal; link: a path of it; none
    QTest::addColumn<bool>("enter");
    QTest::newRow("a pseudo-terminal, Enter") << "pty" << true;
    QTest::newRow("a pseudo-terminal, Add Port") << "pty" << false;
    QTest::newRow("another device path, Enter") << "link" << true;
    QTest::newRow("no device, Enter") << "none" << true;
}
void TestProgramMany::addPortByPath()
{
    QFETCH(QString, kind);
    QFETCH(bool, enter);
    Radios radios(1);
    const QByteArray blank = radios.radios[0]->Memory();
    Window window(radios, FilledWorkspace(), false);
    QVERIFY(QTest::qWaitForWindowActive(&window.dialog));
    QString path = QStringLiteral("/dev/no-such-adapter");
    if (kind == u"pty")
        path = radios.port(0);
    if (kind == u"link") {
        path = window.dir.filePath(QStringLiteral("ttyADAPTER"));
        QVERIFY(QFile::link(radios.port(0), path));
    }
    auto *field = window.dialog.findChild<QLineEdit *>(QStringLiteral("edAddPort"));
    QTest::keyClick(&window.dialog, Qt::Key_D, Qt::AltModifier); // the caption's shortcut
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
    QTest::keyClicks(field, path);
    if (enter)
        QTest::keyClick(field, Qt::Key_Return);
    else
        window.click("btnAddPort");
    if (kind != u"none") {
        QVERIFY(window.box.shown.isEmpty());
        // A pseudo-terminal's number goes to another terminal later: it is
        // listed for this run only; another path is kept in the settings.
        QCOMPARE(window.ws->All.ManyPorts, kind == u"pty" ? QStringList() : QStringList{path});
        QCOMPARE(window.ws->All.ManyTerminals.contains(path), kind == u"pty");
        QCOMPARE(field->text(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), 1, kWriteMs);
        if (kind == u"pty")
            QCOMPARE(window.ports->item(0, 1)->text(), path);
    } else {
        QCOMPARE(window.box.texts(), QStringList{window.ws->Language.NoSuchPort.arg(path)});
        QVERIFY(window.ws->All.ManyPorts.isEmpty());
        QCOMPARE(field->text(), path);
    }
    RunFor(300);
    QVERIFY(!window.dialog.Run().Writing());
    QCOMPARE(radios.radios[0]->Memory(), blank);
}

void TestProgramMany::readMasterWithoutRowSaysWhat()
{
    Radios radios(1);
    Window window(radios);
    QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), 1, kWriteMs);
    window.ports->setCurrentCell(-1, -1);
    window.click("btnReadMaster");
    QCOMPARE(window.box.texts(), QStringList{window.ws->Language.ManyNoMaster});
    QVERIFY(!window.dialog.findChild<QAbstractButton *>(QStringLiteral("rbMaster"))->isEnabled());
}

// On opening, the log pane shows the last rows the log holds already, also
// of a log a spreadsheet saved again (CR LF line ends, a byte order mark).
void TestProgramMany::logRowsOfEarlierRuns_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("as written") << QString() << "\n";
    QTest::newRow("saved by a spreadsheet") << QStringLiteral("\uFEFF") << "\r\n";
}

void TestProgramMany::logRowsOfEarlierRuns()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    Radios none(0);
    for (const int count : {3, 12}) {
        QStringList rows;
        for (int i = 1; i <= count; ++i)
            rows << QStringLiteral("2026-12-13 08:00:%1,/dev/pts/%2,/dev/pts/%2,Orvel(UHF),written,passed,3.1")
                        .arg(i, 2, 10, QChar(u'0'))
                        .arg(i);
        Window window(none, FilledWorkspace(), true, [&](Window &w) {
            QFile log(w.dir.filePath(QStringLiteral("fleet_production.csv")));
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write((start + TProductionLog::HeaderLine() + end + rows.join(end) + end).toUtf8());
        });
        QCOMPARE(window.log(), rows.mid(std::max(0, count - 8)));
    }
}

// A write that fails after frames went out: the cell holds the whole
// message, both its lines, and so does its tip. One whose every block went
// out and whose read-back broke off says the radio is written and where the
// check stopped, and counts as failed (the check asked for did not finish).
void TestProgramMany::failedResultShownWhole_data()
{
    QTest::addColumn<int>("silentFrom"); // of the radio's frames, the first probe's three included
    QTest::addColumn<bool>("written");
    QTest::newRow("silent in the middle of the write") << 12 << false;
    QTest::newRow("silent from the read-back's wake-up") << 3 + 53 << true;
}

void TestProgramMany::failedResultShownWhole()
{
    QFETCH(int, silentFrom);
    QFETCH(bool, written);
    Radios radios(1, false, 0, {}, silentFrom);
    Window window(radios);
    QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), 1, kWriteMs);
    window.click("btnStart");
    QTRY_COMPARE_WITH_TIMEOUT(window.label("lbFailedCount"), QStringLiteral("1"), kWriteMs);
    const TLanguage &texts = window.ws->Language;
    // A radio that stopped answering gets the connection check's word too.
    const TCheckTexts checkTexts(LanguageFilePath(window.ws->All.AppFolder, window.ws->All.LanguageName));
    const QString whole = written ? texts.VerifyUnfinished.arg(QStringLiteral("0x0000 (0)"))
                                  : texts.ComError + u'\n' + texts.PartlyWritten + u'\n'
                                        + checkTexts(CheckText::RadioSilentFix);
    const QTableWidgetItem *cell = window.ports->item(0, 4);
    QTRY_COMPARE_WITH_TIMEOUT(cell->text(), whole, kWriteMs);
    QCOMPARE(cell->toolTip(), whole);
    QCOMPARE(cell->background().color(), QColor(250, 205, 205));
    QVERIFY(window.ports->rowHeight(0) >= 2 * window.ports->fontMetrics().height());
    if (written)
        QCOMPARE(radios.table(0), TableTexts(*window.ws));
}

void TestProgramMany::findRadio_data()
{
    QTest::addColumn<int>("answering");
    QTest::addColumn<int>("silent");
    QTest::addColumn<int>("chosen");     // index of the port chosen; -1: the choice stays
    QTest::addColumn<QString>("message"); // "one", "none" or "several"
    QTest::newRow("one of two answers") << 1 << 1 << 0 << "one";
    QTest::newRow("none answers") << 0 << 2 << -1 << "none";
    QTest::newRow("two answer: the first, and a word") << 2 << 0 << 0 << "several";
}

void TestProgramMany::findRadio()
{
    QFETCH(int, answering);
    QFETCH(int, silent);
    QFETCH(int, chosen);
    QFETCH(QString, message);
    Radios radios(answering, false, silent);
    // The silent ports first, so that the one answering is not chosen by chance.
    QList<TPortEntry> entries = radios.entries();
    std::rotate(entries.begin(), entries.begin() + answering, entries.end());
    auto ws = NewWorkspace();
    ScriptedMsgBox box;
    TfSetPort dialog(*ws, box, nullptr, [&entries] { return entries; });
    dialog.show();
    auto *field = dialog.findChild<QComboBox *>(QStringLiteral("cbCom"));
    auto *find = dialog.findChild<QPushButton *>(QStringLiteral("btnFind"));
    const QString before = field->currentText();
    QTest::mouseClick(find, Qt::LeftButton);
    QVERIFY(!find->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(find->isEnabled(), kWriteMs);

    QCOMPARE(field->currentText(), chosen >= 0 ? radios.port(chosen) : before);
    // The radio's model is named before its port is taken.
    const QString model = QStringLiteral("Orvel(UHF), 6842");
    QStringList expected;
    if (message == u"one")
        expected << ws->Language.FindFound.arg(model, radios.port(0));
    else if (message == u"none")
        expected << ws->Language.FindNoRadio;
    else
        expected << ws->Language.FindSeveral.arg(radios.port(0) + " (" + model + "), " + radios.port(1) + " (" + model + ")");
    QCOMPARE(box.texts(), expected);
}

// A device typed into the field, outside the system's list, is asked too.
void TestProgramMany::findRadioAsksTypedDevice()
{
    Radios radios(1);
    auto ws = NewWorkspace();
    ScriptedMsgBox box;
    TfSetPort dialog(*ws, box, nullptr, [] { return QList<TPortEntry>{}; });
    dialog.show();
    auto *field = dialog.findChild<QComboBox *>(QStringLiteral("cbCom"));
    auto *find = dialog.findChild<QPushButton *>(QStringLiteral("btnFind"));
    field->setEditText(radios.port(0));
    QTest::mouseClick(find, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(find->isEnabled(), kWriteMs);
    QCOMPARE(field->currentText(), radios.port(0));
    QCOMPARE(box.texts(), QStringList{ws->Language.FindFound.arg(QStringLiteral("Orvel(UHF), 6842"), radios.port(0))});
}

// Not a check: pictures of the window with a row written, in both languages.
void TestProgramMany::pictures()
{
    if (PictureFolder().isEmpty())
        QSKIP("ORVEL_DIALOG_PICTURES not set");
    for (const QString &language : PictureLanguages()) {
        Radios radios(1);
        Window window(radios);
        window.dialog.hide();
        UseShippedLanguage(window.ws->All, language);
        window.dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(window.ports->rowCount(), 1, kWriteMs);
        window.click("btnStart");
        QTRY_VERIFY_WITH_TIMEOUT(window.label("lbDoneCount") == u"1", kWriteMs);
        QVERIFY(SavePicture(window.dialog, language));
    }
}

QTEST_MAIN(TestProgramMany)
#include "tst_programmany.moc"
