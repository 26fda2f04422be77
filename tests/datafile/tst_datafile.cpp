// Data files: the block order, what a save writes, what an open restores,
// and the files an open must refuse without touching anything.

#include "support/FileSizeLimit.h"
#include "support/Fixtures.h"
#include "support/TempFiles.h"
#include "core/editing/ChannelLanguage.h"
#include "core/workspace/DataFile.h"
#include "core/workspace/ImageContent.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>

namespace {

// A fixed save time, passed to every EncodeDataFile and timed SaveDataFile here, so two encodings
// of the same workspace can be compared byte for byte.
const QDateTime kSaveTime(QDate(2011, 3, 5), QTime(14, 7));

// Cuts out the 16-byte block at index. For example, index 61 gives bytes 976..991, the last block
// of a 992-byte file. Past the end, mid returns fewer bytes, so a comparison with a 16-byte value
// fails rather than reading out of range.
QByteArray block(const QByteArray &file, int index)
{
    return file.mid(index * 16, 16);
}

// Every cell of every channel row, for comparing whole tables. The hidden
// values of the tone cells are nobody's business (typing leaves "0" there, a
// load leaves them empty), so they are left out.
QStringList tableCells(const TWorkspace &ws)
{
    QStringList cells;
    // Walks the workspace's own channel count, so tables of models with different counts give
    // lists of different lengths and never compare equal.
    for (int k = 1; k <= ws.Channels.ChannelCount(); ++k)
        for (int c = 1; c <= 10; ++c) {
            // Store rows sit one below the channel number: channel 16 is read back at row 17 in
            // longerFileReadsAsFarAsTheLayout, and row 5 is channel 4 in rowWithoutRxIsSavedBlank.
            const int r = TChannelStore::RowOfChannel(k);
            const bool tone = c == TChannelStore::ColDec || c == TChannelStore::ColEnc;
            // Each entry carries the row, column, shown text, hidden value and read-only flag, so
            // a difference in any of them fails the comparison.
            cells << QStringLiteral("%1/%2:%3|%4|%5")
                         .arg(r)
                         .arg(c)
                         .arg(ws.Channels.Text(c, r), tone ? QString() : ws.Channels.Hidden(c, r))
                         .arg(ws.Channels.ReadOnly(c, r));
        }
    return cells;
}

// A table with a bit of everything: TX and no TX, CTCSS and DCS tones,
// options away from their defaults, a gap.
void fillSample(TWorkspace &ws)
{
    // Rows 2, 3 and 6 below are the rows of channels 1, 2 and 5, typed around them.
    TChannelStore &t = ws.Channels;
    TypeChannel(ws, 1, QStringLiteral("446.00625"));
    t.SetText(TChannelStore::ColDec, 2, QStringLiteral("67.0"));
    t.SetText(TChannelStore::ColEnc, 2, QStringLiteral("D023N"));
    TypeChannel(ws, 2, QStringLiteral("460.05"), QStringLiteral("465.05"));
    t.SetText(TChannelStore::ColEnc, 3, QStringLiteral("D754I"));
    // The hidden value is set as well as the text, since the table keeps values and a save writes
    // from them, not from the shown text.
    t.SetHidden(TChannelStore::ColWideNarrow, 3, QStringLiteral("1"));
    t.SetText(TChannelStore::ColWideNarrow, 3, QStringLiteral("Narrow"));
    t.SetHidden(TChannelStore::ColScanAdd, 3, QStringLiteral("0"));
    t.SetText(TChannelStore::ColScanAdd, 3, QStringLiteral("Yes"));
    TypeChannel(ws, 5, QStringLiteral("450"));
    t.SetForeText(TChannelStore::ColTx, 6, QString()); // no TX
    // Channel 16 fills the last channel block, while channels 3, 4 and 6 to 15 stay empty.
    TypeChannel(ws, 16, QStringLiteral("470"));
}

} // namespace

