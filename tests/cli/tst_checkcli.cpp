// orvel-cli check against simulated radios on pseudo-terminals: the blocks
// and lines it prints, --json, --language, the exit statuses, and that the
// radio receives nothing but the wake-up, the identification request and
// the end command.

#include "support/CliProcess.h"
#include "sim/PtyRadio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

namespace {

// Upper limit in milliseconds handed to RunProcess for each check run, well above the 1000 ms
// silence bound the tests expect a silent port to wait out.
constexpr int kRunMs = 60000;

// A simulated radio per code on its own pseudo-terminal; "-" one that
// answers nothing.
struct Radios {
    // One radio per code, in the order of the codes, so radios[i], the i-th --port pair and output
    // block i + 1 all refer to the same port.
    std::vector<std::unique_ptr<TPtyRadio>> radios;
    // blocks() compares each block's first line with port(i), so it relies on the ports being
    // reported in the order they are given here.
    QStringList arguments; // --port for each
    explicit Radios(const QStringList &codes)
    {
        for (const QString &code : codes) {
            // A "-" code still builds a radio, with code 6842, so that a pseudo-terminal and
            // device path exist; it is made silent only after it has started.
            radios.push_back(std::make_unique<TPtyRadio>(TRadioSim(code == "-" ? QStringLiteral("6842") : code), false));
            QString error;
            // A radio that cannot start leaves no port to check, so the whole test process stops
            // with the reason.
            if (!radios.back()->Start(&error))
                qFatal("%s", qPrintable(error));
            // Unplug comes after Start, so the device path stays in the arguments while nothing on
            // it answers.
            if (code == "-")
                radios.back()->Unplug();
            arguments << QStringLiteral("--port") << radios.back()->DevicePath();
        }
    }
    // No bounds check: i must be below the number of codes given to the constructor.
    QString port(int i) const { return radios[size_t(i)]->DevicePath(); }
    // Nothing but the wake-up, the identification request and the end.
    bool nothingWritten() const
    {
        // The three frames a check may send; the comparison is byte for byte, so any other frame
        // recorded by any radio makes the result false.
        const QList<QByteArray> allowed = {QByteArray("\x02PROGRAN"), QByteArray("\x02"), QByteArray("\x45")};
        for (const auto &radio : radios)
            for (const QByteArray &frame : radio->Frames())
                if (!allowed.contains(frame))
                    return false;
        return true;
    }
};

// Each run gets its own empty XDG_DATA_HOME, so whatever the program keeps there starts empty and
// cannot carry from one run to the next; the folder is removed when check returns, after
// RunProcess has the exit status.
CliRun check(const QStringList &arguments)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
    return RunProcess(QStringLiteral(ORVEL_CLI), QStringList{QStringLiteral("check")} + arguments, kRunMs, {},
                      environment);
}

} // namespace

class TestCheckCli : public QObject {
    Q_OBJECT
private slots:
    void blocks_data();
    void blocks();
    void json();
    void usage_data();
    void usage();
};

// Each row gives the radio codes, extra options, the expected exit status and, per port, the start
// of that port's last line; status is 1 as soon as one port is not ready.
void TestCheckCli::blocks_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QStringList>("language");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lastLines"); // per port; %1 its device
    QTest::newRow("a good radio") << QStringList{"6842"} << QStringList{} << 0
                                  << QStringList{"  ready: Orvel(UHF) 6842 on %1 (%1, not a USB adapter), answers in "};
    QTest::newRow("a silent radio beside a good one")
        << QStringList{"-", "6841"} << QStringList{} << 1
        << QStringList{"  not ready: %1 (radio)", "  ready: Orvel(VHF) 6841 on %1"};
    // The only row with a language; blocks() therefore expects the Chinese wording of the bound
    // whenever language is not empty.
    QTest::newRow("Chinese") << QStringList{"6842"} << QStringList{"--language", "Chinese"} << 0
                             << QStringList{QStringLiteral("  就绪：Orvel(UHF) 6842，端口 %1（%1，不是 USB 适配器）")};
}

