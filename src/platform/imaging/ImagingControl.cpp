/*
 * Keeps one picture in either of two states: a loaded file still waiting to be decoded, or a
 * decoded QImage. Load examines the file, or takes over what GetFileInfo just found, and the
 * decoder named there settles which state results. DecodedImage moves from the first state to the
 * second when pixels are needed, so even const readers may change the members. New pixels enter
 * through TakeImage, and each operation that replaces the picture ends in BitmapChanged, which
 * refits the rectangles and asks for a repaint.
 */
#include "platform/imaging/ImagingControl.h"

#include "platform/FileSystem.h"
#include "platform/imaging/BitmapFile.h"
#include "platform/imaging/FileExaminer.h"
#include "platform/imaging/LoadPicture.h"
#include "platform/imaging/MonochromeFiles.h"
#include "platform/imaging/PendingPicture.h"
#include "platform/imaging/PictureSaver.h"
#include "platform/imaging/PngChunks.h"
#include "platform/imaging/VideoFrames.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

namespace murivista {

namespace {

[[noreturn]] void NoBitmap() {
    throw ImagingError(kErrorNoBitmap, QCoreApplication::translate(
                                           "ImagingControl", "There is no picture to work on"));
}

[[noreturn]] void Unreadable(const QString& path, const QString& why = QString()) {
    throw ImagingError(
        kErrorFileUnreadable,
        why.isEmpty()
            ? QCoreApplication::translate("ImagingControl", "Cannot read the picture %1").arg(path)
            : QCoreApplication::translate("ImagingControl", "Cannot read the picture %1: %2")
                  .arg(path, why));
}

// The picture at the depth Load was asked for (0: as decoded).
QImage AtDepth(QImage image, int bits) {
    // A request for 2 bits is passed on as 4, while 1, 4 and 8 go through unchanged. 16 gives the
    // same result as 24, and a value not listed, 0 included, leaves the image as decoded.
    switch (bits) {
    case 1:
    case 2:
    case 4:
    case 8:
        return PaletteImage(image, bits == 2 ? 4 : bits);
    case 16:
    case 24:
        return OpaqueRgb(image);
    case 32:
        return image.convertToFormat(QImage::Format_ARGB32);
    default:
        return image;
    }
}

QImage DecodeWithQt(const QString& path) {
    QImageReader reader(path);
    QImage image = reader.read();
    // Qt reports failure as a null image; throwing here means Load never stores one as the
    // picture.
    if (image.isNull()) {
        Unreadable(path, reader.errorString());
    }
    return image;
}

QImage DecodeGemImage(const QString& path) {
    QFile file(path);
    QImage image;
    if (file.open(QIODevice::ReadOnly)) {
        image = ReadGemImage(file.readAll(), kMaxDecodedPixels);
    }
    // A file that does not open leaves the image null too, so both failures end in the same error,
    // without a reason.
    if (image.isNull()) {
        Unreadable(path);
    }
    return image;
}

// Used for pictures that come without a file to tell their depth. Direct-colour formats count as
// 24 or 32 by their alpha channel alone.
qint16 DepthOf(const QImage& picture) {
    if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB) {
        return 1;
    }
    if (picture.format() == QImage::Format_Indexed8 ||
        picture.format() == QImage::Format_Grayscale8) {
        return 8;
    }
    return picture.hasAlphaChannel() ? 32 : 24;
}

} // namespace

// The loaded file and the depth asked for, until its pixels are needed.
class PendingLoad {
public:
    std::unique_ptr<PendingPicture> picture;
    // The depth as the caller gave it, so 0 still means "leave as decoded" when the pixels are
    // finally read.
    int bits = 0;
};

// The last file GetFileInfo examined, as it was then.
class LastExamination {
public:
    QString path;
    FileStamp stamp;
    Examination examination;
};

ImagingControl::ImagingControl(QObject* parent) : QObject(parent) {}
// Defined here because the header only declares PendingLoad and LastExamination, and unique_ptr
// needs the complete types to delete them.
ImagingControl::~ImagingControl() = default;

const FileInfo& ImagingControl::GetFileInfo(const QString& path, int page) {
    // A failed examination leaves no values of an earlier file behind.
    info_ = FileInfo{};
    examined_.reset();
    // Stamped before the examination: if the file changes while it is being read, the later
    // comparison fails and Load examines it again.
    const std::optional<FileStamp> stamp = StampOf(path);
    Examination file = ExamineFile(path, page);
    // Copied before the examination is moved away below. Without a stamp nothing is kept for Load,
    // but the values are still returned.
    info_ = file.info;
    if (stamp) {
        examined_ =
            std::make_unique<LastExamination>(LastExamination{path, *stamp, std::move(file)});
    }
    return info_;
}

