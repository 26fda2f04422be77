// The undo history: every kind of step undone gives back the very bytes the
// saved file had, redone the bytes after it; Modified follows the saved
// point; merged steps, scopes and the cap on the number of steps.

#include "support/Fixtures.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/EditHistory.h"

#include <QTest>
#include <functional>

namespace {

using Col = TChannelStore::Column;
// A fixed save time, so encodings taken at different points of a test compare byte for byte.
const QDateTime kSaveTime(QDate(2026, 12, 12), QTime(14, 3));

// A table with TX and no TX, tones and options set, a gap, and settings and
// messages away from their defaults.
void fillSample(TWorkspace &ws)
{
    TypeChannel(ws, 1, QStringLiteral("446.00625"));
    TypeChannel(ws, 2, QStringLiteral("460.05"), QStringLiteral("465.05"));
    // RowOfChannel gives the row of channel 2. Store rows are not channel numbers.
    ws.Channels.SetText(Col::ColEnc, TChannelStore::RowOfChannel(2), QStringLiteral("D023N"));
    TypeChannel(ws, 5, QStringLiteral("450"));
    ws.Fun.SquelchLevel = 7;
    ws.EnMsg.MessageA = QStringLiteral("FLEET 7");
}

using Step = std::function<void(TWorkspace &)>;

} // namespace

// Registered so that Step and TEditStep can be QTest data columns.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(TEditStep)

