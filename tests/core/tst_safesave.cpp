// Saving a file whole or not at all: a save the disk cannot take (here a
// file size limit, which fails writes as a full disk does) leaves the old
// file byte for byte and says the system's reason; targets a save must not
// replace are refused before anything is written.

#include "support/FileSizeLimit.h"
#include "support/TempFiles.h"
#include "core/SafeSave.h"

#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

const QByteArray kOld("the old file, which must survive\n");

QByteArray NewContent()
{
    return QByteArray(4096, 'n');
}

} // namespace

class TestSafeSave : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }

private slots:
    void init()
    {
        for (const QString &name : files())
            QFile::remove(m_dir.filePath(name));
    }

    void savesTheWholeContent()
    {
        const QString target = path("file.dat");
        WriteBytes(target, kOld);
        QString error;
        QVERIFY2(SaveWholeFile(target, NewContent(), &error), qPrintable(error));
        QCOMPARE(ReadBytes(target), NewContent());
        QCOMPARE(files(), QStringList{QStringLiteral("file.dat")});
    }

    // No room at all, and room for a part: the write that fails may be the
    // first or one after some bytes went out.
    void noRoomKeepsTheOldFile_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("no room") << 0 << true;
        QTest::newRow("room for a part") << 1000 << true;
        QTest::newRow("no room, new file") << 0 << false;
    }
    void noRoomKeepsTheOldFile()
    {
        QFETCH(int, room);
        QFETCH(bool, oldFile);
        const QString target = path("file.dat");
        if (oldFile)
            WriteBytes(target, kOld);
        QString error;
        bool saved = true;
        {
            TFileSizeLimit limit{rlim_t(room)};
            saved = SaveWholeFile(target, NewContent(), &error);
        }
        QVERIFY(!saved);
        QCOMPARE(error, qt_error_string(EFBIG));
        QCOMPARE(QFile::exists(target), oldFile);
        if (oldFile)
            QCOMPARE(ReadBytes(target), kOld);
        QCOMPARE(files(), oldFile ? QStringList{QStringLiteral("file.dat")} : QStringList()); // no temporary file
    }

    void refusedTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "missing/file.dat" << qt_error_string(ENOENT);
        QTest::newRow("folder is a file") << "plain.txt/file.dat" << qt_error_string(ENOTDIR);
        QTest::newRow("target is a folder") << "folder" << qt_error_string(EISDIR);
        QTest::newRow("target is read-only") << "read-only.dat" << QStringLiteral("is not writable");
    }
    // Refused whoever runs the test: the mode of a read-only file is looked
    // at even by root, whom it does not stop.
    void refusedTargets()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        WriteBytes(path("plain.txt"), kOld);
        QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
        const QString readOnly = path("read-only.dat");
        WriteBytes(readOnly, kOld);
        const QFile::Permissions mode = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(readOnly, mode));
        const QStringList before = files();

        const QString full = m_dir.filePath(target);
        QVERIFY2(SaveTargetProblem(full).contains(reason), qPrintable(SaveTargetProblem(full)));
        QString error;
        QVERIFY(!SaveWholeFile(full, NewContent(), &error));
        QCOMPARE(error, SaveTargetProblem(full));

        QCOMPARE(files(), before);
        QCOMPARE(ReadBytes(readOnly), kOld);
        QCOMPARE(QFile::permissions(readOnly) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), mode);
        QFile::setPermissions(readOnly, mode | QFile::WriteOwner);
        QDir(m_dir.filePath(QStringLiteral("folder"))).removeRecursively();
    }

    void writableTargetHasNoProblem()
    {
        QCOMPARE(SaveTargetProblem(path("new.dat")), QString());
        WriteBytes(path("old.dat"), kOld);
        QCOMPARE(SaveTargetProblem(path("old.dat")), QString());
    }
};

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"
