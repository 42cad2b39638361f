/*
 * Loads a picture file into an ImagingControl, by way of LoadPicture for a GIF and the control's
 * own Load for other formats, as the FileInfo says.
 */
#include "platform/imaging/PictureLoading.h"

#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"

#include <QCoreApplication>

namespace murivista {

void LoadPictureAs(ImagingControl& control, const QString& path, const FileInfo& info,
                   int bitsPerPixel, int page) {
    // For a GIF `bitsPerPixel` and `page` have no effect: LoadPicture gives the first image.
    if (info.Format == format::Gif) {
        const QImage picture = LoadPicture(path);
        if (picture.isNull()) {
            throw ImagingError(
                kErrorFileUnreadable,
                QCoreApplication::translate("PictureLoading", "Cannot read the picture %1")
                    .arg(path));
        }
        control.SetPicture(picture);
    } else {
        control.Load(path, bitsPerPixel, page, 1);
    }
}

void LoadPictureInto(ImagingControl& control, const QString& path, std::optional<int> page) {
    const FileInfo info = control.GetFileInfo(path, 1);
    // Without a page from the caller, the one in the FileInfo is used.
    LoadPictureAs(control, path, info, info.BitsPerPixel, page.value_or(info.Page));
}

} // namespace murivista
