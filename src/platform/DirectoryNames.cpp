/*
 * Finds how a name is really spelled in a directory when the case asked for may differ, from one
 * listing keyed by case-folded name. The listing covers one directory at a time and is used while
 * it is held or while the directory's modification time equals the stamp. Added and Removed patch
 * it after the program's own changes.
 */
#include "platform/DirectoryNames.h"

#include <QDir>
#include <QFileInfo>

namespace murivista {

namespace {

std::filesystem::file_time_type ModificationTime(const QString& directory) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(
        std::filesystem::path(QFile::encodeName(directory).toStdString()), error);
    // The default value stands for failure; IsCurrent never accepts it as a stamp, so such a
    // directory is listed again.
    return error ? std::filesystem::file_time_type{} : time;
}

} // namespace

QString DirectoryNames::Find(const QString& directory, const QString& name) {
    const QDir dir(directory);
    if (name.isEmpty() || dir.exists(name)) {
        return dir.filePath(name);
    }
    if (!IsCurrent(directory)) {
        Relist(directory);
    }
    // With only "Cat.JPG" on disk, "cat.jpg" finds it. Among several spellings the first wins;
    // with none the name comes back as given.
    const QStringList spellings = entries_.value(name.toCaseFolded());
    return dir.filePath(spellings.isEmpty() ? name : spellings.first());
}

void DirectoryNames::Added(const QString& directory, const QString& name) {
    if (directory != directory_) {
        return; // not listed yet
    }
    QStringList& spellings = entries_[name.toCaseFolded()];
    if (!spellings.contains(name)) {
        spellings.append(name);
    }
    KeepStamp(directory);
}

void DirectoryNames::Removed(const QString& directory, const QString& name) {
    if (directory != directory_) {
        return;
    }
    const QString folded = name.toCaseFolded();
    auto it = entries_.find(folded);
    if (it != entries_.end()) {
        // Only this exact spelling goes; others under the same key remain.
        it->removeAll(name);
        if (it->isEmpty()) {
            entries_.erase(it);
        }
    }
    KeepStamp(directory);
}

void DirectoryNames::Hold(const QString& directory) {
    if (!IsCurrent(directory)) {
        Relist(directory);
    }
    // Holds are counted: the first names the held directory and the last Release clears it.
    if (holds_++ == 0) {
        held_ = directory;
    }
}

void DirectoryNames::Release() {
    if (holds_ > 0 && --holds_ == 0) {
        held_.clear();
    }
}

bool DirectoryNames::IsHeld(const QString& directory) const {
    return holds_ > 0 && directory == held_;
}

bool DirectoryNames::IsCurrent(const QString& directory) const {
    if (directory != directory_) {
        return false;
    }
    return IsHeld(directory) ||
           (stamp_ != std::filesystem::file_time_type{} && ModificationTime(directory) == stamp_);
}

void DirectoryNames::Relist(const QString& directory) {
    directory_ = directory;
    // Read before the names, so a change during the listing leaves an older stamp and the next
    // lookup can notice it.
    stamp_ = ModificationTime(directory);
    entries_.clear();
    const QStringList names =
        QDir(directory).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString& entry : names) {
        entries_[entry.toCaseFolded()].append(entry);
    }
}

void DirectoryNames::KeepStamp(const QString& directory) {
    // A held listing keeps the time it was taken at, so the run's writes
    // make the first lookup after it list afresh.
    if (!IsHeld(directory)) {
        stamp_ = ModificationTime(directory);
    }
}

} // namespace murivista
