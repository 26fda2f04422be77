// Saving a file whole or not at all: a save the disk cannot take (here a
// file size limit, which fails writes as a full disk does) leaves the old
// file byte for byte and says the system's reason; targets a save must not
// replace are refused before anything is written.

#include "support/FileSizeLimit.h"
#include "support/TempFiles.h"
#include "core/base/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

const QByteArray kOld("the old file, which must survive\n");

QByteArray NewContent()
{
    return QByteArray(4096, 'n');
}

// A small file system on a folder, first writable and then made read-only,
// seen by this test process alone: it moves to a mount namespace of its own,
// whose mounts reach no other process and end with it. Needs the right to
// mount, which root has; mounted() says whether it could be had.
class TReadOnlyMount {
public:
    explicit TReadOnlyMount(const QString &folder) : m_folder(QFile::encodeName(folder)) {}
    ~TReadOnlyMount()
    {
#ifdef Q_OS_LINUX
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
#endif
    }
    TReadOnlyMount(const TReadOnlyMount &) = delete;
    TReadOnlyMount &operator=(const TReadOnlyMount &) = delete;

    // Mounts the folder writable; an empty text, else why it cannot be.
    QString mount()
    {
#ifdef Q_OS_LINUX
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, "size=64k") != 0)
            return qt_error_string(errno);
        m_mounted = true;
        return {};
#else
        return QStringLiteral("no mount namespaces here");
#endif
    }
    // Makes the mounted file system read-only.
    QString makeReadOnly()
    {
#ifdef Q_OS_LINUX
        if (::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return qt_error_string(errno);
#endif
        return {};
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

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

    // The folder of a saved file is synced after the rename, so that a power
    // cut cannot bring the old file back; a folder that is not there is not.
    void folderIsSynced()
    {
#ifdef Q_OS_UNIX
        QVERIFY(SyncFolderOf(path("file.dat")));
        QVERIFY(!SyncFolderOf(path("missing/file.dat")));
#else
        QVERIFY(!SyncFolderOf(path("file.dat"))); // the platform commits a rename itself
#endif
    }

    // Each save is synced to the disk before it takes the old file's place;
    // here the sync succeeds (a failing one needs a network or quota file
    // system), so these rows show only that it never stops a good save.
    void savesTheWholeContent_data()
    {
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("over an old file") << true << NewContent();
        QTest::newRow("a new file") << false << NewContent();
        QTest::newRow("nothing, over an old file") << true << QByteArray();
        QTest::newRow("a megabyte") << true << QByteArray(1024 * 1024, 'm');
    }
    void savesTheWholeContent()
    {
        QFETCH(bool, oldFile);
        QFETCH(QByteArray, content);
        const QString target = path("file.dat");
        if (oldFile)
            WriteBytes(target, kOld);
        QString error;
        QVERIFY2(SaveWholeFile(target, content, &error), qPrintable(error));
        QCOMPARE(ReadBytes(target), content);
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

    // A read-only file system is named as one, not as a permission: root,
    // whom no permission stops, is stopped by it all the same.
    void readOnlyFileSystemIsNamed()
    {
        const QString folder = path("mounted");
        QVERIFY(QDir().mkpath(folder));
        const QString old = folder + QStringLiteral("/old.dat");
        const QString fresh = folder + QStringLiteral("/new.dat");
        {
            TReadOnlyMount mounted(folder);
            if (const QString why = mounted.mount(); !why.isEmpty())
                QSKIP(qPrintable(QStringLiteral("cannot mount a file system here: ") + why));
            WriteBytes(old, kOld);
            QCOMPARE(mounted.makeReadOnly(), QString());
            for (const QString &target : {old, fresh}) {
                QCOMPARE(SaveTargetProblem(target), qt_error_string(EROFS));
                QString error;
                QVERIFY(!SaveWholeFile(target, NewContent(), &error));
                QCOMPARE(error, qt_error_string(EROFS));
            }
            QCOMPARE(ReadBytes(old), kOld);
            QVERIFY(!QFile::exists(fresh));
        }
        QVERIFY(QDir(folder).removeRecursively());
    }

    void writableTargetHasNoProblem()
    {
        QCOMPARE(SaveTargetProblem(path("new.dat")), QString());
        WriteBytes(path("old.dat"), kOld);
        QCOMPARE(SaveTargetProblem(path("old.dat")), QString());
    }

    // A new file's name taken by another program at the very moment of the
    // claim: the other file stays as it was and the new one takes the next
    // name. (A check and a rename would have let the rename copy over it.)
    void aNameTakenAtTheClaimIsKept()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("trace.txt"));
        int claims = 0;
        const auto takeFirst = [&](const QString &path) {
            if (++claims == 1) {
                QFile other(path);
                QVERIFY(other.open(QIODevice::NewOnly));
                other.write("the other program's");
            }
        };
        QString error;
        const QString saved = SaveNewFile(dir.path(), QStringLiteral("trace"), QStringLiteral(".txt"),
                                          "ours", &error, takeFirst);
        QVERIFY2(!saved.isEmpty(), qPrintable(error));
        QCOMPARE(QFileInfo(saved).fileName(), QStringLiteral("trace_2.txt"));
        QCOMPARE(claims, 2);
        QFile kept(first);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("the other program's"));
        // Nothing is left under a hidden name either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

        // The claim itself: a name that exists is refused and both stay.
        QCOMPARE(ClaimNewName(saved, first, &error), ClaimResult::Taken);
        QVERIFY(QFile::exists(saved));
        QVERIFY(kept.seek(0));
        QCOMPARE(kept.readAll(), QByteArray("the other program's"));
    }
};

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"
