/*
 * Builds a bash completion script as one string from the command-line tool's table of commands.
 * BashCompletion collects the top-level options and, for each command, a case arm from
 * commandCase; one TKnownValues, built from the catalogue, supplies the model codes, bands and
 * fault names that valueCompletion and bandsFunction write into the script as fixed word lists. In
 * the generated _orvel_cli, the command is the first word that does not start with a dash. The
 * previous word picks a value completion, and a word starting with a dash completes from that
 * command's options. Bands are completed by a separate shell function that looks back along the
 * line for --model.
 */
#include "cli/BashCompletion.h"

#include "cli/CommandHelp.h"
#include "core/base/MacType.h"
#include "core/base/AppState.h"
#include "sim/RadioSim.h"

namespace {

// The values of options that name a model, a band or a fault, as the
// catalogue and the simulated radio know them.
struct TKnownValues {
    QStringList modelCodes;
    QList<QStringList> bandsOfModel; // in the order of modelCodes
    QStringList allBands;            // of every model, each once
    // A default member initializer, so the fault names are in place before the constructor body
    // runs.
    QStringList faults = TRadioSim::FaultNames();

    TKnownValues()
    {
        // Both are local; only the filled model list is read afterwards.
        TMacList models;
        TALL all;
        BuildCatalogue(models, all);
        for (int i = 0; i < models.Count(); ++i) {
            const TMacType *model = models.Item(i);
            modelCodes.append(model->Code);
            QStringList bands;
            // Each band becomes one shell word for compgen -W: "450 - 470MHz" becomes
            // "450-470MHz".
            for (const QString &band : model->Bands)
                bands.append(bandWord(band));
            bandsOfModel.append(bands);
            // The contains check keeps each band once, in the order it is first seen across the
            // models.
            for (const QString &band : bands)
                if (!allBands.contains(band))
                    allBands.append(band);
        }
    }

