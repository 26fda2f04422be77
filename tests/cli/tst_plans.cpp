// The channel plans as orvel-cli makes data files of them: every shipped
// plan's channels against the frequencies of the service written out here
// (never read from the plan files), the own-plans folder beside them, a
// broken own plan, the band chosen for a plan and the advice on a band that
// does not hold it.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a channel of a plan must be in the data file.
struct PlanChannel {
    // Receive frequency in MHz.
    double rx = 0;
    double tx = 0; // -1: receive only
    // True for narrow; compared against WideNarrow == kNarrow.
    bool narrow = true;
    // True for low power; compared against TxPower == kLow.
    bool low = false;
};
using PlanChannels = QList<PlanChannel>;

// Channels a radio holds. A longer plan is taken as a window of at most 16 channels, starting at
// --from.
constexpr int kRadioChannels = 16;
// The WideNarrow value read as narrow and the TxPower value read as low by the checks below.
constexpr int kNarrow = 1, kLow = 0;

// RX and TX on the same frequency.
PlanChannel simplex(double mhz, bool narrow, bool low)
{
    return {mhz, mhz, narrow, low};
}

// n = 1..count at first + (n-1) x step.
PlanChannels series(int count, double first, double step, bool narrow, bool low)
{
    PlanChannels channels;
    // For example series(16, 446.00625, 0.0125, …) runs from 446.00625 to 446.00625 + 15 x 0.0125
    // = 446.19375.
    for (int n = 1; n <= count; ++n)
        channels.append(simplex(first + (n - 1) * step, narrow, low));
    return channels;
}

// One simplex channel per frequency, in list order, all with the same width and power.
PlanChannels listed(std::initializer_list<double> mhz, bool narrow, bool low)
{
    PlanChannels channels;
    for (double f : mhz)
        channels.append(simplex(f, narrow, low));
    return channels;
}

// FRS and the same 22 frequencies of GMRS: 1-7 and 15-22 as wide is for
// those, 8-14 narrow and low.
PlanChannels shared22(bool wide)
{
    PlanChannels channels;
    // Channel 7 is 462.5625 + 6 x 0.025 = 462.7125. Channel 8 starts again at 467.5625, and
    // channel 15 at 462.5500, ending with 22 at 462.725. With wide false, FRS, every channel is
    // narrow.
    for (int n = 1; n <= 22; ++n) {
        if (n <= 7)
            channels.append(simplex(462.5625 + (n - 1) * 0.025, !wide, false));
        else if (n <= 14)
            channels.append(simplex(467.5625 + (n - 8) * 0.025, true, true));
        else
            channels.append(simplex(462.5500 + (n - 15) * 0.025, !wide, false));
    }
    return channels;
}

PlanChannels gmrs()
{
    PlanChannels channels = shared22(true);
    for (int k = 1; k <= 8; ++k) {
        const double rx = 462.5500 + (k - 1) * 0.025;
        channels.append({rx, rx + 5.0, false, false});
    }
    return channels;
}

// Seven receive-only channels, all wide and high.
PlanChannels noaa()
{
    PlanChannels channels;
    for (double f : {162.400, 162.425, 162.450, 162.475, 162.500, 162.525, 162.550})
        channels.append({f, -1, false, false});
    return channels;
}

} // namespace

// Needed for PlanChannels to be a QTest data column.
Q_DECLARE_METATYPE(PlanChannels)

class TestPlans : public QObject {
    Q_OBJECT
private slots:
    void init();
    void shippedPlanMakesItsChannels_data();
    void shippedPlanMakesItsChannels();
    void ownPlansBesideShippedOnes();
    void bandThatDoesNotHoldThePlanIsNamed();
    void refusals_data();
    void refusals();

private:
    // Uses m_env, so each run sees the fresh data home made by init().
    CliRun cli(const QStringList &arguments) const
    {
        return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 60000, {}, m_env);
    }
    // The own-plans folder under the data home. The plans listing prints this path, and the CLI
    // reads own plans from it.
    QString ownFolder() const { return m_home->filePath(QStringLiteral("Orvel/plans")); }
    // Writes the bytes unchanged, CRLF included. A failed QVERIFY returns only from this helper:
    // the test is marked failed and the caller goes on.
    void writeOwn(const QString &name, const QByteArray &text) const
    {
        QDir().mkpath(ownFolder());
        QFile file(QDir(ownFolder()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // A pointer, so that init() can replace it with a new directory for each test.
    std::unique_ptr<QTemporaryDir> m_home;
    QProcessEnvironment m_env;
};

// Qt calls this before each test function and each data row, so own plans written by one test
// never reach another.
void TestPlans::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_home->path());
}

