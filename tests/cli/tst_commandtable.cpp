// orvel-cli's table of commands against what is made from it, as the program
// gives it out: the bash completion offers, at every place, exactly the
// options the parser there lists in its --help; each command's usages name
// its options and no others; the top-level help and the manual page show
// every command with its usages and options.

#include "support/CliProcess.h"
#include "support/TempFiles.h"
#include "cli/CommandTable.h"
#include "core/base/MacType.h"
#include "core/base/AppState.h"
#include "sim/RadioSim.h"

#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs the orvel-cli binary whose path the build supplies in ORVEL_CLI, with the limit 30000 given
// to RunProcess; the help, the manual page and the completion script all come from it.
CliRun cli(const QStringList &arguments)
{
    return RunProcess(QStringLiteral(ORVEL_CLI), arguments, 30000);
}

// The options a --help lists, each with all its names: {"-o", "--output"}.
QList<QStringList> listedOptions(const QString &help)
{
    QList<QStringList> options;
    const QString heading = QStringLiteral("\nOptions:\n");
    // A help without an "Options:" heading gives an empty list, and the callers' --help checks
    // then fail.
    const qsizetype start = help.indexOf(heading);
    if (start < 0)
        return options;
    for (const QString &line : help.mid(start + heading.size()).split(u'\n')) {
        // The first empty line ends the options block, so a later block such as the arguments is
        // not read as options.
        if (line.isEmpty())
            break;
        if (!line.startsWith(QStringLiteral("  -")))
            continue; // the rest of a description
        // "  -o, --output <channels.csv>  The CSV file ..."
        QString names = line.mid(2).section(QStringLiteral("  "), 0, 0);
        // Traced on "  -o, --output <channels.csv>  The CSV file": mid(2) and the part before the
        // first double blank give "-o, --output <channels.csv>", this drops " <channels.csv>", and
        // the split gives {"-o", "--output"}.
        names.remove(QRegularExpression(QStringLiteral(" <.*>$")));
        options.append(names.split(QStringLiteral(", ")));
    }
    return options;
}

// Short and long forms go into one set, so a comparison counts each name and not each option.
QSet<QString> allNames(const QList<QStringList> &options)
{
    QSet<QString> names;
    for (const QStringList &option : options)
        names.unite(QSet<QString>(option.begin(), option.end()));
    return names;
}

// The help options are kept when the parser's list is compared with the completion, but left out
// when usages and the manual page are checked.
bool isHelp(const QStringList &option)
{
    return option.contains(QStringLiteral("--help")) || option.contains(QStringLiteral("--help-all"));
}

// The section of a command in the manual page as it reads: no fonts, no
// escapes, and every run of blanks and line breaks one space.
QString manualSection(const QString &roff, const QString &command)
{
    // The newline on both sides makes the heading match whole, so "read" does not find a section
    // headed "reader".
    const QString heading = QStringLiteral("\n.SS ") + command + u'\n';
    const qsizetype start = roff.indexOf(heading);
    if (start < 0)
        return {};
    // The section ends at the next .SS or .SH heading; when none follows, indexOf gives -1, the
    // length is negative and mid returns the rest of the page.
    QString text = roff.mid(start, roff.indexOf(QRegularExpression(QStringLiteral("\n\\.S[SH] ")), start + 1) - start);
    // Removes the bold, italic and roman font switches, which would otherwise split option names
    // such as "\fB\-o\fR".
    text.remove(QRegularExpression(QStringLiteral("\\\\f[BIR]")));
    // "\e" is replaced last: replaced first, "\e-" would become "\-" and then "-", losing the
    // backslash the page meant.
    text.replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .replace(QStringLiteral("\\ "), QStringLiteral(" "))
        .replace(QStringLiteral("\\&"), QString())
        .replace(QStringLiteral("\\e"), QStringLiteral("\\"));
    // With every run of blanks made one space, a usage wrapped over lines in the page still
    // matches the one-line text built by the test.
    return text.simplified();
}