void TestCheckCli::blocks()
{
    QFETCH(QStringList, codes);
    QFETCH(QStringList, language);
    QFETCH(int, status);
    QFETCH(QStringList, lastLines);
    Radios radios(codes);
    const CliRun run = check(radios.arguments + language);
    QCOMPARE(run.status, status);
    // Blocks are separated by blank lines: the first states the silence bound and each later one
    // belongs to one port.
    const QStringList blocks = run.out.split(QStringLiteral("\n\n"));
    QCOMPARE(blocks.size(), codes.size() + 1); // the bound first
    QVERIFY2(blocks[0].contains(language.isEmpty() ? QStringLiteral("within 1000 ms of the wake-up")
                                                   : QStringLiteral("1000 毫秒")),
             qPrintable(blocks[0]));
    for (int i = 0; i < codes.size(); ++i) {
        // trimmed drops the trailing newline, so the last element is the port's verdict line
        // rather than an empty string.
        const QStringList lines = blocks[i + 1].trimmed().split(u'\n');
        QCOMPARE(lines.first(), radios.port(i));
        QCOMPARE(lines.size(), codes[i] == "-" ? 9 : 8); // the steps; the silent radio's advice
        // startsWith leaves room for whatever follows the fixed text, such as the answer time
        // after "answers in ".
        QVERIFY2(lines.last().startsWith(lastLines[i].arg(radios.port(i))), qPrintable(lines.last()));
        // Index 6, the seventh of the silent port's nine lines, must name the 1000 ms bound.
        if (codes[i] == "-")
            QVERIFY2(lines[6].contains("No answer within 1000 ms of the wake-up."), qPrintable(lines[6]));
    }
    // Checked after the run has finished, so it covers every frame the check sent to any of the
    // radios.
    QVERIFY(radios.nothingWritten());
}

void TestCheckCli::json()
{
    // Code 9999 gives a port whose radio answers with a code the program does not know, so the
    // check ends with status 1.
    Radios radios({"9999"});
    const CliRun run = check(radios.arguments + QStringList{"--json"});
    QCOMPARE(run.status, 1);
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(root.value("silence_bound_ms").toInt(), 1000);
    const QJsonObject port = root.value("ports").toArray().at(0).toObject();
    QCOMPARE(port.value("device").toString(), radios.port(0));
    QCOMPARE(port.value("ready").toBool(), false);
    QCOMPARE(port.value("model_code").toString(), QStringLiteral("9999"));
    const QJsonArray steps = port.value("steps").toArray();
    QStringList names;
    for (const QJsonValue &s : steps)
        names << s.toObject().value("step").toString() + u'=' + s.toObject().value("verdict").toString();
    // Every step before the radio passes, so the only problem reported is the unknown code, and
    // the steps come in this order.
    QCOMPARE(names, (QStringList{"port=ok", "permission=ok", "holders=ok", "adapter=ok", "line=ok", "radio=problem"}));
    QVERIFY(steps.last().toObject().value("seen").toString().contains("which this program does not know"));
    QVERIFY(radios.nothingWritten());
}

// Every row is a usage error: status 2, the message on stderr and nothing on stdout.
void TestCheckCli::usage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no port") << QStringList{"--port", "COMX"} << "names no serial port";
    QTest::newRow("a file argument") << QStringList{"radio.dat"} << "takes no file arguments";
    // The port here is only a path in the arguments; the model and language are rejected with
    // status 2.
    QTest::newRow("no model of ours") << QStringList{"--port", "/dev/pts/0", "--model", "1234"} << "not one of ours";
    QTest::newRow("no language") << QStringList{"--port", "/dev/pts/0", "--language", "Klingon"} << "Klingon";
}

void TestCheckCli::usage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = check(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCheckCli)
#include "tst_checkcli.moc"
