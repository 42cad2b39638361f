/*
 * Lists the thumbnail directory once and then answers from memory, matching exact names first and
 * names differing in case second.
 */
#include "library/ThumbnailNames.h"

#include "library/ThumbnailPaths.h"
#include "platform/Trim.h"

#include <QDir>
#include <QFileInfo>

namespace murivista {

ThumbnailNames::ThumbnailNames(const HomeDirectory& home) : directory_(ThumbnailDirectory(home)) {
    // The order FindCaseInsensitive meets them in.
    for (const QString& name :
         QDir(directory_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
        names_.insert(name);
        folded_[name.toCaseFolded()].append(name);
    }
}

QString ThumbnailNames::PathOf(const QString& thumbFile) const {
    const QString name = TrimSpaces(thumbFile);
    const QDir directory(directory_);
    if (name.isEmpty()) {
        return directory.path();
    }
    if (names_.contains(name)) {
        return directory.filePath(name);
    }
    // If just "beach.wdt" exists, "Beach.wdt" leads to that file; among several variants the first
    // listed wins.
    const auto found = folded_.constFind(name.toCaseFolded());
    return directory.filePath(found == folded_.constEnd() ? name : found->first());
}

void ThumbnailNames::Placed(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A replaced file is known already; adding it again would put its name twice in the folded
    // list.
    if (!names_.contains(name)) {
        names_.insert(name);
        folded_[name.toCaseFolded()].append(name);
    }
}

} // namespace murivista
