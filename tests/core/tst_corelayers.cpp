// The core library's folders build on each other in the order its
// CMakeLists.txt lists them: a file includes only its own folder and the
// folders before it, so that a lower layer never reaches up into a higher.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

const QString kCore = QStringLiteral(ORVEL_SOURCE_DIR "/src/core/");

// The folders in the order the library's source list first names them.
QStringList FolderOrder()
{
    QFile list(kCore + QStringLiteral("CMakeLists.txt"));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList folders;
    static const QRegularExpression source(QStringLiteral("^\\s+([a-z]+)/\\w+\\.(?:h|cpp)"));
    while (!list.atEnd()) {
        const QRegularExpressionMatch match = source.match(QString::fromUtf8(list.readLine()));
        if (match.hasMatch() && !folders.contains(match.captured(1)))
            folders.append(match.captured(1));
    }
    return folders;
}

} // namespace

class TestCoreLayers : public QObject {
    Q_OBJECT
private slots:
    void includesOnlyFoldersBefore()
    {
        const QStringList order = FolderOrder();
        QVERIFY2(order.size() >= 8, qPrintable(order.join(u' ')));
        static const QRegularExpression include(QStringLiteral("^#include \"core/([a-z]+)/"));
        QStringList reachingUp;
        int files = 0;
        QDirIterator it(kCore, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString folder = path.mid(kCore.size()).section(u'/', 0, 0);
            const qsizetype own = order.indexOf(folder);
            QVERIFY2(own >= 0, qPrintable(path + QStringLiteral(": its folder is not in the library's list")));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
            ++files;
            int line = 0;
            while (!file.atEnd()) {
                ++line;
                const QRegularExpressionMatch match = include.match(QString::fromUtf8(file.readLine()));
                if (match.hasMatch() && order.indexOf(match.captured(1)) > own)
                    reachingUp << QStringLiteral("%1:%2 includes %3/").arg(path.mid(kCore.size())).arg(line).arg(match.captured(1));
            }
        }
        QVERIFY(files > 50);
        QVERIFY2(reachingUp.isEmpty(), qPrintable(reachingUp.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestCoreLayers)
#include "tst_corelayers.moc"
