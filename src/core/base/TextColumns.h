#pragma once
// Rows of texts lined up in columns for a terminal: each column as wide as
// its widest text, two blanks between columns, no blanks at a line's end.

#include <QList>
#include <QStringList>

QStringList AlignedColumns(const QList<QStringList> &rows);