void TestPlans::shippedPlanMakesItsChannels_data()
{
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("from"); // the Location of channel 1 (a plan longer than the radio)
    // Model code the data file must hold.
    QTest::addColumn<QString>("model");
    // Band text the file must hold, after trimming.
    QTest::addColumn<QString>("band");
    QTest::addColumn<PlanChannels>("channels"); // the whole plan

    const QString uhf = QStringLiteral("6842"), vhf = QStringLiteral("6841");
    const PlanChannels pmr = series(16, 446.00625, 0.0125, true, true);
    // Exactly 16 channels, so from 1 fills the radio.
    QTest::newRow("EU PMR446") << "eu-pmr446" << 1 << uhf << "440 - 480MHz" << pmr;
    for (int from : {1, 17})
        QTest::addRow("US FRS from %d", from) << "us-frs" << from << uhf << "450 - 470MHz" << shared22(false);
    for (int from : {1, 17})
        QTest::addRow("US GMRS from %d", from) << "us-gmrs" << from << uhf << "450 - 470MHz" << gmrs();
    // Three narrow channels, then two wide ones.
    PlanChannels murs = listed({151.820, 151.880, 151.940}, true, false);
    murs += listed({154.570, 154.600}, false, false);
    QTest::newRow("US MURS") << "us-murs" << 1 << vhf << "150 - 174MHz" << murs;
    QTest::newRow("US business VHF") << "us-business-vhf" << 1 << vhf << "150 - 174MHz"
                                     << listed({151.625, 151.955}, true, false);
    QTest::newRow("US business UHF")
        << "us-business-uhf" << 1 << uhf << "450 - 470MHz"
        << listed({464.500, 464.550, 467.7625, 467.8125, 467.850, 467.875, 467.900, 467.925, 469.500, 469.550}, true,
                  false);
    QTest::newRow("NOAA weather radio") << "us-noaa" << 1 << vhf << "150 - 174MHz" << noaa();
    for (int from : {1, 17})
        QTest::addRow("CN public band from %d", from)
            << "cn-public" << from << uhf << "400 - 420MHz" << series(20, 409.7500, 0.0125, true, true);
    QTest::newRow("DE Freenet") << "de-freenet" << 1 << vhf << "136 - 150MHz"
                                << listed({149.025, 149.0375, 149.050, 149.0875, 149.100, 149.1125}, true, true);
    for (int from : {1, 17, 33, 49, 65})
        QTest::addRow("EU LPD433 from %d", from)
            << "eu-lpd433" << from << uhf << "400 - 470MHz" << series(69, 433.075, 0.025, true, true);
}

