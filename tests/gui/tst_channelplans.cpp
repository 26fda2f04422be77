// File ▸ New from Channel Plan and Edit ▸ Insert from Channel Plan, driven
// through their dialogs: the plans listed (shipped, own, broken), the model
// and band picked for a plan with the advice on the band in use, the tone
// for every channel, the rows ticked, and the table made or filled as one
// undoable step.

#include "DialogWatch.h"
#include "MainFrame.h"
#include "core/interchange/ChannelPlans.h"
#include "desktop/editing/ChannelGrid.h"
#include "desktop/editing/ChInfo.h"
#include "desktop/image/ChannelPlansDialog.h"
#include "desktop/image/ImportRowsDialog.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {

using Col = TChannelStore::Column;

// The shipped plans in the frame's program folder, as the programs find them.
void ShipPlans(const Frame &f)
{
    const QDir share(QStringLiteral(ORVEL_SHARE_DIR "/plans"));
    QDir().mkpath(ShippedPlansFolder(f.folder()));
    for (const QString &name : share.entryList(QDir::Files))
        QVERIFY(QFile::copy(share.filePath(name), ShippedPlansFolder(f.folder()) + name));
}

QString rx(const TWorkspace &ws, int channel)
{
    return ws.Channels.Text(Col::ColRx, TChannelStore::RowOfChannel(channel));
}

} // namespace

class TestChannelPlans : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newTableFromPlan();
    void cancelledChangesNothing();
    void insertFromSelectedChannel();

private:
    QString own() const { return m_dir.filePath(QStringLiteral("user-data/Orvel/plans")); }
    QTemporaryDir m_dir;
};

void TestChannelPlans::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_dir.filePath(QStringLiteral("user-data")).toUtf8());
}

void TestChannelPlans::init()
{
    QDir(m_dir.filePath(QStringLiteral("user-data"))).removeRecursively();
    QDir().mkpath(own());
    WriteBytes(QDir(own()).filePath(QStringLiteral("shop.csv")), "Location,Frequency\r\n1,461.0250\r\n");
    WriteBytes(QDir(own()).filePath(QStringLiteral("broken.csv")), "Location,Frequency\r\n1,461.0250\r\n2,abc\r\n");
}

// The plan picks its model and a band that holds it, says that the band in
// use does not, and the new table (the tone on every channel) is one step:
// undone, the old model, band and channels are back.
void TestChannelPlans::newTableFromPlan()
{
    Frame f;
    ShipPlans(f);
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("455.00000"));
    QVERIFY(f.ws->All.Modified);
    const QString oldBand = f.ws->All.BandText;
    QCOMPARE(oldBand.trimmed(), QStringLiteral("450 - 470MHz"));

    QStringList ids;
    QString broken, model, band, advice, planName;
    bool modelEnabled = false;
    WhenDialogOfClassShows<TfChannelPlans>([&](TfChannelPlans *dialog) {
        for (int row = 0; row < dialog->gPlans->rowCount(); ++row)
            ids.append(dialog->gPlans->item(row, 0)->text());
        broken = dialog->mBroken->toPlainText();
        dialog->ChoosePlan(QStringLiteral("eu-pmr446"));
        planName = dialog->ChosenPlan()->name;
        model = dialog->cbModel->currentText();
        band = dialog->cbBand->currentText();
        advice = dialog->lbAdvice->text();
        modelEnabled = dialog->cbModel->isEnabled();
        dialog->cbTone->setCurrentText(QStringLiteral("67.0"));
        dialog->btnOk->click();
    });
    QList<int> ticked;
    WhenDialogOfClassShows<TfImportRows>([&](TfImportRows *dialog) {
        ticked = dialog->ChosenLines();
        dialog->btnImport->click();
    });
    f.box.answers = {IdNo}; // the offered save of the typed channel
    f.action("nNewFromPlan")->trigger();

    QVERIFY2(ids.contains(QStringLiteral("eu-pmr446")) && ids.contains(QStringLiteral("us-gmrs"))
                 && ids.contains(QStringLiteral("shop")),
             qPrintable(ids.join(u' ')));
    QVERIFY(!ids.contains(QStringLiteral("broken")));
    QVERIFY2(broken.contains(QStringLiteral("broken.csv"))
                 && broken.contains(FilledPattern(f.ws->Language.ImportLine, {QStringLiteral("3"), QString()})),
             qPrintable(broken));
    QCOMPARE(model, QStringLiteral("Orvel(UHF)"));
    QCOMPARE(band, QStringLiteral("440 - 480MHz"));
    QCOMPARE(advice, FilledPattern(f.ws->Language.PlanBandAdvice, {planName, oldBand,
                                                                    QStringLiteral("440 - 480MHz")}));
    QVERIFY(modelEnabled);
    QCOMPARE(ticked.size(), 16);
    QCOMPARE(f.box.shown.size(), 1); // the offered save, and nothing else

    QCOMPARE(f.ws->All.BandText, QStringLiteral("440 - 480MHz"));
    QCOMPARE(rx(*f.ws, 1), QStringLiteral("446.00625"));
    QCOMPARE(rx(*f.ws, 16), QStringLiteral("446.19375"));
    for (int k : {1, 16}) {
        QCOMPARE(f.ws->Channels.Text(Col::ColDec, TChannelStore::RowOfChannel(k)), QStringLiteral("67.0"));
        QCOMPARE(f.ws->Channels.Text(Col::ColEnc, TChannelStore::RowOfChannel(k)), QStringLiteral("67.0"));
    }
    QVERIFY(f.ws->All.Modified);
    QCOMPARE(f.ws->History.UndoStep(), TEditStep::Import);

    QVERIFY(f.ws->History.Undo(*f.ws));
    QCOMPARE(f.ws->All.BandText, oldBand);
    QCOMPARE(rx(*f.ws, 1), QStringLiteral("455.00000"));
    QCOMPARE(rx(*f.ws, 2), QString());
}

