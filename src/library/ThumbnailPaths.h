#pragma once

#include <QString>

namespace murivista {

class HomeDirectory;

// The thumbnail directory and the files in it are found without regard to
// case, as the program has always spelled them both ways.
QString ThumbnailDirectory(const HomeDirectory& home);
QString ThumbnailFilePath(const HomeDirectory& home, const QString& thumbFile);

// The lookups keep one listing of the directory; a thumbnail file this
// program writes is noted here, and deleted through here.
void NoteThumbnailWritten(const HomeDirectory& home, const QString& thumbnailPath);
void DeleteThumbnailFile(const HomeDirectory& home, const QString& thumbnailPath);

// Creates the thumbnail directory unless something of that name exists.
void MakeThumbnailDir(const HomeDirectory& home);

} // namespace murivista
