/*
 * Builds the whole orvel-cli manual page in roff as one string and returns it without writing it
 * anywhere. The page has a header, a synopsis with every usage of every command from
 * CliCommands(), a description, the top-level options, one section per command and the exit
 * statuses. Every text taken from the command table passes through roff(), directly or through
 * bold and italic, so that its backslashes, hyphens and leading dots cannot act as roff requests.
 * usageLine and usageBlock are shared by the synopsis and the command sections, so both lay out
 * usages the same way.
 */
#include "cli/ManualPage.h"

#include "cli/CommandHelp.h"

namespace {

// Text as roff prints it: backslashes and hyphens escaped, and a line that
// would start with a control character made plain text.
QString roff(const QString &text)
{
    QString escaped = text;
    // Backslashes must be replaced first; otherwise the backslash of each "\-" would be escaped
    // again. For example, a\b-c becomes a\eb\-c.
    escaped.replace(u'\\', QStringLiteral("\\e")).replace(u'-', QStringLiteral("\\-"));
    // Only the start of a line matters to roff. paragraphs() splits its text into lines before
    // calling this, so each of its lines gets the check.
    if (escaped.startsWith(u'.') || escaped.startsWith(u'\''))
        escaped.prepend(QStringLiteral("\\&"));
    return escaped;
}

QString bold(const QString &text)
{
    // \fR returns to the roman font, so the bold never runs on into the text that follows.
    return QStringLiteral("\\fB") + roff(text) + QStringLiteral("\\fR");
}

QString italic(const QString &text)
{
    return QStringLiteral("\\fI") + roff(text) + QStringLiteral("\\fR");
}

// One usage of a command; a line breaks only between its groups.
QString usageLine(const TCliCommand &command, const QString &usage)
{
    QStringList groups;
    for (const QString &group : UsageGroups(usage))
        groups.append(roff(group).replace(u' ', QStringLiteral("\\ ")));
    // A usage with no groups is just the bold command name, with no trailing space.
    return bold(QStringLiteral("orvel-cli ") + command.name) + (groups.isEmpty() ? QString() : u' ' + groups.join(u' '));
}

// Usage lines, each on a line of its own, whose continuations are indented.
QString usageBlock(const QStringList &lines)
{
    // .in +4n indents every output line by four, and each .ti -4n takes that indent back for the
    // first line of one usage only, so a usage that wraps continues four columns further in.
    QString block = QStringLiteral(".in +4n\n");
    for (const QString &line : lines)
        block += QStringLiteral(".ti -4n\n") + line + u'\n';
    // Undoes the +4n so the text after the block starts at the usual margin again.
    return block + QStringLiteral(".in -4n\n");
}

// Lines of text kept as lines.
QString paragraphs(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines.append(roff(line));
    // Roff fills text, which would join these lines; a .br between them forces the breaks so each
    // newline in the text stays a line break.
    return lines.join(QStringLiteral("\n.br\n")) + u'\n';
}

QString optionEntry(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append(bold((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
    QString entry = QStringLiteral(".TP\n") + names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        entry += u' ' + italic(option.valueName());
    return entry + u'\n' + roff(option.description()) + u'\n';
}

QString commandSection(const TCliCommand &command)
{
    QString text = QStringLiteral(".SS %1\n").arg(command.name);
    QStringList usages;
    for (const QString &usage : command.usages)
        usages.append(usageLine(command, usage));
    text += usageBlock(usages);
    text += QStringLiteral(".PP\n") + paragraphs(command.summary);
    if (!command.details.isEmpty())
        text += QStringLiteral(".PP\n") + paragraphs(command.details);
    const TCommandOptions own = command.options();
    for (const QCommandLineOption &option : own.options)
        text += optionEntry(option);
    if (!own.fileName.isEmpty())
        text += QStringLiteral(".TP\n") + italic(own.fileName) + u'\n' + roff(own.fileHelp) + u'\n';
    return text;
}

} // namespace

QString ManualPage()
{
    // The date field of .TH is left empty; the hyphen in the name is escaped by hand because this
    // string does not go through roff().
    QString page = QStringLiteral(".TH ORVEL\\-CLI 1 \"\" \"orvel\\-cli %1\" \"User Commands\"\n").arg(ORVEL_VERSION);
    // Ragged right and no hyphens: the page is mostly option names.
    page += QStringLiteral(".ad l\n.nh\n");
    page += QStringLiteral(".SH NAME\norvel\\-cli \\- Orvel data files and radios from the command line\n");
    page += QStringLiteral(".SH SYNOPSIS\n");
    QStringList synopsis;
    for (const TCliCommand &command : CliCommands())
        for (const QString &usage : command.usages)
            synopsis.append(usageLine(command, usage));
    page += usageBlock(synopsis);
    page += QStringLiteral(".SH DESCRIPTION\n")
            + paragraphs(QStringLiteral("orvel-cli works on Orvel data files (shows, converts and prints "
                                        "them) and on the radios on their serial programming cable (finds, "
                                        "reads and writes them), without a display. Each command has its own "
                                        "options; orvel-cli COMMAND --help shows them."));
    page += QStringLiteral(".SH OPTIONS\n");
    QCommandLineParser topLevel;
    // FillTopLevelParser sets up the local parser and returns the options it added; only that
    // returned list is printed here.
    for (const QCommandLineOption &option : FillTopLevelParser(topLevel))
        page += optionEntry(option);
    page += QStringLiteral(".PP\n") + paragraphs(QStringLiteral("Every command takes --help and --help-all too."));
    page += QStringLiteral(".SH COMMANDS\n");
    for (const TCliCommand &command : CliCommands())
        page += commandSection(command);
    page += QStringLiteral(".SH \"EXIT STATUS\"\n.TP\n0\nThe command did what it was asked.\n"
                           ".TP\n1\nBad input or a failed operation; one line on standard error says why.\n"
                           ".TP\n2\nA usage error.\n");
    return page;
}