// Order and duplicates drop out, so completion and help are compared as sets of names.
QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

class TestCommandTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void completionOffersWhatTheParserLists_data();
    void completionOffersWhatTheParserLists();
    void completionOfValuesAndFiles_data();
    void completionOfValuesAndFiles();
    void usagesNameTheCommandsOptions_data();
    void usagesNameTheCommandsOptions();
    void helpAndManualShowEveryCommand_data();
    void helpAndManualShowEveryCommand();

private:
    // What the completion offers for the words typed, the last being the
    // one completed. _filedir, of the bash-completion package, answers
    // "files:EXT" ("files:" for any file).
    QStringList completion(const QStringList &words);
    // One data row per command in CliCommands(), named by the command; two tests share these rows.
    void addCommandRows();

    // Holds the written completion script for the whole run; it is deleted with the test object.
    QTemporaryDir m_dir;
    // Stays empty when bash is not on the PATH, and the completion tests then skip instead of
    // failing.
    QString m_bash;
    // A file path, because the driver sources the script through $0.
    QString m_script;
    // The top-level --help output, read once and searched for each command.
    QString m_help;
    // The roff source of the manual page, cut into sections by manualSection.
    QString m_manual;
};

void TestCommandTable::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Not verified here, so a system without bash still runs the tests that need no shell.
    m_bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    const CliRun script = cli({QStringLiteral("--bash-completion")});
    QCOMPARE(script.status, 0);
    m_script = m_dir.filePath(QStringLiteral("orvel-cli"));
    // The script is written as produced, without edits, so the driver tests exactly what a user
    // would install.
    WriteBytes(m_script, script.out.toUtf8());
    const CliRun help = cli({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    m_help = help.out;
    const CliRun manual = cli({QStringLiteral("--manual-page")});
    QCOMPARE(manual.status, 0);
    m_manual = manual.out;
}

QStringList TestCommandTable::completion(const QStringList &words)
{
    const QString driver = QStringLiteral(
        "_init_completion() { words=(\"${COMP_WORDS[@]}\"); cword=$COMP_CWORD; cur=${words[cword]};"
        " prev=${words[cword-1]}; }\n"
        "_filedir() { COMPREPLY=(\"files:$1\"); }\n"
        "complete() { :; }\n"
        "source \"$0\" || exit 3\n"
        "COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1))\n"
        "_orvel_cli\n"
        "printf '%s\\n' \"${COMPREPLY[@]}\"\n");
    const CliRun r = RunProcess(m_bash, QStringList{QStringLiteral("-c"), driver, m_script} + words, 10000);
    // A failing run only warns: the returned list, empty or partial, still reaches the comparison,
    // which shows what was offered.
    if (r.status != 0)
        qWarning("bash said: %s", qPrintable(r.err));
    // With an empty COMPREPLY, printf still prints one bare newline; dropping empty parts makes
    // that an empty list.
    return r.out.split(u'\n', Qt::SkipEmptyParts);
}

void TestCommandTable::completionOffersWhatTheParserLists_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("help");
    // The top-level row compares "-" with the parser's own top-level --help.
    QTest::newRow("orvel-cli -") << QStringList{QStringLiteral("orvel-cli"), QStringLiteral("-")}
                                 << QStringList{QStringLiteral("--help")};
    // Each command row completes "-" after the command and compares that with the command's own
    // --help.
    for (const TCliCommand &command : CliCommands())
        QTest::newRow(qPrintable(command.name))
            << QStringList{QStringLiteral("orvel-cli"), command.name, QStringLiteral("-")}
            << QStringList{command.name, QStringLiteral("--help")};
}

