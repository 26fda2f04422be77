// The automatic backups and the kept serial traces in a folder of the test's
// own: names, content, the list, and only the newest kept.

#include "support/Fixtures.h"
#include "core/base/MacType.h"
#include "core/link/TraceStore.h"
#include "core/workspace/Backups.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/Workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every save in this class uses this fixed time, so backup and trace names can be predicted
// exactly. Tests that need an order add seconds or minutes to it.
const QDateTime At = QDateTime(QDate(2026, 12, 12), QTime(14, 3, 11));

// Reads the whole file so it can be compared byte for byte. A file that cannot be opened gives an
// empty array, so a missing backup fails any comparison with non-empty expected content.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each slot makes its own QTemporaryDir, so no test sees the backups or traces of another.
class TestBackups : public QObject {
    Q_OBJECT
private slots:
    // The two rows differ only in the kind word, which sits between the time stamp and the model
    // code in the expected name.
    void savesTheDataFileUnderItsName_data()
    {
        QTest::addColumn<TBackupKind>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("read") << TBackupKind::Read << QStringLiteral("2026-12-12_14-03-11_read_6842.dat");
        QTest::newRow("write") << TBackupKind::Write << QStringLiteral("2026-12-12_14-03-11_write_6842.dat");
    }
    void savesTheDataFileUnderItsName()
    {
        QFETCH(TBackupKind, kind);
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The folder two levels below the temporary one does not exist yet, so Save has to create
        // every missing level before it writes.
        const QString folder = dir.filePath(QStringLiteral("not/yet"));
        auto ws = NewWorkspace(0);
        // The expected names end in this model code. If the fixture's default model changed, the
        // test would fail here with a plain cause rather than later in the name comparison.
        QCOMPARE(ws->All.CurrentModel->Code, QStringLiteral("6842"));
        // Set before saving so the check after Save can show that Save leaves the flag as it found
        // it.
        ws->All.Modified = true;
        QString error;
        const QString path = TBackups(folder).Save(kind, *ws, At, &error);
        QCOMPARE(path, QDir(folder).filePath(name));
        // The backup holds exactly what encoding the workspace at the same time gives, so the time
        // handed to Save also ends up in the content.
        QCOMPARE(contents(path), EncodeDataFile(*ws, At));
        QVERIFY(ws->All.Modified); // a backup is no save of the user's file

        // A second TBackups on the same folder, so the list comes from what is on disk and not
        // from the object that saved.
        const QList<TBackupEntry> list = TBackups(folder).List();
        QCOMPARE(list.size(), 1);
        // List gives back the time, kind and model code that Save was given, together with the
        // path Save returned.
        QCOMPARE(list[0].time, At);
        QCOMPARE(list[0].kind, kind);
        QCOMPARE(list[0].modelCode, QStringLiteral("6842"));
        QCOMPARE(list[0].path, path);
    }

