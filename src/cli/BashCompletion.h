#pragma once
// The bash completion of orvel-cli, written from its table of commands and
// what each command's parser knows, so that it offers what the program
// takes: the commands, each command's options (short and long), and where
// an option or the file argument asks for one, files of its kind, serial
// ports, the catalogue's model codes, the bands of the model named on the
// line (of every model when none is), the simulated radio's faults or the
// option's fixed values. It needs the bash-completion package.

#include <QString>

// The script, for share/bash-completion/completions/orvel-cli.
QString BashCompletion();
