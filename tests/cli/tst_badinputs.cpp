// orvel-cli given what it must not believe: endless, huge, binary and
// hostile input. Each case names the exit status and a pattern of the one
// message it must give, and an output file that stood before the run must
// stand after it byte for byte.

#include "support/CliProcess.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"
#include "core/workspace/DataFile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Far more than the program needs, far less than reading an endless file
// whole would take. Address sanitizer builds reserve terabytes of address
// space up front, so the limit is left off there.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kMemoryLimit = -1;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr qint64 kMemoryLimit = -1;
#else
constexpr qint64 kMemoryLimit = 1024LL * 1024 * 1024;
#endif
#else
constexpr qint64 kMemoryLimit = 1024LL * 1024 * 1024;
#endif

// The longest stderr any refusal here may print: a few lines, never the input.
constexpr qsizetype kMessageBound = 4096;

// A CSV file whose name would turn the terminal red.
const QString kRedName = QStringLiteral("\x1b[31mred.csv");

} // namespace

class TestBadInputs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusedCleanly_data();
    void refusedCleanly();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    QString m_good;
};

void TestBadInputs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    auto ws = NewWorkspace();
    TypeChannel(*ws, 1, QStringLiteral("451.0"));
    m_good = path(QStringLiteral("good.dat"));
    QVERIFY(SaveDataFile(m_good, *ws).ok());

    const QByteArray header("Channel No.,RX Frequency\n");
    WriteBytes(path(QStringLiteral("huge.csv")), header + QByteArray(2 * 1024 * 1024, 'x'));
    WriteBytes(path(QStringLiteral("just-under.csv")),
               header + QByteArray("1,") + QByteArray(1024 * 1024 - header.size() - 3, '4') + '\n');
    WriteBytes(path(QStringLiteral("long-field.csv")), header + "1," + QByteArray(200 * 1000, '9') + "\n");
    WriteBytes(path(QStringLiteral("escape.csv")), header + "1,\x1b[2J\x1b]0;owned\x07\n");
    WriteBytes(path(QStringLiteral("binary.csv")), QByteArray("\xff\xfe\x00\x01garbage", 11));
    QByteArray manyRows = header;
    for (int i = 1; i <= 5000; ++i)
        manyRows += QByteArray::number(i) + ",451\n";
    WriteBytes(path(QStringLiteral("many-rows.csv")), manyRows);
    WriteBytes(path(QStringLiteral("random.dat")), QByteArray(1000, '\x5a'));
    // A good data file with far more after it than any data file holds.
    WriteBytes(path(QStringLiteral("padded.dat")), ReadBytes(m_good) + QByteArray(kDataFileLimit, '\0'));
    WriteBytes(path(QStringLiteral("text.dat")), header);
    WriteBytes(path(QStringLiteral("huge-band.csv")), header + "1,451\n");
#ifdef Q_OS_UNIX
    WriteBytes(path(kRedName), header + "1,red\n");
    // Nobody ever writes to it: opening it to read waits for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
#endif
}