    // The newest by name stay; a file of the user's own in the folder is
    // neither listed nor deleted.
    void keepsOnlyTheNewest()
    {
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath(QStringLiteral("mine.dat"))).open(QIODevice::WriteOnly));
        auto ws = NewWorkspace(0);
        // A limit of 3 instead of the default, so the five saves below go over it by two.
        const TBackups backups(dir.path(), 3);
        // For i = 0..4 the kinds alternate Read, Write, Read, Write, Read, one minute apart. Every
        // Save must still return a path, even the ones that push older backups out.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!backups.Save(i % 2 ? TBackupKind::Write : TBackupKind::Read, *ws, At.addSecs(i * 60), nullptr)
                         .isEmpty());
        const QList<TBackupEntry> list = backups.List();
        QCOMPARE(list.size(), 3);
        // List is newest first. Of the saves at minutes 0 to 4, the ones at 4, 3 and 2 remain, so
        // the first entry is at +4 minutes and the last at +2.
        QCOMPARE(list.first().time, At.addSecs(4 * 60));
        QCOMPARE(list.last().time, At.addSecs(2 * 60));
        // mine.dat is not one of the backups, so pruning leaves it in place.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("mine.dat"))));
        QCOMPARE(TBackups::DefaultLimit, 500);
    }

    void aFolderThatCannotBeMadeIsAnError()
    {
        QTemporaryDir dir;
        // A regular file stands where a parent folder would have to be made.
        const QString file = dir.filePath(QStringLiteral("a file"));
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        auto ws = NewWorkspace(0);
        QString error;
        // The folder would have to go below a regular file, so it cannot be created. Save returns
        // an empty path and fills in the error text.
        QVERIFY(TBackups(file + QStringLiteral("/backups")).Save(TBackupKind::Read, *ws, At, &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    // Two radios read in the same second (two programs at once): each keeps
    // its own backup and trace, the second under the next free name.
    void theSameSecondReplacesNothing()
    {
        QTemporaryDir dir;
        const TBackups backups(dir.filePath(QStringLiteral("backups")));
        auto first = NewWorkspace(0);
        auto second = NewWorkspace(0);
        // One channel of the second workspace is changed so the two encodings differ, and an
        // overwritten backup would show up in the content checks below.
        TypeChannel(*second, 1, QStringLiteral("460"));
        const QString firstPath = backups.Save(TBackupKind::Read, *first, At, nullptr);
        const QString secondPath = backups.Save(TBackupKind::Read, *second, At, nullptr);
        // Both saves share time, kind and model code, so the second one gets the suffix _2 before
        // the extension instead of overwriting the first.
        QCOMPARE(QFileInfo(secondPath).fileName(), QStringLiteral("2026-12-12_14-03-11_read_6842_2.dat"));
        QCOMPARE(contents(firstPath), EncodeDataFile(*first, At));
        QCOMPARE(contents(secondPath), EncodeDataFile(*second, At));
        const QList<TBackupEntry> list = backups.List();
        QCOMPARE(list.size(), 2);
        // Both entries carry the same time stamp, yet the suffixed save comes first.
        QCOMPARE(list[0].path, secondPath); // the later one first
        QCOMPARE(list[1].modelCode, QStringLiteral("6842"));

        const TTraceStore traces(dir.filePath(QStringLiteral("traces")));
        // Both traces have the same kind and time but different text. Keep must still hand out two
        // paths, and Latest picks the one kept last.
        const QString a = traces.Keep(QStringLiteral("read"), QStringLiteral("a"), At, nullptr);
        const QString b = traces.Keep(QStringLiteral("read"), QStringLiteral("b"), At, nullptr);
        QVERIFY(a != b);
        QCOMPARE(contents(a), QByteArray("a"));
        QCOMPARE(contents(b), QByteArray("b"));
        QCOMPARE(traces.Latest(), b);
    }

    void tracesKeepTheNewest()
    {
        QTemporaryDir dir;
        // Keeps at most 2 traces in a folder that does not exist yet.
        const TTraceStore traces(dir.filePath(QStringLiteral("traces")), 2);
        // With no trace kept yet, Latest answers with an empty string.
        QVERIFY(traces.Latest().isEmpty());
        // Three traces at At + 0, 1 and 2 seconds, with contents "0", "1" and "2". The limit of 2
        // drops the one at second 0.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!traces.Keep(QStringLiteral("read"), QString::number(i), At.addSecs(i), nullptr).isEmpty());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("traces"))).entryList(QDir::Files).size(), 2);
        // The newest is At + 2 seconds, so its name ends in 14-03-13, then the kind read and the
        // extension .txt.
        QCOMPARE(traces.Latest(), dir.filePath(QStringLiteral("traces/2026-12-12_14-03-13_read.txt")));
        // The content "2" shows this is the trace written last.
        QCOMPARE(contents(traces.Latest()), QByteArray("2"));
        QCOMPARE(TTraceStore::DefaultKeep, 10);
    }
};

QTEST_GUILESS_MAIN(TestBackups)
#include "tst_backups.moc"
