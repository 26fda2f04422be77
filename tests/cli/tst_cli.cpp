// orvel-cli as a user runs it: exit statuses, what info prints, export and
// import, the rows import must refuse, and the files -o must not spoil.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"
#include "cli/ConsoleMsgBox.h"
#include "core/image/ValueFormats.h"
#include "core/interchange/Csv.h"
#include "core/workspace/Maindb.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/DataFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Run = CliRun;

// Runs the installed binary with a 30 second limit and the test's own environment, unlike the
// check tests, which give each run a fresh data folder.
Run cli(const QStringList &arguments)
{
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 30000);
}

// Writes the text as UTF-8, the encoding the CSV and data files are read back in by these tests.
void writeText(const QString &path, const QString &text)
{
    WriteBytes(path, text.toUtf8());
}

// Run with room for only `room` bytes in any file, as on a nearly full disk.
Run cliWithRoom(qint64 room, const QStringList &arguments)
{
    // A room of 0 makes any write fail; the tests expect the system's EFBIG reason in the message
    // when a write goes past the limit.
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 30000, ChildLimits{room, -1});
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a temporary file left beside the output is seen; sorting by
    // name makes the list comparable with QCOMPARE.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The messages orvel-cli shows: those of the language set beside it.
const TLanguage &cliMessages()
{
    // Static, so the language set beside the binary is loaded once per test process and later
    // calls return the same messages.
    static TWorkspace ws;
    // The comma expression calls DataModuleCreate and then yields true, so the one-time
    // initialisation of a static does the loading; its result is ignored.
    static const bool loaded = (DataModuleCreate(ws, AppFolderOf(QStringLiteral(ORVEL_CLI))), true);
    Q_UNUSED(loaded);
    return ws.Language;
}

// A pseudo-terminal whose other end the test holds: whatever a command sends
// to the port arrives here. The test keeps the port open too, so what was
// sent stays readable after the command closes it.
struct HeldPort {
    // Members are initialised in declaration order, and each of the three depends on the one
    // before it. The master is non-blocking, so received() returns once nothing more is waiting
    // instead of hanging.
    int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // Any failing step leaves the path empty, which in turn leaves port at -1; tests check port
    // before use.
    QString path = master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0
        ? QString::fromLocal8Bit(::ptsname(master))
        : QString();
    int port = path.isEmpty() ? -1 : ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ~HeldPort()
    {
        // Both descriptors are closed only if they were opened, the port end before the master.
        for (int fd : {port, master})
            if (fd >= 0)
                ::close(fd);
    }
    QByteArray received() const
    {
        QByteArray bytes;
        char buffer[256];
        ssize_t n = 0;
        // Reads until read returns 0 or -1; on the non-blocking master -1 with EAGAIN means
        // everything sent so far has been collected.
        while ((n = ::read(master, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, n);
        return bytes;
    }
};

// The save time sits in bytes 8..13 of the header.
QByteArray withoutSaveTime(QByteArray file)
{
    // Files shorter than 14 bytes are returned unchanged; otherwise the six bytes from offset 8
    // become zeros, so two saves of the same data compare equal whatever their save times.
    if (file.size() >= 14)
        file.replace(8, 6, QByteArray(6, 0));
    return file;
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exitStatuses_data();
    void exitStatuses();
    void infoShowsTheFileForAPerson();
    void infoJson();
    void infoInOneLanguage_data();
    void infoInOneLanguage();
    void exportWritesEveryChannelRow();
    void importOfExportGivesTheSameFile_data();
    void importOfExportGivesTheSameFile();
    void importTakesTheTableRules();
    void importOfAChannelListWarnsOrRefuses_data();
    void importOfAChannelListWarnsOrRefuses();
    void longListSaysItInShort_data();
    void longListSaysItInShort();
    void importRefusesBadRowsAndWritesNothing_data();
    void importRefusesBadRowsAndWritesNothing();
    void importCountsRefusedRows_data();
    void importCountsRefusedRows();
    void csvQuotingRoundTrips();
    void saveWithoutRoomKeepsTheOldFile_data();
    void saveWithoutRoomKeepsTheOldFile();
    void readOnlyOutputIsRefused_data();
    void readOnlyOutputIsRefused();
    void readSavedWithoutRoomKeepsTheOldFile();
    void readRefusesAMissingFolderBeforeTheRadio();
    void consoleBoxesAnswerAsStarted_data();
    void consoleBoxesAnswerAsStarted();

private:
    // Every file the tests make, apart from the per-test folders of the room and mode tests, lives
    // in m_dir and is removed with it after the last test.
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
    QString m_sample;  // settings and messages away from the defaults
    QString m_default; // default settings, VHF model
};

// Builds the two data files that most tests read. Rows passed to SetText and SetHidden are the
// channel number plus one: row 2 is channel 1, row 4 channel 3 and row 17 channel 16, as
// infoJson's checks show.
void TestCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    auto ws = NewWorkspace();
    TypeChannel(*ws, 1, QStringLiteral("446.00625"));
    // Channel 1 gets a decode tone and an encode code, both checked by info, infoJson and export.
    ws->Channels.SetText(TChannelStore::ColDec, 2, QStringLiteral("67.0"));
    ws->Channels.SetText(TChannelStore::ColEnc, 2, QStringLiteral("D023N"));
    // Channel 3 gets a TX that differs from its RX.
    TypeChannel(*ws, 3, QStringLiteral("460.0125"), QStringLiteral("465.0125"));
    // Narrow is set both as the stored code "1" and as the shown text, matching infoJson's
    // wide_narrow of 1 for channel 3.
    ws->Channels.SetHidden(TChannelStore::ColWideNarrow, 4, QStringLiteral("1"));
    ws->Channels.SetText(TChannelStore::ColWideNarrow, 4, QStringLiteral("Narrow"));
    TypeChannel(*ws, 16, QStringLiteral("469.99375"));
    // Clears channel 16's TX, which infoJson and the export both check as empty.
    ws->Channels.SetForeText(TChannelStore::ColTx, 17, QString());
    // Squelch and side key are moved away from the defaults, so infoJson can tell them from
    // default values.
    ws->Fun.SquelchLevel = 7;
    ws->Fun.SideKey = 2;
    // Comma and double quotes in a message test the escaping of info and JSON output.
    ws->EnMsg.MessageA = QStringLiteral("HELLO, \"DEALER\"");
    ws->EnMsg.MessageB = QStringLiteral("0123456789ABCDEFGHIJ");
    m_sample = path("sample.dat");
    QVERIFY(SaveDataFile(m_sample, *ws).ok());

    // The second file keeps default settings and only two channels, so
    // importOfExportGivesTheSameFile can rebuild it from --model and --band alone.
    auto vhf = NewWorkspace(1);
    TypeChannel(*vhf, 1, QStringLiteral("150.5"));
    TypeChannel(*vhf, 2, QStringLiteral("151.0062"));
    m_default = path("vhf.dat");
    QVERIFY(SaveDataFile(m_default, *vhf).ok());
}

// Status 0 for help and version, 2 for anything wrong with the command line, 1 for a failure while
// running.
void TestCli::exitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0;
    QTest::newRow("command help") << QStringList{QStringLiteral("import"), QStringLiteral("--help")} << 0;
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{QStringLiteral("flash")} << 2;
    QTest::newRow("info without a file") << QStringList{QStringLiteral("info")} << 2;
    // a.dat does not exist, yet status 2 is expected: the bad option is reported instead of the
    // missing file.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("info"), QStringLiteral("--xml"), QStringLiteral("a.dat")} << 2;
    QTest::newRow("info in an unknown language")
        << QStringList{QStringLiteral("info"), QStringLiteral("--language"), QStringLiteral("Klingon"), m_sample}
        << 2;
    QTest::newRow("export without -o") << QStringList{QStringLiteral("export"), QStringLiteral("a.dat")} << 2;
    QTest::newRow("export in an unknown layout")
        << QStringList{QStringLiteral("export"), QStringLiteral("a.dat"), QStringLiteral("-o"), QStringLiteral("a.csv"),
                       QStringLiteral("--layout"), QStringLiteral("xml")}
        << 2;
    // The only status-1 row; exitStatuses checks that its error is a single line with the program
    // prefix.
    QTest::newRow("missing file") << QStringList{QStringLiteral("info"), QStringLiteral("/nonexistent/a.dat")} << 1;
}

