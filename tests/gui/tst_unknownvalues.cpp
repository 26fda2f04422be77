// Values the radio does not know, in the desktop program: File > Open names
// them in one message and opens the file as stored, and Read From Radio
// keeps them as read and names them once; Write To Radio asks first, No
// being the default: Yes writes them as they are, No sends nothing. Channels
// outside the band are named in that question too.

#include "MainFrame.h"
#include "TransferDialogDriver.h"
#include "core/workspace/DataFile.h"
#include "core/image/FunctionSettings.h"
#include "core/localisation/Messages.h"
#include "desktop/image/BFunSet.h"
#include "desktop/image/FileCommands.h"
#include "desktop/image/UnknownValuesText.h"
#include "link/FlowHarness.h"
#include "desktop/link/TransferDialog.h"
#include "desktop/mainwindow/CommandTable.h"
#include "support/Fixtures.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Where the data file keeps what the test changes (a catalogue model: 16
// channels, 39 extra blocks; see DataFile.h), and where the radio keeps the
// basic settings (TransferPlan.h).
constexpr int kBlock = 16;
constexpr int kFileSquelch = 60 * kBlock + 1;
constexpr int kRadioSquelch = 960 + 1;
const QByteArray kGarbage = Hex("A7 13 5C 0E 99 F0 12 34 56 78 9A BC DE F0 01 02");

// A UHF file with one good channel, squelch level 198 and bytes that are
// no channel in channel 5's slot.
QByteArray FileWithUnknownValues()
{
    auto ws = NewWorkspace(0);
    TypeChannel(*ws, 1, QStringLiteral("462.5625"));
    QByteArray file = EncodeDataFile(*ws, QDateTime::currentDateTime());
    file[kFileSquelch] = char(198);
    file.replace(5 * kBlock, kBlock, kGarbage);
    return file;
}

} // namespace

class TestUnknownValues : public QObject {
    Q_OBJECT

private slots:
    void openNamesThemOnce();
    void readKeepsThemAndNamesThemOnce();
    void writeAsksFirst_data();
    void writeAsksFirst();
    void writeNamesChannelsOutsideTheBand();
    void settingCaptionsAreTheDialogs_data();
    void settingCaptionsAreTheDialogs();
};

void TestUnknownValues::openNamesThemOnce()
{
    Frame f;
    f.show();
    const QString path = f.dir.filePath(QStringLiteral("unknown.dat"));
    const QByteArray file = FileWithUnknownValues();
    WriteBytes(path, file);
    f.chooser.openAnswers = {path};
    f.window->Dispatch(CmdOpen);

    QCOMPARE(f.window->FileCommands().FileName(), path);
    // The settings dialog's own caption (built in here: the frame's folder has
    // no language file) and the channel as the Channel message numbers it.
    const QString expected = f.ws->Language.UnknownValues + QStringLiteral("\n\nSquelch level: 198\n")
        + f.ws->Language.Channel + QStringLiteral("5: ") + QString::fromLatin1(kGarbage.toHex(' ').toUpper());
    QCOMPARE(f.box.texts(), QStringList{expected});
    QCOMPARE(f.box.shown.first().kind, int(MsgInformation));
    QCOMPARE(f.ws->Fun.SquelchLevel, 198); // as stored, not put right behind the user's back
    QCOMPARE(ReadBytes(path), file);
}

// A radio fresh from the factory holds its settings erased: the read keeps
// them as the radio holds them, as opening a file of the same memory would,
// and says so once, after ReadOk.
void TestUnknownValues::readKeepsThemAndNamesThemOnce()
{
    Frame f;
    f.show();
    TRadioSim sim(f.ws->All.ModelCode);
    PtyBench bench(sim);
    QVERIFY(bench.start());
    f.ws->All.PortName = bench.radio.DevicePath();
    f.ws->All.Modified = false;
    QList<TTransferOutcome> outcomes;
    OkThenCloseWhenSettled(&outcomes);
    f.window->Dispatch(CmdRead);

    QCOMPARE(outcomes, QList<TTransferOutcome>{TTransferOutcome::Success});
    QCOMPARE(f.box.shown.size(), 2);
    QCOMPARE(f.box.texts().first(), f.ws->Language.ReadOk);
    const QString named = f.box.texts().last();
    QVERIFY2(named.startsWith(f.ws->Language.ReadUnknown + QStringLiteral("\n\n")), qPrintable(named));
    QVERIFY2(named.contains(QStringLiteral(": 255")), qPrintable(named));
    QCOMPARE(f.box.shown.last().kind, int(MsgInformation));
    QCOMPARE(f.ws->Fun.SquelchLevel, 255); // as the radio holds it
    QCOMPARE(uint8_t(bench.radio.Memory().at(kRadioSquelch)), uint8_t(0xFF));
}

void TestUnknownValues::writeAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes writes them as they are") << int(IdYes);
    QTest::newRow("No sends nothing") << int(IdNo);
}