void TestCommandTable::completionOffersWhatTheParserLists()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, help);
    if (m_bash.isEmpty())
        QSKIP("no bash on this system");
    const CliRun listed = cli(help);
    QCOMPARE(listed.status, 0);
    const QSet<QString> known = allNames(listedOptions(listed.out));
    // Guards against a vacuous pass: if the help could not be parsed, both sets could be empty and
    // equal.
    QVERIFY(known.contains(QStringLiteral("--help")));
    const QSet<QString> offered = asSet(completion(words));
    QVERIFY2(offered == known, qPrintable(QStringLiteral("offered but unknown: %1; known but not offered: %2")
                                              .arg(QStringList((offered - known).values()).join(u' '),
                                                   QStringList((known - offered).values()).join(u' '))));
}

void TestCommandTable::completionOfValuesAndFiles_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    // Splitting on single blanks leaves an empty last word after a trailing blank, so "info "
    // completes a new word: {"orvel-cli", "info", ""}.
    const auto typed = [](const char *line) {
        QStringList words = QString::fromLatin1(line).split(u' ');
        words.prepend(QStringLiteral("orvel-cli"));
        return words;
    };
    QStringList commands;
    for (const TCliCommand &command : CliCommands())
        commands.append(command.name);
    // typed("") gives {"orvel-cli", ""}, the place of the command itself.
    QTest::newRow("a command") << typed("") << commands;
    QTest::newRow("a command by its start") << typed("re") << QStringList{QStringLiteral("read"), QStringLiteral("report")};
    QTest::newRow("the data file") << typed("info ") << QStringList{QStringLiteral("files:dat")};
    // After -o and its value, the next free word is the CSV table to import.
    QTest::newRow("the CSV table") << typed("import -o new.dat ") << QStringList{QStringLiteral("files:csv")};
    QTest::newRow("a file option") << typed("import --base ") << QStringList{QStringLiteral("files:dat")};
    QTest::newRow("any file") << typed("write --trace ") << QStringList{QStringLiteral("files:")};
    QTest::newRow("fixed values") << typed("export a.dat --layout ")
                                  << QStringList{QStringLiteral("orvel"), QStringLiteral("interchange")};
    QTest::newRow("fixed values by their start") << typed("report --language C") << QStringList{QStringLiteral("Chinese")};
    // Models, bands and faults as the catalogue and the simulated radio
    // know them; a band as one word, which import takes without its blanks.
    TMacList models;
    TALL all;
    // The expected models and bands come from the same catalogue the program builds, so the rows
    // follow the catalogue.
    BuildCatalogue(models, all);
    QStringList codes;
    QStringList everyBand;
    for (int i = 0; i < models.Count(); ++i) {
        codes.append(models.Item(i)->Code);
        // A band is kept once, without blanks, however many models list it.
        for (const QString &band : models.Item(i)->Bands)
            if (!everyBand.contains(QString(band).remove(u' ')))
                everyBand.append(QString(band).remove(u' '));
    }
    QTest::newRow("a model to import") << typed("import a.csv --model ") << codes;
    QTest::newRow("a model to simulate") << typed("simulate --model 68") << codes;
    QTest::newRow("a band of any model") << typed("import a.csv --band ") << everyBand;
    // The --model given earlier narrows bands to that model's, then the typed "1" narrows them by
    // their start.
    QTest::newRow("a band of the model on the line")
        << typed("import --model 6841 a.csv --band 1")
        << QStringList{QStringLiteral("136-150MHz"), QStringLiteral("136-174MHz"), QStringLiteral("150-174MHz")};
    QTest::newRow("no band of the other model") << typed("import --model 6842 --band 13") << QStringList{};
    QTest::newRow("a fault") << typed("simulate --fault ") << TRadioSim::FaultNames();
    // An earlier option with its value ("--pace off") must not disturb the completion of --fault.
    QTest::newRow("a fault by its start") << typed("simulate --pace off --fault s")
                                          << QStringList{QStringLiteral("short-reply"), QStringLiteral("slow-reply")};
    // A value the user must type gets no suggestion at all, not even files.
    QTest::newRow("a value to type") << typed("simulate --count ") << QStringList{};
    QTest::newRow("no file argument") << typed("ports ") << QStringList{};
    QTest::newRow("an unknown command") << typed("flash -") << QStringList{};
}

