// orvel-cli and a data file holding values the radio does not know: write
// checks what it would send, as the desktop program does, names those values
// and refuses without --force, writes them as the program holds them with it
// (against orvel-cli simulate); a command that only reads the file warns
// once; random bytes behind a valid header give a bounded list; a blank
// radio's memory goes round the README's read-edit-write cycle as the radio
// holds it; channels outside the band are named before a write as well.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"
#include "core/workspace/DataFile.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where a catalogue model's data file keeps what the tests change (16
// channels, 39 extra blocks; see DataFile.h).
constexpr int kBlock = 16;
constexpr int kSquelch = 60 * kBlock + 1;
const QByteArray kGarbage = Hex("A7 13 5C 0E 99 F0 12 34 56 78 9A BC DE F0 01 02");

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

// A UHF file with channels 1 and 5 at 462.5625 MHz, as the program writes it.
QByteArray twoChannels()
{
    auto ws = NewWorkspace(0);
    TypeChannel(*ws, 1, QStringLiteral("462.5625"));
    TypeChannel(*ws, 5, QStringLiteral("462.5625"));
    return EncodeDataFile(*ws, QDateTime::currentDateTime());
}

// What the channel table shows in column for channel k of a data file.
QString channelText(const QString &path, int k, int column)
{
    auto ws = NewWorkspace(0);
    if (!LoadDataFile(path, *ws).ok())
        return QStringLiteral("(does not load)");
    return ws->Channels.Text(column, k + 1); // row 1 holds the titles
}

// Each list that PrintUnknownValues prints: the lines indented under a lead.
QList<QStringList> lists(const QString &err)
{
    QList<QStringList> found;
    for (const QString &line : err.split(u'\n')) {
        if (line.startsWith(QStringLiteral("orvel-cli: ")) && line.endsWith(u':'))
            found.append(QStringList{});
        else if (line.startsWith(QStringLiteral("  ")) && !found.isEmpty())
            found.last().append(line.trimmed());
    }
    return found;
}

bool endsWithCount(const QStringList &list)
{
    return list.last().startsWith(QStringLiteral("and ")) && list.last().endsWith(QStringLiteral(" more"));
}

} // namespace

