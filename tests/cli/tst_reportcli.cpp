// orvel-cli report as a user runs it: the PDF of a data file in either
// language, and the refusals that leave an existing output file alone.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "support/PdfText.h"
#include "support/TempFiles.h"
#include "core/workspace/DataFile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

// No environment or limits are passed, unlike the limited run in withoutRoomKeepsTheOldFile.
CliRun cli(const QStringList &arguments)
{
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 60000);
}

// Each text found after the one before it.
void VerifyInOrder(const QString &text, const QStringList &expected)
{
    // Empty when every expected text was found in order; otherwise the first one that was not.
    const QString missing = MissingInOrder(text, expected);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\"%1\" missing or out of order in:\n%2").arg(missing, text)));
}

} // namespace

// Every test runs the real orvel-cli binary. The data files are made once, in initTestCase.
class TestReportCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusalsKeepTheOldFile_data();
    void refusalsKeepTheOldFile();
    void withoutRoomKeepsTheOldFile_data();
    void withoutRoomKeepsTheOldFile();
    void readOnlyReportIsKept();
    void pdfInEachLanguage_data();
    void pdfInEachLanguage();
    void sheetIsOnePage_data();
    void sheetIsOnePage();

private:
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    // Shared by every test function and holds sixteen.dat and short.dat.
    QTemporaryDir m_dir;
    QString m_file; // all 16 channels, channel 5 without TX
};

// Runs once, before all tests.
void TestReportCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    auto ws = NewWorkspace();
    for (int ch = 1; ch <= 16; ++ch)
        TypeChannel(*ws, ch, QString::number(460.00625 + 0.0125 * (ch - 1), 'f', 5));
    // Row numbers are used directly here. Row 6 is channel 5 (its missing TX is checked through
    // 460.05625), and row 2 is channel 1, whose QT/DQT Dec 67.0 the report shows before Channel
    // No.2.
    ws->Channels.SetForeText(TChannelStore::ColTx, 6, QString());
    ws->Channels.SetText(TChannelStore::ColDec, 2, QStringLiteral("67.0"));
    // Appears in the report as "Battery Save" "On", and on the sheet as "Battery Save: On".
    ws->Fun.BatterySave = 1;
    ws->Fun.ClewVoice = 0;
    m_file = path("sixteen.dat");
    QVERIFY(SaveDataFile(m_file, *ws).ok());
    // 100 bytes that the report refuses in the "not a data file" row.
    WriteBytes(path("short.dat"), QByteArray(100, '\0'));
}

void TestReportCli::refusalsKeepTheOldFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // the output file follows
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    const QString o = QStringLiteral("-o");
    // There is no -o at all, so nothing is appended; old.pdf must still be unchanged.
    QTest::newRow("no output") << QStringList{QStringLiteral("report"), m_file} << 2
                               << QStringLiteral("-o report.pdf is required");
    QTest::newRow("unknown language")
        << QStringList{QStringLiteral("report"), m_file, QStringLiteral("--language"), QStringLiteral("Klingon"), o}
        << 2 << QStringLiteral("Klingon");
    // The data file given is old.pdf itself, the same path as the output.
    QTest::newRow("output is the data file")
        << QStringList{QStringLiteral("report"), path("old.pdf"), o} << 2
        << QStringLiteral("would overwrite its data file");
    // Problems with the data file itself exit 1; misused arguments exit 2.
    QTest::newRow("missing data file")
        << QStringList{QStringLiteral("report"), path("none.dat"), o} << 1 << QStringLiteral("none.dat");
    QTest::newRow("not a data file")
        << QStringList{QStringLiteral("report"), path("short.dat"), o} << 1 << QStringLiteral("short.dat");
    // --paper without --sheet is refused.
    QTest::newRow("a paper of no sheet")
        << QStringList{QStringLiteral("report"), m_file, QStringLiteral("--paper"), QStringLiteral("A4"), o} << 2
        << QStringLiteral("--paper");
    QTest::newRow("a paper we do not print on")
        << QStringList{QStringLiteral("report"), m_file, QStringLiteral("--sheet"), QStringLiteral("--paper"),
                       QStringLiteral("B5"), o}
        << 2 << QStringLiteral("A4 or Letter");
}

void TestReportCli::refusalsKeepTheOldFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    const QString output = path("old.pdf");
    WriteBytes(output, "the old report");
    // Rows ending in "-o" get old.pdf as the output file.
    if (arguments.endsWith(QStringLiteral("-o")))
        arguments.append(output);
    const CliRun r = cli(arguments);
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.contains(says), qPrintable(r.err));
    // The old report is unchanged, byte for byte.
    QCOMPARE(ReadBytes(output), QByteArray("the old report"));
}

