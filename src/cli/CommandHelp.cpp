/*
 * Builds the help texts from the command table. FillTopLevelParser and FillCommandParser set up Qt
 * parsers. CommandHelpText replaces Qt's first usage line with the table's usages. The command
 * list and the usage lines both pass through UsageGroups and the two wrapping functions, which
 * break only between whole groups or words at kHelpWidth.
 */
#include "cli/CommandHelp.h"

namespace {

const QString &program()
{
    static const QString name = QStringLiteral("orvel-cli");
    return name;
}

// --help, and --help-all that Qt adds beside it (its help also lists Qt's
// own options).
QList<QCommandLineOption> addHelpOptions(QCommandLineParser &parser)
{
    // The help-all option is only built, not added: per the note above, the parser already has it
    // beside --help, and it is returned so the list of options names it.
    return {parser.addHelpOption(),
            QCommandLineOption(QStringLiteral("help-all"), QStringLiteral("Displays help including Qt specific options."))};
}

// Each command's usage lines follow its name, indented by two spaces, with its summary wrapped
// under an indent of six.
QString commandList()
{
    QString text = QStringLiteral("Commands:\n");
    for (const TCliCommand &command : CliCommands()) {
        for (const QString &usage : command.usages)
            text += WrappedUsage(QStringLiteral("  ") + command.name, usage);
        text += WrappedText(command.summary, QStringLiteral("      "));
    }
    return text;
}

} // namespace

QList<QCommandLineOption> FillTopLevelParser(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Orvel programming software, command-line tool.\n\n")
                                     + commandList()
                                     + QStringLiteral("\norvel-cli COMMAND --help tells more about a command."));
    QList<QCommandLineOption> options = addHelpOptions(parser);
    options.append(parser.addVersionOption());
    QStringList names;
    for (const TCliCommand &command : CliCommands())
        names.append(command.name);
    // The last name is joined with "or"; for info, diff and report this gives "info, diff or
    // report.".
    const QString last = names.takeLast();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last + u'.');
    return options;
}

QList<QCommandLineOption> FillCommandParser(QCommandLineParser &parser, const TCliCommand &command)
{
    // The details as they are, a paragraph a line: the terminal wraps them,
    // and a phrase stays whole for whoever looks for it.
    parser.setApplicationDescription(command.details.isEmpty() ? command.summary
                                                               : command.summary + u'\n' + command.details);
    QList<QCommandLineOption> options = addHelpOptions(parser);
    // The command's own options follow --help in the returned list, in the order the table's
    // option function gives them.
    const TCommandOptions own = command.options();
    parser.addOptions(own.options);
    options += own.options;
    if (!own.fileName.isEmpty())
        parser.addPositionalArgument(own.fileName, own.fileHelp);
    return options;
}

QString CommandHelpText(const QCommandLineParser &parser, const TCliCommand &command)
{
    // Qt's help text is kept from its second line on. The first usage line starts with "Usage: ",
    // and later ones line up under it with seven spaces.
    const QString help = parser.helpText();
    QString usage;
    for (const QString &line : command.usages)
        usage += WrappedUsage((usage.isEmpty() ? QStringLiteral("Usage: ") : QStringLiteral("       ")) + program()
                                  + u' ' + command.name,
                              line);
    // Qt's usage line, the first, names the program by its path and no command.
    return usage + help.mid(help.indexOf(u'\n') + 1);
}

// Splits on spaces and tracks bracket depth. For "FILE.dat -o channels.csv [--layout
// orvel|interchange]": FILE.dat opens the first group, -o opens a second, and channels.csv joins
// -o. "[--layout" opens a third at depth 1, so "orvel|interchange]" joins it and depth returns to
// 0. A group like "[--base OLD.dat | --model CODE]" stays whole because its inner words arrive at
// depth 1.
QStringList UsageGroups(const QString &usage)
{
    QStringList groups;
    int depth = 0;
    for (const QString &word : usage.split(u' ', Qt::SkipEmptyParts)) {
        // A value stays with its option, and nothing inside brackets is split.
        const bool starts = depth == 0 && (groups.isEmpty() || word.startsWith(u'-') || word.startsWith(u'['));
        if (starts)
            groups.append(word);
        else
            groups.last() += u' ' + word;
        depth += int(word.count(u'[')) - int(word.count(u']'));
    }
    return groups;
}

QString WrappedUsage(const QString &head, const QString &usage, qsizetype width)
{
    const QString indent(head.size() + 1, u' ');
    QString text = head;
    qsizetype lineStart = 0;
    for (const QString &group : UsageGroups(usage)) {
        // A break needs a line that would pass width and that already holds more than the indent.
        // The first line holds only head, which is shorter than the indent, so the first group
        // always stays beside head, however long.
        if (text.size() - lineStart + 1 + group.size() > width && text.size() - lineStart > indent.size()) {
            text += u'\n';
            lineStart = text.size();
            text += indent + group;
        } else {
            text += u' ' + group;
        }
    }
    return text + u'\n';
}

QString WrappedText(const QString &text, const QString &indent, qsizetype width)
{
    QString wrapped;
    for (const QString &paragraph : text.split(u'\n')) {
        QString line = indent;
        for (const QString &word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            // A word opens a new line only when the current line already holds a word. So a word
            // longer than width sits alone on its line instead of leaving an empty line, and an
            // empty paragraph gives a line of indent alone.
            if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
                wrapped += line + u'\n';
                line = indent;
            }
            if (line.size() > indent.size())
                line += u' ';
            line += word;
        }
        wrapped += line + u'\n';
    }
    return wrapped;
}
