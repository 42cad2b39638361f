#include "platform/imaging/FileExaminer.h"

#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/HeaderProbe.h"
#include "platform/imaging/ImagingError.h"
#include "platform/imaging/MonochromeFiles.h"
#include "platform/imaging/PlainPictures.h"
#include "platform/imaging/PngChunks.h"
#include "platform/imaging/VideoFrames.h"
#include "platform/imaging/VipsLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace murivista {

namespace {

[[noreturn]] void Unreadable(const QString& path, const QString& why) {
    throw ImagingError(kErrorFileUnreadable,
                       QCoreApplication::translate("FileExaminer", "Cannot read the picture %1: %2")
                           .arg(path, why));
}

QByteArray ReadHead(const QString& path) {
    QFile file(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        Unreadable(path, QCoreApplication::translate("FileExaminer", "it is not a file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Unreadable(path, file.errorString());
    }
    const QByteArray head = file.read(kHeaderProbeBytes);
    if (head.isEmpty()) {
        Unreadable(path, QCoreApplication::translate("FileExaminer", "the file is empty"));
    }
    return head;
}

// Even streaming needs buffers a few lines high across the whole width, so
// pictures beyond these are refused as soon as their header says so.
constexpr qint64 kMaxSide = qint64(1) << 17;
constexpr qint64 kMaxStreamedPixels = qint64(1) << 32;

// GIF files are scanned whole up to this size for their frames' extent.
constexpr qint64 kMaxGifBytes = qint64(256) << 20;

int ClampPage(int page, int pages) {
    return qBound(1, page, qMax(pages, 1));
}

bool IsVideo(qint16 code) {
    return code == format::AviVideo || code == format::OtherVideo;
}

// Formats no library here reads.
bool IsUnreadable(qint16 code) {
    return code == format::Eps || code == format::MsPaint || code == format::FlashPix ||
           code == format::LeadCmp;
}

void ExamineVideo(Examination& result, const QString& path, int page) {
    const std::optional<VideoSummary> video = ProbeVideo(path);
    if (!video) {
        Unreadable(path, QCoreApplication::translate("FileExaminer", "no picture or video found"));
    }
    result.decoder = Decoder::Video;
    result.info.Format = video->avi ? format::AviVideo : format::OtherVideo;
    result.info.Width = video->width;
    result.info.Height = video->height;
    result.info.BitsPerPixel = 24;
    result.info.PageCount = video->frames;
    result.info.Page = ClampPage(page, video->frames);
}

void ExamineGemImage(Examination& result, const QString& path, const QByteArray& head) {
    const std::optional<GemImageHeader> header = ReadGemImageHeader(head);
    if (!header) {
        Unreadable(path,
                   QCoreApplication::translate("FileExaminer", "not a one-plane GEM IMG file"));
    }
    result.decoder = Decoder::GemImage;
    result.info.Width = header->width;
    result.info.Height = header->height;
    result.info.BitsPerPixel = 1;
    result.info.PageCount = 1;
    result.info.Page = 1;
}

// Qt reads a bitmap cut short as far as it goes and paints the rest black.
void RefuseCutBitmap(const QString& path, const QByteArray& head, qint64 fileSize) {
    const std::optional<qint64> end = BitmapPixelsEnd(head);
    if (end && *end > fileSize) {
        Unreadable(path, QCoreApplication::translate("FileExaminer",
                                                     "the file ends before its pixels do"));
    }
}

void ExamineWithQt(Examination& result, const QString& path, const QByteArray& head) {
    if (result.info.Format == format::Bmp) {
        RefuseCutBitmap(path, head, result.info.SizeDisk);
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        Unreadable(path, reader.errorString());
    }
    result.decoder = Decoder::Qt;
    result.info.Width = size.width();
    result.info.Height = size.height();
    result.info.BitsPerPixel = StoredBitsPerPixel(result.info.Format, head, 1);
    result.info.PageCount = 1;
    result.info.Page = 1;
}

// Decoders size a GIF's canvas from its frames, so a tiny file can ask for
// gigabytes; such files are refused before any decoder sees them.
void RefuseOversizedGif(const QString& path) {
    QFile file(path);
    // read() reserves all it is allowed before reading, so it is allowed
    // no more than the file holds.
    if (!file.open(QIODevice::ReadOnly) ||
        GifCanvasPixels(file.read(qMin(file.size(), kMaxGifBytes))) > kMaxDecodedPixels) {
        Unreadable(path, QCoreApplication::translate("FileExaminer", "its frames are too large"));
    }
}

// libvips' own loader for a format it reads without its modules, so that
// the file is opened by that loader alone instead of offered to each in turn.
const char* CoreLoader(qint16 code) {
    switch (code) {
    case format::Jfif:
        return "jpegload";
    case format::Png:
        return "pngload";
    case format::Gif:
        return "gifload";
    case format::Tiff:
    case format::Jtif:
        return "tiffload";
    case format::WebP:
        return "webpload";
    case format::Svg:
        return "svgload";
    case format::Jpeg2000:
        return "jp2kload";
    case format::Pnm:
        return "ppmload";
    default:
        return nullptr;
    }
}

// ImageMagick's coder for formats libvips does not recognise by content.
QByteArray MagickCoder(qint16 code) {
    static const QHash<qint16, QByteArray> coders = {
        {format::Pcx, "PCX"},      {format::Tga, "TGA"}, {format::Wmf, "WMF"},
        {format::MacPaint, "MAC"}, {format::Wpg, "WPG"}, {format::SunRaster, "SUN"},
        {format::Pict, "PICT"},    {format::Psd, "PSD"}, {format::Icon, "ICO"},
    };
    return coders.value(code);
}

// What the opened page tells: its size, depth and, for a file its signature
// did not name, the format libvips' `loader` implies.
void TakePending(Examination& result, std::unique_ptr<PendingPicture> pending,
                 const QByteArray& head, const QByteArray& loader, int page, int pages) {
    result.pending = std::move(pending);
    result.decoder = Decoder::Pending;
    if (result.info.Format == 0) {
        result.info.Format = result.pending->FormatFromLoader(loader);
    }
    result.info.Width = result.pending->Width();
    result.info.Height = result.pending->Height();
    const qint16 stored = StoredBitsPerPixel(result.info.Format, head, page);
    result.info.BitsPerPixel = stored > 0 ? stored : result.pending->SampleBits();
    result.info.PageCount = pages;
    result.info.Page = page;
}

void ExaminePending(Examination& result, const QString& path, const QByteArray& head, int page) {
    const qint16 sniffed = result.info.Format;
    if (std::unique_ptr<PendingPicture> plain = OpenPlainPicture(sniffed, path, head)) {
        TakePending(result, std::move(plain), head, {}, 1, 1);
        return;
    }
    const QByteArray coder = MagickCoder(sniffed);
    const char* core = CoreLoader(sniffed);
    const QByteArray found = core || !coder.isEmpty() ? QByteArray() : FindVipsLoader(path);
    if (sniffed == format::Gif || found.startsWith("VipsForeignLoadNsgif")) {
        RefuseOversizedGif(path);
    }
    const PendingPicture::Source source{path, core ? QByteArray(core) : found, coder};
    std::unique_ptr<PendingPicture> first = OpenPendingPicture(source, 1);
    const int pages = first->Pages();
    const int chosen = ClampPage(page, pages);
    TakePending(result, chosen == 1 ? std::move(first) : OpenPendingPicture(source, chosen), head,
                found, chosen, pages);
}

// Checked before any decoder sees the file: libpng sets aside what a chunk
// announces before reading it.
void RefuseGreedyPng(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        Unreadable(path, file.errorString());
    }
    if (const std::optional<QString> refusal = PngRefusal(file)) {
        Unreadable(path, *refusal);
    }
}

void RefuseAbsurdSize(const QString& path, const FileInfo& info) {
    if (info.Width > kMaxSide || info.Height > kMaxSide ||
        qint64(info.Width) * info.Height > kMaxStreamedPixels) {
        Unreadable(path, QCoreApplication::translate("FileExaminer",
                                                     "%1 x %2 pixels is too large a picture")
                             .arg(info.Width)
                             .arg(info.Height));
    }
}

} // namespace

Examination ExamineFile(const QString& path, int page) {
    const QByteArray head = ReadHead(path);
    Examination result;
    result.info.SizeDisk = QFileInfo(path).size();
    result.info.Format = SniffFormat(head, path);
    const qint16 code = result.info.Format;
    if (IsUnreadable(code)) {
        Unreadable(path, QCoreApplication::translate("FileExaminer", "%1 files cannot be read")
                             .arg(FormatName(code)));
    }
    if (code == format::Png) {
        RefuseGreedyPng(path);
    }
    if (IsVideo(code)) {
        ExamineVideo(result, path, page);
    } else if (code == format::GemImg) {
        ExamineGemImage(result, path, head);
    } else if (code == format::Bmp || path.startsWith(QLatin1Char(':'))) {
        // Qt resources (the shipped pictures) are readable only through Qt.
        ExamineWithQt(result, path, head);
    } else if (code != 0) {
        ExaminePending(result, path, head, page);
    } else {
        // No signature: libvips may still know it, else it may be a video.
        try {
            ExaminePending(result, path, head, page);
        } catch (const ImagingError&) {
            ExamineVideo(result, path, page);
        }
    }
    RefuseAbsurdSize(path, result.info);
    return result;
}

} // namespace murivista