void TestCli::exitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    const Run r = cli(arguments);
    QCOMPARE(r.status, status);
    if (status == 1) {
        QCOMPARE(r.err.count(u'\n'), 1); // one line
        QVERIFY(r.err.startsWith(QStringLiteral("orvel-cli: ")));
    }
}

void TestCli::infoShowsTheFileForAPerson()
{
    // Channels 1, 3 and 16 are in use, which gives "3 of 16 in use".
    const Run r = cli({QStringLiteral("info"), m_sample});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains(QStringLiteral("Orvel(UHF)")), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("450 - 470MHz")));
    QVERIFY(r.out.contains(QStringLiteral("3 of 16 in use")));
    QVERIFY(r.out.contains(QStringLiteral("446.00625")));
    QVERIFY(r.out.contains(QStringLiteral("D023N")));
    // Function settings as the dialog shows them in the chosen language.
    QVERIFY2(r.out.contains(QRegularExpression(QStringLiteral("Side Key +High/Low Power\\n"))), qPrintable(r.out));
    QVERIFY(r.out.contains(QStringLiteral("HELLO, \"DEALER\"")));

    // Bytes 1 to 4 are overwritten with 9999, and the refusal must quote that code.
    QByteArray foreign = ReadBytes(m_sample);
    foreign.replace(1, 4, "9999");
    WriteBytes(path("foreign.dat"), foreign);
    const Run refused = cli({QStringLiteral("info"), path("foreign.dat")});
    QCOMPARE(refused.status, 1);
    QVERIFY(refused.err.contains(QStringLiteral("9999")));

    // Bytes past the end are left unread, and said so once.
    WriteBytes(path("padded.dat"), ReadBytes(m_sample) + QByteArray(100, 'x'));
    const Run padded = cli({QStringLiteral("info"), path("padded.dat")});
    QCOMPARE(padded.status, 0);
    QCOMPARE(padded.out, r.out);
    QCOMPARE(padded.err.count(QStringLiteral("padded.dat: 100 bytes past the end of the data file were left unread")),
             1);
}