class TestDataFile : public QObject {
    Q_OBJECT
private slots:
    void emptyTableIs992BytesOfBlankChannels();
    void saveThenOpenRestoresEverything_data();
    void saveThenOpenRestoresEverything();
    void rowWithoutRxIsSavedBlank();
    void openRefusesWithoutTouching_data();
    void openRefusesWithoutTouching();
    void longerFileReadsAsFarAsTheLayout();
    void readingIsBoundedAndCountsWhatIsLeft_data();
    void readingIsBoundedAndCountsWhatIsLeft();
    void bandComesFromTheBandCode();
    void modelCodeComesFromTheModelBandBlock();
    void invalidToneCodeGivesNoTone();
    void settingsAreTakenAsStored();
    void failedSaveKeepsModifiedAndReportsTheReason();
    void saveReplacesTheOldFileWhole();
    void saveWithoutRoomKeepsTheOldFile();
    void largerModelAddsBitmapBlocks();
    void languageSwitchKeepsValuesAndBytes();
};

void TestDataFile::emptyTableIs992BytesOfBlankChannels()
{
    auto ws = NewWorkspace();
    const QByteArray file = EncodeDataFile(*ws, kSaveTime);
    // 992 bytes is 62 blocks of 16. DataFileSize gets the same figure from the model alone, so the
    // size follows the layout, not the table's content.
    QCOMPARE(file.size(), 992);
    QCOMPARE(DataFileSize(*ws->All.CurrentModel), 992);
    // P6842, band 450..470, 2011-03-05 14:07
    QCOMPARE(block(file, 0), Hex("50 36 38 34 32 45 04 70 DB 07 03 05 0E 07 FF FF"));
    for (int i = 1; i <= 54; ++i) // 16 channels and 38 reserved blocks
        QCOMPARE(block(file, i), QByteArray(16, char(0xFF)));
    // extended settings at 880 with the defaults, messages empty
    QCOMPARE(block(file, 55), Hex("01 01 00 00 04 00 01 01 00 01 FF FF FF FF FF FF"));
    // Four blocks, 56 to 59, stay blank when both messages are empty.
    for (int i = 56; i <= 59; ++i)
        QCOMPARE(block(file, i), QByteArray(16, char(0xFF)));
    QCOMPARE(block(file, 60), Hex("03 05 01 06 FF FF FF FF FF FF FF FF FF FF FF FF"));
    // Block 61 ends the file. Its bytes from 2 onwards are the ones bandComesFromTheBandCode and
    // modelCodeComesFromTheModelBandBlock overwrite, at offsets 61 * 16 + 2 and + 3.
    QCOMPARE(block(file, 61), Hex("00 00 F4 32 34 38 36 50 FF FF FF FF FF FF FF FF"));
}

void TestDataFile::saveThenOpenRestoresEverything_data()
{
    QTest::addColumn<QString>("messageA");
    QTest::addColumn<QString>("messageB");
    // Each row's messages are compared exactly after the round trip, so no padding written for a
    // shorter or empty message may survive a load.
    QTest::newRow("32 characters each") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345")
                                        << QStringLiteral("abcdefghijklmnopqrstuvwxyz!?*-+=");
    QTest::newRow("20 characters split 16 + 4") << QStringLiteral("ORVEL DEALER 0123456") << QString();
    QTest::newRow("empty messages") << QString() << QString();
}

