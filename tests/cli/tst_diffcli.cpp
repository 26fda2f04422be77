// orvel-cli diff: the lines and the JSON of what differs between two data
// files, the exit statuses diff(1) has, and the radio only read.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the orvel-cli binary from ORVEL_CLI with the limit 30000 given to RunProcess.
CliRun cli(const QStringList &arguments)
{
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 30000);
}

} // namespace

class TestDiffCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void statuses_data();
    void statuses();
    void linesNameEachDifference();
    void jsonHoldsTheValues();
    void radioIsOnlyRead();

private:
    // Data functions use it as well, so the rows give the same paths initTestCase saved.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
    QString m_base;    // three channels, squelch 7, a message
    QString m_changed; // channel 3's RX, a channel 5, squelch 2, message A
};

// The expected lines of m_base -> m_changed, in the order diff prints them.
static const QStringList kChanges = {
    QStringLiteral("channel 3  RX Frequency 460.01250 -> 460.50000"),
    QStringLiteral("channel 5  RX Frequency - -> 455.00000"),
    QStringLiteral("channel 5  TX Frequency - -> 455.00000"),
    QStringLiteral("channel 5  QT/DQT Dec - -> None"),
    QStringLiteral("channel 5  QT/DQT Enc - -> None"),
    QStringLiteral("channel 5  TX Power - -> High"),
    QStringLiteral("channel 5  W/N - -> Wide"),
    QStringLiteral("channel 5  Scan Add - -> No"),
    QStringLiteral("channel 5  Beat Shift - -> No"),
    QStringLiteral("channel 5  Busy Lockout - -> No"),
    QStringLiteral("Squelch Level  7 -> 2"),
    QStringLiteral("Message A  \"HELLO\" -> \"\""),
};

void TestDiffCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One workspace is saved twice, edited in between, so the two files differ only by those
    // edits.
    auto ws = NewWorkspace();
    TypeChannel(*ws, 1, QStringLiteral("455.0125"));
    TypeChannel(*ws, 3, QStringLiteral("460.0125"), QStringLiteral("465.0125"));
    TypeChannel(*ws, 9, QStringLiteral("469.99375"));
    ws->Fun.SquelchLevel = 7;
    ws->EnMsg.MessageA = QStringLiteral("HELLO");
    m_base = path("base.dat");
    QVERIFY(SaveDataFile(m_base, *ws).ok());

    // Only channel 3's RX is changed; its TX 465.0125 stays, so one line, not two, is expected for
    // channel 3.
    ws->Channels.SetText(TChannelStore::ColRx, TChannelStore::RowOfChannel(3), QStringLiteral("460.5"));
    // Channel 5 is new in the changed file; each of its fields becomes a line whose earlier side
    // is "-".
    TypeChannel(*ws, 5, QStringLiteral("455"));
    ws->Fun.SquelchLevel = 2;
    ws->EnMsg.MessageA.clear();
    m_changed = path("changed.dat");
    QVERIFY(SaveDataFile(m_changed, *ws).ok());
}

void TestDiffCli::statuses_data()
{
    // The statuses follow diff(1): 0 same, 1 different, 2 trouble.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    const QString base = path("base.dat");
    QTest::newRow("same") << QStringList{base, base} << 0 << QString();
    QTest::newRow("differ") << QStringList{base, path("changed.dat")} << 1 << kChanges.join(u'\n') + u'\n';
    QTest::newRow("missing file") << QStringList{base, path("none.dat")} << 2 << QString();
    QTest::newRow("one file") << QStringList{base} << 2 << QString();
    QTest::newRow("three files") << QStringList{base, base, base} << 2 << QString();
    // A port and two files are too many sides, so the command refuses with status 2.
    QTest::newRow("port and two files") << QStringList{QStringLiteral("--port"), QStringLiteral("/dev/null"), base, base}
                                        << 2 << QString();
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--xml"), base, base} << 2 << QString();
    // Help exits 0; its text is not compared.
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << QString();
}

void TestDiffCli::statuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    const CliRun r = cli(QStringList{QStringLiteral("diff")} + arguments);
    QCOMPARE(r.status, status);
    // Output is compared in every row but the successful --help, so failed runs must also leave
    // stdout empty.
    if (status != 0 || !arguments.contains(QStringLiteral("--help")))
        QCOMPARE(r.out, out);
    if (status == 2)
        QVERIFY2(!r.err.isEmpty(), "trouble is said on stderr");
}