// The channel table's titles come in the language of the settings'
// captions: the desktop program's, or the one --language names.
void TestCli::infoInOneLanguage_data()
{
    // No --language expects the English captions, the language of the desktop program's set beside
    // the binary here.
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the desktop program's") << QStringList{}
                                           << QStringList{QStringLiteral("RX Frequency"), QStringLiteral("Side Key")};
    QTest::newRow("English") << QStringList{QStringLiteral("--language"), QStringLiteral("English")}
                             << QStringList{QStringLiteral("RX Frequency"), QStringLiteral("Side Key")};
    QTest::newRow("Chinese") << QStringList{QStringLiteral("--language"), QStringLiteral("Chinese")}
                             << QStringList{QStringLiteral("接收频率"), QStringLiteral("侧键功能")};
}

void TestCli::infoInOneLanguage()
{
    QFETCH(QStringList, language);
    QFETCH(QStringList, expected);
    const Run r = cli(QStringList{QStringLiteral("info"), m_sample} + language);
    QCOMPARE(r.status, 0);
    for (const QString &text : expected)
        QVERIFY2(r.out.contains(text), qPrintable(r.out));
    // Whichever language is expected, the other one's RX caption must be absent, so channel titles
    // and setting captions never mix.
    const QString other = expected.first() == u"RX Frequency" ? QStringLiteral("接收频率") : QStringLiteral("RX Frequency");
    QVERIFY2(!r.out.contains(other), qPrintable(r.out));
}

void TestCli::infoJson()
{
    const Run r = cli({QStringLiteral("info"), QStringLiteral("--json"), m_sample});
    QCOMPARE(r.status, 0);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value(QStringLiteral("model_code")).toString(), QStringLiteral("6842"));
    QCOMPARE(o.value(QStringLiteral("model_name")).toString(), QStringLiteral("Orvel(UHF)"));
    QCOMPARE(o.value(QStringLiteral("band")).toString(), QStringLiteral("450 - 470MHz"));
    QCOMPARE(o.value(QStringLiteral("band_lower")).toDouble(), 450.0);
    QCOMPARE(o.value(QStringLiteral("band_upper")).toDouble(), 470.0);

    const QJsonArray channels = o.value(QStringLiteral("channels")).toArray();
    // Only the three channels in use appear, in channel order.
    QCOMPARE(channels.size(), 3);
    const QJsonObject first = channels[0].toObject();
    QCOMPARE(first.value(QStringLiteral("channel")).toInt(), 1);
    QCOMPARE(first.value(QStringLiteral("rx")).toString(), QStringLiteral("446.00625"));
    QCOMPARE(first.value(QStringLiteral("tx")).toString(), QStringLiteral("446.00625"));
    QCOMPARE(first.value(QStringLiteral("dec")).toString(), QStringLiteral("67.0"));
    QCOMPARE(first.value(QStringLiteral("enc")).toString(), QStringLiteral("D023N"));
    QCOMPARE(first.value(QStringLiteral("tx_power")).toInt(), 1);
    QCOMPARE(first.value(QStringLiteral("wide_narrow")).toInt(), 0);
    QCOMPARE(first.value(QStringLiteral("scan_add")).toInt(), 1);
    const QJsonObject second = channels[1].toObject();
    QCOMPARE(second.value(QStringLiteral("channel")).toInt(), 3);
    // Channel 3 has no decode tone, which appears as an empty string rather than a missing key.
    QCOMPARE(second.value(QStringLiteral("dec")).toString(), QString());
    QCOMPARE(second.value(QStringLiteral("wide_narrow")).toInt(), 1);
    const QJsonObject last = channels[2].toObject();
    QCOMPARE(last.value(QStringLiteral("channel")).toInt(), 16);
    QCOMPARE(last.value(QStringLiteral("tx")).toString(), QString());

    const QJsonObject settings = o.value(QStringLiteral("settings")).toObject();
    // Exactly 15 settings; FmRadio is never set in initTestCase, so its 1 is a default value.
    QCOMPARE(settings.size(), 15);
    QCOMPARE(settings.value(QStringLiteral("SquelchLevel")).toInt(), 7);
    QCOMPARE(settings.value(QStringLiteral("SideKey")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("FmRadio")).toInt(), 1);
    const QJsonObject messages = o.value(QStringLiteral("messages")).toObject();
    QCOMPARE(messages.value(QStringLiteral("MessageA")).toString(), QStringLiteral("HELLO, \"DEALER\""));
    QCOMPARE(messages.value(QStringLiteral("MessageB")).toString(), QStringLiteral("0123456789ABCDEFGHIJ"));
}