void TestDataFile::saveThenOpenRestoresEverything()
{
    QFETCH(QString, messageA);
    QFETCH(QString, messageB);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));

    auto saved = NewWorkspace();
    fillSample(*saved);
    // A band other than the model's default band, so the load has to restore it from the file
    // rather than keep a default.
    SelectBand(saved->All, QStringLiteral("400 - 470MHz"));
    // Settings away from their defaults, so the Fun equality check below compares values the load
    // had to carry over.
    saved->Fun.SquelchLevel = 9;
    saved->Fun.SideKey = 3;
    saved->Fun.TxTimeOut = 10;
    saved->Fun.VoxFunction = 1;
    saved->Fun.VoxGainLevel = 0;
    saved->Fun.FmRadio = 0;
    saved->Fun.ClewVoice = 0;
    saved->EnMsg.MessageA = messageA;
    saved->EnMsg.MessageB = messageB;
    // Set first so that the save clearing it can be seen.
    saved->All.Modified = true;
    QVERIFY(SaveDataFile(path, *saved).ok());
    QVERIFY(!saved->All.Modified);
    // The filled table still makes exactly 992 bytes, the same size as the empty one.
    QCOMPARE(QFileInfo(path).size(), 992);

    // Any field the load failed to switch would still show the VHF model and fail the comparisons
    // below.
    auto opened = NewWorkspace(1); // starts on the other model
    opened->All.Modified = true;
    QVERIFY(LoadDataFile(path, *opened).ok());
    QCOMPARE(opened->All.ModelName, QStringLiteral("Orvel(UHF)"));
    QCOMPARE(opened->All.ModelCode, QStringLiteral("6842"));
    QCOMPARE(opened->All.BandText, QStringLiteral("400 - 470MHz"));
    QCOMPARE(opened->All.BandLowerLimit, 400.0);
    QCOMPARE(opened->All.BandUpperLimit, 470.0);
    QCOMPARE(tableCells(*opened), tableCells(*saved));
    QVERIFY(opened->Fun == saved->Fun);
    QCOMPARE(opened->EnMsg.MessageA, messageA);
    QCOMPARE(opened->EnMsg.MessageB, messageB);
    // Opening a file leaves the workspace unmodified even though it was modified before.
    QVERIFY(!opened->All.Modified);
}

void TestDataFile::rowWithoutRxIsSavedBlank()
{
    auto ws = NewWorkspace();
    TypeChannel(*ws, 4, QStringLiteral("455"));
    // Row 5 is channel 4. Its RX holds only blanks, which a save treats as no RX.
    ws->Channels.SetText(TChannelStore::ColRx, 5, QStringLiteral("   ")); // only blanks left
    const QByteArray file = EncodeDataFile(*ws, kSaveTime);
    // Block 4, channel 4's block, is all 0xFF, the same as a channel never typed.
    QCOMPARE(block(file, 4), QByteArray(16, char(0xFF)));

    auto back = NewWorkspace();
    QVERIFY(DecodeDataFile(file, *back).ok());
    QCOMPARE(back->Channels.Text(TChannelStore::ColTx, 5), QString());
    QCOMPARE(back->Channels.Hidden(TChannelStore::ColNumber, 5), QString());
    // The channel comes back empty with its TX cell read-only, as an unused row is.
    QVERIFY(back->Channels.ReadOnly(TChannelStore::ColTx, 5));
}

void TestDataFile::openRefusesWithoutTouching_data()
{
    auto source = NewWorkspace();
    TypeChannel(*source, 1, QStringLiteral("451"));
    const QByteArray good = EncodeDataFile(*source, kSaveTime);
    // Overwrites the model name at the head of block 0 with a name no catalogue model has, leaving
    // the rest of a valid file.
    QByteArray unknownModel = good;
    unknownModel.replace(0, 5, "P1234");

    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::newRow("empty file") << QByteArray() << int(TDataFileResult::TooShort);
    QTest::newRow("header only") << good.left(16) << int(TDataFileResult::TooShort);
    QTest::newRow("one byte short") << good.left(991) << int(TDataFileResult::TooShort);
    QTest::newRow("model not in the catalogue") << unknownModel << int(TDataFileResult::UnknownModel);
    // The right size for the default model, so this refusal comes from the header, not from the
    // length.
    QTest::newRow("header of spaces: no data file") << QByteArray(992, ' ') << int(TDataFileResult::NotDataFile);
    // 2048 bytes is longer than the 992-byte layout, so this row is refused for its content, not
    // its size.
    QTest::newRow("random bytes named .dat") << QByteArray(2048, '\x5a') << int(TDataFileResult::NotDataFile);
    // Shorter than any model's file: damaged, whatever the first bytes say.
    QTest::newRow("25-byte text file") << QByteArray("Channel No.,RX Frequency\n") << int(TDataFileResult::TooShort);
    // A short file with an unknown model still reports TooShort, so the length check decides
    // before the model lookup.
    QTest::newRow("unknown model, one byte short") << unknownModel.left(991) << int(TDataFileResult::TooShort);
    QTest::newRow("unknown model, header only") << unknownModel.left(16) << int(TDataFileResult::TooShort);
}

