#pragma once
// The manual page of orvel-cli in roff, written from its table of commands:
// every command with its usages, its description, its options and its file
// argument, as the command's own --help gives them.

#include <QString>

// The page, for share/man/man1/orvel-cli.1.
QString ManualPage();
