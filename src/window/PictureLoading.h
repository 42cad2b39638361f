#pragma once

#include <QString>
#include <optional>

namespace murivista {

class ImagingControl;

// Loads a picture file as the window's views load pictures: page `page`
// (the page the file information reports when none is given), at the depth
// the information reports; GIF files through the system picture loader,
// which gives their first image. Throws ImagingError.
void LoadPictureInto(ImagingControl& control, const QString& path, std::optional<int> page);

} // namespace murivista
