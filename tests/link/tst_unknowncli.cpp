// orvel-cli and a data file holding values the radio does not know: write
// names them and refuses without --force, writes them as they are with it
// (against orvel-cli simulate); a command that only reads the file warns
// once; random bytes behind a valid header give a bounded list.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"
#include "image/DataFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where a catalogue model's data file keeps what the tests change (16
// channels, 39 extra blocks; see DataFile.h).
constexpr int kBlock = 16;
constexpr int kSquelch = 60 * kBlock + 1;

CliRun cli(const QStringList &arguments)
{
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 15000);
}

// A UHF file with one good channel, squelch level 198 and channel 3 at
// 999 MHz, beyond what the model accepts.
QString fileWithUnknownValues(const QTemporaryDir &dir)
{
    auto ws = NewWorkspace(0);
    TypeChannel(*ws, 1, QStringLiteral("462.5625"));
    QByteArray file = EncodeDataFile(*ws, QDateTime::currentDateTime());
    file[kSquelch] = char(198);
    file.replace(3 * kBlock, 4, Hex("00 00 90 99"));
    const QString path = dir.filePath(QStringLiteral("unknown.dat"));
    WriteBytes(path, file);
    return path;
}

// The lines of a list that PrintUnknownValues indents.
QStringList listed(const QString &err)
{
    QStringList lines;
    for (const QString &line : err.split(u'\n'))
        if (line.startsWith(QStringLiteral("  ")))
            lines.append(line.trimmed());
    return lines;
}

} // namespace

class TestUnknownCli : public QObject {
    Q_OBJECT
private slots:
    void writeNeedsForce_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("without --force: refused, nothing sent") << false;
        QTest::newRow("with --force: written as they are") << true;
    }

    void writeNeedsForce()
    {
        QFETCH(bool, force);
        QTemporaryDir dir;
        const QString file = fileWithUnknownValues(dir);
        const QString saved = dir.filePath(QStringLiteral("radio.dat"));
        SimulatorProcess radio(QStringLiteral(ORVEL_CLI), {QStringLiteral("--pace"), QStringLiteral("off"),
                                                           QStringLiteral("--save-to"), saved});
        QVERIFY(!radio.port.isEmpty());
        QStringList arguments{QStringLiteral("write"), QStringLiteral("--port"), radio.port, file};
        if (force) // the read-back proves the radio holds the bytes as sent, squelch 198 among them
            arguments << QStringLiteral("--force") << QStringLiteral("--verify");
        const CliRun run = cli(arguments);

        QCOMPARE(run.status, force ? 0 : 1);
        QCOMPARE(listed(run.err),
                 (QStringList{"setting SquelchLevel is 198, none of its values",
                              "channel 3: RX Frequency 999.00000 lies outside what the Orvel(UHF) accepts "
                              "(300 - 650 MHz)"}));
        QCOMPARE(run.err.count(QStringLiteral("values the radio does not know")), 1);
        if (!force) {
            QVERIFY2(run.err.contains(QStringLiteral("nothing written")), qPrintable(run.err));
            QVERIFY(!QFile::exists(saved)); // no session: the radio was never woken
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(saved); }, 3000));
        // The simulator saves its memory as a read takes it (settings clamped),
        // so only the channel is still to be seen there.
        auto radioData = NewWorkspace(0);
        QVERIFY(LoadDataFile(saved, *radioData).ok());
        QCOMPARE(radioData->Channels.Text(TChannelStore::ColRx, 4), QStringLiteral("999.00000"));
    }

    // info shows the file as stored and says once, on the error stream, what
    // it does not know; the JSON on the output stream stays clean.
    void infoWarnsOnce()
    {
        QTemporaryDir dir;
        const QString file = fileWithUnknownValues(dir);
        const CliRun run = cli({QStringLiteral("info"), QStringLiteral("--json"), file});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err.count(QStringLiteral("holds values the program does not know")), 1);
        QCOMPARE(listed(run.err).size(), 2);
        QVERIFY(run.out.contains(QStringLiteral("\"SquelchLevel\": 198")));
    }

    // The defect as found: a valid header followed by random bytes. Every
    // finding is one line, at most twenty, then how many more.
    void randomBytesGiveABoundedList()
    {
        QTemporaryDir dir;
        auto ws = NewWorkspace(0);
        QByteArray file = EncodeDataFile(*ws, QDateTime::currentDateTime());
        QRandomGenerator random(20110305);
        for (qsizetype i = kBlock; i < file.size(); ++i)
            file[i] = char(random.bounded(256));
        const QString path = dir.filePath(QStringLiteral("random.dat"));
        WriteBytes(path, file);

        const CliRun run = cli({QStringLiteral("write"), QStringLiteral("--port"), QStringLiteral("/dev/null"), path});
        QCOMPARE(run.status, 1);
        const QStringList lines = listed(run.err);
        QCOMPARE(lines.size(), 21);
        QVERIFY2(lines.last().startsWith(QStringLiteral("and ")) && lines.last().endsWith(QStringLiteral(" more")),
                 qPrintable(lines.last()));
        QVERIFY2(lines.first().startsWith(QStringLiteral("setting ")), qPrintable(lines.first()));
    }

    void helpSaysForceCoversThem()
    {
        const CliRun run = cli({QStringLiteral("write"), QStringLiteral("--help")});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("not written without --force")), qPrintable(run.out));
    }
};

QTEST_GUILESS_MAIN(TestUnknownCli)
#include "tst_unknowncli.moc"