class TestEditHistory : public QObject {
    Q_OBJECT

private slots:
    void undoGivesBackTheSavedBytes_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<TEditStep>("kind");
        // Computed once and captured by value in the lambdas below.
        const int row3 = TChannelStore::RowOfChannel(3), row2 = TChannelStore::RowOfChannel(2);
        QTest::newRow("typed RX") << Step([=](TWorkspace &ws) {
            ws.Channels.SetForeText(Col::ColRx, row3, QStringLiteral("455.5"));
        }) << TEditStep::CellEdit;
        QTest::newRow("typed TX emptied") << Step([=](TWorkspace &ws) {
            ws.Channels.SetForeText(Col::ColTx, row2, QString());
        }) << TEditStep::CellEdit;
        QTest::newRow("tone and option") << Step([=](TWorkspace &ws) {
            ws.Channels.SetText(Col::ColDec, row2, QStringLiteral("D754I"));
            ws.Channels.SetHidden(Col::ColPower, row2, QStringLiteral("1"));
        }) << TEditStep::ChannelEdit;
        QTest::newRow("channel cleared") << Step([=](TWorkspace &ws) {
            ws.Channels.ClearChannelRow(row2);
        }) << TEditStep::ClearChannel;
        QTest::newRow("function setting") << Step([](TWorkspace &ws) {
            ws.Fun.SquelchLevel = 2;
            ws.Fun.TxTimeOut = 4;
        }) << TEditStep::FunctionSetting;
        QTest::newRow("embedded message") << Step([](TWorkspace &ws) {
            ws.EnMsg.MessageB = QStringLiteral("NIGHT SHIFT");
        }) << TEditStep::EmbeddedMessage;
        QTest::newRow("model change") << Step([](TWorkspace &ws) {
            // The catalogue's last model, followed by the same band, settings and row resets a
            // model change needs.
            const TMacType &other = *ws.Models.Item(ws.Models.Count() - 1);
            SelectModel(ws.All, other);
            SelectBand(ws.All, other.DefaultBand);
            ResetSettings(ws.Fun, ws.EnMsg);
            ws.Channels.ResetRows();
        }) << TEditStep::ModelChange;
        QTest::newRow("read replaces all") << Step([](TWorkspace &ws) {
            auto radio = NewWorkspace();
            TypeChannel(*radio, 9, QStringLiteral("462.5625"));
            radio->Fun.FmRadio = 1;
            // The read puts another workspace's bytes into ws.
            QVERIFY(DecodeDataFile(EncodeDataFile(*radio, kSaveTime), ws).ok());
        }) << TEditStep::Read;
    }
    void undoGivesBackTheSavedBytes()
    {
        QFETCH(Step, step);
        QFETCH(TEditStep, kind);
        auto ws = NewWorkspace();
        fillSample(*ws);
        // Sets the saved point: Modified is cleared and the state stored is the one undo must give
        // back.
        ws->History.MarkSaved(*ws);
        QVERIFY(!ws->All.Modified);
        const QByteArray saved = EncodeDataFile(*ws, kSaveTime);

        step(*ws);
        // Record returns true only when the step changed something.
        QVERIFY(ws->History.Record(*ws, kind));
        QVERIFY(ws->All.Modified);
        QCOMPARE(ws->History.UndoStep(), kind);
        const QByteArray after = EncodeDataFile(*ws, kSaveTime);
        QVERIFY(after != saved);

        QVERIFY(ws->History.Undo(*ws));
        QCOMPARE(EncodeDataFile(*ws, kSaveTime), saved);
        QVERIFY(!ws->All.Modified);
        // Only one step was recorded, so nothing is left to undo.
        QVERIFY(!ws->History.CanUndo());
        QCOMPARE(ws->History.RedoStep(), kind);

        QVERIFY(ws->History.Redo(*ws));
        QCOMPARE(EncodeDataFile(*ws, kSaveTime), after);
        QVERIFY(ws->All.Modified);
        QVERIFY(!ws->History.CanRedo());
    }

    void modifiedFollowsTheSavedPoint()
    {
        auto ws = NewWorkspace();
        TypeChannel(*ws, 1, QStringLiteral("450"));
        ws->History.Record(*ws, TEditStep::CellEdit);
        TypeChannel(*ws, 2, QStringLiteral("451"));
        ws->History.Record(*ws, TEditStep::CellEdit);
        ws->History.MarkSaved(*ws); // saved with both channels

        // The saved point holds both channels. Undo leaves it, so Modified is set, and the redo
        // returns to it.
        ws->History.Undo(*ws);
        QVERIFY(ws->All.Modified);
        ws->History.Redo(*ws);
        QVERIFY(!ws->All.Modified);

        // A new step after an undo drops what could be redone; the saved
        // state is then out of reach.
        ws->History.Undo(*ws);
        TypeChannel(*ws, 3, QStringLiteral("452"));
        // The history now runs from the empty table to channel 1 and then channels 1 and 3. The
        // saved state holding channels 1 and 2 is in none of them.
        ws->History.Record(*ws, TEditStep::CellEdit);
        QVERIFY(!ws->History.CanRedo());
        ws->History.Undo(*ws);
        QVERIFY(ws->All.Modified);
        // Back at the empty table, which is still not the saved state.
        ws->History.Undo(*ws);
        QVERIFY(ws->All.Modified);
        QVERIFY(!ws->History.CanUndo());
    }

    void changeWithoutEffectIsNoStep()
    {
        auto ws = NewWorkspace();
        TypeChannel(*ws, 1, QStringLiteral("450"));
        ws->History.MarkSaved(*ws);
        // A refused text and the same value typed again set Modified on the
        // way; the history takes it back, as the file would not change.
        ws->Channels.SetForeText(Col::ColRx, TChannelStore::RowOfChannel(1), QStringLiteral("450,5"));
        QVERIFY(!ws->History.Record(*ws, TEditStep::CellEdit));
        // The same value written differently, which encodes to the same bytes.
        ws->Channels.SetForeText(Col::ColRx, TChannelStore::RowOfChannel(1), QStringLiteral("450.000"));
        QVERIFY(!ws->History.Record(*ws, TEditStep::CellEdit));
        QVERIFY(!ws->All.Modified);
        QVERIFY(!ws->History.CanUndo());
        // A read always is one.
        QVERIFY(ws->History.RecordAlways(*ws, TEditStep::Read));
        QVERIFY(ws->All.Modified);
    }

    void mergedStepsAndScopes()
    {
        auto ws = NewWorkspace();
        TypeChannel(*ws, 1, QStringLiteral("450"));
        ws->History.MarkSaved(*ws);
        const TImageValues saved = ImageOf(*ws);
        const int row = TChannelStore::RowOfChannel(1);

        // A selector stepping through items on one cell: one step, and none
        // when it ends where it began.
        const QString first = ws->Channels.Hidden(Col::ColPower, row);
        const QString other = first == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        // Three changes with one merge key make one step. After the third, the step runs from
        // first to other.
        for (const QString &power : {other, first, other}) {
            ws->Channels.SetHidden(Col::ColPower, row, power);
            ws->History.Record(*ws, TEditStep::CellEdit, QStringLiteral("selector 1"));
        }
        ws->History.Undo(*ws);
        QVERIFY(ImageOf(*ws) == saved);
        QVERIFY(!ws->History.CanUndo());
        ws->History.Redo(*ws);
        // Setting first again merges into the redone step, which then ends where it began and is
        // dropped.
        ws->Channels.SetHidden(Col::ColPower, row, first);
        ws->History.Record(*ws, TEditStep::CellEdit, QStringLiteral("selector 1"));
        QVERIFY(!ws->History.CanUndo());
        QVERIFY(!ws->All.Modified);

        // Many changes in a scope, with the Record calls they make, are one step.
        {
            // Record calls inside the scope are gathered. One Paste step appears when the scope
            // ends.
            TEditScope scope(*ws, TEditStep::Paste);
            for (int k = 2; k <= 6; ++k) {
                TypeChannel(*ws, k, QStringLiteral("46%1").arg(k));
                ws->History.Record(*ws, TEditStep::CellEdit);
            }
            QVERIFY(!ws->History.CanUndo());
        }
        QCOMPARE(ws->History.UndoStep(), TEditStep::Paste);
        ws->History.Undo(*ws);
        QVERIFY(ImageOf(*ws) == saved);
        QVERIFY(!ws->History.CanUndo());
    }

    void oldestStepsGoFirst()
    {
        auto ws = NewWorkspace();
        const int row = TChannelStore::RowOfChannel(1);
        // Records three steps more than the cap. Step i sets 450 + 0.0125 × i.
        for (int i = 0; i < TEditHistory::kMaxSteps + 3; ++i) {
            ws->Channels.SetForeText(Col::ColRx, row, QString::number(450 + 0.0125 * i, 'f', 4));
            ws->History.Record(*ws, TEditStep::CellEdit);
        }
        int undone = 0;
        while (ws->History.Undo(*ws))
            ++undone;
        QCOMPARE(undone, TEditHistory::kMaxSteps);
        // The three oldest steps are dropped. Undoing all kMaxSteps left leaves the state after
        // step i = 2: 450 + 0.025 = 450.0250, shown as "450.02500".
        QCOMPARE(ws->Channels.Text(Col::ColRx, row), QStringLiteral("450.02500"));
        QVERIFY(ws->All.Modified); // the saved (empty) table is gone from the history
    }

    void captionsNameTheStep()
    {
        auto ws = NewWorkspace();
        TLanguage english;
        english.UndoStep = QStringLiteral("&Undo %1");
        english.RedoStep = QStringLiteral("&Redo %1");
        english.StepBatchEdit = QStringLiteral("Batch Channel Edit");
        // With no step to name, the caption is the text with neither the placeholder nor the space
        // before it.
        QCOMPARE(UndoCaption(english, ws->History), QStringLiteral("&Undo"));
        TypeChannel(*ws, 1, QStringLiteral("450"));
        ws->History.Record(*ws, TEditStep::BatchEdit);
        QCOMPARE(UndoCaption(english, ws->History), QStringLiteral("&Undo Batch Channel Edit"));
        ws->History.Undo(*ws);
        QCOMPARE(RedoCaption(english, ws->History), QStringLiteral("&Redo Batch Channel Edit"));
        // After the only step is undone, the undo caption goes back to the bare text.
        QCOMPARE(UndoCaption(english, ws->History), QStringLiteral("&Undo"));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestEditHistory)
#include "tst_edithistory.moc"