class TestUnknownCli : public QObject {
    Q_OBJECT
private slots:
    void writeNeedsForce_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("without --force: refused, nothing sent") << false;
        QTest::newRow("with --force: written as the program holds them") << true;
    }

    // Loading names the file's values once, as every command does; the write
    // then names what it would send: here the same two values.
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
        const QStringList values{"setting SquelchLevel is 198, none of its values",
                                 "channel 3: RX Frequency 999.00000 lies outside what the Orvel(UHF) accepts "
                                 "(300 - 650 MHz)"};
        QCOMPARE(lists(run.err), (QList<QStringList>{values, values}));
        QCOMPARE(run.err.count(QStringLiteral("values the program does not know")), 1);
        QCOMPARE(run.err.count(QStringLiteral("values the radio does not know")), 1);
        QCOMPARE(run.err.count(QStringLiteral("as the program holds them")), 1);
        QVERIFY2(!run.err.contains(QStringLiteral("as they are")), qPrintable(run.err));
        if (!force) {
            QVERIFY2(run.err.contains(QStringLiteral("nothing written")), qPrintable(run.err));
            QVERIFY(!QFile::exists(saved)); // no session: the radio was never woken
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(saved); }, 3000));
        // The simulator saves its memory as a read takes it: as the radio holds it.
        QCOMPARE(channelText(saved, 3, TChannelStore::ColRx), QStringLiteral("999.00000"));
        auto ws = NewWorkspace(0);
        QVERIFY(LoadDataFile(saved, *ws).ok());
        QCOMPARE(ws->Fun.SquelchLevel, 198);
    }

    // Bytes that are no channel are named when the file loads, but a write
    // sends that slot blank, as the desktop program does: nothing the radio
    // would not know goes out, so no --force is needed, and the radio's
    // channel there is gone afterwards.
    void noChannelGoesBlankWithoutForce()
    {
        QTemporaryDir dir;
        const QString before = dir.filePath(QStringLiteral("before.dat"));
        WriteBytes(before, twoChannels());
        QByteArray garbage = twoChannels();
        garbage.replace(5 * kBlock, kBlock, kGarbage);
        const QString file = dir.filePath(QStringLiteral("garbage.dat"));
        WriteBytes(file, garbage);
        const QString saved = dir.filePath(QStringLiteral("radio.dat"));
        SimulatorProcess radio(QStringLiteral(ORVEL_CLI), {QStringLiteral("--pace"), QStringLiteral("off"),
                                                           QStringLiteral("--image"), before,
                                                           QStringLiteral("--save-to"), saved});
        QVERIFY(!radio.port.isEmpty());

        const CliRun run =
            cli({QStringLiteral("write"), QStringLiteral("--port"), radio.port, file, QStringLiteral("--verify")});
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QCOMPARE(run.err.count(QStringLiteral("values the program does not know")), 1);
        const QString named = QStringLiteral("channel 5: the bytes %1 are no channel")
                                  .arg(QString::fromLatin1(kGarbage.toHex(' ').toUpper()));
        QCOMPARE(lists(run.err), QList<QStringList>{{named}});
        QVERIFY2(!run.err.contains(QStringLiteral("radio does not know")), qPrintable(run.err));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(saved); }, 3000));
        QCOMPARE(channelText(saved, 1, TChannelStore::ColRx), QStringLiteral("462.56250"));
        QCOMPARE(channelText(saved, 5, TChannelStore::ColRx), QString());
    }

    // The README's cycle against a radio fresh from the factory: all erased
    // but its model and band block, which holds the model's code and default
    // band. The read keeps what the radio holds, its erased settings too, and
    // names them once; the file read then compares equal with the radio. The
    // read takes the band, so a frequency inside it imports without a
    // warning; the erased settings go back as the program holds them, with
    // --force.
    void blankRadioCycle()
    {
        QTemporaryDir dir;
        const auto path = [&](const char *name) { return dir.filePath(QString::fromLatin1(name)); };
        const QString saved = path("radio-memory.dat");
        SimulatorProcess radio(QStringLiteral(ORVEL_CLI), {QStringLiteral("--pace"), QStringLiteral("off"),
                                                           QStringLiteral("--save-to"), saved});
        QVERIFY(!radio.port.isEmpty());

        const CliRun read = cli({QStringLiteral("read"), QStringLiteral("--port"), radio.port, QStringLiteral("-o"),
                                 path("radio.dat")});
        QVERIFY2(read.status == 0, qPrintable(read.err));
        QCOMPARE(read.err.count(QStringLiteral("holds values the program does not know; they are kept as read")), 1);
        const QList<QStringList> erased = lists(read.err);
        QCOMPARE(erased.size(), 1);
        QVERIFY2(erased.first().contains(QStringLiteral("setting SquelchLevel is 255, none of its values")),
                 qPrintable(read.err));
        const CliRun same = cli({QStringLiteral("diff"), QStringLiteral("--port"), radio.port, path("radio.dat")});
        QVERIFY2(same.status == 0, qPrintable(same.out + same.err));
        QCOMPARE(same.out, QString());
        const CliRun info = cli({QStringLiteral("info"), path("radio.dat")});
        QVERIFY2(info.status == 0, qPrintable(info.err));
        QVERIFY2(info.out.contains(QStringLiteral("Band:      450 - 470MHz\n")), qPrintable(info.out));
        const CliRun exported =
            cli({QStringLiteral("export"), path("radio.dat"), QStringLiteral("-o"), path("channels.csv")});
        QVERIFY2(exported.status == 0, qPrintable(exported.err));
        // The edit: channel 1 gets a frequency of the default band.
        QByteArray csv = ReadBytes(path("channels.csv"));
        const qsizetype row = csv.indexOf("\n1,") + 1;
        QVERIFY(row > 0);
        csv.insert(row + 2, "462.5625");
        WriteBytes(path("channels.csv"), csv);
        const CliRun imported = cli({QStringLiteral("import"), path("channels.csv"), QStringLiteral("--base"),
                                     path("radio.dat"), QStringLiteral("-o"), path("edited.dat")});
        QVERIFY2(imported.status == 0, qPrintable(imported.err));
        const CliRun written = cli({QStringLiteral("write"), QStringLiteral("--port"), radio.port, path("edited.dat"),
                                    QStringLiteral("--force"), QStringLiteral("--verify")});
        QVERIFY2(written.status == 0, qPrintable(written.err));

        QVERIFY2(!imported.err.contains(QStringLiteral("outside the band")), qPrintable(imported.err));
        QVERIFY2(!written.err.contains(QStringLiteral("outside the radio's band")), qPrintable(written.err));
        QVERIFY(QTest::qWaitFor(
            [&] { return channelText(saved, 1, TChannelStore::ColRx) == QStringLiteral("462.56250"); }, 3000));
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
        const QList<QStringList> found = lists(run.err);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().size(), 2);
        QVERIFY(run.out.contains(QStringLiteral("\"SquelchLevel\": 198")));
    }

    // The defect as found: a valid header followed by random bytes. Every
    // finding is one line, at most twenty, then how many more: the file's
    // when it loads, then those of what the write would send (its slots
    // that are no channel go blank, so fewer).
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
        const QList<QStringList> found = lists(run.err);
        QCOMPARE(found.size(), 2);
        const QStringList &loaded = found.first();
        const QStringList &sent = found.last();
        QCOMPARE(loaded.size(), 21);
        QVERIFY2(endsWithCount(loaded), qPrintable(loaded.last()));
        QVERIFY2(sent.first().startsWith(QStringLiteral("setting ")), qPrintable(sent.first()));
        QVERIFY2(sent.size() <= 21 && (sent.size() < 21 || endsWithCount(sent)), qPrintable(sent.join(u'\n')));
        QVERIFY2(!sent.join(u'\n').contains(QStringLiteral("are no channel")), qPrintable(sent.join(u'\n')));
    }

    void writeNamesChannelsOutsideTheBand_data()
    {
        QTest::addColumn<bool>("force");
        QTest::newRow("without --force: refused, nothing sent") << false;
        QTest::newRow("with --force: written") << true;
    }

    // Typed into a 450 - 470 MHz table, 440 and 448 MHz are kept with a
    // warning; the write names them before the radio is woken, as values
    // the radio does not know are named.
    void writeNamesChannelsOutsideTheBand()
    {
        QFETCH(bool, force);
        QTemporaryDir dir;
        auto ws = NewWorkspace(0);
        QCOMPARE(ws->All.BandText, QStringLiteral("450 - 470MHz"));
        TypeChannel(*ws, 1, QStringLiteral("440"), QStringLiteral("448"));
        TypeChannel(*ws, 2, QStringLiteral("460"));
        const QString file = dir.filePath(QStringLiteral("low.dat"));
        QVERIFY(SaveDataFile(file, *ws).ok());
        const QString saved = dir.filePath(QStringLiteral("radio.dat"));
        SimulatorProcess radio(QStringLiteral(ORVEL_CLI), {QStringLiteral("--pace"), QStringLiteral("off"),
                                                           QStringLiteral("--save-to"), saved});
        QVERIFY(!radio.port.isEmpty());
        QStringList arguments{QStringLiteral("write"), QStringLiteral("--port"), radio.port, file};
        if (force)
            arguments << QStringLiteral("--force");
        const CliRun run = cli(arguments);

        QCOMPARE(run.status, force ? 0 : 1);
        QCOMPARE(run.err.count(QStringLiteral("holds channels outside the radio's band 450 - 470MHz")), 1);
        const QStringList named{"channel 1: RX Frequency 440.00000 lies outside the radio's band 450 - 470MHz",
                                "channel 1: TX Frequency 448.00000 lies outside the radio's band 450 - 470MHz"};
        QCOMPARE(lists(run.err), QList<QStringList>{named});
        if (!force) {
            QVERIFY2(run.err.contains(QStringLiteral("nothing written")), qPrintable(run.err));
            QVERIFY(!QFile::exists(saved)); // no session: the radio was never woken
            return;
        }
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(saved); }, 3000));
        QCOMPARE(channelText(saved, 1, TChannelStore::ColRx), QStringLiteral("440.00000"));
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