void TestDataFile::openRefusesWithoutTouching()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    auto ws = NewWorkspace(1); // VHF, with data and unsaved changes
    TypeChannel(*ws, 3, QStringLiteral("150.5"));
    ws->Fun.SquelchLevel = 2;
    ws->EnMsg.MessageA = QStringLiteral("KEEP");
    // Snapshot of the whole table, compared after each refusal.
    const QStringList before = tableCells(*ws);

    const TDataFileResult result = DecodeDataFile(file, *ws);
    // Each field checked below must be as it was before the decode.
    QCOMPARE(int(result.status), status);
    QCOMPARE(tableCells(*ws), before);
    QCOMPARE(ws->All.ModelName, QStringLiteral("Orvel(VHF)"));
    QCOMPARE(ws->All.ModelCode, QStringLiteral("6841"));
    QCOMPARE(ws->All.BandText, QStringLiteral("150 - 174MHz"));
    QCOMPARE(ws->Fun.SquelchLevel, 2);
    QCOMPARE(ws->EnMsg.MessageA, QStringLiteral("KEEP"));
    QVERIFY(ws->All.Modified);

    const QString message = DataFileMessage(result, QStringLiteral("x.dat"), ws->Language);
    // TooShort maps to BadFile and NotDataFile to NotDataFile. Every other status, here only
    // UnknownModel, maps to ModError.
    QCOMPARE(message, status == TDataFileResult::TooShort        ? ws->Language.BadFile
                      : status == TDataFileResult::NotDataFile ? ws->Language.NotDataFile
                                                               : ws->Language.ModError);
}

void TestDataFile::longerFileReadsAsFarAsTheLayout()
{
    auto source = NewWorkspace();
    TypeChannel(*source, 16, QStringLiteral("469.9875"));
    // 992 bytes of layout followed by 100 extra bytes.
    const QByteArray file = EncodeDataFile(*source, kSaveTime) + QByteArray(100, 'x');
    auto ws = NewWorkspace();
    const TDataFileResult result = DecodeDataFile(file, *ws);
    QVERIFY(result.ok());
    // Channel 16 sits at row 17. The typed "469.9875" is shown with five decimals.
    QCOMPARE(ws->Channels.Text(TChannelStore::ColRx, 17), QStringLiteral("469.98750"));
    QCOMPARE(result.unreadBytes, 100);
    QCOMPARE(UnreadBytesMessage(result, QStringLiteral("x.dat"), ws->Language),
             ws->Language.DataFileExtra.arg(QStringLiteral("100"), QStringLiteral("x.dat")));
}

void TestDataFile::readingIsBoundedAndCountsWhatIsLeft_data()
{
    QTest::addColumn<qint64>("extra");
    QTest::addColumn<int>("status");
    QTest::newRow("the layout exactly: nothing left") << qint64(0) << int(TDataFileResult::Ok);
    // The file is 992 + extra bytes. With extra = kDataFileLimit - 992, the file is exactly
    // kDataFileLimit long.
    QTest::newRow("up to the limit: read, the rest counted") << kDataFileLimit - 992 << int(TDataFileResult::Ok);
    // Here extra = kDataFileLimit - 991, so the file is kDataFileLimit + 1 bytes.
    QTest::newRow("one byte past the limit: refused unread") << kDataFileLimit - 991
                                                             << int(TDataFileResult::TooLarge);
}