void TestCli::exportWritesEveryChannelRow()
{
    const QString csv = path("export.csv");
    QCOMPARE(cli({QStringLiteral("export"), m_sample, QStringLiteral("-o"), csv}).status, 0);
    QList<TCsvRecord> records;
    QString error;
    QVERIFY(ParseCsv(QString::fromUtf8(ReadBytes(csv)), records, error));
    // One header record plus one record for each of the 16 channels, so record k is channel k.
    QCOMPARE(records.size(), 17);
    QCOMPARE(records[0].fields,
             (QStringList{QStringLiteral("Channel No."), QStringLiteral("RX Frequency"), QStringLiteral("TX Frequency"),
                          QStringLiteral("QT/DQT Dec"), QStringLiteral("QT/DQT Enc"), QStringLiteral("TX Power"),
                          QStringLiteral("W/N"), QStringLiteral("Scan Add"), QStringLiteral("Beat Shift"),
                          QStringLiteral("Busy Lockout")}));
    QCOMPARE(records[1].fields,
             (QStringList{QStringLiteral("1"), QStringLiteral("446.00625"), QStringLiteral("446.00625"),
                          QStringLiteral("67.0"), QStringLiteral("D023N"), QStringLiteral("High"), QStringLiteral("Wide"),
                          QStringLiteral("No"), QStringLiteral("No"), QStringLiteral("No")}));
    // An unused channel keeps its row: its number followed by nine empty fields.
    QCOMPARE(records[2].fields, (QStringList{QStringLiteral("2"), {}, {}, {}, {}, {}, {}, {}, {}, {}}));
    QCOMPARE(records[16].fields.value(2), QString()); // channel 16 has no TX
}

// Two layouts for each of two files give four rows: the sample rebuilt on top of itself with
// --base, and the VHF file rebuilt from default settings with the model and band given.
void TestCli::importOfExportGivesTheSameFile_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("layout");
    const QStringList modelAndBand{QStringLiteral("--model"), QStringLiteral("6841"), QStringLiteral("--band"),
                                   QStringLiteral("150-174mhz")};
    for (const QString &layout : {QStringLiteral("orvel"), QStringLiteral("interchange")}) {
        QTest::addRow("settings and messages from --base, %s", qPrintable(layout))
            << m_sample << QStringList{QStringLiteral("--base"), m_sample} << layout;
        QTest::addRow("default settings, model and band given, %s", qPrintable(layout))
            << m_default << modelAndBand << layout;
    }
}

void TestCli::importOfExportGivesTheSameFile()
{
    QFETCH(QString, original);
    QFETCH(QStringList, options);
    QFETCH(QString, layout);
    const QString csv = path("roundtrip.csv");
    const QString rebuilt = path("rebuilt.dat");
    QCOMPARE(cli({QStringLiteral("export"), original, QStringLiteral("-o"), csv, QStringLiteral("--layout"), layout}).status, 0);
    const Run r = cli(QStringList{QStringLiteral("import"), csv, QStringLiteral("-o"), rebuilt} + options);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // The rebuild is saved at a different time, so the save time is zeroed on both sides before
    // the byte comparison.
    QCOMPARE(withoutSaveTime(ReadBytes(rebuilt)), withoutSaveTime(ReadBytes(original)));
}

void TestCli::importTakesTheTableRules()
{
    // No header, columns in table order; short rows take the new-channel
    // defaults; typed values are rounded and tones normalised.
    const QString csv = path("typed.csv");
    writeText(csv, QStringLiteral("3,446.007\n"
                                  "5,480,,67,D023n,low,narrow,yes,0,1\n"
                                  "6,455.5,456,,,,,,,\n"
                                  "7,455,455,d754i,D23\n"));
    const QString out = path("typed.dat");
    const Run r = cli({QStringLiteral("import"), csv, QStringLiteral("-o"), out});
    QVERIFY2(r.status == 0, qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("line 2")) && r.err.contains(QStringLiteral("outside the band")));

    auto ws = NewWorkspace();
    QVERIFY(LoadDataFile(out, *ws).ok());
    const TChannelStore &t = ws->Channels;
    // 446.007 is stored as 446.00500, and the missing TX takes the RX value.
    QCOMPARE(t.Text(TChannelStore::ColRx, 4), QStringLiteral("446.00500"));
    QCOMPARE(t.Text(TChannelStore::ColTx, 4), QStringLiteral("446.00500"));
    QCOMPARE(t.Text(TChannelStore::ColPower, 4), QStringLiteral("High"));
    QCOMPARE(t.Text(TChannelStore::ColRx, 6), QStringLiteral("480.00000"));
    QCOMPARE(t.Text(TChannelStore::ColTx, 6), QString());
    QCOMPARE(t.Text(TChannelStore::ColDec, 6), QStringLiteral("67.0"));
    QCOMPARE(t.Text(TChannelStore::ColEnc, 6), QStringLiteral("D023N"));
    // The stored codes for low, narrow, yes, 0 and 1 are 0, 1, 0, 0 and 1.
    QCOMPARE(t.Hidden(TChannelStore::ColPower, 6), QStringLiteral("0"));
    QCOMPARE(t.Hidden(TChannelStore::ColWideNarrow, 6), QStringLiteral("1"));
    QCOMPARE(t.Hidden(TChannelStore::ColScanAdd, 6), QStringLiteral("0"));
    QCOMPARE(t.Hidden(TChannelStore::ColBeatShift, 6), QStringLiteral("0"));
    QCOMPARE(t.Hidden(TChannelStore::ColBusyLockout, 6), QStringLiteral("1"));
    QCOMPARE(t.Text(TChannelStore::ColTx, 7), QStringLiteral("456.00000"));
    // An empty decode field becomes the table's text for no tone, not an empty string.
    QCOMPARE(t.Text(TChannelStore::ColDec, 7), t.Texts().None);
    // Case is normalised, so d754i becomes D754I; D23 is padded to three digits and given the N
    // suffix, giving D023N.
    QCOMPARE(t.Text(TChannelStore::ColDec, 8), QStringLiteral("D754I"));
    QCOMPARE(t.Text(TChannelStore::ColEnc, 8), QStringLiteral("D023N"));
}