Examination ImagingControl::TakeExamination(const QString& path, int page) {
    // Moved out whether it fits or not, so an examination serves one Load at most; its pending
    // picture can be handed over only once.
    const std::unique_ptr<LastExamination> last = std::move(examined_);
    if (last && last->path == path) {
        const FileInfo& seen = last->examination.info;
        // Clamps the request as the examination did: with 3 pages, asking for 32000 gives 3 and
        // matches a seen page 3. The qMax keeps the range valid when the page count is 0.
        const bool samePage = qBound(1, page, qMax(seen.PageCount, 1)) == seen.Page;
        // A file that can no longer be stamped gives an empty optional, which never equals a
        // stamp, so it is examined afresh.
        if (samePage && StampOf(path) == last->stamp) {
            return std::move(last->examination);
        }
    }
    return ExamineFile(path, page);
}

void ImagingControl::Load(const QString& path, int bitsPerPixel, int page, int pageCount) {
    if (pageCount != 1) {
        throw ImagingError(
            kErrorBadArgument,
            QCoreApplication::translate("ImagingControl", "Only one page can be loaded at a time"));
    }
    Q_EMIT ProgressStatus(0);
    Examination file = TakeExamination(path, page);
    // The depth to report, not the one to convert to: an 8-bit file loaded with 0 reports 8,
    // loaded with 24 it reports 24.
    const qint16 bits = qint16(bitsPerPixel > 0 ? bitsPerPixel : file.info.BitsPerPixel);
    switch (file.decoder) {
    case Decoder::Pending:
        // Frees the previous pixels at once; from here on the size comes from the pending picture.
        image_ = QImage();
        pending_ =
            std::make_unique<PendingLoad>(PendingLoad{std::move(file.pending), bitsPerPixel});
        bitmapBits_ = bits;
        break;
    case Decoder::Qt:
        // Decoding runs before TakeImage is entered, so a file that fails here leaves the previous
        // bitmap in place.
        TakeImage(AtDepth(DecodeWithQt(path), bitsPerPixel), bits);
        break;
    case Decoder::GemImage:
        TakeImage(AtDepth(DecodeGemImage(path), bitsPerPixel), bits);
        break;
    case Decoder::Video: {
        // Uses the page the examination settled on, since the requested one may lie beyond the
        // last.
        QImage frame = DecodeVideoFrame(path, file.info.Page);
        if (frame.isNull()) {
            Unreadable(path);
        }
        TakeImage(AtDepth(std::move(frame), bitsPerPixel), bits);
        break;
    }
    }
    BitmapChanged();
    Q_EMIT ProgressStatus(100);
}

void ImagingControl::SetPicture(const QImage& picture) {
    // A null picture gets depth 0. ReleaseBitmap comes through here as well, so clearing also
    // empties the automatic rectangles and requests a repaint.
    TakeImage(picture, picture.isNull() ? 0 : DepthOf(picture));
    BitmapChanged();
}

void ImagingControl::Size(double width, double height, int flags) {
    if (!HasBitmap()) {
        NoBitmap();
    }
    const int w = qMax(1, qRound(width));
    const int h = qMax(1, qRound(height));
    // Multiplied in 64 bits: 50000 x 50000 is 2,500,000,000, more than an int holds.
    if (qint64(w) * h > kMaxDecodedPixels) {
        throw ImagingError(
            kErrorBadArgument,
            QCoreApplication::translate("ImagingControl", "%1 x %2 pixels is too large a picture")
                .arg(w)
                .arg(h));
    }
    // Both sides must fit: 4000 x 3000 to 400 x 300 is shrinking, to 400 x 3500 is not. In the
    // plain mode the latter decodes in full and then scales.
    const bool shrinking = w <= BitmapWidth() && h <= BitmapHeight();
    if (pending_ && (flags == kSizeResample || shrinking)) {
        // Let the decoder shrink while it reads instead of decoding at full
        // size; at a depth without alpha, transparency is flattened first.
        const bool opaque = pending_->bits == 16 || pending_->bits == 24;
        // The decoder finishes before TakeImage drops the pending file, so if it throws, the file
        // stays pending. The reported depth is carried over unchanged.
        TakeImage(pending_->picture->DecodeAtSize(w, h, opaque), bitmapBits_);
    } else {
        const Qt::TransformationMode mode =
            flags == kSizeResample ? Qt::SmoothTransformation : Qt::FastTransformation;
        TakeImage(DecodedImage().scaled(w, h, Qt::IgnoreAspectRatio, mode), bitmapBits_);
    }
    BitmapChanged();
}

void ImagingControl::Save(const QString& path, int format, int bitsPerPixel, int quality,
                          bool multiPage) {
    if (multiPage) {
        throw ImagingError(kErrorBadArgument,
                           QCoreApplication::translate(
                               "ImagingControl", "Pages cannot be added to an existing file"));
    }
    if (!HasBitmap()) {
        NoBitmap();
    }
    Q_EMIT ProgressStatus(0);
    // Arguments are evaluated first, so a pending file that fails to decode throws before
    // SavePicture touches `path`.
    SavePicture(DecodedImage(), path, format, bitsPerPixel, quality);
    Q_EMIT ProgressStatus(100);
}

bool ImagingControl::Copy(int flags) {
    // QGuiApplication owns the clipboard; under a plain QCoreApplication, or with no application,
    // the cast gives null and the answer is false.
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::clipboard()
                                : nullptr;
    if (clipboard == nullptr || !HasBitmap()) {
        return false;
    }
    if (flags == kCopyEmptyFirst) {
        clipboard->clear();
    }
    clipboard->setImage(DecodedImage());
    return true;
}

