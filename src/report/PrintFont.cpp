/*
 * Supplies the font for every printed text and turns a paint callback into a PDF file: the pages
 * are painted into a buffer in memory, and the file at path is written from that buffer only once
 * painting has succeeded.
 */
#include "report/PrintFont.h"

#include "core/base/SafeSave.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

QFont PrintFont(bool bold, double pixelSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Serif SC"),
                      QStringLiteral("WenQuanYi Micro Hei")});
    font.setStyleHint(QFont::Serif);
    // Ligatures and contextual glyph forms have no way back to their letters
    // in a PDF: "Off" would come out of a search and copy as "O\uFB00".
    font.setStyleStrategy(QFont::PreferNoShaping);
    // Pixel sizes are whole numbers, so a fractional size is rounded: 9.5 becomes 10.
    font.setPixelSize(qRound(pixelSize));
    font.setBold(bold);
    return font;
}

bool WritePdfWhole(const QString &path, const QString &title, const std::function<void(QPdfWriter &)> &setup,
                   const std::function<bool(QPagedPaintDevice &)> &paint, QString *error)
{
    const auto fail = [&](const QString &reason) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    QString reason = SaveTargetProblem(path);
    if (!reason.isEmpty())
        return fail(reason); // before the painting

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The writer is scoped to this block, so it is gone before the buffer's bytes are handed
        // to SaveWholeFile.
        QPdfWriter writer(&pdf);
        setup(writer);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Orvel"));
        painted = paint(writer);
    }
    // A paint failure is reported before anything is saved, so the target is never touched by a
    // half-painted PDF.
    if (!painted)
        return fail(QStringLiteral("the report could not be painted"));
    if (!SaveWholeFile(path, pdf.data(), &reason))
        return fail(reason);
    return true;
}