// A channel list in the interchange layout: what cannot be carried is a
// warning with its line and the file is written, or with --strict the file
// is refused and the old one stays.
void TestCli::importOfAChannelListWarnsOrRefuses_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<bool>("strict");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString header = QStringLiteral("# from another programmer\nLocation,Name,Frequency,Mode\n");
    const QString clean = header + QStringLiteral("0,,462.55,FM\n1,,462.6,NFM\n");
    const QString named = header + QStringLiteral("0,Hilltop,462.55,FM\n1,,462.6,AM\n");
    QTest::newRow("clean") << clean << false << 0 << QString();
    QTest::newRow("clean, strict") << clean << true << 0 << QString();
    QTest::newRow("name and mode: warnings, written")
        << named << false << 0 << QStringLiteral("orvel-cli: warning: FILE line 3: Name \"Hilltop\" cannot be carried");
    QTest::newRow("name and mode, strict: refused")
        << named << true << 1 << QStringLiteral("orvel-cli: FILE line 4: Mode \"AM\" cannot be carried");
}

void TestCli::importOfAChannelListWarnsOrRefuses()
{
    QFETCH(QString, csv);
    QFETCH(bool, strict);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString in = path("list.csv");
    const QString out = path("list.dat");
    writeText(in, csv);
    // The output starts as a copy of the sample, so a refused import can be proven by comparing
    // its bytes.
    QFile::remove(out);
    QVERIFY(QFile::copy(m_sample, out));
    QStringList arguments{QStringLiteral("import"), in, QStringLiteral("-o"), out};
    if (strict)
        arguments.append(QStringLiteral("--strict"));
    const Run r = cli(arguments);
    QCOMPARE(r.status, status);
    // A copy is made because replace changes the string it is called on; FILE stands for the input
    // path.
    QVERIFY2(r.err.contains(QString(message).replace(QStringLiteral("FILE"), in)), qPrintable(r.err));
    if (status != 0) {
        QVERIFY(r.err.endsWith(QStringLiteral("nothing written: 2 values cannot be carried (--strict)\n")));
        QCOMPARE(ReadBytes(out), ReadBytes(m_sample));
        return;
    }
    auto ws = NewWorkspace();
    QVERIFY(LoadDataFile(out, *ws).ok());
    // Location 0 becomes channel 1 and Location 1 channel 2; the AM row is left out of the table
    // even though the file is written.
    QCOMPARE(ws->Channels.Text(TChannelStore::ColRx, TChannelStore::RowOfChannel(1)), QStringLiteral("462.55000"));
    QCOMPARE(ws->Channels.Text(TChannelStore::ColRx, TChannelStore::RowOfChannel(2)),
             csv.contains(QStringLiteral("AM")) ? QString() : QStringLiteral("462.60000"));
}

// A list of 68 named rows, Location 1..68 on lines 2..69: the summary
// first, at most 10 lines without --verbose, and --from choosing channel 1.
void TestCli::longListSaysItInShort_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("firstLocation"); // the row that becomes channel 1; 0: nothing written
    QTest::addColumn<QStringList>("summary");
    QTest::addColumn<int>("lines");
    // 16 named rows become channels 1 to 16, and the other 52 are past the last channel.
    QTest::newRow("from the start")
        << QStringList{} << 0 << 1
        << QStringList{QStringLiteral("Names and comments, not carried (the radio has no names): 16 (lines 2-17)"),
                       QStringLiteral("Rows past channel 16, not imported: 52 (lines 18-69)")}
        << 10;
    // --verbose lists every line: the 2 summary lines, one for each of the 16 names and one for
    // each of the 52 rows past channel 16.
    QTest::newRow("verbose") << QStringList{QStringLiteral("--verbose")} << 0 << 1 << QStringList{} << 2 + 16 + 52;
    // Locations 20 to 35 become channels 1 to 16: 19 rows come before and 33 after.
    QTest::newRow("from 20")
        << QStringList{QStringLiteral("--from"), QStringLiteral("20")} << 0 << 20
        << QStringList{QStringLiteral("Rows not chosen: 19 (lines 2-20)"),
                       QStringLiteral("Names and comments, not carried (the radio has no names): 16 (lines 21-36)"),
                       QStringLiteral("Rows past channel 16, not imported: 33 (lines 37-69)")}
        << 10;
    QTest::newRow("from 60, strict: the rows before are chosen away, the names refuse")
        << QStringList{QStringLiteral("--from"), QStringLiteral("60"), QStringLiteral("--strict")} << 1 << 0
        << QStringList{QStringLiteral("Rows not chosen: 59 (lines 2-60)")} << 11;
    // A --from that matches no Location is a usage error: status 2, one line and no output file.
    QTest::newRow("from a Location no row has")
        << QStringList{QStringLiteral("--from"), QStringLiteral("99")} << 2 << 0 << QStringList{} << 1;
}

