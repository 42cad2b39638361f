#include "library/PictureFileChecks.h"

#include "platform/Trim.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace murivista {

namespace {

// Longer than the coarsest clock a file system keeps times in (FAT's two
// seconds).
constexpr qint64 kSettledNs = 3'000'000'000;

bool SameText(QStringView a, QStringView b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), std::size_t(a.size()) * sizeof(QChar)) == 0;
}

} // namespace

PictureFileChecks::Reading::Reading(PictureFileChecks& checks, qint64 nowMs)
    : checks_(checks), nowNs_(nowMs * 1'000'000) {}

bool PictureFileChecks::Reading::IsStoredFile(const QString& storedPath) {
    const QString path = TrimSpaces(storedPath);
    const qsizetype separator = path.lastIndexOf(QLatin1Char('/'));
    const QStringView name = QStringView(path).sliced(separator + 1);
    // Only a name right inside a directory named from the root.
    const bool dots =
        name.size() <= 2 && !name.isEmpty() && name.count(QLatin1Char('.')) == name.size();
    const bool plainName =
        separator >= 0 && path.startsWith(QLatin1Char('/')) && !name.isEmpty() && !dots;
    if (!plainName) {
        return IsOrdinaryFile(path);
    }
    const Visit& visit = VisitOf(QStringView(path).first(std::max<qsizetype>(separator, 1)));
    if (visit.trusted && LastFiles().contains(path)) {
        return true;
    }
    const QFileInfo info(path);
    // Asked first, the link's own status tells all for a file that is none.
    if (visit.recording && !info.isSymLink() && info.isFile()) {
        LastFiles().insert(path);
        return true;
    }
    return info.isFile();
}

const PictureFileChecks::Reading::Visit&
PictureFileChecks::Reading::VisitOf(QStringView directory) {
    // The pictures of a folder mostly share their directory.
    if (!lastDirectory_.isNull() && SameText(directory, lastDirectory_)) {
        return lastVisit_;
    }
    lastDirectory_ = directory.toString();
    const auto known = visits_.constFind(lastDirectory_);
    if (known != visits_.constEnd()) {
        lastVisit_ = *known;
        lastFiles_ = lastVisit_.recording ? &checks_.directories_[lastDirectory_].files : nullptr;
        return lastVisit_;
    }
    Visit visit;
    const std::optional<DirectoryStamp> stamp = DirectoryStampOf(lastDirectory_);
    const auto seen = checks_.directories_.constFind(lastDirectory_);
    visit.trusted = stamp && seen != checks_.directories_.constEnd() && seen->stamp == *stamp;
    if (visit.trusted) {
        visit.recording = true;
    } else if (stamp && Settled(*stamp)) {
        checks_.directories_.insert(lastDirectory_, Seen{*stamp, {}});
        visit.recording = true;
    } else {
        checks_.directories_.remove(lastDirectory_);
    }
    visits_.insert(lastDirectory_, visit);
    lastVisit_ = visit;
    // Nothing is added to the table of directories before the next visit.
    lastFiles_ = visit.recording ? &checks_.directories_[lastDirectory_].files : nullptr;
    return lastVisit_;
}

bool PictureFileChecks::Reading::Settled(const DirectoryStamp& stamp) const {
    return stamp.written <= nowNs_ - kSettledNs;
}

} // namespace murivista