// A file far larger than any data file is none of ours, whatever its first
// kilobyte says: it is refused without being read whole, and the open table
// stays. One up to the limit opens, the bytes it leaves unread counted.
void TestDataFile::readingIsBoundedAndCountsWhatIsLeft()
{
    QFETCH(qint64, extra);
    QFETCH(int, status);
    auto source = NewWorkspace();
    TypeChannel(*source, 1, QStringLiteral("451"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.dat"));
    // Zero bytes after the layout, so only the size differs between rows.
    WriteBytes(path, EncodeDataFile(*source, kSaveTime) + QByteArray(extra, '\0'));

    // The workspace starts on the VHF model, so a refused file that changed anything would show in
    // the model code.
    auto ws = NewWorkspace(1);
    const TDataFileResult result = LoadDataFile(path, *ws);
    QCOMPARE(int(result.status), status);
    if (status == TDataFileResult::Ok) {
        QCOMPARE(result.unreadBytes, extra);
        // The unread-bytes message is empty only when nothing was left over, which is the row with
        // extra 0.
        QCOMPARE(UnreadBytesMessage(result, path, ws->Language).isEmpty(), extra == 0);
        QCOMPARE(ws->Channels.Text(TChannelStore::ColRx, 2), QStringLiteral("451.00000"));
        return;
    }
    // Still the VHF model: the refused file changed nothing.
    QCOMPARE(ws->All.ModelCode, QStringLiteral("6841"));
    QCOMPARE(DataFileMessage(result, path, ws->Language),
             ws->Language.DataFileTooLarge.arg(path, QString::number(kDataFileLimit / 1024)));
}

void TestDataFile::bandComesFromTheBandCode()
{
    auto source = NewWorkspace();
    SelectBand(source->All, QStringLiteral("400 - 470MHz"));
    QByteArray file = EncodeDataFile(*source, kSaveTime);
    // The header's band bytes follow the selected band, yet the load below takes its band from the
    // code in block 61 alone.
    QCOMPARE(block(file, 0).mid(5, 3), Hex("40 04 70"));
    file[61 * 16 + 2] = char(0xF4); // band code 244
    auto ws = NewWorkspace();
    QVERIFY(DecodeDataFile(file, *ws).ok());
    // Only block 61's byte changed, and the band follows it, not the header.
    QCOMPARE(ws->All.BandText, QStringLiteral("450 - 470MHz"));
    QCOMPARE(ws->All.BandLowerLimit, 450.0);
    QCOMPARE(ws->All.BandUpperLimit, 470.0);

    file[61 * 16 + 2] = char(0x12); // a code of no band: the fallback band
    QVERIFY(DecodeDataFile(file, *ws).ok());
    // The fallback band's text keeps its leading spaces.
    QCOMPARE(ws->All.BandText, QStringLiteral(" 27 -  72MHz"));
}

void TestDataFile::modelCodeComesFromTheModelBandBlock()
{
    auto source = NewWorkspace();
    QByteArray file = EncodeDataFile(*source, kSaveTime);
    file.replace(61 * 16 + 3, 4, "1486"); // spells 6841 backwards
    auto ws = NewWorkspace();
    QVERIFY(DecodeDataFile(file, *ws).ok());
    // The model name still comes from the header, while the code comes from block 61, as the two
    // checks here show.
    QCOMPARE(ws->All.ModelName, QStringLiteral("Orvel(UHF)"));
    QCOMPARE(ws->All.ModelCode, QStringLiteral("6841"));

    // Saved again, the file still opens as the same model and keeps the
    // stored code; so does one whose stored code is no model's at all.
    for (const char *stored : {"1486", "\xFF\xFF\xFF\xFF"}) {
        file.replace(61 * 16 + 3, 4, stored);
        QVERIFY(DecodeDataFile(file, *ws).ok());
        const QString code = ws->All.ModelCode;
        const QByteArray saved = EncodeDataFile(*ws, kSaveTime);
        // A save writes the header's model name from the model, not from the stored code.
        QCOMPARE(block(saved, 0).left(5), QByteArray("P6842"));
        auto again = NewWorkspace(1);
        QVERIFY(DecodeDataFile(saved, *again).ok());
        QCOMPARE(again->All.ModelName, QStringLiteral("Orvel(UHF)"));
        // The stored code, even one that is no model's code, survives the save and the next open
        // unchanged.
        QCOMPARE(again->All.ModelCode, code);
    }
}

void TestDataFile::invalidToneCodeGivesNoTone()
{
    auto source = NewWorkspace();
    TypeChannel(*source, 1, QStringLiteral("451"));
    // Row 2 is channel 1, whose decoder tone is kept. Channel 2, typed next, takes the bytes
    // changed below.
    source->Channels.SetText(TChannelStore::ColDec, 2, QStringLiteral("67.0"));
    TypeChannel(*source, 2, QStringLiteral("452"));
    QByteArray file = EncodeDataFile(*source, kSaveTime);
    // Bytes 8 and 9 of block 2 belong to channel 2.
    file[2 * 16 + 8] = char(0x23); // 23 FF: neither no tone nor a tone
    file[2 * 16 + 9] = char(0xFF);

    auto ws = NewWorkspace();
    QVERIFY(DecodeDataFile(file, *ws).ok());
    QCOMPARE(ws->Channels.Text(TChannelStore::ColDec, 2), QStringLiteral("67.0"));
    // Only channel 2 loses its tone and shows the table's None text. Channel 1 keeps its own.
    QCOMPARE(ws->Channels.Text(TChannelStore::ColDec, 3), ws->Channels.Texts().None);
}

void TestDataFile::settingsAreTakenAsStored()
{
    auto source = NewWorkspace();
    // Values outside what a setting offers, checked to come back unchanged rather than limited.
    source->Fun.SquelchLevel = 12;
    source->Fun.ScanMode = 255;
    const QByteArray file = EncodeDataFile(*source, kSaveTime);
    auto ws = NewWorkspace();
    QVERIFY(DecodeDataFile(file, *ws).ok());
    QCOMPARE(ws->Fun.SquelchLevel, 12);
    QCOMPARE(ws->Fun.ScanMode, 255);
}

void TestDataFile::failedSaveKeepsModifiedAndReportsTheReason()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    // A plain file named as a folder, so the save path below cannot be created.
    WriteBytes(blocker, "x");
    auto ws = NewWorkspace();
    ws->All.Modified = true;
    const QString path = blocker + QStringLiteral("/radio.dat");
    const TDataFileResult result = SaveDataFile(path, *ws);
    QCOMPARE(result.status, TDataFileResult::CannotWrite);
    QVERIFY(!result.detail.isEmpty());
    // A failed save leaves Modified as it was.
    QVERIFY(ws->All.Modified);
    // The message begins with the path, followed by the reason.
    QVERIFY(DataFileMessage(result, path, ws->Language).startsWith(path));

    auto none = std::make_unique<TWorkspace>();
    // Built but never started on a model, so the save stops with NoModel and creates no file.
    BuildWorkspace(*none);
    QCOMPARE(SaveDataFile(dir.filePath(QStringLiteral("a.dat")), *none).status, TDataFileResult::NoModel);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.dat"))));
}

void TestDataFile::saveReplacesTheOldFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    // 5000 bytes, longer than the new file, so any old tail left behind would show in the
    // comparison.
    WriteBytes(path, QByteArray(5000, 'o'));
    auto ws = NewWorkspace();
    QVERIFY(SaveDataFile(path, *ws, kSaveTime).ok());
    // Exactly the encoded bytes, with nothing of the old content left after them.
    QCOMPARE(ReadBytes(path), EncodeDataFile(*ws, kSaveTime));
    // Only the target file remains in the folder after the save.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("radio.dat")});
}