namespace {

// Why the picture the clipboard offers does not decode, in the decoder's
// words, for the first picture format it offers.
QString UnreadableClipboardPicture(const QMimeData& data) {
    for (const QString& type : data.formats()) {
        if (!type.startsWith(QLatin1String("image/"))) {
            continue;
        }
        QByteArray bytes = data.data(type);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        // Only %1 and %2 are filled here; %3 stays open for whichever reason is found below.
        const QString told =
            QCoreApplication::translate(
                "ImagingControl", "the picture on the clipboard (%1, %2 bytes) cannot be read: %3")
                .arg(type)
                .arg(bytes.size());
        // A PNG is asked about before a decoder may reserve what it announces.
        if (IsPngData(bytes.left(8))) {
            if (const std::optional<QString> refusal = PngRefusal(buffer)) {
                return told.arg(*refusal);
            }
            // The check has read from the buffer, and the reader must start at the first byte
            // again.
            buffer.seek(0);
        }
        // Cutting six characters drops "image/", so "image/png" asks for the format "png".
        QImageReader reader(&buffer, type.mid(6).toLatin1());
        // A format that decodes is passed over and the next one tried; if none fails, the general
        // message below is used.
        if (reader.read().isNull()) {
            return told.arg(reader.errorString());
        }
    }
    return QCoreApplication::translate("ImagingControl",
                                       "the picture on the clipboard cannot be read");
}

} // namespace

bool ImagingControl::Paste(int flags) {
    QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::clipboard()
                                : nullptr;
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    const QString png = QStringLiteral("image/png");
    if (data == nullptr || (!data->hasImage() && !data->hasFormat(png))) {
        return false;
    }
    // Answers from the offered formats alone, without decoding, so a yes does not promise that a
    // later paste succeeds.
    if (flags == kPasteAskOnly) {
        return true;
    }
    // A PNG's bytes are read here, where they are checked before Qt's
    // decoder sees them; a picture handed over as such is taken as it is.
    const QImage picture =
        data->hasFormat(png) ? PictureFromData(data->data(png)) : clipboard->image();
    if (picture.isNull()) {
        throw ImagingError(kErrorClipboard, UnreadableClipboardPicture(*data));
    }
    // Reached only with a readable picture, so a failed paste keeps the current bitmap.
    SetPicture(picture);
    return true;
}

bool ImagingControl::HasBitmap() const {
    return pending_ || !image_.isNull();
}

qint32 ImagingControl::BitmapWidth() const {
    // Answered by the pending picture, so asking for the size does not trigger a decode.
    return pending_ ? pending_->picture->Width() : image_.width();
}

qint32 ImagingControl::BitmapHeight() const {
    return pending_ ? pending_->picture->Height() : image_.height();
}

QImage ImagingControl::Bitmap() const {
    return HasBitmap() ? DecodedImage() : QImage();
}

void ImagingControl::ReleaseBitmap() {
    SetPicture(QImage());
}

void ImagingControl::SetDisplaySizeSource(std::function<QSize()> source) {
    displaySize_ = std::move(source);
}

void ImagingControl::SetAutoRepaint(bool on) {
    autoRepaint_ = on;
    // Requested on every call with true, even if already on, to catch up on changes made while it
    // was off.
    if (on) {
        Q_EMIT RepaintRequested();
    }
}

void ImagingControl::SetAutoSetRects(bool on) {
    // Leaves the rectangles alone for now; they are refitted at the next change of the bitmap.
    autoSetRects_ = on;
}

void ImagingControl::SetDisplayRect(int left, int top, int width, int height) {
    displayRect_ = QRect(left, top, width, height);
}

void ImagingControl::SetClipRect(int left, int top, int width, int height) {
    clipRect_ = QRect(left, top, width, height);
}

void ImagingControl::ForceRepaint() {
    Q_EMIT RepaintRequested();
}

void ImagingControl::SetVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        Q_EMIT VisibleChanged(visible);
    }
}

void ImagingControl::BitmapChanged() {
    // Set before the signal, so a view that paints straight away sees the new rectangles. Without
    // a bitmap they become empty.
    if (autoSetRects_) {
        displayRect_ = QRect(0, 0, BitmapWidth(), BitmapHeight());
        clipRect_ = displayRect_;
    }
    if (autoRepaint_) {
        Q_EMIT RepaintRequested();
    }
}

void ImagingControl::TakeImage(QImage image, qint16 bits) {
    // Needed because a pending file takes precedence over `image_` wherever the bitmap is asked
    // about.
    pending_.reset();
    image_ = std::move(image);
    bitmapBits_ = bits;
}

const QImage& ImagingControl::DecodedImage() const {
    if (pending_) {
        // If decoding throws, the file stays pending and the next call tries again. After success,
        // later calls return the stored image.
        image_ = AtDepth(pending_->picture->Decode(), pending_->bits);
        pending_.reset();
    }
    return image_;
}

} // namespace murivista
