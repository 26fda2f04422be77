#include "core/link/ProductionLog.h"

#include "core/base/UserData.h"
#include "core/interchange/Csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

// What a radio or the system named (a model code, a port) as a field a
// spreadsheet shows as text: one starting as a formula would start is led
// by an apostrophe.
QString TextField(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@");
    return !text.isEmpty() && formulaStarts.contains(text.front()) ? u'\'' + text : text;
}

} // namespace

QString TProductionLog::PathFor(const QString &dataFile)
{
    if (dataFile.isEmpty())
        return QDir(UserDataFolder(UserData::Production)).filePath(FileName.toString());
    const QFileInfo file(dataFile);
    return file.dir().filePath(file.completeBaseName() + u'_' + FileName.toString());
}

QString TProductionLog::HeaderLine()
{
    return QStringLiteral("time,port,device,model,result,verify,seconds");
}

QString TProductionLog::Line(const TProductionLogRow &row)
{
    return CsvLine({
        row.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        TextField(row.port),
        TextField(row.device),
        TextField(row.model),
        row.result,
        row.verify,
        QString::number(row.seconds, 'f', 1),
    });
}

QStringList TProductionLog::LastLines(const QString &path, int count)
{
    // A row is well under a kilobyte: the tail holds every row asked for.
    constexpr qint64 TailBytes = 64 * 1024;
    QFile file(path);
    if (count <= 0 || path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const qint64 start = std::max<qint64>(0, file.size() - TailBytes);
    if (!file.seek(start))
        return {};
    QStringList lines = QString::fromUtf8(file.read(TailBytes)).split(u'\n', Qt::SkipEmptyParts);
    // A log saved again by a spreadsheet may have gained CR LF line ends and
    // a byte order mark.
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    if (start == 0 && !lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF)))
        lines.first().remove(0, 1);
    if (start > 0 && !lines.isEmpty())
        lines.removeFirst(); // begins inside a row
    else if (!lines.isEmpty() && lines.first() == HeaderLine())
        lines.removeFirst();
    return lines.mid(std::max<qsizetype>(0, lines.size() - count));
}

bool TProductionLog::Append(const TProductionLogRow &row, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The reasons are paths or the system's texts, which read the same in
    // every language the window shows them in.
    if (m_path.isEmpty())
        return fail(QString());
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QDir::toNativeSeparators(info.absolutePath()));
    // Unbuffered: a full disk shows at the write that meets it.
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return fail(file.errorString());
    QByteArray bytes;
    if (file.size() == 0)
        bytes = HeaderLine().toUtf8() + '\n';
    bytes += Line(row).toUtf8() + '\n';
    if (file.write(bytes) != bytes.size())
        return fail(file.errorString());
    return true;
}
