/*
 * Turns a program's library into lines of text, so that two states can be compared as string lists
 * and a difference shows as a readable line. It walks the folders in order, puts each folder's
 * pictures below it, and ends with the current position.
 */
#pragma once

#include "engine/Program.h"

#include <QStringList>

namespace murivista::test {

// Every field of the folder table and the rotation's current position, a
// line each, with the path of the home `home` written "~".
inline QStringList DumpLibrary(const Program& program, const QString& home) {
    // Replaces every occurrence of the home's path, so dumps taken from different homes can be
    // equal.
    const auto local = [&home](QString text) { return text.replace(home, QStringLiteral("~")); };
    const Library& library = program.library();
    QStringList lines;
    // Folders and pictures both count from 1, so the last index is the count itself.
    for (qint16 i = 1; i <= library.FolderCount(); ++i) {
        const Folder& folder = library.FolderAt(i);
        lines << QStringLiteral("folder %1 [%2] index %3 deleted %4 pictures %5")
                     .arg(i)
                     .arg(folder.Name)
                     .arg(folder.Index)
                     .arg(folder.Deleted)
                     .arg(folder.PictureCount());
        for (qint16 j = 1; j <= folder.PictureCount(); ++j) {
            const Picture& p = folder.Pictures[j];
            // The four strings fill %1 to %4 together; each later arg takes the lowest marker
            // left, so their order must follow the numbers.
            lines << QStringLiteral(
                         "  [%1] [%2] [%3] [%4] style %5 image %6 deleted %7 frame %8 [%9]")
                         .arg(p.Name, local(p.Path), p.ThumbFile, p.Position)
                         .arg(p.Style)
                         .arg(p.ImageIndex)
                         .arg(p.Deleted)
                         .arg(p.Frame)
                         .arg(local(p.SoundFile));
        }
    }
    const Positions& positions = program.positions();
    lines << QStringLiteral("current %1/%2")
                 .arg(positions.CurrentFolder)
                 .arg(positions.CurrentPicture);
    return lines;
}

} // namespace murivista::test
