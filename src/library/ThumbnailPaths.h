#pragma once

#include <QString>

namespace murivista {

class DirectoryNames;
class HomeDirectory;
class Library;

// The thumbnail directory and the files in it are found without regard to
// case, as the program has always spelled them both ways.
QString ThumbnailDirectory(const HomeDirectory& home);
QString ThumbnailFilePath(const HomeDirectory& home, const QString& thumbFile);

// Where the thumbnail named `thumbFile` is written: the file the lookup
// finds, unless that file differs in case and another live picture names it
// exactly (S640x480.jpg and s640x480.jpg where names are case-sensitive):
// then a file of its own, under the name as given.
QString ThumbnailWritePath(const HomeDirectory& home, const Library& library,
                           const QString& thumbFile);

// The lookups keep one listing of the directory; a thumbnail file this
// program writes is noted here, and deleted through here: only a regular
// file, never a link, in a thumbnail directory that is no link itself.
void NoteThumbnailWritten(const HomeDirectory& home, const QString& thumbnailPath);
void DeleteThumbnailFile(const HomeDirectory& home, const QString& thumbnailPath);

// A run of additions: while it lasts, thumbnail names are looked up in the
// one listing it starts with, kept current with the thumbnails noted, however
// often the run's temporaries change the directory.
class ThumbnailRun {
public:
    explicit ThumbnailRun(const HomeDirectory& home);
    ~ThumbnailRun();
    ThumbnailRun(const ThumbnailRun&) = delete;
    ThumbnailRun& operator=(const ThumbnailRun&) = delete;

private:
    DirectoryNames& names_;
};

// Creates the thumbnail directory unless something of that name exists.
void MakeThumbnailDir(const HomeDirectory& home);

} // namespace murivista
