#pragma once

#include "platform/imaging/FileInfo.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace murivista {

class HomeDirectory;
class ImagingControl;
class Program;

// The side of every thumbnail the home keeps.
inline constexpr int kStoredThumbnailSide = 32;

// The three pictures shipped with the program.
enum class FixedPicture {
    OpenFolder,   // OFS.DAT: a folder node while expanded
    ClosedFolder, // CFS.DAT: a folder node while collapsed, pictures while thumbnails are off
    NoThumbnail,  // NIF.DAT: in place of a missing thumbnail
};

QString FixedPictureFileName(FixedPicture which);

// The file to read for a fixed picture: a copy in the home (any letter case)
// when there is one, so users can theme them, otherwise the shipped one (a
// Qt resource path, which both LoadPicture and ImagingControl read).
QString FixedPicturePath(const HomeDirectory& home, FixedPicture which);

// The fixed picture itself; the shipped one when the home copy is unreadable.
QImage FixedPictureImage(const HomeDirectory& home, FixedPicture which);

// Writes the thumbnail of picture slot `picture` of folder slot `folder`: the
// first page the file information reports, squeezed to 32 x 32 and saved as
// a 24-bit Windows bitmap under the picture's ThumbFile in the thumbnail
// directory. GIF files (format code 2) are read by LoadPicture. The result
// stays in `picture2`. Throws ImagingError when the picture cannot be read
// or the file cannot be written.
void MakeThumbnail(Program& program, ImagingControl& picture2, qint16 folder, qint16 picture);

// Loads the page `info` reports of `path` into `control` and squeezes it to
// `side` x `side` (32 x 32 as MakeThumbnail does before it saves).
void LoadThumbnailPicture(ImagingControl& control, const QString& path, const FileInfo& info,
                          int side = kStoredThumbnailSide);

// The steps of MakeThumbnail for one picture file and one thumbnail file.
void WriteThumbnail(ImagingControl& picture2, const QString& picturePath,
                    const QString& thumbnailPath);

} // namespace murivista