void TestPlans::shippedPlanMakesItsChannels()
{
    QFETCH(QString, plan);
    QFETCH(int, from);
    QFETCH(QString, model);
    QFETCH(QString, band);
    QFETCH(PlanChannels, channels);

    const QString dat = m_home->filePath(QStringLiteral("plan.dat"));
    const CliRun run = cli({QStringLiteral("import"), QStringLiteral("--plan"), plan, QStringLiteral("--from"),
                            QString::number(from), QStringLiteral("-o"), dat, QStringLiteral("--verbose")});
    // The exit status, with stderr shown if it fails.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Through the table's checks unchanged: nothing outside the model or
    // the band, nothing moved onto the step.
    for (const char *said : {"outside", "not a frequency", "cannot take"})
        QVERIFY2(!run.err.contains(QLatin1String(said)), qPrintable(run.err));

    auto ws = NewWorkspace();
    const TDataFileResult loaded = LoadDataFile(dat, *ws);
    QVERIFY2(loaded.ok(), qPrintable(loaded.detail));
    // The loader found nothing in the file it does not know.
    QVERIFY(loaded.unknown.isEmpty());
    QCOMPARE(ws->All.ModelCode, model);
    QCOMPARE(ws->All.BandText.trimmed(), band);
    // The window the radio should hold, for example mid(16, 16) of FRS, which holds six channels.
    const PlanChannels expected = channels.mid(from - 1, kRadioChannels);
    for (int k = 1; k <= kRadioChannels; ++k) {
        // nullopt for a channel left empty.
        const std::optional<TChannelValues> got = ws->Channels.ReadChannelRow(TChannelStore::RowOfChannel(k));
        if (k > expected.size()) {
            QVERIFY2(!got, qPrintable(QStringLiteral("channel %1 should be empty").arg(k)));
            continue;
        }
        const PlanChannel &want = expected[k - 1];
        QVERIFY2(got, qPrintable(QStringLiteral("channel %1 is empty").arg(k)));
        const QString where = QStringLiteral("channel %1: RX %2 TX %3").arg(k).arg(got->Rx, 0, 'f', 5).arg(got->Tx, 0, 'f', 5);
        // The 1e-6 MHz tolerance absorbs the floating-point sums of series and the other builders.
        QVERIFY2(qAbs(got->Rx - want.rx) < 1e-6, qPrintable(where));
        // A receive-only channel must come out with a negative TX as well.
        if (want.tx < 0)
            QVERIFY2(got->Tx < 0, qPrintable(where));
        else
            QVERIFY2(qAbs(got->Tx - want.tx) < 1e-6, qPrintable(where));
        QCOMPARE(got->WideNarrow == kNarrow, want.narrow);
        QCOMPARE(got->TxPower == kLow, want.low);
        // No shipped plan sets a tone.
        QVERIFY(got->DecTone.isEmpty() && got->EncTone.isEmpty());
    }
}

void TestPlans::ownPlansBesideShippedOnes()
{
    // A valid own plan of two channels.
    writeOwn(QStringLiteral("shop.csv"), "Location,Name,Frequency,Mode\r\n1,Gate,461.0250,NFM\r\n2,Yard,461.0500,NFM\r\n");
    writeOwn(QStringLiteral("quote.csv"), "Location,Frequency\r\n1,461.0250\r\n2,\"461.05\r\n");
    // A frequency that does not parse.
    writeOwn(QStringLiteral("typo.csv"), "Location,Frequency\r\n1,461.0250\r\n2,461.05x\r\n");
    writeOwn(QStringLiteral("table.csv"), "Channel,RX Frequency\r\n1,461.0250\r\n");

    const CliRun list = cli({QStringLiteral("plans")});
    QCOMPARE(list.status, 0);
    // Listed under its file name without .csv, marked own, with its channel count of 2.
    QVERIFY2(list.out.contains(QRegularExpression(QStringLiteral("^shop +\\(own\\) +2 "), QRegularExpression::MultilineOption)),
             qPrintable(list.out));
    // A shipped plan in the same listing: name, region, channel count and title.
    QVERIFY2(list.out.contains(QRegularExpression(QStringLiteral("^eu-pmr446 +Europe +16 +EU PMR446 "),
                                                  QRegularExpression::MultilineOption)),
             qPrintable(list.out));
    QVERIFY(list.out.contains(QDir::toNativeSeparators(ownFolder())));
    // Each broken file named with its line; none of them listed.
    QVERIFY2(list.err.contains(QStringLiteral("quote.csv line 3: a quoted field has no closing quote")), qPrintable(list.err));
    QVERIFY2(list.err.contains(QStringLiteral("typo.csv line 3: Frequency \"461.05x\" is not a frequency in MHz")),
             qPrintable(list.err));
    QVERIFY2(list.err.contains(QStringLiteral("table.csv line 1: no channel list")), qPrintable(list.err));
    // Each name is followed by a space, as a listed name is followed by its columns.
    for (const char *name : {"quote ", "typo ", "table "})
        QVERIFY(!list.out.contains(QLatin1String(name)));

    const QString dat = m_home->filePath(QStringLiteral("shop.dat"));
    // "SHOP" in capitals still finds shop.csv. "d23n" comes out as D023N on both tones of each
    // channel.
    const CliRun made = cli({QStringLiteral("import"), QStringLiteral("--plan"), QStringLiteral("SHOP"),
                             QStringLiteral("--tone"), QStringLiteral("d23n"), QStringLiteral("-o"), dat});
    QVERIFY2(made.status == 0, qPrintable(made.err));
    auto ws = NewWorkspace();
    QVERIFY(LoadDataFile(dat, *ws).ok());
    for (int k : {1, 2}) {
        const std::optional<TChannelValues> got = ws->Channels.ReadChannelRow(TChannelStore::RowOfChannel(k));
        QVERIFY(got);
        QCOMPARE(got->DecTone, QStringLiteral("D023N"));
        QCOMPARE(got->EncTone, QStringLiteral("D023N"));
    }
    // "461.0500" in the CSV gives 461.05 MHz.
    QVERIFY(qAbs(ws->Channels.ReadChannelRow(TChannelStore::RowOfChannel(2))->Rx - 461.05) < 1e-6);
}