void TestCli::longListSaysItInShort()
{
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(int, firstLocation);
    QFETCH(QStringList, summary);
    QFETCH(int, lines);
    // rx(20) is 451.0 + 20 × 0.025 = 451.5 MHz, so each Location has its own frequency that the
    // saved channels can be checked against.
    const auto rx = [](int location) { return FrequencyText(451.0 + location * 0.025); };
    QString csv = QStringLiteral("Location,Name,Frequency,Duplex,Offset,Mode\n");
    for (int location = 1; location <= 68; ++location)
        csv += QStringLiteral("%1,Repeater %1,%2,,0,FM\n").arg(location).arg(rx(location));
    const QString in = path("long.csv");
    const QString out = path("long.dat");
    writeText(in, csv);
    QFile::remove(out);

    const Run r = cli(QStringList{QStringLiteral("import"), in, QStringLiteral("-o"), out} + options);
    QCOMPARE(r.status, status);
    const QStringList said = r.err.split(u'\n', Qt::SkipEmptyParts);
    // SkipEmptyParts drops the trailing newline, so said counts only the lines actually printed.
    QVERIFY2(said.size() == lines, qPrintable(r.err));
    for (int i = 0; i < summary.size(); ++i)
        QVERIFY2(said[i].endsWith(in + QStringLiteral(": ") + summary[i]), qPrintable(said[i]));
    // A run cut to 10 lines ends with the line that points to --verbose.
    if (lines == 10)
        QVERIFY2(said.last().endsWith(QStringLiteral("more (--verbose shows them)")), qPrintable(said.last()));
    if (firstLocation == 0) {
        QVERIFY(!QFile::exists(out));
        return;
    }
    auto ws = NewWorkspace();
    QVERIFY(LoadDataFile(out, *ws).ok());
    // Channel k holds Location firstLocation + k - 1; for --from 20, channel 16 holds Location 35,
    // at 451.875 MHz.
    for (int k : {1, 16})
        QCOMPARE(ws->Channels.Text(TChannelStore::ColRx, TChannelStore::RowOfChannel(k)), rx(firstLocation + k - 1));
}

void TestCli::importRefusesBadRowsAndWritesNothing_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("reason");
    const QString header = QStringLiteral("Channel No.,RX Frequency,TX Power\n");
    QTest::newRow("frequency not a number") << header + QStringLiteral("1,451\n2,4x1\n") << QStringLiteral("line 3");
    QTest::newRow("above the model") << header + QStringLiteral("1,651\n") << QStringLiteral("line 2");
    QTest::newRow("below the model") << header + QStringLiteral("1,299.9\n") << QStringLiteral("line 2");
    QTest::newRow("unknown option text") << header + QStringLiteral("1,451,Max\n") << QStringLiteral("line 2");
    // In the table layout channels run from 1 to 16, so 0 and 17 are refused, while a Location of
    // 0 in the interchange layout becomes channel 1.
    QTest::newRow("channel 0") << header + QStringLiteral("0,451\n") << QStringLiteral("line 2");
    QTest::newRow("channel 17") << header + QStringLiteral("17,451\n") << QStringLiteral("line 2");
    QTest::newRow("channel twice") << header + QStringLiteral("4,451\n4,452\n") << QStringLiteral("line 3");
    QTest::newRow("unknown column") << QStringLiteral("Channel No.,RX Frequency,Colour\n1,451,red\n")
                                    << QStringLiteral("line 1");
    // An unclosed quote is reported on the line where the field starts.
    QTest::newRow("quoted field never ends") << header + QStringLiteral("1,\"451\n") << QStringLiteral("line 2");
    QTest::newRow("DCS code not octal")
        << QStringLiteral("Channel No.,RX Frequency,QT/DQT Dec\n1,451,D23N\n2,451,d8n\n")
        << QStringLiteral("line 3: QT/DQT Dec \"d8n\" is not a CTCSS tone or a DCS code");
    // Without a header, the columns come in table order, so the fifth field is QT/DQT Enc.
    QTest::newRow("DCS code of four digits")
        << QStringLiteral("1,451,451,,D0231\n") << QStringLiteral("line 1: QT/DQT Enc \"D0231\" is not");
    // A CTCSS text is a tone the radio can hold, or no tone at all.
    for (const char *tone : {"6x", "999", "12", "67.05"})
        QTest::addRow("CTCSS text %s", tone)
            << QStringLiteral("Channel No.,RX Frequency,QT/DQT Dec\n1,451,67\n2,451,%1\n").arg(QLatin1String(tone))
            << QStringLiteral("line 3: QT/DQT Dec \"%1\" is not a CTCSS tone").arg(QLatin1String(tone));
    // A file with no channel rows would have emptied the table.
    QTest::newRow("empty file") << QString() << QStringLiteral("no channel rows");
    QTest::newRow("header alone") << QStringLiteral("Channel No.,RX Frequency\n") << QStringLiteral("no channel rows");
    QTest::newRow("interchange header alone")
        << QStringLiteral("Location,Frequency\n") << QStringLiteral("no channel rows");
    // Nor may a list none of whose rows becomes a channel; each row says why.
    QTest::newRow("interchange list, no row usable")
        << QStringLiteral("Location,Frequency\n1,nan\n2,650.5\n")
        << QStringLiteral("line 2: Frequency \"nan\" is not a frequency in MHz");
    // The same input as the row before; this row checks the final line that refuses the whole
    // file, not the reason given for each row.
    QTest::newRow("interchange list, no row usable: refused as a whole")
        << QStringLiteral("Location,Frequency\n1,nan\n2,650.5\n")
        << QStringLiteral("bad.csv: no row can be carried into the channel table\n");
    // Locations 17 and 40 both lie past the last channel, so no row is left to import.
    QTest::newRow("interchange list, every row past the last channel")
        << QStringLiteral("Location,Frequency\n17,451\n40,452\n")
        << QStringLiteral("no row can be carried into the channel table");
}

