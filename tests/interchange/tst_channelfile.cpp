// Channel files in either layout: the layout told from the header, files
// that cannot be read named, and an import built apart from the table being
// edited, whose notes come by line and whose copy keeps what the layout has
// no column for.

#include "core/interchange/ChannelFile.h"
#include "core/workspace/ImportScratch.h"
#include "core/workspace/Workspace.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Rx = TChannelStore::ColRx;
constexpr int BeatShift = TChannelStore::ColBeatShift;

int Row(int channel)
{
    return TChannelStore::RowOfChannel(channel);
}

} // namespace

class TestChannelFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void readTellsLayoutOrWhy_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("interchange");
        QTest::addColumn<QString>("error"); // a part of it; empty: read
        QTest::newRow("ours, no header") << QByteArray("1,462.55\r\n") << false << QString();
        QTest::newRow("other programmers, after a comment")
            << QByteArray("# exported\nLocation,Frequency\n1,462.55\n") << true << QString();
        QTest::newRow("not UTF-8") << QByteArray("1,\xe9\r\n") << false << "not UTF-8 text";
        QTest::newRow("quote never ends") << QByteArray("1,\"462\r\n") << false << "line 1";
        QTest::newRow("too large") << QByteArray(1024 * 1024 + 1, '1') << false << "which no channel table is";
        // A file with no channel rows would empty the table: refused.
        QTest::newRow("empty") << QByteArray() << false << "no channel rows";
        QTest::newRow("a byte order mark alone") << QByteArray("\xef\xbb\xbf") << false << "no channel rows";
        QTest::newRow("our header alone")
            << QByteArray("Channel No.,RX Frequency\r\n\r\n") << false << "no channel rows";
        QTest::newRow("other programmers' header alone")
            << QByteArray("Location,Frequency\n") << false << "no channel rows";
        QTest::newRow("blank rows alone") << QByteArray(",,\r\n \r\n") << false << "no channel rows";
    }
    void readTellsLayoutOrWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, interchange);
        QFETCH(QString, error);
        const QString path = m_dir.filePath(QStringLiteral("read.csv"));
        WriteBytes(path, content);
        const TChannelFile file = ReadChannelFile(path);
        QCOMPARE(file.ok(), error.isEmpty());
        const QString why = file.error ? FindingText(*file.error) : QString();
        QVERIFY2(why.contains(error), qPrintable(why));
        if (file.ok())
            QCOMPARE(file.layout == TChannelLayout::Interchange, interchange);
    }

    // What cannot be carried and what is kept outside the band come as one
    // list by line; the table being edited is untouched until the copy, and
    // the copy keeps Beat Shift of the channel a row replaces.
    void importApartThenCopied()
    {
        auto ws = NewWorkspace();
        TypeChannel(*ws, 1, QStringLiteral("455"));
        ws->Channels.SetHidden(BeatShift, Row(1), QStringLiteral("1"));
        ws->Channels.SetText(BeatShift, Row(1), ws->Channels.Texts().OptionText(BeatShift, 1));
        const QString path = m_dir.filePath(QStringLiteral("list.csv"));
        WriteBytes(path, "Location,Name,Frequency,Mode\n"
                         "1,Base,462.550000,FM\n"
                         "2,,440.000000,FM\n"
                         "3,,463.000000,AM\n");
        const TChannelFile file = ReadChannelFile(path);
        QVERIFY(file.ok());

        TWorkspace scratch;
        PrepareImport(scratch, *ws);
        const TChannelFileImport result = ImportChannelFile(file, scratch.Channels, scratch.All);

        QVERIFY(result.errors.isEmpty());
        QCOMPARE(result.notes.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(FindingText(result.notes[i]).startsWith(QStringLiteral("line %1: ").arg(i + 2)),
                     qPrintable(FindingText(result.notes[i])));
        QCOMPARE(ws->Channels.Text(Rx, Row(1)), QStringLiteral("455.00000"));

        CopyChannels(scratch.Channels, ws->Channels);
        QCOMPARE(ws->Channels.Text(Rx, Row(1)), QStringLiteral("462.55000"));
        QCOMPARE(ws->Channels.Hidden(BeatShift, Row(1)), QStringLiteral("1"));
        QCOMPARE(ws->Channels.Text(Rx, Row(2)), QStringLiteral("440.00000"));
        QCOMPARE(ws->Channels.Text(Rx, Row(3)), QString());
    }

    void listWithNoChannelIsRefused_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<int>>("chosen"); // the lines chosen; none: by Location
        QTest::addColumn<QStringList>("errors");
        const QByteArray list = "Location,Frequency\n1,nan\n2,462.55\n";
        QTest::newRow("one usable row: taken") << list << QList<int>{} << QStringList{};
        QTest::newRow("no frequency") << QByteArray("Location,Frequency\n1,nan\n") << QList<int>{}
                                      << QStringList{"no row can be carried into the channel table",
                                                     "line 2: Frequency \"nan\" is not a frequency in MHz"};
        QTest::newRow("the usable row not chosen")
            << list << QList<int>{2}
            << QStringList{"no row can be carried into the channel table",
                           "line 2: Frequency \"nan\" is not a frequency in MHz", "line 3: Location 2 was not chosen"};
    }

    // A list of which no row becomes a channel would replace the table with
    // an empty one: refused, as a header alone is, with why for each row.
    void listWithNoChannelIsRefused()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<int>, chosen);
        QFETCH(QStringList, errors);
        const QString path = m_dir.filePath(QStringLiteral("none.csv"));
        WriteBytes(path, content);
        auto ws = NewWorkspace();
        TWorkspace scratch;
        PrepareImport(scratch, *ws);
        TListChoice choice;
        if (!chosen.isEmpty())
            choice.lines = chosen;
        const TChannelFileImport result = ImportChannelFile(ReadChannelFile(path), scratch.Channels, scratch.All, choice);
        QStringList texts;
        for (const TImportFinding &error : result.errors)
            texts.append(FindingText(error));
        QCOMPARE(texts, errors);
    }

    // In our layout the channels come from the file alone, and a row the
    // table refuses is an error.
    void oursReplacesOrRefuses()
    {
        auto ws = NewWorkspace();
        TypeChannel(*ws, 5, QStringLiteral("455"));
        const QString path = m_dir.filePath(QStringLiteral("ours.csv"));
        WriteBytes(path, "1,462.55\r\n2,abc\r\n");
        TWorkspace scratch;
        PrepareImport(scratch, *ws);
        QCOMPARE(scratch.Channels.Text(Rx, Row(5)), QStringLiteral("455.00000"));
        const TChannelFileImport result = ImportChannelFile(ReadChannelFile(path), scratch.Channels, scratch.All);
        QCOMPARE(result.errors.size(), 1);
        QVERIFY(FindingText(result.errors.first()).startsWith(QStringLiteral("line 2: ")));
        QCOMPARE(scratch.Channels.Text(Rx, Row(5)), QString());
    }
};

QTEST_GUILESS_MAIN(TestChannelFile)
#include "tst_channelfile.moc"
