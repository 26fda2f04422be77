#pragma once
// How a message shows a text that came from a file or the command line.

#include <QString>

// A text with its control characters escaped (\n, \t, \x1B), so nothing
// reaches a terminal as a command, and nothing cut: how a message shows a
// file path or a port, which the user must be able to find again.
QString Escaped(const QString &text);

// A value as a message shows it: Escaped, and a long text cut to its start
// with the length named.
QString Shown(const QString &text);
