#pragma once
// The data file (*.dat): one memory image on disk, a plain sequence of
// 16-byte blocks with no length field and no checksum. N is the model's
// channel count, M its extra block count (16 and 39 for the catalogue
// models, which gives 62 blocks, 992 bytes):
//
//   block 0              header: "P" + the current model's code, band
//                        digits, save time
//   blocks 1 .. N        channel k of the channel table,
//                        a blank block for a row without a channel
//   blocks N+1 .. N+M-1  blank
//   block N+M            extended settings
//   blocks N+M+1 .. +4   MessageA 1..16, 17..32, MessageB 1..16, 17..32
//   block N+M+5          basic settings
//   block N+M+6          model and band: ModelCode as read (it may differ
//                        from the current model's), band code
//   blocks N+M+7 .. +10  channel bitmaps, only when N > 16:
//                        used flags 1..128, 129..256, scan flags likewise
//
// Saving replaces the file only once the new one is complete; loading
// changes nothing unless the whole file can be taken.

#include "core/image/ImageValues.h"
#include "core/workspace/ImageCheck.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

class TFrqList;
class TMacList;
class TMacType;
struct TLanguage;
struct TWorkspace;

struct TDataFileResult {
    enum Status {
        Ok,
        CannotOpen,   // the file could not be read; detail: the system's text
        CannotWrite,  // the file could not be written; detail: the system's text
        NotDataFile,  // the header is no data file's (its identity does not start with "P")
        UnknownModel, // the header names no catalogue model; detail: the code
        TooShort,     // shorter than the model's layout, or than any model's; detail: the size found
        TooLarge,     // far larger than any data file (kDataFileLimit), left unread; detail: the limit
        NoModel,      // nothing to save: no current model
    };
    TDataFileResult() = default;
    TDataFileResult(Status s, const QString &d) : status(s), detail(d) {}

    Status status = Ok;
    QString detail;
    // An image that decoded: the values in it that the radio does not know
    // (CheckImageBlocks of its blocks as stored). They do not stop it.
    QList<TImageFinding> unknown;
    // An image that decoded: how many bytes the file holds past the end of
    // its model's layout (DataFileSize), left unread.
    qint64 unreadBytes = 0;
    bool ok() const { return status == Ok; }
};

// The most a data file is read to: a data file is a kilobyte, so a file
// larger than this is none of ours and is refused without being read.
inline constexpr qint64 kDataFileLimit = 64 * 1024;

// 16 * (N + M + 7) bytes, 64 more when N > 16.
int DataFileSize(const TMacType &model);

// The file of image in its model's layout; the band code from bands.
QByteArray EncodeDataFile(const TImageValues &image, const TFrqList &bands, const QDateTime &saveTime);
// The file of what the workspace holds (ImageOf).
QByteArray EncodeDataFile(const TWorkspace &ws, const QDateTime &saveTime);
// Decodes a file into image, the model found in models. Refused as a whole
// (image untouched): TooShort when the file is shorter than every model's
// layout, whatever its header says; else NotDataFile when the header is no
// data file's (a random file named .dat); else UnknownModel when the
// header's model is unknown; else TooShort when it is shorter than that
// model's layout. A longer file is read as far as the layout goes, and the
// bytes past DataFileSize are counted in the result's unreadBytes. Values
// the radio does not know are taken as stored and named in the result's
// unknown.
TDataFileResult DecodeDataFile(const QByteArray &bytes, const TMacList &models, const TFrqList &bands,
                               TImageValues &image);
// The same, the image then taken into the workspace (TakeImage); the
// workspace is untouched unless the whole file decoded.
TDataFileResult DecodeDataFile(const QByteArray &bytes, TWorkspace &ws);

// Writes the image to path with SaveWholeFile (core/base/SafeSave.h): a failed
// save leaves the old file byte for byte, CannotWrite with the reason.
// On success only, the history marks the state saved (Modified cleared).
TDataFileResult SaveDataFile(const QString &path, TWorkspace &ws,
                             const QDateTime &saveTime = QDateTime::currentDateTime());
// Reads path into image with DecodeDataFile. A file larger than
// kDataFileLimit is TooLarge, refused unread (ReadFileBounded,
// core/base/BoundedRead.h); what cannot be read, a FIFO or a pipe among
// them, is CannotOpen.
TDataFileResult ReadDataFile(const QString &path, const TMacList &models, const TFrqList &bands,
                             TImageValues &image);
// Reads path with ReadDataFile; on success the image is taken into the
// workspace with a fresh history (Modified cleared), else it is untouched.
TDataFileResult LoadDataFile(const QString &path, TWorkspace &ws);

// The message to show for a failed result, from the message table where it
// has one (NotDataFile, ModError, BadFile, DataFileTooLarge), else the
// system's text with the path.
QString DataFileMessage(const TDataFileResult &result, const QString &path,
                        const TLanguage &messages);
// What a file that decoded leaves unread, for a word after opening it
// (DataFileExtra); empty when nothing.
QString UnreadBytesMessage(const TDataFileResult &result, const QString &path, const TLanguage &messages);
