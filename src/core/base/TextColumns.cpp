/*
 * Lines up rows by padding each cell to the widest text of its column across all rows. The padded
 * cells are joined with two blanks.
 */
#include "core/base/TextColumns.h"

#include <algorithm>

QStringList AlignedColumns(const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        // Rows may differ in length; widths grows to the longest row seen so far, and each new
        // column starts at 0.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    QStringList lines;
    for (const QStringList &row : rows) {
        QStringList cells;
        for (qsizetype c = 0; c < row.size(); ++c)
            cells.append(row[c].leftJustified(widths[c]));
        // trimmed drops the padding of the last cell, and also any leading blanks of the first
        // cell.
        lines.append(cells.join(QStringLiteral("  ")).trimmed());
    }
    return lines;
}
