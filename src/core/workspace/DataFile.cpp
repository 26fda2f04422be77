#include "core/workspace/DataFile.h"

#include "core/base/BoundedRead.h"
#include "core/base/SafeSave.h"
#include "core/workspace/Workspace.h"
#include "core/workspace/ImageContent.h"
#include "core/image/WriteRead.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kBlockSize = 16;
// The header's identity: this letter, then the model code.
constexpr QChar kIdentityMark = u'P';

// Block indexes after the channels, counted from N + M.
enum AfterChannels {
    ExtendedSettingsAt = 0,
    MessagesAt = 1, // four blocks: A 1..16, A 17..32, B 1..16, B 17..32
    BasicSettingsAt = 5,
    ModelBandAt = 6,
    BitmapsAt = 7,
};

int tailStart(const TMacType &model)
{
    return model.ChannelCount + model.ExtraBlocks;
}

// What a reader needs: everything up to the model and band block (the
// bitmap blocks are never read back).
int readLayoutSize(const TMacType &model)
{
    return (tailStart(model) + BitmapsAt) * kBlockSize;
}

// The band digits of the header: lower and upper limit as three digits each,
// "450470".
QString bandDigits(double lower, double upper)
{
    auto three = [](double v) { return QStringLiteral("%1").arg(qRound(v), 3, 10, QLatin1Char('0')); };
    return three(lower) + three(upper);
}

