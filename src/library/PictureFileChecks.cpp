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
           (a.data() == b.data() ||
            std::memcmp(a.data(), b.data(), std::size_t(a.size()) * sizeof(QChar)) == 0);
}

} // namespace

PictureFileChecks::Reading::Reading(PictureFileChecks& checks, qint64 nowMs)
    : checks_(checks), nowNs_(nowMs * 1'000'000) {
    found_.reserve(checks_.known_.size());
}

PictureFileChecks::Reading::~Reading() {
    checks_.known_ = std::move(found_);
}

bool PictureFileChecks::Reading::IsStoredFile(const QString& storedPath) {
    if (KnownToBeThere(storedPath)) {
        return true;
    }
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
        Record(storedPath, path);
        return true;
    }
    const QFileInfo info(path);
    // Asked first, the link's own status tells all for a file that is none.
    if (visit.recording && !info.isSymLink() && info.isFile()) {
        LastFiles().insert(path);
        Record(storedPath, path);
        return true;
    }
    return info.isFile();
}

bool PictureFileChecks::Reading::KnownToBeThere(const QString& storedPath) {
    if (storedPath.isEmpty()) {
        return false;
    }
    Known* const known = KnownText(storedPath);
    // The same address and length, while `text` keeps it: the same text.
    if (!known || known->text.size() != storedPath.size()) {
        return false;
    }
    // Found among the files its directory still has the stamp of.
    if (VisitOf(known->directory).generation != known->generation) {
        return false;
    }
    found_.push_back(std::move(*known));
    return true;
}

PictureFileChecks::Known* PictureFileChecks::Reading::KnownText(const QString& storedPath) {
    KnownTexts& known = checks_.known_;
    const QChar* const text = storedPath.constData();
    if (next_ < known.size() && known[next_].text.constData() == text) {
        return &known[next_++];
    }
    if (!indexed_) {
        knownAt_.reserve(qsizetype(known.size()));
        for (std::size_t i = 0; i < known.size(); ++i) {
            knownAt_.insert(known[i].text.constData(), i);
        }
        indexed_ = true;
    }
    const auto at = knownAt_.constFind(text);
    if (at == knownAt_.constEnd()) {
        return nullptr;
    }
    next_ = *at + 1;
    return &known[*at];
}

void PictureFileChecks::Reading::Record(const QString& storedPath, const QString& path) {
    // A trimmed path has a text of its own.
    if (path.constData() == storedPath.constData()) {
        found_.push_back(Known{storedPath, lastDirectory_, lastVisit_.generation});
    }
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
        visit.generation = seen->generation;
    } else if (stamp && Settled(*stamp)) {
        visit.generation = ++checks_.generations_;
        checks_.directories_.insert(lastDirectory_, Seen{*stamp, visit.generation, {}});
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