// The disk has no room for the new file: the old one stays byte for byte,
// the result names the system's reason and the work is still unsaved.
void TestDataFile::saveWithoutRoomKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("radio.dat"));
    auto ws = NewWorkspace();
    QVERIFY(SaveDataFile(path, *ws, kSaveTime).ok());
    const QByteArray before = ReadBytes(path);
    fillSample(*ws);
    ws->All.Modified = true;
    TDataFileResult result;
    {
        // Scoped to the braces, so it is gone before the checks below read the file and list the
        // folder.
        TFileSizeLimit noRoom(0);
        result = SaveDataFile(path, *ws);
    }
    QCOMPARE(result.status, TDataFileResult::CannotWrite);
    QCOMPARE(result.detail, qt_error_string(EFBIG));
    // The message is the path, ": " and the system's text for EFBIG.
    QCOMPARE(DataFileMessage(result, path, ws->Language), path + QStringLiteral(": ") + qt_error_string(EFBIG));
    QVERIFY(ws->All.Modified);
    QCOMPARE(ReadBytes(path), before);
    // Only the old file remains in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("radio.dat")});
}

void TestDataFile::largerModelAddsBitmapBlocks()
{
    auto ws = NewWorkspace();
    // A test model with 20 channels, added to the catalogue and started below.
    auto big = std::make_unique<TMacType>(QStringLiteral("7000"), 20, QStringLiteral("Test(20)"));
    big->SetLimits(650, 300);
    big->SetExtraBlocks(39);
    big->AddBand(QStringLiteral("450 - 470MHz"));
    big->SetDefaultBand(QStringLiteral("450 - 470MHz"));
    const TMacType *model = big.get();
    ws->Models.Add(std::move(big));
    StartWithModel(*ws, *model);
    TypeChannel(*ws, 1, QStringLiteral("451"));   // scan add "No" by default: flag 1
    TypeChannel(*ws, 10, QStringLiteral("452"));
    ws->Channels.SetHidden(TChannelStore::ColScanAdd, 11, QStringLiteral("0"));
    TypeChannel(*ws, 20, QStringLiteral("453"));

    const QByteArray file = EncodeDataFile(*ws, kSaveTime);
    // 16 × (20 + 39 + 7) + 64 = 1120 bytes. The last 64 bytes are the bitmap blocks 66 to 69.
    QCOMPARE(file.size(), 16 * (20 + 39 + 7) + 64);
    QCOMPARE(DataFileSize(*model), file.size());
    QCOMPARE(block(file, 66), Hex("01 02 08 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    QCOMPARE(block(file, 67), QByteArray(16, 0));
    QCOMPARE(block(file, 68), Hex("01 00 08 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    QCOMPARE(block(file, 69), QByteArray(16, 0));

    // Reading takes the blocks before the bitmaps only.
    auto back = NewWorkspace();
    // A copy of the test model, so the header names a model this workspace knows.
    back->Models.Add(std::make_unique<TMacType>(*model));
    // The file without its 64 bitmap bytes still opens, so the read needs only the blocks before
    // them.
    QVERIFY(DecodeDataFile(file.left(file.size() - 64), *back).ok());
    QCOMPARE(back->All.ChannelCount, 20);
    // Channel 20 sits at row 21.
    QCOMPARE(back->Channels.Text(TChannelStore::ColRx, 21), QStringLiteral("453.00000"));
}

// The table keeps values, not texts: showing it in another language and
// back changes nothing a save writes.
void TestDataFile::languageSwitchKeepsValuesAndBytes()
{
    auto ws = NewWorkspace();
    fillSample(*ws);
    // Values and bytes taken before the switch, compared after each change of language.
    const TImageValues before = ImageOf(*ws);
    const QByteArray bytes = EncodeDataFile(*ws, kSaveTime);

    // Loads the Chinese language file for the channel texts.
    UseChannelLanguage(ws->Channels, QStringLiteral(ORVEL_SHARE_DIR "/Chinese.Ini"));
    QVERIFY(ws->Channels.Text(TChannelStore::ColPower, TChannelStore::RowOfChannel(1))
            != TChannelTexts::BuiltIn().OptionText(TChannelStore::ColPower, 1)); // it did switch
    QVERIFY(ImageOf(*ws) == before);
    QCOMPARE(EncodeDataFile(*ws, kSaveTime), bytes);

    // An empty path is switched to as well, and again nothing a save writes changes.
    UseChannelLanguage(ws->Channels, QString());
    QVERIFY(ImageOf(*ws) == before);
    QCOMPARE(EncodeDataFile(*ws, kSaveTime), bytes);
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