// The disk fills while the report is saved, before its first byte or just
// before its end: exit 1, the system's reason, the old report byte for byte.
void TestReportCli::withoutRoomKeepsTheOldFile_data()
{
    // A shortfall in bytes; -1 means no room at all.
    QTest::addColumn<qint64>("missing"); // bytes the room lacks; -1: no room at all
    QTest::newRow("no room") << qint64(-1);
    QTest::newRow("room for all but the last kilobyte") << qint64(1024);
}

void TestReportCli::withoutRoomKeepsTheOldFile()
{
    QFETCH(qint64, missing);
    QTemporaryDir folder;
    qint64 room = 0;
    // A shortfall of 1024 first needs a full report to learn its size. A 40000-byte report, for
    // example, gives room = 38976, so the write fails just before its end. With -1, room stays 0.
    if (missing > 0) {
        const QString whole = folder.filePath(QStringLiteral("whole.pdf"));
        QCOMPARE(cli({QStringLiteral("report"), m_file, QStringLiteral("-o"), whole}).status, 0);
        room = QFileInfo(whole).size() - missing;
        QVERIFY(QFile::remove(whole));
    }
    const QString output = folder.filePath(QStringLiteral("old.pdf"));
    WriteBytes(output, "the old report");
    // The child may write only room bytes. A write past that fails with EFBIG, whose system text
    // the message must quote.
    const CliRun r = RunProcess(QStringLiteral(ORVEL_CLI), {QStringLiteral("report"), m_file, QStringLiteral("-o"), output},
                                60000, ChildLimits{room, -1});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("cannot write %1: %2").arg(output, qt_error_string(EFBIG))), qPrintable(r.err));
    QCOMPARE(ReadBytes(output), QByteArray("the old report"));
    // Hidden files are listed too: no half-written or temporary file is left beside the old
    // report.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")});
}

// Root is not stopped by a file's mode; the report respects it all the same.
void TestReportCli::readOnlyReportIsKept()
{
    const QString output = path("read-only.pdf");
    WriteBytes(output, "the old report");
    // Read-only for owner, group and others.
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(output, readOnly));
    const CliRun r = cli({QStringLiteral("report"), m_file, QStringLiteral("-o"), output});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("is not writable")), qPrintable(r.err));
    QCOMPARE(ReadBytes(output), QByteArray("the old report"));
    // The User flags reflect what the current user may do, so they are masked out. Owner, group
    // and others must still be read-only.
    QCOMPARE(QFile::permissions(output) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), readOnly);
}

void TestReportCli::pdfInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Texts that must appear in this order on page 1.
    QTest::addColumn<QStringList>("firstPage");
    // Texts that must appear in this order on page 2.
    QTest::addColumn<QStringList>("channelPage");
    // The header comes first on every page; the settings group fills page 1
    // and the channel group starts on page 2.
    QTest::newRow("English")
        << QStringLiteral("English")
        << QStringList{QStringLiteral("Orvel"), QStringLiteral("Model Type:"), QStringLiteral("Orvel(UHF)"),
                       QStringLiteral("File:"), QStringLiteral("sixteen.dat"),
                       QStringLiteral("Frequency:"), QStringLiteral("450 - 470MHz"),
                       QStringLiteral("Function Settings"), QStringLiteral("Battery Save"), QStringLiteral("On"),
                       QStringLiteral("Key Beep"), QStringLiteral("Off"), QStringLiteral("VOX Inhibit on Receive")}
        << QStringList{QStringLiteral("Model Type:"), QStringLiteral("Channel Information"),
                       QStringLiteral("Channel No.1"), QStringLiteral("RX Frequency"), QStringLiteral("460.00625"),
                       QStringLiteral("QT/DQT Dec"), QStringLiteral("67.0"), QStringLiteral("Channel No.2")};
    QTest::newRow("Chinese")
        << QStringLiteral("Chinese")
        << QStringList{QStringLiteral("Orvel"), QStringLiteral("机型："), QStringLiteral("Orvel(UHF)"),
                       QStringLiteral("文件："), QStringLiteral("sixteen.dat"), QStringLiteral("频段："), QStringLiteral("功能设置"), QStringLiteral("省电模式"),
                       QStringLiteral("开启"), QStringLiteral("关闭")}
        << QStringList{QStringLiteral("机型："), QStringLiteral("信道信息"), QStringLiteral("460.00625")};
}