void TestBadInputs::refusedCleanly_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@name" is a file of the test folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");       // a pattern stderr must match

    const QString o = QStringLiteral("-o");
    const QString kept = QStringLiteral("@kept.dat");
    const QString import = QStringLiteral("import");
    QTest::newRow("endless CSV (/dev/zero)")
        << QStringList{import, QStringLiteral("/dev/zero"), o, kept} << 1
        << QStringLiteral("^orvel-cli: /dev/zero: larger than 1 MiB, which no channel table is\\n$");
    QTest::newRow("CSV over 1 MiB")
        << QStringList{import, QStringLiteral("@huge.csv"), o, kept} << 1 << QStringLiteral("larger than 1 MiB");
    QTest::newRow("CSV just under 1 MiB is read, its field cut in the message")
        << QStringList{import, QStringLiteral("@just-under.csv"), o, kept} << 1
        << QStringLiteral("line 2: RX Frequency \"4{40}\\.\\.\\. \\(1048548 characters\\)\" is not a frequency");
    QTest::newRow("a long field is cut")
        << QStringList{import, QStringLiteral("@long-field.csv"), o, kept} << 1
        << QStringLiteral("line 2: RX Frequency \"9{40}\\.\\.\\. \\(200000 characters\\)\" is not a frequency");
    QTest::newRow("escape sequences are shown, not sent")
        << QStringList{import, QStringLiteral("@escape.csv"), o, kept} << 1
        << QStringLiteral("\"\\\\x1B\\[2J\\\\x1B\\]0;owned\\\\x07\" is not a frequency");
    QTest::newRow("binary CSV") << QStringList{import, QStringLiteral("@binary.csv"), o, kept} << 1
                                << QStringLiteral("not UTF-8 text");
    QTest::newRow("thousands of bad rows: the first ones, then a count")
        << QStringList{import, QStringLiteral("@many-rows.csv"), o, kept} << 1
        << QStringLiteral("line 18: channel number \"17\".*\\n(.*\\n){19}.*\\.\\.\\. and 4964 more\\n.*nothing written");
    QTest::newRow("a folder as CSV") << QStringList{import, QStringLiteral("@"), o, kept} << 1
                                   << QStringLiteral("is a directory");
    QTest::newRow("an unknown band is shown escaped")
        << QStringList{import, QStringLiteral("@huge-band.csv"), QStringLiteral("--band"), QStringLiteral("\x1b[1m"), o,
                       kept}
        << 1 << QStringLiteral("\"\\\\x1B\\[1m\" is not a band");
    QTest::newRow("endless data file (/dev/zero)") << QStringList{QStringLiteral("info"), QStringLiteral("/dev/zero")}
                                                   << 1 << QStringLiteral("^orvel-cli: /dev/zero: ");
    QTest::newRow("a good data file with 64 KiB after it is refused unread")
        << QStringList{QStringLiteral("info"), QStringLiteral("@padded.dat")} << 1
        << QStringLiteral("^orvel-cli: \\S*/padded\\.dat: larger than 64 KiB, far larger than any data file; not "
                          "read\\n$");
    QTest::newRow("data file of random bytes") << QStringList{QStringLiteral("info"), QStringLiteral("@random.dat")}
                                               << 1 << QStringLiteral("random.dat: ");
    QTest::newRow("data file of 25 bytes of text")
        << QStringList{QStringLiteral("info"), QStringLiteral("@text.dat")} << 1
        << QStringLiteral("^orvel-cli: \\S*/text\\.dat: not a complete data file \\(25 bytes\\)\\n$");
    QTest::newRow("export of /dev/zero") << QStringList{QStringLiteral("export"), QStringLiteral("/dev/zero"), o, kept}
                                         << 1 << QStringLiteral("^orvel-cli: /dev/zero: ");
#ifdef Q_OS_UNIX
    // Opened, a FIFO or a pipe would wait for ever for a byte or its end.
    QTest::newRow("a FIFO as CSV") << QStringList{import, QStringLiteral("@fifo"), o, kept} << 1
                                   << QStringLiteral("^orvel-cli: \\S*/fifo: not a regular file\\n$");
    QTest::newRow("a FIFO as data file") << QStringList{QStringLiteral("info"), QStringLiteral("@fifo")} << 1
                                         << QStringLiteral("^orvel-cli: \\S*/fifo: not a regular file\\n$");
    // The child's standard input is a pipe the test never writes to nor closes.
    QTest::newRow("an idle pipe as CSV (/dev/stdin)")
        << QStringList{import, QStringLiteral("/dev/stdin"), o, kept} << 1
        << QStringLiteral("^orvel-cli: /dev/stdin: not a regular file\\n$");
    QTest::newRow("a file name with an escape sequence is shown, not sent")
        << QStringList{import, QLatin1Char('@') + kRedName, o, kept} << 1
        << QStringLiteral("/\\\\x1B\\[31mred\\.csv line 2: RX Frequency \"red\" is not a frequency");
#endif
}

void TestBadInputs::refusedCleanly()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    for (QString &argument : arguments)
        if (argument.startsWith(u'@'))
            argument = path(argument.mid(1));
    const QString kept = path(QStringLiteral("kept.dat"));
    QFile::remove(kept);
    QVERIFY(QFile::copy(m_good, kept));

    const CliRun r = RunProcess(QStringLiteral(ORVEL_CLI), arguments, 30000, ChildLimits{-1, kMemoryLimit});
    QCOMPARE(r.status, status);
    QVERIFY2(r.err.size() < kMessageBound, qPrintable(QStringLiteral("%1 characters on stderr").arg(r.err.size())));
    QVERIFY2(!r.err.contains(QChar(0x1b)) && !r.err.contains(QChar(0x07)), "a control character reached the terminal");
    QVERIFY2(QRegularExpression(message).match(r.err).hasMatch(), qPrintable(r.err));
    QCOMPARE(ReadBytes(kept), ReadBytes(m_good));
}

QTEST_GUILESS_MAIN(TestBadInputs)
#include "tst_badinputs.moc"