void TestPlans::bandThatDoesNotHoldThePlanIsNamed()
{
    const QString dat = m_home->filePath(QStringLiteral("pmr.dat"));
    // The band is given without spaces; the file stores it as "450 - 470MHz".
    const CliRun run = cli({QStringLiteral("import"), QStringLiteral("--plan"), QStringLiteral("eu-pmr446"),
                            QStringLiteral("--band"), QStringLiteral("450-470MHz"), QStringLiteral("-o"), dat});
    // Only advice: the status is 0 and the file keeps the band that was asked for, though the
    // plan's 446 MHz channels lie outside it.
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(QStringLiteral("the band 450 - 470MHz does not hold every frequency of eu-pmr446: "
                                             "the band 440 - 480MHz does")),
             qPrintable(run.err));
    auto ws = NewWorkspace();
    QVERIFY(LoadDataFile(dat, *ws).ok());
    QCOMPARE(ws->All.BandText.trimmed(), QStringLiteral("450 - 470MHz"));

    // A band that holds it is taken without a word.
    const CliRun wide = cli({QStringLiteral("import"), QStringLiteral("--plan"), QStringLiteral("eu-pmr446"),
                             QStringLiteral("--band"), QStringLiteral("400 - 470MHz"), QStringLiteral("-o"), dat});
    QCOMPARE(wide.status, 0);
    QVERIFY2(!wide.err.contains(QStringLiteral("does not hold")), qPrintable(wide.err));
}

void TestPlans::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("no such plan") << QStringList{"--plan", "nowhere"} << 1 << "no channel plan \"nowhere\"";
    QTest::newRow("not a tone") << QStringList{"--plan", "us-frs", "--tone", "66.6x"} << 2 << "--tone";
    // Every FRS frequency is in the 462 and 467 MHz range, none of which fits the VHF model.
    QTest::newRow("model without the plan") << QStringList{"--plan", "us-frs", "--model", "6841"} << 1
                                            << "no channel of the plan us-frs fits the Orvel(VHF)";
    // 150 - 174MHz is the VHF model's band, while us-frs goes to the UHF model.
    QTest::newRow("not a band of the model") << QStringList{"--plan", "us-frs", "--band", "150 - 174MHz"} << 1
                                             << "is not a band of the Orvel(UHF)";
    QTest::newRow("a file besides") << QStringList{"--plan", "us-frs", "x.csv"} << 2 << "takes no CSV file";
    QTest::newRow("with base") << QStringList{"--plan", "us-frs", "--base", "x.dat"} << 2 << "--base";
    QTest::newRow("tone without plan") << QStringList{"x.csv", "--tone", "67.0"} << 2 << "--tone goes with --plan";
    // us-murs has five channels, so --from 9 starts past its end.
    QTest::newRow("from past the plan") << QStringList{"--plan", "us-murs", "--from", "9"} << 2 << "--from 9";
}

// Every refusal must also leave no output file behind.
void TestPlans::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    const QString dat = m_home->filePath(QStringLiteral("never.dat"));
    const CliRun run = cli(QStringList{QStringLiteral("import"), QStringLiteral("-o"), dat} + arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    QVERIFY(!QFile::exists(dat));
}

QTEST_GUILESS_MAIN(TestPlans)
#include "tst_plans.moc"
