#pragma once

#include <QString>

namespace murivista {

class HomeDirectory;

// The thumbnail directory and the files in it are found without regard to
// case, as the program has always spelled them both ways.
QString ThumbnailDirectory(const HomeDirectory& home);
QString ThumbnailFilePath(const HomeDirectory& home, const QString& thumbFile);

// Creates the thumbnail directory unless something of that name exists.
void MakeThumbnailDir(const HomeDirectory& home);

} // namespace murivista