void TestCli::importRefusesBadRowsAndWritesNothing()
{
    QFETCH(QString, csv);
    QFETCH(QString, reason);
    const QString in = path("bad.csv");
    const QString out = path("kept.dat");
    writeText(in, csv);
    QFile::remove(out);
    QVERIFY(QFile::copy(m_sample, out));
    const Run r = cli({QStringLiteral("import"), in, QStringLiteral("-o"), out});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    // Every refusal leaves the sample copy in kept.dat untouched.
    QCOMPARE(ReadBytes(out), ReadBytes(m_sample)); // the old file is untouched
}

// The summary counts the rows refused, a row with several faults once.
void TestCli::importCountsRefusedRows_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("summary");
    const QString header = QStringLiteral("Channel No.,RX Frequency,TX Frequency,TX Power\n");
    QTest::newRow("one row, three faults")
        << header + QStringLiteral("1,451\n2,4x1,651,Max\n") << "nothing written: 1 row could not be taken";
    QTest::newRow("two rows of three, one with two faults")
        << header + QStringLiteral("1,4x1,451\n2,451\n3,451,651,Max\n")
        << "nothing written: 2 rows could not be taken";
    // A header that names two unknown columns counts as one refused row, not two.
    QTest::newRow("a header with two unknown columns is one row")
        << QStringLiteral("Channel No.,Colour,Size\n1,red,big\n") << "nothing written: 1 row could not be taken";
}

void TestCli::importCountsRefusedRows()
{
    QFETCH(QString, csv);
    QFETCH(QString, summary);
    const QString in = path("counted.csv");
    writeText(in, csv);
    const Run r = cli({QStringLiteral("import"), in, QStringLiteral("-o"), path("counted.dat")});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.endsWith(summary + u'\n'), qPrintable(r.err));
    // counted.dat is never created, since every row of this test refuses the import.
    QVERIFY(!QFile::exists(path("counted.dat")));
}

void TestCli::csvQuotingRoundTrips()
{
    const QStringList fields{QStringLiteral("a,b"), QStringLiteral("say \"hi\""), QStringLiteral("two\nlines"), {}};
    QList<TCsvRecord> records;
    QString error;
    QVERIFY(ParseCsv(CsvLine(fields) + QStringLiteral("\r\n\r\nx\r\n"), records, error));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].fields, fields);
    QCOMPARE(records[1].line, 4);
    QCOMPARE(records[1].fields, QStringList{QStringLiteral("x")});
}

// The room runs out while the file is saved: exit 1, the system's reason,
// the old file byte for byte and no temporary file left beside it.
void TestCli::saveWithoutRoomKeepsTheOldFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // -o FILE follows
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("old");
    // Import overwrites a data file and export a small CSV, so both kinds of save are tried
    // against a file that already exists.
    const QByteArray sample = ReadBytes(m_sample);
    QTest::newRow("import") << QStringList{QStringLiteral("import"), path("room.csv")} << "old.dat" << sample;
    QTest::newRow("export") << QStringList{QStringLiteral("export"), m_sample} << "old.csv"
                            << QByteArray("Channel No.,RX Frequency\r\n1,460.00000\r\n");
}

void TestCli::saveWithoutRoomKeepsTheOldFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QByteArray, old);
    // Written for every row; only the import row reads it.
    writeText(path("room.csv"), QStringLiteral("1,460.0125\n2,461.0125\n"));
    // A folder of its own, so filesIn sees only the target and anything the save leaves beside it.
    QTemporaryDir folder;
    const QString target = folder.filePath(name);
    WriteBytes(target, old);

    // A room of 0 makes the very first write of the new file fail.
    const Run r = cliWithRoom(0, arguments + QStringList{QStringLiteral("-o"), target});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(target + QStringLiteral(": ") + qt_error_string(EFBIG)), qPrintable(r.err));
    // The failure is a single line: the target and the system's EFBIG text.
    QCOMPARE(r.err.count(u'\n'), 1);
    QCOMPARE(ReadBytes(target), old);
    QCOMPARE(filesIn(folder.path()), QStringList{name});
}

// Even for root, whom the mode does not stop, a read-only file stays as it
// is, mode and all.
void TestCli::readOnlyOutputIsRefused_data()
{
    // Same rows as the room test: one import and one export over an existing file.
    saveWithoutRoomKeepsTheOldFile_data();
}

