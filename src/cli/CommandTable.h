#pragma once
// The table of orvel-cli's commands: each one once, with the function that
// runs it, the function that sets up its parser, and the texts that the
// top-level help, its own --help, the bash completion and the manual page
// show of it. A command that is not in the table does not exist.

#include "cli/Commands.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TCliCommand {
    QString name;
    // What follows "orvel-cli NAME" in a usage line, one per way to call it;
    // every option the command takes is named in one of them.
    QStringList usages;
    QString summary; // one sentence: what it does
    QString details; // what its --help says below the summary; may be empty
    TCommandOptions (*options)();
    int (*run)(const QStringList &arguments);
};

// In the order the help lists them.
const QList<TCliCommand> &CliCommands();
// The command called name; nullptr when there is none.
const TCliCommand *FindCliCommand(const QString &name);