void TestCommandTable::completionOfValuesAndFiles()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    if (m_bash.isEmpty())
        QSKIP("no bash on this system");
    // Compared as sets, so the order of the offers does not matter.
    QCOMPARE(asSet(completion(words)), asSet(offered));
}

void TestCommandTable::addCommandRows()
{
    QTest::addColumn<QString>("name");
    for (const TCliCommand &command : CliCommands())
        QTest::newRow(qPrintable(command.name)) << command.name;
}

void TestCommandTable::usagesNameTheCommandsOptions_data()
{
    addCommandRows();
}

// The usages are the summary a user reads first: an option left out of
// them, or one they name that the command no longer takes, misleads.
void TestCommandTable::usagesNameTheCommandsOptions()
{
    QFETCH(QString, name);
    const TCliCommand *command = FindCliCommand(name);
    QVERIFY(command);
    const CliRun help = cli({name, QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    QList<QStringList> options = listedOptions(help.out);
    // Without the help options, a usage that names --help fails the first check below, and no
    // usage has to name them.
    options.removeIf(isHelp);
    const QSet<QString> known = allNames(options);

    QSet<QString> named;
    // A name counts only at the start or after a blank, "[" or "|": in "[-o|--output <f>]" both -o
    // and --output count, but the hyphen in "file-name" does not.
    static const QRegularExpression option(QStringLiteral("(?:^|[\\s\\[|])(--?[a-z][a-z-]*)"));
    for (const QString &usage : command->usages)
        for (const QRegularExpressionMatch &m : option.globalMatch(usage))
            named.insert(m.captured(1));
    // Each name a usage gives must be one the command's parser takes.
    for (const QString &n : std::as_const(named))
        QVERIFY2(known.contains(n), qPrintable(QStringLiteral("the usage names %1, which %2 does not take").arg(n, name)));
    // Each option must be named in at least one usage, by any of its names: "-o" alone covers
    // {"-o", "--output"}.
    for (const QStringList &o : std::as_const(options))
        QVERIFY2(named.intersects(QSet<QString>(o.begin(), o.end())),
                 qPrintable(QStringLiteral("no usage of %1 names %2").arg(name, o.join(QStringLiteral(", ")))));
}

void TestCommandTable::helpAndManualShowEveryCommand_data()
{
    addCommandRows();
}

// The top-level help and the manual page are where a user looks for a
// command: each shows every usage, the summary and, in the page, the options.
void TestCommandTable::helpAndManualShowEveryCommand()
{
    QFETCH(QString, name);
    const TCliCommand *command = FindCliCommand(name);
    QVERIFY(command);
    QStringList lines;
    for (const QString &usage : command->usages)
        lines.append((name + u' ' + usage).trimmed());
    // Wrapped lines read as one.
    const QString listed = lines.join(u' ') + u' ' + command->summary;
    // The usages joined in order and then the summary must appear together in the help, after its
    // blanks are simplified too.
    QVERIFY2(m_help.simplified().contains(listed), qPrintable(QStringLiteral("the help lacks: ") + listed));

    const QString section = manualSection(m_manual, name);
    QVERIFY2(!section.isEmpty(), "no section in the manual page");
    for (const QString &line : std::as_const(lines))
        QVERIFY2(section.contains(QStringLiteral("orvel-cli ") + line),
                 qPrintable(QStringLiteral("the manual page lacks: ") + line));
    QVERIFY(section.contains(command->summary));
    const CliRun own = cli({name, QStringLiteral("--help")});
    QCOMPARE(own.status, 0);
    for (const QStringList &option : listedOptions(own.out)) {
        // The option's names joined by ", " as its --help shows them must appear in the section;
        // the help options are not required.
        if (!isHelp(option))
            QVERIFY2(section.contains(option.join(QStringLiteral(", "))),
                     qPrintable(QStringLiteral("the manual page lacks ") + option.join(QStringLiteral(", "))));
    }
}

QTEST_GUILESS_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