class BlockWriter {
public:
    void add(const TBlock &block) { m_bytes.append(reinterpret_cast<const char *>(block.data()), kBlockSize); }
    void addBlank()
    {
        TBlock b;
        TBWriteRead::FillBlank(b);
        add(b);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

TBlock blockAt(const QByteArray &image, int index)
{
    TBlock b;
    std::copy_n(reinterpret_cast<const uint8_t *>(image.constData()) + qsizetype(index) * kBlockSize,
                kBlockSize, b.begin());
    return b;
}

// The blocks that carry values, as the file stores them, for the image check.
TImageBlocks valueBlocks(const QByteArray &image, const TMacType &model)
{
    TImageBlocks blocks;
    for (int k = 1; k <= model.ChannelCount; ++k)
        blocks.channels.push_back(blockAt(image, k));
    const int tail = tailStart(model);
    blocks.extendedSettings = blockAt(image, tail + ExtendedSettingsAt);
    blocks.basicSettings = blockAt(image, tail + BasicSettingsAt);
    return blocks;
}

// The shortest image any model of the catalogue reads. Anything shorter is
// a damaged file, or none of ours, whatever its first bytes happen to say.
int shortestLayoutSize(const TMacList &models)
{
    int shortest = 0;
    for (int i = 0; i < models.Count(); ++i) {
        const int size = readLayoutSize(*models.Item(i));
        if (shortest == 0 || size < shortest)
            shortest = size;
    }
    return std::max(shortest, kBlockSize);
}

} // namespace

int DataFileSize(const TMacType &model)
{
    const int bitmaps = ImageContent::HasBitmaps(model) ? 4 : 0;
    return readLayoutSize(model) + bitmaps * kBlockSize;
}

QByteArray EncodeDataFile(const TImageValues &image, const TFrqList &bands, const QDateTime &saveTime)
{
    const TMacType &model = *image.model;
    double lower = 0, upper = 0;
    ParseBandText(image.bandText, lower, upper);
    QString usedFlags, scanFlags;

    BlockWriter out;
    TBlock b;
    // The header names the model the file opens as: the model's own code.
    // modelCode may hold another code read from a radio or a file (the model
    // and band block keeps it); in the header it would make the saved file
    // open as another model, or not at all.
    TBWriteRead::EncodeHeader(b, kIdentityMark + model.Code, bandDigits(lower, upper),
                              saveTime.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    out.add(b);

    for (int k = 1; k <= model.ChannelCount; ++k) {
        ImageContent::EncodeChannelSlot(image.Channel(k), b, usedFlags, scanFlags);
        out.add(b);
    }
    for (int i = 1; i < model.ExtraBlocks; ++i)
        out.addBlank();

    TBWriteRead::EncodeExtendedSettings(b, image.fun);
    out.add(b);
    for (const QString *message : {&image.messages.MessageA, &image.messages.MessageB}) {
        for (int half = 0; half < 2; ++half) {
            ImageContent::EncodeMessageHalf(b, *message, half);
            out.add(b);
        }
    }
    TBWriteRead::EncodeBasicSettings(b, image.fun);
    out.add(b);
    TBWriteRead::EncodeModelBand(b, image.modelCode, bands.CodeOf(image.bandText));
    out.add(b);

    if (ImageContent::HasBitmaps(model)) {
        for (const QString *flags : {&usedFlags, &scanFlags}) {
            for (int part = 0; part < 2; ++part) {
                ImageContent::EncodeBitmapPart(b, *flags, part);
                out.add(b);
            }
        }
    }
    return out.bytes();
}

QByteArray EncodeDataFile(const TWorkspace &ws, const QDateTime &saveTime)
{
    return EncodeDataFile(ImageOf(ws), ws.Bands, saveTime);
}

TDataFileResult DecodeDataFile(const QByteArray &bytes, const TMacList &models, const TFrqList &bands,
                               TImageValues &image)
{
    if (bytes.size() < shortestLayoutSize(models))
        return {TDataFileResult::TooShort, QString::number(bytes.size())};

    QString identity, digits, date;
    TBWriteRead::DecodeHeader(blockAt(bytes, 0), identity, digits, date);
    if (!identity.startsWith(kIdentityMark))
        return {TDataFileResult::NotDataFile, {}};
    const QString code = identity.mid(1).trimmed();
    const TMacType *model = models.FindByCode(code);
    if (!model)
        return {TDataFileResult::UnknownModel, code};
    if (bytes.size() < readLayoutSize(*model))
        return {TDataFileResult::TooShort, QString::number(bytes.size())};

    // Each channel starts from empty tone texts, so an invalid tone code
    // gives that channel no tone rather than the previous one's. Every
    // setting is in the two settings blocks.
    TImageValues values;
    values.model = model;
    for (int k = 1; k <= model->ChannelCount; ++k)
        values.channels.push_back(ImageContent::DecodeChannelBlock(blockAt(bytes, k)));
    const int tail = tailStart(*model);
    TBWriteRead::DecodeExtendedSettings(blockAt(bytes, tail + ExtendedSettingsAt), values.fun);
    values.messages.MessageA = ImageContent::DecodeMessagePair(blockAt(bytes, tail + MessagesAt),
                                                               blockAt(bytes, tail + MessagesAt + 1));
    values.messages.MessageB = ImageContent::DecodeMessagePair(blockAt(bytes, tail + MessagesAt + 2),
                                                               blockAt(bytes, tail + MessagesAt + 3));
    TBWriteRead::DecodeBasicSettings(blockAt(bytes, tail + BasicSettingsAt), values.fun);
    const int bandCode = TBWriteRead::DecodeModelBand(blockAt(bytes, tail + ModelBandAt), values.modelCode);
    values.bandText = bands.TextOf(bandCode);

    image = std::move(values);
    TDataFileResult result;
    result.unknown = CheckImageBlocks(valueBlocks(bytes, *model), *model);
    result.unreadBytes = std::max<qint64>(0, bytes.size() - DataFileSize(*model));
    return result;
}

TDataFileResult DecodeDataFile(const QByteArray &bytes, TWorkspace &ws)
{
    // Decode everything first, then take it: the workspace changes only with
    // a whole file.
    TImageValues image;
    TDataFileResult result = DecodeDataFile(bytes, ws.Models, ws.Bands, image);
    if (result.ok())
        TakeImage(ws, image);
    return result;
}

TDataFileResult SaveDataFile(const QString &path, TWorkspace &ws, const QDateTime &saveTime)
{
    if (!ws.All.CurrentModel)
        return {TDataFileResult::NoModel, {}};
    QString error;
    if (!SaveWholeFile(path, EncodeDataFile(ws, saveTime), &error))
        return {TDataFileResult::CannotWrite, error};
    ws.History.MarkSaved(ws);
    return {};
}

TDataFileResult ReadDataFile(const QString &path, const TMacList &models, const TFrqList &bands,
                             TImageValues &image)
{
    const TBoundedRead read = ReadFileBounded(path, kDataFileLimit);
    if (read.status == TBoundedRead::TooLarge)
        return {TDataFileResult::TooLarge, QString::number(kDataFileLimit)};
    if (!read.ok())
        return {TDataFileResult::CannotOpen, read.error};
    return DecodeDataFile(read.bytes, models, bands, image);
}

TDataFileResult LoadDataFile(const QString &path, TWorkspace &ws)
{
    TImageValues image;
    TDataFileResult result = ReadDataFile(path, ws.Models, ws.Bands, image);
    if (result.ok()) {
        TakeImage(ws, image);
        ws.History.Reset(ws);
    }
    return result;
}

QString DataFileMessage(const TDataFileResult &result, const QString &path, const TLanguage &messages)
{
    switch (result.status) {
    case TDataFileResult::Ok:
        return {};
    case TDataFileResult::NotDataFile:
        return messages.NotDataFile;
    case TDataFileResult::UnknownModel:
        return messages.ModError;
    case TDataFileResult::TooShort:
        return messages.BadFile;
    case TDataFileResult::TooLarge:
        return messages.DataFileTooLarge.arg(path, QString::number(kDataFileLimit / 1024));
    case TDataFileResult::NoModel:
    case TDataFileResult::CannotOpen:
    case TDataFileResult::CannotWrite:
        break;
    }
    return path + QStringLiteral(": ") + result.detail;
}

QString UnreadBytesMessage(const TDataFileResult &result, const QString &path, const TLanguage &messages)
{
    if (!result.ok() || result.unreadBytes == 0)
        return {};
    return messages.DataFileExtra.arg(QString::number(result.unreadBytes), path);
}
