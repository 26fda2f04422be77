// What a transfer moves: the address maps, the progress maxima, the blocks a
// write encodes and what a read's blocks decode into.

#include "support/Fixtures.h"
#include "core/workspace/ImageContent.h"
#include "core/workspace/Workspace.h"
#include "core/link/TransferPlan.h"

#include <QTest>

namespace {

// Keeps only each slot's address, in map order, so the comparisons check order as well as content.
QList<int> addresses(const QList<TBlockSlot> &map)
{
    QList<int> out;
    for (const TBlockSlot &s : map)
        out << s.address;
    return out;
}

QList<int> catalogueAddresses()
{
    // Builds 24 addresses: 0, then 16 to 256 in steps of 16, then 896 to 976, and 688 last; 24 is
    // also the block count of the write plan below.
    QList<int> a{0};
    for (int k = 1; k <= 16; ++k)
        a << 16 * k;
    a << 896 << 912 << 928 << 944 << 960 << 976 << 688;
    return a;
}

std::unique_ptr<TMacType> largeModel()
{
    // A model outside the catalogue, with code "7777", whose map sizes and progress maxima the
    // test below counts.
    auto m = std::make_unique<TMacType>(QStringLiteral("7777"), 32, QStringLiteral("Test(32)"));
    m->SetExtraBlocks(39);
    return m;
}

TBlock blockOf(const QByteArray &bytes)
{
    TBlock b;
    // Every byte past the copied ones stays 0xFF: "QRST" gives 4 letters and 12 bytes of 0xFF, and
    // an empty array gives the blank block.
    b.fill(0xFF);
    std::copy_n(reinterpret_cast<const uint8_t *>(bytes.constData()), std::min<qsizetype>(16, bytes.size()),
                b.begin());
    return b;
}

} // namespace

class TestTransferPlan : public QObject {
    Q_OBJECT
private slots:
    void catalogueMaps()
    {
        auto ws = NewWorkspace(0);
        const TMacType &model = *ws->All.CurrentModel;
        QCOMPARE(addresses(ReadMap(model)), catalogueAddresses());
        QCOMPARE(addresses(WriteMap(model)), catalogueAddresses());
        QCOMPARE(ReadProgressMaximum(model), 22);
        QCOMPARE(WriteProgressMaximum(model), 22);
        const QList<TBlockSlot> map = WriteMap(model);
        // Of all the write slots, only the one at 688 has frameY set.
        for (const TBlockSlot &s : map)
            QCOMPARE(s.frameY, s.address == 688);
    }

    void largerModelWritesBitmaps()
    {
        const auto model = largeModel();
        const QList<int> read = addresses(ReadMap(*model));
        QCOMPARE(read.size(), 40);
        // From index 33 the read map holds 1152 to 1232 in steps of 16 and ends at 688, 40
        // addresses in all.
        QCOMPARE(read.mid(33), (QList<int>{16 * 72, 16 * 73, 16 * 74, 16 * 75, 16 * 76, 16 * 77, 688}));
        // The write map has four more slots after the first 40, and its progress maximum, 42, is 4
        // above the read's 38.
        QCOMPARE(addresses(WriteMap(*model)).mid(40), (QList<int>{704, 720, 736, 752}));
        QCOMPARE(ReadProgressMaximum(*model), 38);
        QCOMPARE(WriteProgressMaximum(*model), 42);
    }

    void writePlanEncodesTheWorkspace()
    {
        auto ws = NewWorkspace(0);
        TypeChannel(*ws, 2, QStringLiteral("446.00625"));
        ws->EnMsg.MessageA = QStringLiteral("ABCDEFGHIJKLMNOPQRST"); // 20 characters
        const TWritePlan plan = BuildWritePlan(ImageOf(*ws), (*ws).Bands);
        QCOMPARE(int(plan.blocks.size()), 24);
        const TBlock blank = blockOf({});
        QVERIFY(plan.blocks[0].bytes == blank);           // header as 0xFF
        QVERIFY(plan.blocks[1].bytes == blank);           // channel 1 empty
        QVERIFY(plan.blocks[2].bytes != blank);           // channel 2
        // The 20 characters split at 16: block 17 holds A to P, block 18 holds QRST padded with
        // 0xFF.
        QVERIFY(plan.blocks[17].bytes == blockOf("ABCDEFGHIJKLMNOP"));
        QVERIFY(plan.blocks[18].bytes == blockOf("QRST"));
        QVERIFY(plan.blocks[20].bytes == blank);          // MessageB second half
        // One character per flag, so the '1' in second place marks the channel typed as 2.
        QCOMPARE(plan.channelUsedFlags, QStringLiteral("0100000000000000"));
        QCOMPARE(plan.scanAddFlags, QStringLiteral("0100000000000000"));
    }

    // Decoding stays in the result; applying takes it as the radio holds it,
    // a setting outside its list too (a file saved from it then holds what
    // the radio holds), and the check names that setting.
    void readResultAppliesOnlyWhenAsked()
    {
        auto source = NewWorkspace(0);
        TypeChannel(*source, 3, QStringLiteral("450.50000"));
        source->EnMsg.MessageB = QStringLiteral("HI");
        source->Fun.SquelchLevel = 200; // none of its values
        const TWritePlan plan = BuildWritePlan(ImageOf(*source), (*source).Bands);
        const TMacType &model = *source->All.CurrentModel;
        std::vector<TBlock> blocks;
        for (const TPlannedBlock &b : plan.blocks)
            blocks.push_back(b.bytes);

        auto ws = NewWorkspace(1);
        TImageValues result;
        // One block short, decoding fails; with all blocks it succeeds and fills result without
        // touching ws.
        QVERIFY(!DecodeReadBlocks(model, ReadMap(model), {blocks.begin(), blocks.end() - 1}, ws->Bands, result));
        QVERIFY(DecodeReadBlocks(model, ReadMap(model), blocks, ws->Bands, result));
        QCOMPARE(ws->All.ModelCode, QStringLiteral("6841")); // nothing applied yet
        // The channel typed as 3 decodes into index 2, while index 0 stays empty.
        QVERIFY(result.channels[2].has_value());
        QVERIFY(!result.channels[0].has_value());
        QCOMPARE(result.fun.SquelchLevel, 200);
        // A squelch of 200 decodes as it is and is the only finding; with a block short the check
        // finds nothing.
        const QList<TImageFinding> unknown = CheckReadBlocks(model, ReadMap(model), blocks);
        QCOMPARE(unknown.size(), 1);
        QCOMPARE(unknown.first().setting, &TFun::SquelchLevel);
        QCOMPARE(unknown.first().value, QStringLiteral("200"));
        QVERIFY(CheckReadBlocks(model, ReadMap(model), {blocks.begin(), blocks.end() - 1}).isEmpty());

        TakeReadImage(*ws, result);
        // Applying the result switches ws from 6841 to 6842, marks it modified and keeps the 200
        // that lies outside the list.
        QCOMPARE(ws->All.ModelCode, QStringLiteral("6842"));
        QCOMPARE(ws->EnMsg.MessageB, QStringLiteral("HI"));
        QCOMPARE(ws->Fun.SquelchLevel, 200);
        QCOMPARE(ImageOf(*ws).fun, result.fun);
        QVERIFY(ws->All.Modified);
        QCOMPARE(ws->Channels.Text(2, 4), QStringLiteral("450.50000"));
    }
};

QTEST_GUILESS_MAIN(TestTransferPlan)
#include "tst_transferplan.moc"