// Both sides of each line, and a side without the channel shown as "-";
// swapped files swap the sides.
void TestDiffCli::linesNameEachDifference()
{
    const CliRun back = cli({QStringLiteral("diff"), m_changed, m_base});
    QCOMPARE(back.status, 1);
    const QStringList lines = back.out.split(u'\n', Qt::SkipEmptyParts);
    // Swapping the files keeps the same number of lines; only the sides trade places.
    QCOMPARE(lines.size(), kChanges.size());
    QCOMPARE(lines.first(), QStringLiteral("channel 3  RX Frequency 460.50000 -> 460.01250"));
    QCOMPARE(lines[1], QStringLiteral("channel 5  RX Frequency 455.00000 -> -"));

    // Another model and band come first.
    auto vhf = NewWorkspace(1);
    TypeChannel(*vhf, 1, QStringLiteral("150.5"));
    QVERIFY(SaveDataFile(path("vhf.dat"), *vhf).ok());
    const CliRun models = cli({QStringLiteral("diff"), m_base, path("vhf.dat")});
    QCOMPARE(models.status, 1);
    QVERIFY2(models.out.startsWith(QStringLiteral("Model  6842 -> %1\nFrequency  ").arg(vhf->All.ModelCode)),
             qPrintable(models.out));
}

void TestDiffCli::jsonHoldsTheValues()
{
    const CliRun r = cli({QStringLiteral("diff"), QStringLiteral("--json"), m_base, m_changed});
    QCOMPARE(r.status, 1);
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // "same" is false exactly when the exit status is 1, as here.
    QCOMPARE(root.value(QStringLiteral("same")).toBool(), false);
    const QJsonArray list = root.value(QStringLiteral("differences")).toArray();
    QCOMPARE(list.size(), kChanges.size());
    // The array keeps the order of the text lines, so index 0 is channel 3's RX.
    const QJsonObject rx = list[0].toObject();
    QCOMPARE(rx.value(QStringLiteral("kind")).toString(), QStringLiteral("channel"));
    QCOMPARE(rx.value(QStringLiteral("channel")).toInt(), 3);
    QCOMPARE(rx.value(QStringLiteral("field")).toString(), QStringLiteral("rx"));
    QCOMPARE(rx.value(QStringLiteral("before")).toString(), QStringLiteral("460.01250"));
    QCOMPARE(rx.value(QStringLiteral("after")).toString(), QStringLiteral("460.50000"));
    const QJsonObject added = list[5].toObject(); // channel 5's TX Power
    QVERIFY(added.value(QStringLiteral("before")).isNull());
    // The text says "High" where the JSON holds the stored number 1, and a missing side is null,
    // not "-".
    QCOMPARE(added.value(QStringLiteral("after")).toInt(), 1);
    const QJsonObject squelch = list[10].toObject();
    // The JSON names the setting by its field, "SquelchLevel", where the text shows "Squelch
    // Level".
    QCOMPARE(squelch.value(QStringLiteral("field")).toString(), QStringLiteral("SquelchLevel"));
    QCOMPARE(squelch.value(QStringLiteral("before")).toInt(), 7);
    QCOMPARE(squelch.value(QStringLiteral("after")).toInt(), 2);
}

// diff --port reads the radio and compares it with the file: the radio
// sees read requests and not one write frame.
void TestDiffCli::radioIsOnlyRead()
{
    // The simulator runs from the same binary, unpaced, holding m_base as its memory, so the radio
    // takes the place of the first file.
    SimulatorProcess radio(QStringLiteral(ORVEL_CLI),
                           {QStringLiteral("--pace"), QStringLiteral("off"), QStringLiteral("--image"), m_base});
    QVERIFY(!radio.port.isEmpty());
    const CliRun r = cli({QStringLiteral("diff"), QStringLiteral("--port"), radio.port, m_changed});
    QVERIFY2(r.status == 1, qPrintable(r.err));
    // With the radio in place of m_base, the lines equal those of m_base -> m_changed.
    QCOMPARE(r.out, kChanges.join(u'\n') + u'\n');
    // Reads the simulator's stderr up to the end of the session, where it tells the counts of
    // requests and frames.
    const QByteArray said = StderrUntil(radio.process, "session 1 ended");
    QVERIFY2(said.contains(" read requests, 0 write frames"), said.constData());
}

QTEST_GUILESS_MAIN(TestDiffCli)
#include "tst_diffcli.moc"