void TestCli::readOnlyOutputIsRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QByteArray, old);
    writeText(path("room.csv"), QStringLiteral("1,460.0125\n"));
    QTemporaryDir folder;
    const QString target = folder.filePath(name);
    WriteBytes(target, old);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(target, readOnly));
    // Qt adds the ReadUser, WriteUser and ExeUser bits for the current user, so they are masked
    // off and only the owner, group and other bits are compared.
    const auto mode = [&] { return QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser); };

    const Run r = cli(arguments + QStringList{QStringLiteral("-o"), target});
    QCOMPARE(r.status, 1);
    // Refused by the mode, not by a failed write, since the comment above covers root.
    QVERIFY2(r.err.contains(QStringLiteral("is not writable")), qPrintable(r.err));
    QCOMPARE(ReadBytes(target), old);
    QCOMPARE(mode(), readOnly);
    QCOMPARE(filesIn(folder.path()), QStringList{name});
}

// The radio is read in full, then the save finds room for only part of the
// data file (the port's lock file of a few dozen bytes still fits): the
// read is not reported complete and the old file stays.
void TestCli::readSavedWithoutRoomKeepsTheOldFile()
{
    SimulatorProcess radio(QStringLiteral(ORVEL_CLI), {QStringLiteral("--pace"), QStringLiteral("off")});
    QVERIFY(!radio.port.isEmpty());
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("old.dat"));
    const QByteArray old = ReadBytes(m_sample);
    WriteBytes(target, old);

    // 512 bytes of room, less than the sample data file, so the read itself completes but saving
    // the data file fails.
    const Run r = cliWithRoom(512, {QStringLiteral("read"), QStringLiteral("--port"), radio.port, QStringLiteral("-o"), target});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(target + QStringLiteral(": ") + qt_error_string(EFBIG)), qPrintable(r.err));
    // The language set's read-complete message must not appear when the save failed.
    QVERIFY2(!r.err.contains(cliMessages().ReadOk), qPrintable(r.err));
    QCOMPARE(ReadBytes(target), old);
    QCOMPARE(filesIn(folder.path()), QStringList{QStringLiteral("old.dat")});
    // The save, not the transfer, failed: the radio saw a whole session.
    const QByteArray said = StderrUntil(radio.process, "session 1 ended");
    QVERIFY2(said.contains("session 1 ended"), said.constData());
}

// A file that could not be saved is refused before a byte goes to the port.
void TestCli::readRefusesAMissingFolderBeforeTheRadio()
{
    HeldPort port;
    // Fails when the pseudo-terminal could not be opened, before the command is run.
    QVERIFY(port.port >= 0);
    const QString target = path("missing/x.dat");
    const Run r = cli({QStringLiteral("read"), QStringLiteral("--port"), port.path, QStringLiteral("-o"), target});
    QCOMPARE(r.status, 1);
    // The whole of stderr is one line: the target and the system's ENOENT text.
    QCOMPARE(r.err, QStringLiteral("orvel-cli: %1: %2\n").arg(target, qt_error_string(ENOENT)));
    // Nothing reached the port, so the output was checked before the radio was touched.
    QCOMPARE(port.received(), QByteArray());
    // The missing folder is not created.
    QVERIFY(!QFile::exists(path("missing")));
}

void TestCli::consoleBoxesAnswerAsStarted_data()
{
    // kind is the box type, preset the answer the console box is started with, result what MsgBox
    // must return and line what it must print.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("line");
    // An information box returns IdOk whatever the preset and prints the caption and text with no
    // answer.
    QTest::newRow("information") << int(MsgInformation) << int(IdNo) << int(IdOk) << QStringLiteral("orvel-cli: C: T\n");
    QTest::newRow("yes/no, forced") << int(MsgYesNo) << int(IdYes) << int(IdYes) << QStringLiteral("orvel-cli: C: T [yes]\n");
    QTest::newRow("yes/no") << int(MsgYesNo) << int(IdNo) << int(IdNo) << QStringLiteral("orvel-cli: C: T [no]\n");
    QTest::newRow("yes/no, No the default, forced")
        << int(MsgYesNoDefaultNo) << int(IdYes) << int(IdYes) << QStringLiteral("orvel-cli: C: T [yes]\n");
    QTest::newRow("yes/no, No the default")
        << int(MsgYesNoDefaultNo) << int(IdNo) << int(IdNo) << QStringLiteral("orvel-cli: C: T [no]\n");
    // With IdNo preset, a retry/cancel box returns IdCancel.
    QTest::newRow("retry/cancel") << int(MsgRetryCancel) << int(IdNo) << int(IdCancel) << QStringLiteral("orvel-cli: C: T [cancel]\n");
    // Kind 5 matches none of the kinds above: nothing is printed and IdOk is returned.
    QTest::newRow("other kind: no box") << 5 << int(IdNo) << int(IdOk) << QString();
}

void TestCli::consoleBoxesAnswerAsStarted()
{
    QFETCH(int, kind);
    QFETCH(int, preset);
    QFETCH(int, result);
    QFETCH(QString, line);
    QString printed;
    QTextStream stream(&printed);
    // The box writes into the printed string through the stream, so its output can be compared
    // after the call.
    TConsoleMsgBox box(stream, preset);
    QCOMPARE(box.MsgBox(QStringLiteral("C"), QStringLiteral("T"), kind), result);
    QCOMPARE(printed, line);
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