void TestReportCli::pdfInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, firstPage);
    QFETCH(QStringList, channelPage);
    const QString output = path("report.pdf");
    // Removed first, so the %PDF check sees only this run's output.
    QFile::remove(output);
    const CliRun r = cli({QStringLiteral("report"), m_file, QStringLiteral("-o"), output,
                          QStringLiteral("--language"), language});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err)); // nothing from the offscreen platform either
    QVERIFY(ReadBytes(output).startsWith("%PDF"));
    // Skipped only after the status and the PDF header have been checked.
    if (!HavePdfTools())
        QSKIP("pdftotext and pdfinfo are not installed");
    // 15 settings rows on page 1; the channel group's 1 + 16 x 6 rows fill
    // four more pages, five channels to a page (a sixth would not fit whole).
    QCOMPARE(PdfPages(output), 5);
    const QString first = PdfPageText(output, 1);
    VerifyInOrder(first, firstPage);
    // A date of the form YYYY/MM/DD on page 1.
    QVERIFY(first.contains(QRegularExpression(QStringLiteral("\\d{4}/\\d{2}/\\d{2}"))));
    const QString second = PdfPageText(output, 2);
    VerifyInOrder(second, channelPage);
    // Channel 5 has no TX: its RX row ends with the TX label, no value.
    QVERIFY2(second.contains(QRegularExpression(QStringLiteral("460\\.05625 +[^\\n0-9]+\\n"))), qPrintable(second));
    const QString fourth = PdfPageText(output, 4);
    VerifyInOrder(fourth, {QStringLiteral("460.13125"), QStringLiteral("460.18125")}); // channels 11 to 15
    // Channel 16 is not on page 4.
    QVERIFY(!fourth.contains(QStringLiteral("460.19375")));
    const QString last = PdfPageText(output, 5);
    // The page header again, then the last channel.
    VerifyInOrder(last, {QStringLiteral("Orvel(UHF)"), QStringLiteral("460.19375")});
    QCOMPARE(last.count(QStringLiteral("460.19375")), 2); // its RX and TX
    QCOMPARE(last.count(QStringLiteral("460.")), 2);      // and no other channel's
    QCOMPARE(LastLine(last), QStringLiteral("5")); // the page number
}

// The channel sheet: one page of the paper asked for, in each language,
// with the header, every column of the channel table under its whole title,
// every channel and the settings, nothing cut short.
void TestReportCli::sheetIsOnePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QStringList>("texts");
    const QStringList english{QStringLiteral("Orvel"), QStringLiteral("Model Type:"), QStringLiteral("Orvel(UHF)"),
                              QStringLiteral("File:"), QStringLiteral("sixteen.dat"), QStringLiteral("Channel No."),
                              QStringLiteral("RX Frequency"), QStringLiteral("TX Frequency"),
                              QStringLiteral("QT/DQT Dec"), QStringLiteral("QT/DQT Enc"), QStringLiteral("TX Power"),
                              QStringLiteral("W/N"), QStringLiteral("Scan Add"), QStringLiteral("Beat Shift"),
                              QStringLiteral("Busy Lockout"), QStringLiteral("460.00625"), QStringLiteral("67.0"), QStringLiteral("460.19375"),
                              QStringLiteral("Battery Save: On"), QStringLiteral("Message A:")};
    const QStringList chinese{QStringLiteral("Orvel"), QStringLiteral("机型："), QStringLiteral("文件："),
                              QStringLiteral("sixteen.dat"), QStringLiteral("信道"), QStringLiteral("接收频率"),
                              QStringLiteral("发射频率"), QStringLiteral("接收亚音"), QStringLiteral("发射亚音"),
                              QStringLiteral("发射功率"), QStringLiteral("宽窄带"), QStringLiteral("扫描添加"),
                              QStringLiteral("拍频偏移"), QStringLiteral("繁忙锁定"), QStringLiteral("460.00625"),
                              QStringLiteral("460.19375"), QStringLiteral("省电模式")};
    for (const QString &paper : {QStringLiteral("A4"), QStringLiteral("Letter")}) {
        QTest::addRow("English, %s", qPrintable(paper)) << QStringLiteral("English") << paper << english;
        QTest::addRow("Chinese, %s", qPrintable(paper)) << QStringLiteral("Chinese") << paper << chinese;
    }
}

void TestReportCli::sheetIsOnePage()
{
    QFETCH(QString, language);
    QFETCH(QString, paper);
    QFETCH(QStringList, texts);
    const QString output = path("sheet.pdf");
    QFile::remove(output);
    const CliRun r = cli({QStringLiteral("report"), m_file, QStringLiteral("-o"), output, QStringLiteral("--sheet"),
                          QStringLiteral("--paper"), paper, QStringLiteral("--language"), language});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    if (!HavePdfTools())
        QSKIP("pdftotext and pdfinfo are not installed");
    QCOMPARE(PdfPages(output), 1);
    // pdfinfo's page size must name the paper asked for, in any case.
    QVERIFY2(PdfInfo(output, QStringLiteral("Page size")).contains(paper, Qt::CaseInsensitive),
             qPrintable(PdfInfo(output, QStringLiteral("Page size"))));
    const QString text = PdfPageText(output, 1);
    VerifyInOrder(text, texts);
    // No ellipsis, so no text was cut short.
    QVERIFY2(!text.contains(u'…'), qPrintable(text));
    // 31 = 16 RX values plus the 15 TX values; channel 5 has no TX.
    QCOMPARE(text.count(QStringLiteral("460.")), 16 + 15); // every RX, and the 15 TX there are
}

QTEST_GUILESS_MAIN(TestReportCli)
#include "tst_reportcli.moc"
