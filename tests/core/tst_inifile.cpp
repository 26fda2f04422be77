// The INI file service: the Windows private-profile reading rules, writes
// that leave every other byte alone, UTF-8/GBK files and safe saving.

#include "support/TempFiles.h"
#include "core/base/BoundedRead.h"
#include "core/base/IniFile.h"
#include "core/base/TextEncoding.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// 中文, 注意 and 设置 in GBK.
const QByteArray kGbkChinese("\xD6\xD0\xCE\xC4");
const QByteArray kGbkCaution("\xD7\xA2\xD2\xE2");
const QByteArray kGbkSettings("\xC9\xE8\xD6\xC3");

} // namespace

// Every PathWith call writes the same test.ini in the shared dir, replacing what an earlier row
// left there, so rows do not depend on each other. Tests that need other files give them other
// names.
class TestIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Writes the raw bytes to test.ini, replacing any earlier content, and returns its path.
    QString PathWith(const QByteArray &content)
    {
        const QString path = dir.filePath(QStringLiteral("test.ini"));
        WriteBytes(path, content);
        return path;
    }

private slots:
    // "default" is the fallback each row passes to ReadString, so a row that expects it shows the
    // key was treated as absent.
    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("names match without regard to case")
            << QByteArray("[SysInfo]\nCom=COM3\n") << "SYSINFO" << "com" << "COM3";
        QTest::newRow("blanks and tabs trimmed around name and value")
            << QByteArray("[S]\n \tKey \t=  value with blanks \t\n") << "S" << "Key" << "value with blanks";
        QTest::newRow("blanks around the section name")
            << QByteArray("  [ S ]  \nKey=v\n") << "S" << "Key" << "v";
        // After trimming, the value is " a b " with its quotes. The one pair around it is removed
        // and the blanks inside stay.
        QTest::newRow("double quotes removed, inner blanks kept")
            << QByteArray("[S]\nKey = \" a b \" \n") << "S" << "Key" << " a b ";
        QTest::newRow("single quotes removed")
            << QByteArray("[S]\nKey='x'\n") << "S" << "Key" << "x";
        // ""x"" loses only its outer pair and reads as "x".
        QTest::newRow("only one pair of quotes removed")
            << QByteArray("[S]\nKey=\"\"x\"\"\n") << "S" << "Key" << "\"x\"";
        // Quotes are removed only when the first and last characters are the same quote mark, so
        // "x and "x' are read as written.
        QTest::newRow("unbalanced quote kept")
            << QByteArray("[S]\nKey=\"x\n") << "S" << "Key" << "\"x";
        QTest::newRow("mixed quotes kept")
            << QByteArray("[S]\nKey=\"x'\n") << "S" << "Key" << "\"x'";
        QTest::newRow("value is everything after the first =")
            << QByteArray("[S]\nKey=a=b\n") << "S" << "Key" << "a=b";
        QTest::newRow("empty value is not the default")
            << QByteArray("[S]\nKey=\n") << "S" << "Key" << "";
        // The full-width space U+3000 is not trimmed; only blanks and tabs are.
        QTest::newRow("full-width space is part of the value")
            << QByteArray("[S]\nKey=\xE3\x80\x80x\n") << "S" << "Key" << QStringLiteral("\u3000x");
        QTest::newRow("missing key gives the default")
            << QByteArray("[S]\nOther=1\n") << "S" << "Key" << "default";
        QTest::newRow("missing section gives the default")
            << QByteArray("[T]\nKey=1\n") << "S" << "Key" << "default";
        // [S] has no keys. The Key under the following [T] is not counted as part of it.
        QTest::newRow("key of the next section is not found")
            << QByteArray("[S]\n[T]\nKey=1\n") << "S" << "Key" << "default";
        QTest::newRow("key before any section belongs to none")
            << QByteArray("Key=1\n[S]\n") << "S" << "Key" << "default";
        QTest::newRow("comment line is not a key")
            << QByteArray("[S]\n;Key=1\n  ; Key=2\n") << "S" << "Key" << "default";
        QTest::newRow("line without = is not a key")
            << QByteArray("[S]\nKey\n") << "S" << "Key" << "default";
        // Names match without regard to case, so KEY is a second Key, and the first one found
        // wins.
        QTest::newRow("first of two keys counts")
            << QByteArray("[S]\nKey=1\nKEY=2\n") << "S" << "Key" << "1";
        QTest::newRow("first of two sections counts")
            << QByteArray("[S]\nKey=1\n[s]\nKey=2\n") << "S" << "Key" << "1";
        // CR, LF and CRLF each end a line, and none of them becomes part of the value.
        QTest::newRow("CRLF line ends are not part of the value")
            << QByteArray("[S]\r\nKey=v\r\n") << "S" << "Key" << "v";
        QTest::newRow("CR-only line ends")
            << QByteArray("[S]\rKey=v\r") << "S" << "Key" << "v";
        QTest::newRow("last line without line end")
            << QByteArray("[S]\nKey=v") << "S" << "Key" << "v";
        // The BOM is skipped, so the first line still reads as the section [S], and the value is
        // decoded as UTF-8.
        QTest::newRow("UTF-8 BOM before the first section")
            << QByteArray("\xEF\xBB\xBF[S]\nKey=\xE4\xB8\xAD\n") << "S" << "Key" << QStringLiteral("中");
        // An empty key is not matched even by the line "=v".
        QTest::newRow("empty key name gives the default")
            << QByteArray("[S]\n=v\n") << "S" << "" << "default";
    }
    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        TIniFile ini(PathWith(content));
        // Every row's content loads, including the malformed lines, which are read past rather
        // than refused.
        QVERIFY(ini.Load());
        QCOMPARE(ini.ReadString(section, key, QStringLiteral("default")), expected);
    }

    void missingFileReadsDefaults()
    {
        // A missing file loads as an empty document and Load returns true, unlike a path that
        // exists but cannot be read.
        TIniFile ini(dir.filePath(QStringLiteral("absent.ini")));
        QVERIFY(ini.Load());
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    // Each row gives the file bytes before, one WriteString, a Save, and the exact bytes expected
    // after.
    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // Section and key match without regard to case, and only the value after = changes. The
        // comment, the CRLF line ends and the blank last line stay as they were.
        QTest::newRow("replace keeps comments and CRLF of the other lines")
            << QByteArray("; shipped\r\n[SysInfo]\r\nCom=Com1\r\nHelp=QN\r\n\r\n")
            << "sysinfo" << "COM" << "COM3"
            << QByteArray("; shipped\r\n[SysInfo]\r\nCom=COM3\r\nHelp=QN\r\n\r\n");
        // The key keeps its spelling KEY and the blanks around =. The old quotes go with the old
        // value.
        QTest::newRow("replace keeps the key's spelling and blanks")
            << QByteArray("[S]\n  KEY = \"old\"\n") << "S" << "key" << "new"
            << QByteArray("[S]\n  KEY = new\n");
        QTest::newRow("replace in the first of two sections")
            << QByteArray("[S]\nk=1\n[S]\nk=2\n") << "S" << "k" << "3"
            << QByteArray("[S]\nk=3\n[S]\nk=2\n");
        // The new key goes after x=1, the last non-blank line of [A], so the blank line before [B]
        // stays where it was.
        QTest::newRow("add key after the section's last line, before blank lines")
            << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << "A" << "z" << "3"
            << QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n");
        // ";k=1" is a comment, so it does not match k, and a new line k=2 is added after it.
        QTest::newRow("commented key stays a comment")
            << QByteArray("[S]\n;k=1\n") << "S" << "k" << "2"
            << QByteArray("[S]\n;k=1\nk=2\n");
        // The new section and key are appended with the line end the file already uses, CRLF here.
        QTest::newRow("add section at the end with the file's CRLF")
            << QByteArray("[A]\r\nx=1\r\n") << "B" << "k" << "v"
            << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
        // The last line first gets the file's line end, so the new key starts on a line of its
        // own.
        QTest::newRow("last line without line end gets the file's")
            << QByteArray("[A]\r\nx=1") << "A" << "y" << "2"
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
        // The added line takes CRLF, the first line end in the file, while the LF after a=1 stays.
        QTest::newRow("mixed line ends kept, added line takes the first")
            << QByteArray("[S]\r\na=1\nb=2\r\n") << "S" << "c" << "3"
            << QByteArray("[S]\r\na=1\nb=2\r\nc=3\r\n");
        // Reading trims blanks at the ends and strips one outer pair of quotes. To read back
        // unchanged, " v " is written inside quotes, and "v" inside one more pair.
        QTest::newRow("value with blanks at the ends is quoted")
            << QByteArray("[S]\n") << "S" << "k" << " v "
            << QByteArray("[S]\nk=\" v \"\n");
        QTest::newRow("quoted value is quoted again")
            << QByteArray("[S]\n") << "S" << "k" << "\"v\""
            << QByteArray("[S]\nk=\"\"v\"\"\n");
        QTest::newRow("empty value")
            << QByteArray("[S]\nk=1\n") << "S" << "k" << ""
            << QByteArray("[S]\nk=\n");
        // A file that starts with a BOM keeps it, and the new value is written in UTF-8.
        QTest::newRow("Chinese value into a UTF-8 file with BOM")
            << QByteArray("\xEF\xBB\xBF[S]\nk=1\n") << "S" << "k" << QStringLiteral("中文")
            << QByteArray("\xEF\xBB\xBF[S]\nk=\xE4\xB8\xAD\xE6\x96\x87\n");
    }
    // The file holds exactly the expected bytes, and reads back the value.
    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        const QString path = PathWith(before);
        TIniFile ini(path);
        QVERIFY(ini.Load());
        // WriteString changes only the loaded document; Save puts it on disk. Failures print
        // ErrorString.
        QVERIFY2(ini.WriteString(section, key, value), qPrintable(ini.ErrorString()));
        QVERIFY2(ini.Save(), qPrintable(ini.ErrorString()));
        QCOMPARE(ReadBytes(path), after);

        // A fresh object reads the saved file, so the writer's quoting is checked against the
        // reader's rules.
        TIniFile again(path);
        QVERIFY(again.Load());
        QCOMPARE(again.ReadString(section, key, QStringLiteral("default")), value);
    }

    void writeCreatesFileWithNativeLineEnds()
    {
        const QString path = dir.filePath(QStringLiteral("new.ini"));
        // Removed first so Load starts from no file and Save has to create it.
        QFile::remove(path);
        TIniFile ini(path);
        QVERIFY(ini.Load());
        QVERIFY(ini.WriteString(QStringLiteral("SysInfo"), QStringLiteral("Com"), QStringLiteral("Com1")));
        QVERIFY(ini.WriteString(QStringLiteral("SysInfo"), QStringLiteral("PicID"), QStringLiteral("0")));
        QVERIFY(ini.Save());
        const QByteArray eol = NativeEol();
        // The first WriteString creates the section header, and the second adds its key to that
        // same section. Every line ends with the platform's line end from NativeEol.
        QCOMPARE(ReadBytes(path), "[SysInfo]" + eol + "Com=Com1" + eol + "PicID=0" + eol);
    }

    void unwritableNamesAndValuesAreRefused_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row would read back as something else or change the file's structure. This value
        // would end its line and add a section [T] with a key x.
        QTest::newRow("line break in a value would add a key") << "S" << "k" << "1\n[T]\nx=2";
        QTest::newRow("carriage return in a value") << "S" << "k" << "1\r";
        QTest::newRow("= in a key") << "S" << "a=b" << "1";
        QTest::newRow("empty key") << "S" << "" << "1";
        QTest::newRow("key that reads as a comment") << "S" << ";k" << "1";
        QTest::newRow("key that reads as a section") << "S" << "[k" << "1";
        QTest::newRow("key with blanks at the ends") << "S" << " k" << "1";
        QTest::newRow("] in a section") << "a]b" << "k" << "1";
        QTest::newRow("empty section") << "" << "k" << "1";
        QTest::newRow("line break in a section") << "S\n" << "k" << "1";
    }
    void unwritableNamesAndValuesAreRefused()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        // A refused write leaves the document as loaded, so Save must write these same bytes back.
        const QByteArray before("[S]\nk=0\n");
        const QString path = PathWith(before);
        TIniFile ini(path);
        QVERIFY(ini.Load());
        QVERIFY(!ini.WriteString(section, key, value));
        QVERIFY(!ini.ErrorString().isEmpty());
        // Save still succeeds after refused writes.
        QVERIFY(ini.Save());
        QCOMPARE(ReadBytes(path), before);
    }

    // A language file made on a Chinese Windows: read as GBK, written back as
    // GBK, and a line that is neither GBK nor UTF-8 comes back byte for byte.
    void gbkFileKeepsItsEncoding()
    {
        if (!GbkSupported())
            QSKIP("this build reads GBK as Latin-1");
        // The comment line holds bytes that are valid in neither GBK nor UTF-8. The expected
        // result below has that line unchanged, even though the file is decoded as GBK.
        const QByteArray before = "; " + kGbkSettings + " \xFF\xFE\r\n"
                                  "[Language]\r\n"
                                  "Confirmation=" + kGbkChinese + "\r\n"
                                  "ReadOk=" + kGbkSettings + "\r\n";
        const QString path = PathWith(before);
        TIniFile ini(path);
        QVERIFY(ini.Load());
        // The encoding is chosen from the file's content, and it decides how later writes are
        // encoded.
        QCOMPARE(ini.Encoding(), TTextEncoding::Gbk);
        QCOMPARE(ini.ReadString(QStringLiteral("Language"), QStringLiteral("Confirmation"), {}),
                 QStringLiteral("中文"));
        // One key is replaced and one is added. The expected bytes show both in GBK, with the
        // file's CRLF line ends.
        QVERIFY(ini.WriteString(QStringLiteral("Language"), QStringLiteral("ReadOk"), QStringLiteral("注意")));
        QVERIFY(ini.WriteString(QStringLiteral("Language"), QStringLiteral("Caution"), QStringLiteral("注意")));
        QVERIFY(ini.Save());
        QCOMPARE(ReadBytes(path), "; " + kGbkSettings + " \xFF\xFE\r\n"
                                  "[Language]\r\n"
                                  "Confirmation=" + kGbkChinese + "\r\n"
                                  "ReadOk=" + kGbkCaution + "\r\n"
                                  "Caution=" + kGbkCaution + "\r\n");
    }

    void textOutsideGbkIsRefused()
    {
        if (!GbkSupported())
            QSKIP("this build reads GBK as Latin-1");
        const QByteArray before = "[S]\nk=" + kGbkChinese + "\n";
        const QString path = PathWith(before);
        TIniFile ini(path);
        QVERIFY(ini.Load());
        // The emoji has no GBK form, so the write is refused. The old value stays readable and the
        // file comes back byte for byte.
        QVERIFY(!ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("\U0001F600")));
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), {}), QStringLiteral("中文"));
        QVERIFY(ini.Save());
        QCOMPARE(ReadBytes(path), before);
    }

    void failedSaveReportsThePath()
    {
        const QString path = dir.filePath(QStringLiteral("no-such-folder/test.ini"));
        TIniFile ini(path);
        QVERIFY(ini.Load());
        QVERIFY(ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        // Save does not create the missing folder. The error names the native path and the system
        // message for ENOENT, and no file appears.
        QVERIFY(!ini.Save());
        QCOMPARE(ini.ErrorString(), "Unable to write to " + QDir::toNativeSeparators(path) + ": " + qt_error_string(ENOENT));
        QVERIFY(!QFile::exists(path));
    }

    void failedSaveLeavesTheOldFile()
    {
        QTemporaryDir locked;
        const QString path = locked.filePath(QStringLiteral("test.ini"));
        const QByteArray before("[S]\r\nk=old\r\n");
        WriteBytes(path, before);
        // Owner read and execute only, so no new file can be created in the folder. The probe
        // finds out whether the system enforces this, since it may not for some users.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool enforced = !QFile(locked.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
        if (enforced) {
            TIniFile ini(path);
            QVERIFY(ini.Load());
            QVERIFY(ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("new")));
            QVERIFY(!ini.Save());
            QCOMPARE(ini.ErrorString(), "Unable to write to " + QDir::toNativeSeparators(path) + ": " + qt_error_string(EACCES));
        }
        // Write permission is restored before QSKIP or any failing check can return, so
        // QTemporaryDir can delete the folder.
        QFile::setPermissions(locked.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!enforced)
            QSKIP("folder permissions are not enforced for this user");
        QCOMPARE(ReadBytes(path), before);
        // Besides keeping the old content, the folder holds nothing but test.ini, so no extra file
        // is left behind.
        QCOMPARE(QDir(locked.path()).entryList(QDir::Files), QStringList{"test.ini"});
    }

    // A file that exists but cannot be read must not be replaced by the few
    // keys written into the empty document.
    void unreadableFileIsNeverReplaced()
    {
        const QString path = dir.filePath(QStringLiteral("a-folder.ini"));
        // The .ini path is a folder: it exists but cannot be read as a file, so Load fails.
        QVERIFY(QDir().mkpath(path));
        TIniFile ini(path);
        QVERIFY(!ini.Load());
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
        // The write is still accepted into the in-memory document. SaveAs refuses because the load
        // failed, the error names the target without a system message, and no file is created.
        QVERIFY(ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.ini"));
        QVERIFY(!ini.SaveAs(elsewhere));
        QCOMPARE(ini.ErrorString(), "Unable to write to " + QDir::toNativeSeparators(elsewhere));
        QVERIFY(!QFile::exists(elsewhere));
    }

    // Settings and language files are a few kilobytes; a larger file is not
    // read at all, so an endless or huge one cannot take all memory.
    void sizeIsBounded_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("loaded");
        // One row at the bound and one a byte past it. The refusal message expects the bound to
        // read as 1 MiB.
        QTest::newRow("exactly the bound") << kTextFileLimit << true;
        QTest::newRow("one byte more") << kTextFileLimit + 1 << false;
    }

    void sizeIsBounded()
    {
        QFETCH(qint64, size);
        QFETCH(bool, loaded);
        QByteArray content("[S]\nk=v\n;");
        // Padded with a comment of x characters to exactly size bytes, so the key before it can be
        // read whenever the file loads.
        content += QByteArray(size - content.size(), 'x');
        const QString path = PathWith(content);
        TIniFile ini(path);
        QCOMPARE(ini.Load(), loaded);
        QCOMPARE(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")),
                 loaded ? QStringLiteral("v") : QStringLiteral("d"));
        // A refused file reads only defaults, and Save will not replace it, so its bytes stay as
        // written.
        if (!loaded) {
            QVERIFY2(ini.ErrorString().contains(QStringLiteral("larger than 1 MiB")), qPrintable(ini.ErrorString()));
            QVERIFY(!ini.Save());
            QCOMPARE(ReadBytes(path), content);
        }
    }

    void endlessFileIsRefused()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs /dev/zero");
#endif
        // /dev/zero never reaches an end, and Load returns false instead of reading on.
        TIniFile ini(QStringLiteral("/dev/zero"));
        QVERIFY(!ini.Load());
    }

    // Opening a FIFO nobody writes to would wait for ever; it is refused
    // unopened, and never replaced by a save.
    void fifoIsRefused()
    {
#ifndef Q_OS_UNIX
        QSKIP("needs mkfifo");
#else
        const QString path = dir.filePath(QStringLiteral("fifo.ini"));
        // Creates a FIFO that nothing writes to, readable and writable by the owner only.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        TIniFile ini(path);
        QVERIFY(!ini.Load());
        // The error names the path and says it is not a regular file.
        QCOMPARE(ini.ErrorString(), "Unable to read " + QDir::toNativeSeparators(path) + ": not a regular file");
        // The write is accepted in memory, but Save refuses, so the FIFO is never replaced.
        QVERIFY(ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!ini.Save());
        QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile()); // still the FIFO
#endif
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