void TestUnknownValues::writeAsksFirst()
{
    QFETCH(int, answer);
    Frame f;
    f.show();
    const QString path = f.dir.filePath(QStringLiteral("unknown.dat"));
    WriteBytes(path, FileWithUnknownValues());
    QVERIFY(f.window->FileCommands().OpenFile(path));
    f.box.shown.clear();

    TRadioSim sim(f.ws->All.ModelCode);
    PtyBench bench(sim);
    QVERIFY(bench.start());
    f.ws->All.PortName = bench.radio.DevicePath();
    f.box.answers = {answer};
    QList<TTransferOutcome> outcomes;
    bool dialogShown = false;
    if (answer == IdYes)
        OkThenCloseWhenSettled(&outcomes);
    else
        WhenDialogShows([&dialogShown](QWidget *dialog) {
            dialogShown = true;
            QTimer::singleShot(0, dialog, &QWidget::close);
        });
    f.window->Dispatch(CmdWrite);

    // What would be sent: the squelch level; channel 5 goes as an empty slot.
    QVERIFY(!f.box.shown.isEmpty());
    QCOMPARE(f.box.shown.first().kind, int(MsgYesNoDefaultNo));
    QCOMPARE(f.box.shown.first().text, f.ws->Language.WriteUnknown + QStringLiteral("\n\nSquelch level: 198"));
    if (answer == IdYes) {
        QCOMPARE(outcomes, QList<TTransferOutcome>{TTransferOutcome::Success});
        QCOMPARE(f.box.texts().last(), f.ws->Language.WriteOk);
        QVERIFY(EndReached(bench.radio));
        QCOMPARE(uint8_t(bench.radio.Memory().at(kRadioSquelch)), uint8_t(198));
    } else {
        QCOMPARE(f.box.shown.size(), 1);
        QVERIFY(!dialogShown);
        QVERIFY(bench.radio.Frames().isEmpty());
    }
}

// Typed into a 450 - 470 MHz table, 440 MHz is kept with a warning; the
// write names it before the port opens, No by default and nothing sent.
void TestUnknownValues::writeNamesChannelsOutsideTheBand()
{
    Frame f;
    f.show();
    QCOMPARE(f.ws->All.BandText, QStringLiteral("450 - 470MHz"));
    TypeChannel(*f.ws, 2, QStringLiteral("440"));
    TypeChannel(*f.ws, 3, QStringLiteral("460"));
    f.box.shown.clear();
    f.box.answers = {IdNo};
    bool dialogShown = false;
    WhenDialogShows([&dialogShown](QWidget *dialog) {
        dialogShown = true;
        QTimer::singleShot(0, dialog, &QWidget::close);
    });
    f.window->Dispatch(CmdWrite);

    const TLanguage &m = f.ws->Language;
    const QString band = f.ws->All.BandText;
    QCOMPARE(f.box.shown.size(), 1);
    QCOMPARE(f.box.shown.first().kind, int(MsgYesNoDefaultNo));
    // Its TX is its RX.
    const auto line = [&](int column) {
        return m.Channel + QStringLiteral("2 ") + f.ws->Channels.ColumnTitle(column) + QStringLiteral(": ")
            + m.OutsideBandValue.arg(QStringLiteral("440.00000"), band);
    };
    QCOMPARE(f.box.shown.first().text, m.WriteOutsideBand.arg(band) + QStringLiteral("\n\n")
                                           + line(TChannelStore::ColRx) + u'\n' + line(TChannelStore::ColTx));
    QVERIFY(!dialogShown);
}

void TestUnknownValues::settingCaptionsAreTheDialogs_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Chinese") << "Chinese";
}

// Every setting is named as the function settings dialog shows it, in the
// language shown, without the dialog being made for it.
void TestUnknownValues::settingCaptionsAreTheDialogs()
{
    QFETCH(QString, language);
    auto ws = NewWorkspace(0);
    ws->All.AppFolder = QStringLiteral(ORVEL_SHARE_DIR "/");
    ws->All.LanguageName = language;
    LoadMessages(ws->Language, ws->All.AppFolder, language);
    TfBFunSet dialog(*ws);
    dialog.Prepare();
    for (const TFunctionSetting &setting : FunctionSettings()) {
        const QString component = QString::fromLatin1(setting.CaptionComponent());
        QString shown;
        if (const auto *label = dialog.findChild<QLabel *>(component))
            shown = label->text();
        else if (const auto *box = dialog.findChild<QAbstractButton *>(component))
            shown = box->text();
        QVERIFY2(!shown.isEmpty(), qPrintable(component));
        TImageFinding finding;
        finding.setting = setting.field;
        finding.value = QStringLiteral("198");
        QCOMPARE(UnknownValueTexts({finding}, *ws), QStringList{shown + QStringLiteral(": 198")});
    }
}

QTEST_MAIN(TestUnknownValues)
#include "tst_unknownvalues.moc"
