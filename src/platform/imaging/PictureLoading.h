#pragma once

#include <QString>
#include <optional>

namespace murivista {

class ImagingControl;
struct FileInfo;

// Loads page `page` of a picture file into `control` at `bitsPerPixel`, with
// `info` the file's information: GIF files through the system picture
// loader, which gives their first image, the others through the control.
// Throws ImagingError.
void LoadPictureAs(ImagingControl& control, const QString& path, const FileInfo& info,
                   int bitsPerPixel, int page);

// As the window's views load pictures: page `page` (the page the file
// information reports when none is given), at the depth the information
// reports.
void LoadPictureInto(ImagingControl& control, const QString& path, std::optional<int> page);

} // namespace murivista