// Cancel in either dialog leaves the table and asks nothing.
void TestChannelPlans::cancelledChangesNothing()
{
    Frame f;
    ShipPlans(f);
    f.show();
    TypeChannel(*f.ws, 1, QStringLiteral("455.00000"));
    for (const bool inRows : {false, true}) {
        WhenDialogOfClassShows<TfChannelPlans>([&](TfChannelPlans *dialog) {
            dialog->ChoosePlan(QStringLiteral("us-frs"));
            (inRows ? dialog->btnOk : dialog->btnCancel)->click();
        });
        if (inRows)
            WhenDialogOfClassShows<TfImportRows>([](TfImportRows *dialog) { dialog->btnCancel->click(); });
        f.action("nNewFromPlan")->trigger();
        QCOMPARE(rx(*f.ws, 1), QStringLiteral("455.00000"));
        QCOMPARE(f.ws->All.BandText.trimmed(), QStringLiteral("450 - 470MHz"));
        QVERIFY(f.box.shown.isEmpty());
    }
}

// From the selected channel on, over what those channels held, within the
// table's own model and band; the rows dialog shows the channels they take.
void TestChannelPlans::insertFromSelectedChannel()
{
    Frame f;
    ShipPlans(f);
    f.show();
    for (int k = 1; k <= 16; ++k)
        TypeChannel(*f.ws, k, QString::number(455.0 + k * 0.1, 'f', 5));
    f.ws->History.Reset(*f.ws);
    TChannelGrid *grid = f.window->ChInfo()->ChannelGrid();
    grid->SetCurrentCell(Col::ColRx, TChannelStore::RowOfChannel(12));

    bool modelEnabled = true;
    QString advice, firstTakes;
    QList<int> ticked;
    WhenDialogOfClassShows<TfChannelPlans>([&](TfChannelPlans *dialog) {
        dialog->ChoosePlan(QStringLiteral("us-business-uhf"));
        modelEnabled = dialog->cbModel->isEnabled() || dialog->cbBand->isEnabled();
        advice = dialog->lbAdvice->text();
        dialog->btnOk->click();
    });
    WhenDialogOfClassShows<TfImportRows>([&](TfImportRows *dialog) {
        ticked = dialog->ChosenLines();
        firstTakes = dialog->gRows->item(0, 4)->text();
        dialog->btnImport->click();
    });
    f.action("nInsertFromPlan")->trigger();

    QVERIFY(!modelEnabled);
    QVERIFY2(advice.isEmpty(), qPrintable(advice));
    QCOMPARE(ticked.size(), 5); // channels 12..16
    QCOMPARE(firstTakes, QStringLiteral("12"));
    QCOMPARE(rx(*f.ws, 11), QStringLiteral("456.10000"));
    QCOMPARE(rx(*f.ws, 12), QStringLiteral("464.50000"));
    QCOMPARE(rx(*f.ws, 16), QStringLiteral("467.85000"));
    QCOMPARE(f.ws->History.UndoStep(), TEditStep::Import);
    QVERIFY(f.ws->History.Undo(*f.ws));
    QCOMPARE(rx(*f.ws, 12), QStringLiteral("456.20000"));
    QVERIFY(!f.ws->History.CanUndo());
}

QTEST_MAIN(TestChannelPlans)
#include "tst_channelplans.moc"
