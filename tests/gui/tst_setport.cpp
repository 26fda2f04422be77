// The port dialog over scripted port scans: what it lists and selects, what
// it says beside the list, what Ok takes from a picked or typed port and what
// Cancel leaves, and what Refresh finds.

#include "DialogPictures.h"
#include "core/localisation/Messages.h"
#include "core/workspace/Workspace.h"
#include "sim/PtyRadio.h"
#include "desktop/link/SetPort.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "COM33 /dev/ttyUSB0 free FT232R USB UART": name, device, state, and the
// description (the rest, may be missing).
QList<TPortEntry> Ports(const QStringList &lines)
{
    // Each line must have at least three space-separated words, since parts.at(0) to at(2) are
    // read unchecked.
    QList<TPortEntry> ports;
    for (const QString &line : lines) {
        const QStringList parts = line.split(u' ');
        TPortEntry entry;
        entry.comName = parts.at(0);
        entry.device = parts.at(1);
        const QString state = parts.at(2);
        // Only "free" and "busy" are matched; any other word, such as "forbidden", becomes
        // NoPermission.
        entry.state = state == u"free" ? TPortEntry::Free
            : state == u"busy"         ? TPortEntry::Busy
                                       : TPortEntry::NoPermission;
        // Everything after the state, rejoined with single spaces; empty when the line has only
        // three words.
        entry.description = parts.mid(3).join(u' ');
        ports.append(entry);
    }
    return ports;
}