    // A band as one word: import finds "450-470MHz" as "450 - 470MHz", blanks
    // not counting.
    static QString bandWord(QString band) { return band.remove(u' '); }
};

QString wordsCompletion(const QStringList &words)
{
    // The trailing return leaves _orvel_cli inside the $prev case, so the option-name completion
    // at its end does not overwrite these values.
    return QStringLiteral("COMPREPLY=($(compgen -W '%1' -- \"$cur\")); return").arg(words.join(u' '));
}

// The bands of the model named by --model on the line, else of every model.
QString bandsFunction(const TKnownValues &known)
{
    QString cases;
    // A model's index in modelCodes is the index of its bands in bandsOfModel, so each case arm
    // pairs a code with its own bands.
    for (qsizetype i = 0; i < known.modelCodes.size(); ++i)
        cases += QStringLiteral("        %1) bands='%2' ;;\n").arg(known.modelCodes[i], known.bandsOfModel[i].join(u' '));
    // The shell loop stops before the current word, so words[j + 1] exists at most as the previous
    // word; with no break, the last --model on the line wins. An absent or unknown model falls to
    // the * arm with every band.
    return QStringLiteral("_orvel_cli_bands()\n"
                          "{\n"
                          "    local model=\"\" j\n"
                          "    for ((j = 1; j < cword - 1; j++)); do\n"
                          "        [[ ${words[j]} == --model ]] && model=${words[j + 1]}\n"
                          "    done\n"
                          "    local bands\n"
                          "    case $model in\n"
                          "%1"
                          "        *) bands='%2' ;;\n"
                          "    esac\n"
                          "    COMPREPLY=($(compgen -W \"$bands\" -- \"$cur\"))\n"
                          "}\n")
        .arg(cases, known.allBands.join(u' '));
}

QString dashed(const QString &name)
{
    // Single-letter names take one dash and longer names take two: "v" gives "-v" and "model"
    // gives "--model".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString optionWords(const QList<QCommandLineOption> &options)
{
    QStringList words;
    for (const QCommandLineOption &option : options)
        for (const QString &name : option.names())
            words.append(dashed(name));
    return words.join(u' ');
}

// Files named like "FILE.dat" or "report.pdf" are of that kind; a bare
// FILE is any file.
QString fileCompletion(const QString &valueName)
{
    // "FILE.dat" gives "_filedir dat", which limits completion to that extension; "FILE" has no
    // dot and gives a plain "_filedir".
    const qsizetype dot = valueName.lastIndexOf(u'.');
    return dot < 0 ? QStringLiteral("_filedir") : QStringLiteral("_filedir ") + valueName.mid(dot + 1);
}

// What completes the value of option; empty when it takes none. The value
// name tells: PORT is a serial port, a model code, a band or a fault is one
// of those known, "a|b" is one of the words, a file name is a file; anything
// else (a number) is for the user to type.
QString valueCompletion(const QCommandLineOption &option, const TKnownValues &known)
{
    const QString value = option.valueName();
    if (value.isEmpty())
        return {};
    // The first matching test wins. "FILE.csv" reaches the dot test and gives "_filedir csv;
    // return". A name such as "N" falls through to a bare return, so no option names are offered
    // where a value is expected.
    if (value == QStringLiteral("PORT"))
        return QStringLiteral("_orvel_cli_ports; return");
    if (value == kModelCodeValue)
        return wordsCompletion(known.modelCodes);
    if (value == kBandValue)
        return QStringLiteral("_orvel_cli_bands; return");
    if (value == kFaultValue)
        return wordsCompletion(known.faults);
    if (value.contains(u'|'))
        return wordsCompletion(value.split(u'|'));
    if (value.contains(u'.') || value == QStringLiteral("FILE"))
        return fileCompletion(value) + QStringLiteral("; return");
    return QStringLiteral("return");
}

QString commandCase(const TCliCommand &command, const TKnownValues &known)
{
    QCommandLineParser parser;
    const QList<QCommandLineOption> options = FillCommandParser(parser, command);
    QString text = QStringLiteral("        %1)\n").arg(command.name);
    QString values;
    for (const QCommandLineOption &option : options) {
        const QString action = valueCompletion(option, known);
        if (!action.isEmpty())
            values += QStringLiteral("                %1) %2 ;;\n")
                          .arg(optionWords({option}).replace(u' ', QStringLiteral(" | ")), action);
    }
    if (!values.isEmpty())
        text += QStringLiteral("            case $prev in\n") + values + QStringLiteral("            esac\n");
    // The options variable is read at the end of _orvel_cli, when the current word starts with a
    // dash.
    text += QStringLiteral("            options='%1'\n").arg(optionWords(options));
    const QString file = command.options().fileName;
    // This line has no return, so a word starting with a dash still falls through to option
    // completion.
    if (!file.isEmpty())
        text += QStringLiteral("            [[ $cur == -* ]] || %1\n").arg(fileCompletion(file));
    return text + QStringLiteral("            ;;\n");
}

} // namespace

QString BashCompletion()
{
    QCommandLineParser topLevel;
    const QString topOptions = optionWords(FillTopLevelParser(topLevel));
    // Built once and shared by every command's case arm and by the bands function.
    const TKnownValues known;
    QStringList names;
    QString commandCases;
    for (const TCliCommand &command : CliCommands()) {
        names.append(command.name);
        commandCases += commandCase(command, known);
    }
    // A single multi-argument arg fills %1 to %4 in one pass, so a percent sign inside the
    // inserted text is not substituted again.
    return QStringLiteral(
               "# bash completion for orvel-cli, written by orvel-cli from its table of commands:\n"
               "# its commands, then each command's options; data files, CSV tables, PDF\n"
               "# reports, serial ports, model codes, bands, faults and fixed values where\n"
               "# they are asked for.\n"
               "\n"
               "_orvel_cli_ports()\n"
               "{\n"
               "    COMPREPLY=($(compgen -W \"$(ls /dev/ttyUSB* /dev/ttyACM* /dev/ttyS* /dev/pts/[0-9]* "
               "2>/dev/null)\" -- \"$cur\"))\n"
               "}\n"
               "\n"
               "%4"
               "\n"
               "_orvel_cli()\n"
               "{\n"
               "    local cur prev words cword\n"
               "    _init_completion || return\n"
               "\n"
               "    local command=\"\" i\n"
               "    for ((i = 1; i < cword; i++)); do\n"
               "        if [[ ${words[i]} != -* ]]; then\n"
               "            command=${words[i]}\n"
               "            break\n"
               "        fi\n"
               "    done\n"
               "\n"
               "    local options\n"
               "    case $command in\n"
               "        \"\")\n"
               "            options='%1'\n"
               "            [[ $cur == -* ]] || COMPREPLY=($(compgen -W '%2' -- \"$cur\"))\n"
               "            ;;\n"
               "%3"
               "        *)\n"
               "            return\n"
               "            ;;\n"
               "    esac\n"
               "\n"
               "    if [[ $cur == -* ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
               "    fi\n"
               "} &&\n"
               "    complete -F _orvel_cli orvel-cli\n")
        .arg(topOptions, names.join(u' '), commandCases, bandsFunction(known));
}
