#pragma once

#include "platform/imaging/FileInfo.h"
#include "platform/imaging/FormatCodes.h"
#include "platform/imaging/ImagingError.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

namespace murivista {

// Flags of Size, Copy and Paste.
constexpr int kSizePlain = 0;         // nearest neighbour
constexpr int kSizeResample = 1;      // smooth (Lanczos) resampling
constexpr int kCopyEmptyFirst = 11;   // empty the clipboard, then put the bitmap there
constexpr int kPasteAskOnly = 0x4000; // only answer whether the clipboard holds a picture
constexpr int kPasteNow = 0;

class PendingLoad;
class LastExamination;

// The imaging control without its window: it examines, loads, resizes and
// writes pictures and keeps the bitmap a view paints. Forms show it through
// ImagingView. Every failing operation throws ImagingError; a file that
// cannot be read raises kErrorFileUnreadable (20009).
//
// A loaded file is decoded only when its pixels are needed; resizing a file
// that is not decoded yet lets the decoder shrink while it reads (a large
// JPEG is never decoded at full size for a thumbnail).
class ImagingControl : public QObject {
    Q_OBJECT
public:
    explicit ImagingControl(QObject* parent = nullptr);
    ~ImagingControl() override;

    // Examines `path` without decoding its pixels. `page` is 1-based; a page
    // beyond the last (such as 32000) reports the last page, which is then
    // the page count. A Load of the same page of the unchanged file that
    // follows takes over this examination instead of repeating it.
    const FileInfo& GetFileInfo(const QString& path, int page);
    const FileInfo& Info() const { return info_; }
    qint16 InfoFormat() const { return info_.Format; }
    qint16 InfoBits() const { return info_.BitsPerPixel; }
    qint32 InfoWidth() const { return info_.Width; }
    qint32 InfoHeight() const { return info_.Height; }
    qint32 InfoPage() const { return info_.Page; }
    qint64 InfoSizeDisk() const { return info_.SizeDisk; }

    // Loads one page (1-based; beyond the last loads the last) at
    // `bitsPerPixel` (0: the file's own; 1, 4, 8: palette; 16, 24, 32:
    // direct colour). Only a page count of 1 is supported.
    void Load(const QString& path, int bitsPerPixel, int page, int pageCount);

    // Takes over a picture from LoadPicture; a null picture clears the bitmap.
    void SetPicture(const QImage& picture);

    // Resizes the bitmap to width x height (rounded, at least 1 pixel):
    // kSizeResample smooths, kSizePlain picks the nearest pixels. A loaded
    // file not decoded yet is instead shrunk by its decoder as it is read
    // (smoothly, in both modes), which is what keeps thumbnails of large
    // photographs fast and small.
    void Size(double width, double height, int flags);

    // Writes the bitmap as `format` (FormatCodes.h) at `bitsPerPixel`
    // (0: 24). `quality` is the JPEG compression factor, 2 (best) to 255
    // (smallest); -1 or anything below 2 means the default. Multi-page
    // saving is not supported. The file is written to a temporary beside
    // `path` and renamed over it.
    void Save(const QString& path, int format, int bitsPerPixel, int quality, bool multiPage);

    // kCopyEmptyFirst: puts the bitmap on the system clipboard; true on
    // success, false without a clipboard or a bitmap.
    bool Copy(int flags);
    // kPasteAskOnly: whether the clipboard holds a picture; kPasteNow:
    // takes it into the bitmap (false when there is none). Throws
    // ImagingError(kErrorClipboard) with the decoder's reason when the
    // clipboard's picture cannot be read (a PNG cut short).
    bool Paste(int flags);

    bool HasBitmap() const;
    qint32 BitmapWidth() const;
    qint32 BitmapHeight() const;
    qint16 BitmapBits() const { return bitmapBits_; }
    // The pixels; decodes a pending file now. Null when there is no bitmap.
    // Like Copy and Save, throws kErrorFileUnreadable when the pending file
    // turns out damaged or too large to decode whole (see PendingPicture.h).
    QImage Bitmap() const;
    void ReleaseBitmap();

    // The display area is the size of the view that shows this control.
    qint32 DisplayWidth() const { return DisplaySize().width(); }
    qint32 DisplayHeight() const { return DisplaySize().height(); }
    // The view answers with its current size, shown or not.
    void SetDisplaySizeSource(std::function<QSize()> source);

    // Repaint switch: while off, changes to the bitmap are not painted.
    bool AutoRepaint() const { return autoRepaint_; }
    void SetAutoRepaint(bool on);

    // While on (the default), the display and clip rectangles follow the
    // bitmap's own size, at the top left of the area, on every change of
    // the bitmap; while off they stay as last set.
    bool AutoSetRects() const { return autoSetRects_; }
    void SetAutoSetRects(bool on);
    // Where the bitmap is drawn (stretched to it) and the part of the area
    // that is painted at all.
    void SetDisplayRect(int left, int top, int width, int height);
    void SetClipRect(int left, int top, int width, int height);
    QRect DisplayRect() const { return displayRect_; }
    QRect ClipRect() const { return clipRect_; }

    // Paints now, whatever the repaint switch says.
    void ForceRepaint();

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

Q_SIGNALS:
    // Percent done (0 to 100) while loading or saving; 100 at the end.
    void ProgressStatus(qint16 percent);
    // The view should paint the bitmap again.
    void RepaintRequested();
    void VisibleChanged(bool visible);

private:
    void BitmapChanged();
    void TakeImage(QImage image, qint16 bits);
    const QImage& DecodedImage() const;
    QSize DisplaySize() const { return displaySize_ ? displaySize_() : QSize(); }
    struct Examination TakeExamination(const QString& path, int page);

    FileInfo info_;
    std::unique_ptr<LastExamination> examined_;    // what GetFileInfo found, until Load takes it
    mutable std::unique_ptr<PendingLoad> pending_; // a loaded file not decoded yet
    mutable QImage image_;
    qint16 bitmapBits_ = 0;
    std::function<QSize()> displaySize_;
    QRect displayRect_;
    QRect clipRect_;
    bool autoRepaint_ = true;
    bool autoSetRects_ = true;
    bool visible_ = true;
};

} // namespace murivista