// The combo box's item texts in list order, for comparing with the expected lists.
QStringList Items(const QComboBox *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Two free ports; only the second has a description, which lbDevice shows after two spaces.
const QStringList kTwoFree{"COM1 /dev/ttyS0 free", "COM33 /dev/ttyUSB0 free FT232R USB UART"};
const QString kStableName = QStringLiteral("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
// The dialog's label shows this full path, while the list's second column shows only kStableName.
const QString kStablePath = QStringLiteral("/dev/serial/by-id/") + kStableName;

// The dialog shown over the ports that `present` holds at each scan.
struct PortDialog {
    // Members initialise in declaration order: ws, box and present come before dialog because the
    // dialog's constructor is given all three.
    std::unique_ptr<TWorkspace> ws = NewWorkspace();
    // A reference into the workspace, so the tests read PortName exactly as the dialog stores it.
    TALL &all = ws->All;
    ScriptedMsgBox box;
    QList<TPortEntry> present;
    // The dialog is given a scan function that returns present at each call, so a test changes the
    // ports by assigning present before a show or a Refresh.
    TfSetPort dialog;
    QComboBox *cbCom;
    QLabel *lbDevice;
    QLabel *lbPermission;
    // PortName is set after the dialog exists but before show(); the expected selections show that
    // the stored port is read when the dialog is shown.
    PortDialog(const QStringList &ports, const QString &portName)
        : present(Ports(ports)), dialog(*ws, box, nullptr, [this] { return present; })
    {
        all.PortName = portName;
        // Looked up by object name; a renamed widget makes these null and the test crashes on use.
        cbCom = dialog.findChild<QComboBox *>(QStringLiteral("cbCom"));
        lbDevice = dialog.findChild<QLabel *>(QStringLiteral("lbDevice"));
        lbPermission = dialog.findChild<QLabel *>(QStringLiteral("lbPermission"));
        // Showing runs the first scan over present.
        dialog.show();
    }
    void click(const char *button)
    {
        // The button is found by object name, so a missing name gives a null pointer to
        // mouseClick.
        QTest::mouseClick(dialog.findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    // Types over the field's text.
    void type(const QString &text)
    {
        // Select all and Delete empty the field first, so the typed text replaces the old one
        // instead of joining it.
        cbCom->lineEdit()->selectAll();
        QTest::keyClick(cbCom->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(cbCom->lineEdit(), text);
    }
};

// A device that exists while the test runs (a simulated radio's
// pseudo-terminal) and a folder to put links and files in.
struct TDevice {
    // The device path exists only after Start succeeds; typedPort checks Start before using it.
    TPtyRadio radio{TRadioSim(QStringLiteral("6842")), false};
    // Holds the symlink and the plain file that typedPort creates, and removes them afterwards.
    QTemporaryDir dir;
    // "{pty}" the device, "{dir}" the folder.
    QString Expand(QString text) const
    {
        // "{dir}/file" becomes the temporary folder path followed by "/file"; the same
        // placeholders are expanded in both typed and afterOk.
        return text.replace(QStringLiteral("{pty}"), radio.DevicePath()).replace(QStringLiteral("{dir}"), dir.path());
    }
};

} // namespace

class TestSetPort : public QObject {
    Q_OBJECT
private slots:
    void showAndOk_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QString>("portName");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("afterOk");

        // Description and device are separated by two spaces in lbDevice; a port with no
        // description shows only its device.
        QTest::newRow("stored port is free") << kTwoFree << "COM33" << QStringList{"COM1", "COM33"} << "COM33"
                                             << "/dev/ttyUSB0  FT232R USB UART" << false << "COM33";
        // Names are compared with case kept: "com33" matches nothing, so the first item, COM1, is
        // selected and Ok stores it.
        QTest::newRow("other case is another name")
            << kTwoFree << "com33" << QStringList{"COM1", "COM33"} << "COM1" << "/dev/ttyS0" << false << "COM1";
        QTest::newRow("stored port missing")
            << kTwoFree << "COM5" << QStringList{"COM1", "COM33"} << "COM1" << "/dev/ttyS0" << false << "COM1";
        // Busy and forbidden ports are left out of the list, and the forbidden one makes the
        // permission hint appear.
        QTest::newRow("busy and forbidden ports are not listed")
            << QStringList{"COM1 /dev/ttyS0 busy", "COM33 /dev/ttyUSB0 free", "COM34 /dev/ttyUSB1 forbidden"}
            << "COM1" << QStringList{"COM33"} << "COM33" << "/dev/ttyUSB0" << true << "COM33";
        // A stored device path that no scan reports is added as the last item and selected; its
        // label is just the path.
        QTest::newRow("device path kept as the last item")
            << kTwoFree << "/dev/pts/3" << QStringList{"COM1", "COM33", "/dev/pts/3"} << "/dev/pts/3"
            << "/dev/pts/3" << false << "/dev/pts/3";
        // With nothing listed, Ok leaves the stored port unchanged.
        QTest::newRow("nothing listed keeps the stored port")
            << QStringList{} << "COM3" << QStringList{} << "" << "" << false << "COM3";
        // A forbidden port alone still shows the hint, with an empty list and no selection.
        QTest::newRow("only a forbidden port") << QStringList{"COM33 /dev/ttyUSB0 forbidden FT232R"} << "COM33"
                                               << QStringList{} << "" << "" << true << "COM33";
    }
    void showAndOk()
    {
        QFETCH(QStringList, ports);
        QFETCH(QString, portName);
        QFETCH(QStringList, items);
        QFETCH(QString, selected);
        QFETCH(QString, device);
        QFETCH(bool, hint);
        QFETCH(QString, afterOk);
        PortDialog port(ports, portName);
        QCOMPARE(Items(port.cbCom), items);
        QCOMPARE(port.cbCom->currentText(), selected);
        QCOMPARE(port.lbDevice->text(), device);
        // isVisible is true only while the dialog is shown, so these depend on the show() in
        // PortDialog.
        QCOMPARE(port.lbPermission->isVisible(), hint);
        // The hint's two labels appear and hide together.
        QCOMPARE(port.dialog.findChild<QLabel *>(QStringLiteral("lbPermissionCommand"))->isVisible(), hint);
        port.click("btnOk");
        QVERIFY(!port.dialog.isVisible());
        QCOMPARE(port.all.PortName, afterOk);
    }

    void otherPortThenCancel()
    {
        PortDialog port(kTwoFree, QStringLiteral("COM1"));
        // Index 1 is COM33; the label follows the selection at once, before Ok.
        port.cbCom->setCurrentIndex(1);
        QCOMPARE(port.lbDevice->text(), QStringLiteral("/dev/ttyUSB0  FT232R USB UART"));
        port.click("btnCancel");
        QVERIFY(!port.dialog.isVisible());
        // Cancel discards the choice, leaving the stored COM1.
        QCOMPARE(port.all.PortName, QStringLiteral("COM1"));
    }

    // Shown again, the dialog lists the ports of that moment.
    void eachShowScansAgain()
    {
        PortDialog port({"COM1 /dev/ttyS0 free"}, QStringLiteral("COM33"));
        QCOMPARE(Items(port.cbCom), QStringList{"COM1"});
        port.dialog.hide();
        // The next scan will see both ports; nothing changes until the dialog is shown again.
        port.present = Ports(kTwoFree);
        port.dialog.show();
        QCOMPARE(Items(port.cbCom), (QStringList{"COM1", "COM33"}));
        // COM33, stored but missing at the first show, is now listed and selected.
        QCOMPARE(port.cbCom->currentText(), QStringLiteral("COM33"));
    }

    // The field takes a typed port; Enter is Ok. The stored port is COM1.
    void typedPort_data()
    {
        QTest::addColumn<QString>("typed");
        // An empty value means a refused entry; the dialog must then stay open.
        QTest::addColumn<QString>("afterOk"); // empty: refused, the dialog stays open

        QTest::newRow("pseudo-terminal kept as typed") << "{pty}" << "{pty}";
        // A symlink to the pseudo-terminal is stored as typed, without resolving it to its target.
        QTest::newRow("link to a device kept as the link")
            << "{dir}/usb-FTDI-if00-port0" << "{dir}/usb-FTDI-if00-port0";
        QTest::newRow("blanks around dropped") << "  {pty} " << "{pty}";
        QTest::newRow("COM name from the list") << "COM33" << "COM33";
        // A typed name is matched to the listed COM33 regardless of case, unlike the stored name
        // in showAndOk.
        QTest::newRow("COM name in small letters") << "com33" << "COM33";
        QTest::newRow("nothing keeps the stored port") << "" << "COM1";
        QTest::newRow("missing path refused") << "{dir}/ttyUSB9" << "";
        QTest::newRow("file that is no device refused") << "{dir}/file" << "";
        QTest::newRow("COM name not listed refused") << "COM5" << "";
        // "COM3" is the start of "COM33" but only a whole name counts.
        QTest::newRow("start of a listed name refused") << "COM3" << "";
        QTest::newRow("word refused") << "radio" << "";
    }
    void typedPort()
    {
        QFETCH(QString, typed);
        QFETCH(QString, afterOk);
        TDevice device;
        // Without a pseudo-terminal there is no device for the path rows, so the whole test is
        // skipped.
        if (!device.radio.Start(nullptr))
            QSKIP("no pseudo-terminals here");
        // The symlink points at the live device, so it counts as a device while the radio runs.
        QVERIFY(QFile::link(device.radio.DevicePath(), device.Expand("{dir}/usb-FTDI-if00-port0")));
        // An empty ordinary file: it exists but is not a device.
        QFile file(device.Expand("{dir}/file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        PortDialog port(kTwoFree, QStringLiteral("COM1"));
        port.type(device.Expand(typed));
        // Return in the field acts as Ok.
        QTest::keyClick(port.cbCom->lineEdit(), Qt::Key_Return);
        if (!afterOk.isEmpty()) {
            QVERIFY(!port.dialog.isVisible());
            QVERIFY(port.box.shown.isEmpty());
            QCOMPARE(port.all.PortName, device.Expand(afterOk));
            return;
        }
        // The message names the trimmed text, so blanks around a typed path do not show in it.
        const QString named = device.Expand(typed).trimmed();
        // Exactly one box, whose text is NoSuchPort with the typed name filled in.
        QCOMPARE(port.box.texts(), QStringList{port.ws->Language.NoSuchPort.arg(named)});
        QCOMPARE(port.box.shown.first().caption, port.ws->Language.Confirmation);
        QVERIFY(port.dialog.isVisible());
        QCOMPARE(port.all.PortName, QStringLiteral("COM1"));
        // Back on the field with the text selected, to be typed over.
        QCOMPARE(port.dialog.focusWidget(), port.cbCom);
        QCOMPARE(port.cbCom->lineEdit()->selectedText(), port.cbCom->currentText());
    }

    // The field has the focus when the dialog opens; Tab goes on to Refresh,
    // Ok and Cancel.
    void focusAndTabOrder()
    {
        PortDialog port(kTwoFree, QStringLiteral("COM33"));
        // The window must be active before focus can be checked.
        QVERIFY(QTest::qWaitForWindowActive(&port.dialog));
        QCOMPARE(port.dialog.focusWidget(), port.cbCom);
        QCOMPARE(port.cbCom->lineEdit()->selectedText(), QStringLiteral("COM33"));
        QStringList order;
        // Five Tabs go through the four buttons and back to the field, which proves the order
        // wraps.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(port.dialog.focusWidget(), Qt::Key_Tab);
            order << port.dialog.focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"btnRefresh", "btnFind", "btnOk", "btnCancel", "cbCom"}));
    }

    // Refresh scans again: the ports of that moment, the choice kept while
    // it is still there.
    void refresh_data()
    {
        QTest::addColumn<QStringList>("before");
        // Picked from the list when listed, typed into the field otherwise.
        QTest::addColumn<QString>("choice"); // picked when listed, typed otherwise
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("device");

        const QStringList com1{"COM1 /dev/ttyS0 free"};
        const QStringList com33{"COM33 /dev/ttyUSB0 free FT232R USB UART"};
        QTest::newRow("added port listed, choice kept")
            << com1 << "COM1" << kTwoFree << QStringList{"COM1", "COM33"} << "COM1" << "/dev/ttyS0";
        // COM33 moves from index 0 to index 1 after the rescan and stays selected.
        QTest::newRow("choice kept where it moved")
            << com33 << "COM33" << kTwoFree << QStringList{"COM1", "COM33"} << "COM33"
            << "/dev/ttyUSB0  FT232R USB UART";
        // When the chosen port is gone, the first listed port is selected.
        QTest::newRow("chosen port gone: the first one")
            << kTwoFree << "COM33" << com1 << QStringList{"COM1"} << "COM1" << "/dev/ttyS0";
        // A typed path that no scan lists stays in the field, with an empty device label.
        QTest::newRow("typed path kept") << com1 << "/dev/pts/77" << kTwoFree << QStringList{"COM1", "COM33"}
                                         << "/dev/pts/77" << "";
        QTest::newRow("typed name of an added port")
            << com1 << "COM33" << kTwoFree << QStringList{"COM1", "COM33"} << "COM33"
            << "/dev/ttyUSB0  FT232R USB UART";
        // An empty list with nothing chosen: the first port found becomes the selection.
        QTest::newRow("first port found") << QStringList{} << "" << com1 << QStringList{"COM1"} << "COM1"
                                          << "/dev/ttyS0";
    }
    void refresh()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, choice);
        QFETCH(QStringList, after);
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(QString, device);
        PortDialog port(before, QStringLiteral("COM1"));
        // findText gives -1 for a text that is not listed, which sends the choice to the field
        // instead.
        if (const int i = port.cbCom->findText(choice); i >= 0)
            port.cbCom->setCurrentIndex(i);
        else
            port.type(choice);
        // The new ports are set before Refresh so that its scan returns them.
        port.present = Ports(after);
        port.click("btnRefresh");
        QCOMPARE(Items(port.cbCom), items);
        QCOMPARE(port.cbCom->currentText(), text);
        QCOMPARE(port.lbDevice->text(), device);
        // Refresh does not close the dialog.
        QVERIFY(port.dialog.isVisible());
    }

    // An adapter's stable name stands beside its COM name in the list and
    // below the field; the field and Ok take the COM name.
    void stableNameBesideComName()
    {
        PortDialog port(kTwoFree, QStringLiteral("COM33"));
        // Changed on present, so only the next scan, the Refresh below, carries the stable name.
        port.present[1].stableName = kStablePath;
        port.click("btnRefresh");
        const QAbstractItemModel *list = port.cbCom->model();
        // The list model gains a second column for stable names.
        QCOMPARE(list->columnCount(), 2);
        QCOMPARE(list->index(1, 0).data().toString(), QStringLiteral("COM33"));
        QCOMPARE(list->index(1, 1).data().toString(), kStableName);
        // A port without a stable name has an empty second column.
        QCOMPARE(list->index(0, 1).data().toString(), QString());
        QCOMPARE(port.cbCom->currentText(), QStringLiteral("COM33"));
        // Below the device and description, the label adds the full stable path on its own line.
        QCOMPARE(port.lbDevice->text(), QStringLiteral("/dev/ttyUSB0  FT232R USB UART\n") + kStablePath);
        port.click("btnOk");
        // Ok stores the COM name, not the stable path.
        QCOMPARE(port.all.PortName, QStringLiteral("COM33"));
    }

    // Find Radio names the model of what answered, then takes its port: the
    // English texts, a model the program does not know, two models (the
    // port choice itself is tested with the many-radio window).
    void findRadioNamesTheModel_data()
    {
        QTest::addColumn<QStringList>("codes"); // one simulated radio each
        // Each placeholder is replaced with the pseudo-terminal path of the radio at that index.
        QTest::addColumn<QString>("message");    // "{0}", "{1}": the radios' ports
        QTest::newRow("a model the program does not know")
            << QStringList{"7001"}
            << "A radio of the model 7001 (a model this program does not know) answered on {0}: that port is chosen.";
        QTest::newRow("two radios of two models") << QStringList{"6841", "6842"}
                                    << "Radios answered on several ports: {0} (Orvel(VHF), 6841), "
                                       "{1} (Orvel(UHF), 6842). The first of them is chosen.";
    }
    void findRadioNamesTheModel()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, message);
        // Each radio is held by a unique_ptr so it stays alive while the vector grows and until
        // the test ends.
        std::vector<std::unique_ptr<TPtyRadio>> radios;
        QStringList lines;
        for (const QString &code : codes) {
            radios.push_back(std::make_unique<TPtyRadio>(TRadioSim(code), false));
            QString error;
            QVERIFY2(radios.back()->Start(&error), qPrintable(error));
            const QString path = radios.back()->DevicePath();
            // The path serves as both name and device; Ports splits on spaces, so this assumes the
            // path has none.
            lines.append(path + u' ' + path + QStringLiteral(" free"));
            message.replace(u'{' + QString::number(radios.size() - 1) + u'}', path);
        }
        // No ports and no stored name at first; the radios are added through present below.
        PortDialog port({}, QString());
        UseShippedLanguage(port.all, QStringLiteral("English"));
        // English messages are loaded so that the box text can match the expected English
        // sentence.
        LoadMessages(port.ws->Language, port.all.AppFolder, port.all.LanguageName);
        port.present = Ports(lines);
        // Refresh lists the radios' ports before Find Radio is pressed.
        port.click("btnRefresh");
        port.click("btnFind");
        // Polls for up to 30000 ms for the message box.
        QTRY_VERIFY_WITH_TIMEOUT(!port.box.shown.isEmpty(), 30000);
        QCOMPARE(port.box.texts(), QStringList{message});
        // The first radio's port ends up in the field, as the message says.
        QCOMPARE(port.cbCom->currentText(), radios.front()->DevicePath());
    }

    // Not a check: pictures of the dialog in both languages.
    void pictures()
    {
        if (PictureFolder().isEmpty())
            QSKIP("ORVEL_DIALOG_PICTURES not set");
        for (const QString &language : PictureLanguages()) {
            // The forbidden port is included so that the pictures show the permission hint.
            PortDialog port({"COM1 /dev/ttyS0 free", "COM33 /dev/ttyUSB0 free FT232R USB UART",
                             "COM34 /dev/ttyUSB1 forbidden"},
                            QStringLiteral("COM33"));
            // Set after the constructor's first scan, so only a later scan can list the stable
            // name.
            port.present[1].stableName = kStablePath;
            port.dialog.hide();
            UseShippedLanguage(port.all, language);
            QVERIFY(SavePicture(port.dialog, language));
        }
    }
};

// QTEST_MAIN creates a full application because the dialog is a widget.
QTEST_MAIN(TestSetPort)
#include "tst_setport.moc"
