#pragma once
// The fonts of what Orvel prints, and saving a PDF painted in memory.

#include <QFont>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPdfWriter;

// SimSun first, the template's font; the CJK families after it cover
// Chinese where it is missing. Glyphs are not shaped, so that a PDF viewer's
// search and copy give back the letters printed.
QFont PrintFont(bool bold, double pixelSize);

// Paints a PDF in memory (a report is a few hundred kilobytes at most) and
// saves it whole at path, so a failed export leaves an existing file as it
// was; a target SaveTargetProblem refuses is refused before any painting.
// setup sets the writer's page; paint paints, false when it could not. False
// with *error: "cannot write <path>: " and the reason.
bool WritePdfWhole(const QString &path, const QString &title, const std::function<void(QPdfWriter &)> &setup,
                   const std::function<bool(QPagedPaintDevice &)> &paint, QString *error);
