/*
 * Keeps made monitor pictures on disk beside a prepared file and takes them up again later.
 * KeepMonitors() replaces the whole set with numbered pairs, a bitmap and a note holding its
 * order, stamp and seal. TakeUpKeptMonitors() reads the notes and clears away everything but the
 * bitmaps they vouch for, and TakeKeptMonitor() then loads one bitmap and removes it. KeptNames
 * gives all of them the same file names.
 */
#include "render/KeptMonitors.h"

#include "platform/AtomicFile.h"
#include "platform/OwnFiles.h"
#include "platform/imaging/LoadPicture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>

namespace murivista {
namespace {

// "murivista.next.monitor" for "murivista.next.bmp", in its directory.
struct KeptNames {
    explicit KeptNames(const QString& preparedFile)
        : directory(QFileInfo(preparedFile).dir()),
          prefix(QFileInfo(preparedFile).completeBaseName() + QStringLiteral(".monitor")) {}

    QString Bitmap(qsizetype k) const {
        return directory.filePath(prefix + QString::number(k) + QStringLiteral(".bmp"));
    }
    QString Note(qsizetype k) const {
        return directory.filePath(prefix + QString::number(k) + QStringLiteral(".txt"));
    }
    // Every file that stands under one of the names, whatever its number.
    QStringList Present() const {
        QStringList paths;
        // System and Hidden are asked for so that links to nowhere and hidden files are listed as
        // well, and can be removed.
        const QStringList names =
            directory.entryList({prefix + QLatin1Char('*')},
                                QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            paths.append(directory.filePath(name));
        }
        return paths;
    }
    // The number in a kept note's name, or 0.
    qsizetype NumberOfNote(const QString& path) const {
        const QString name = QFileInfo(path).fileName();
        if (!name.startsWith(prefix) || !name.endsWith(QStringLiteral(".txt"))) {
            return 0;
        }
        bool ok = false;
        // The 4 is the length of ".txt".
        const qsizetype k =
            name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&ok);
        // The name is built again from the number and compared, so that only the exact spelling
        // counts: "monitor01.txt" reads as 1, but the note of 1 is "monitor1.txt", and the result
        // is 0.
        return ok && k > 0 && Note(k) == path ? k : 0;
    }

    QDir directory;
    QString prefix;
};

std::optional<QByteArray> BitmapBytes(const QImage& monitor) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(monitor)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<BitmapSeal> SealOfFile(const QString& path) {
    const std::unique_ptr<QFile> file = OpenOwnFile(path);
    return file ? SealOf(*file) : std::nullopt;
}

bool Keep(const KeptNames& names, qsizetype k, const MadeMonitor& made) {
    const std::optional<QByteArray> bytes = BitmapBytes(made.monitor);
    if (!bytes || !SaveWholeFile(names.Bitmap(k), *bytes, Links::Replace).ok) {
        return false;
    }
    // The seal is read from the file as it stands on disk, and the note follows only once that has
    // worked, so a note is not written for a missing bitmap.
    const std::optional<BitmapSeal> seal = SealOfFile(names.Bitmap(k));
    if (seal && WriteKeptWallpaperNote(names.Note(k), {made.order, made.stamp, 0, *seal})) {
        return true;
    }
    QFile::remove(names.Bitmap(k));
    return false;
}

} // namespace

bool KeepMonitors(const QString& preparedFile, const QVector<MadeMonitor>& made) {
    const KeptNames names(preparedFile);
    // The old set goes first; otherwise a shorter new one would leave the higher numbers of the
    // old standing.
    for (const QString& path : names.Present()) {
        QFile::remove(path);
    }
    bool all = true;
    qsizetype k = 0;
    for (const MadeMonitor& monitor : made) {
        // The number moves on only after a success, so a failure leaves no gap: if the second of
        // three fails, the third is kept as 2. The result is then false, though the other two
        // stay.
        if (Keep(names, k + 1, monitor)) {
            ++k;
        } else {
            all = false;
        }
    }
    return all;
}

QVector<KeptMonitor> TakeUpKeptMonitors(const QString& preparedFile) {
    const KeptNames names(preparedFile);
    QVector<KeptMonitor> kept;
    QStringList used;
    for (const QString& path : names.Present()) {
        const qsizetype k = names.NumberOfNote(path);
        if (k == 0) {
            continue;
        }
        if (const std::optional<KeptWallpaper> note = TakeKeptWallpaperNote(path)) {
            kept.append({note->order, note->stamp, names.Bitmap(k), note->bitmap});
            used.append(names.Bitmap(k));
        }
    }
    // Notes are not in `used`, so they go too, along with bitmaps that have no readable note. A
    // second call therefore finds no notes and removes the bitmaps the first one returned: load
    // them with TakeKeptMonitor() before calling again.
    for (const QString& path : names.Present()) {
        if (!used.contains(path)) {
            QFile::remove(path);
        }
    }
    return kept;
}

QImage TakeKeptMonitor(const KeptMonitor& kept) {
    QImage monitor;
    // The seal is checked and the picture loaded through one open file, so both concern the same
    // file even if another takes its name meanwhile.
    if (const std::unique_ptr<QFile> file = OpenOwnFile(kept.file);
        file && SealOf(*file) == kept.seal) {
        monitor = LoadPictureFrom(*file);
    }
    // Removed whether or not it could be used, so an entry can be taken only once. The file was
    // closed at the end of the block above, as some systems do not remove an open one.
    QFile::remove(kept.file);
    // A picture of another size than the screen it was ordered for counts as none.
    return monitor.size() == kept.order.screen ? monitor : QImage();
}

} // namespace murivista
