#include "core/link/ProductionLog.h"

#include "core/base/UserData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// A field with a comma, a quote or a line end is quoted, its quotes doubled.
QString CsvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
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
    const QStringList fields = {
        row.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
        CsvField(row.port),
        CsvField(row.device),
        CsvField(row.model),
        CsvField(row.result),
        CsvField(row.verify),
        QString::number(row.seconds, 'f', 1),
    };
    return fields.join(u',');
}

bool TProductionLog::Append(const TProductionLogRow &row, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (m_path.isEmpty())
        return fail(QStringLiteral("no log file"));
    const QFileInfo info(m_path);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot create the folder %1").arg(info.absolutePath()));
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
