/*
 * Encodes the library into the bytes of its file, copying from the previous encoding the stretch
 * of each folder that is still the same. Encode walks the live folders; LinesOf finds what was
 * kept for one, Unchanged judges whether it still holds, and EncodeFolder writes it afresh
 * otherwise. Copies are read out of bytes_, so bytes_ and folders_ are replaced only once the walk
 * is over.
 */
#include "library/LibraryLines.h"

#include "library/Library.h"
#include "platform/NumberConversion.h"
#include "platform/TextFile.h"

namespace murivista {

namespace {

// While `kept` holds its text, no other text is at its address.
bool SameText(const QString& kept, const QString& now) {
    // Equal characters at another address count as different, which costs an encoding but does not
    // change the bytes.
    return kept.constData() == now.constData() && kept.size() == now.size();
}

} // namespace

const QByteArray& LibraryLines::Encode(const Library& library) {
    TextFileWriter writer;
    // The new file is mostly as long as the old.
    writer.Reserve(bytes_.size() + bytes_.size() / 8 + 4096);
    writer.WriteLine(QString::number(library.CountFolders()));
    std::vector<Lines> folders;
    // folderAt_ holds positions in folders_, which the last call replaced, so the index starts
    // over here.
    next_ = 0;
    indexed_ = false;
    folderAt_.clear();
    for (qint16 i = 1; i <= library.FolderCount(); ++i) {
        const Folder& folder = library.FolderAt(i);
        if (!folder.IsLive()) {
            continue;
        }
        Lines* const kept = LinesOf(folder);
        if (!kept || !Unchanged(*kept, folder)) {
            folders.push_back(EncodeFolder(folder, writer));
            continue;
        }
        const qsizetype begin = writer.Size();
        writer.WriteEncoded(bytes_.constData() + kept->begin, kept->end - kept->begin);
        folders.push_back(std::move(*kept));
        // Marked after the move: the new entry keeps `taken` false for the next save, while the
        // emptied old one cannot be used twice.
        kept->taken = true;
        folders.back().begin = begin;
        folders.back().end = writer.Size();
    }
    readsBack_ = writer.ReadsBackAsWritten();
    bytes_ = writer.TakeBytes();
    // Lines that would not read back are not copied into another file.
    folders_ = readsBack_ ? std::move(folders) : std::vector<Lines>{};
    return bytes_;
}

// Folders in the order of the last save are found by one comparison. If the second of five was
// deleted, the third is looked up in the index, next_ then points at the fourth, and the rest
// match directly again.
LibraryLines::Lines* LibraryLines::LinesOf(const Folder& folder) {
    const QChar* const name = folder.Name.constData();
    if (next_ < folders_.size() && folders_[next_].name.constData() == name) {
        return &folders_[next_++];
    }
    if (!indexed_) {
        folderAt_.reserve(qsizetype(folders_.size()));
        for (std::size_t i = 0; i < folders_.size(); ++i) {
            folderAt_.insert(folders_[i].name.constData(), i);
        }
        indexed_ = true;
    }
    const auto at = folderAt_.constFind(name);
    if (at == folderAt_.constEnd()) {
        return nullptr;
    }
    next_ = *at + 1;
    return &folders_[*at];
}

// Live pictures are matched to entries by position: with A, B and C kept and B deleted since, C
// meets B's entry and the folder counts as changed.
bool LibraryLines::Unchanged(const Lines& lines, const Folder& folder) {
    if (lines.taken || !SameText(lines.name, folder.Name)) {
        return false;
    }
    std::size_t next = 0;
    for (qint16 j = 1; j <= folder.PictureCount(); ++j) {
        const Picture& picture = folder.Pictures[j];
        if (picture.Deleted != 0) {
            continue;
        }
        if (next == lines.entries.size()) {
            return false;
        }
        const Entry& entry = lines.entries[next++];
        if (!SameText(entry.path, picture.Path) || !SameText(entry.sound, picture.SoundFile) ||
            entry.style != picture.Style || entry.frame != picture.Frame) {
            return false;
        }
    }
    return next == lines.entries.size();
}

// The entries are gathered first because their count is written before them. Two live pictures
// give ten lines: name, count and four for each.
LibraryLines::Lines LibraryLines::EncodeFolder(const Folder& folder, TextFileWriter& writer) {
    Lines lines;
    lines.name = folder.Name;
    lines.begin = writer.Size();
    for (qint16 j = 1; j <= folder.PictureCount(); ++j) {
        const Picture& picture = folder.Pictures[j];
        if (picture.Deleted == 0) {
            lines.entries.push_back(
                {picture.Path, picture.SoundFile, picture.Style, picture.Frame});
        }
    }
    writer.WriteLine(folder.Name);
    writer.WriteLine(QString::number(lines.entries.size()));
    for (const Entry& entry : lines.entries) {
        writer.WriteLine(entry.path);
        writer.WriteLine(PrintFormOf(entry.style));
        writer.WriteLine(PrintFormOf(entry.frame));
        writer.WriteLine(entry.sound);
    }
    lines.end = writer.Size();
    return lines;
}

// The reference points into the hash and holds only until the next insertion, so it is to be used
// at once.
const QString& LibraryLines::PrintFormOf(qint16 value) {
    auto found = printForms_.constFind(value);
    if (found == printForms_.constEnd()) {
        found = printForms_.insert(value, PrintForm(value));
    }
    return *found;
}

} // namespace murivista
