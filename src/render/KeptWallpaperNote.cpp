/*
 * Turns what is known of a wallpaper left on disk into a five-line text note and back, and
 * computes the seal that ties the note to its bitmap. WriteKeptWallpaperNote lays out the fields
 * and Parse reads them in the same order, so a change to one needs the same change in the other.
 * TakeKeptWallpaperNote uses a note up: it is removed whether or not it parses.
 */
#include "render/KeptWallpaperNote.h"

#include "platform/AtomicFile.h"
#include "platform/OwnFiles.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace murivista {

namespace {

// Lines: the picture's path; style, frame, screen width and height; the
// file's size, times of writing and of change, and number; the style left
// for the desktop; the bitmap's size and hash.
constexpr int kLines = 5;

// The header and the first rows, then blocks spread evenly to the end.
constexpr qint64 kSealHeadBytes = 64 * 1024;
// A seal reads at most 64 KiB + 64 x 4 KiB = 320 KiB, however large the bitmap. Changing these
// numbers changes what is hashed, so seals in notes already on disk would stop matching.
constexpr qint64 kSealBlockBytes = 4096;
constexpr int kSealBlocks = 64;

// A note is a path and a few numbers.
constexpr qint64 kMaxNoteBytes = 64 * 1024;

QString NumbersLine(std::initializer_list<qint64> numbers) {
    QStringList words;
    for (const qint64 number : numbers) {
        words.append(QString::number(number));
    }
    return words.join(QLatin1Char(' '));
}

// Exactly `count` whole numbers, else empty.
std::optional<QList<qint64>> Numbers(const QString& line, int count) {
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.size() != count) {
        return std::nullopt;
    }
    QList<qint64> numbers;
    for (const QString& word : words) {
        bool ok = false;
        numbers.append(word.toLongLong(&ok));
        if (!ok) {
            return std::nullopt;
        }
    }
    return numbers;
}

std::optional<KeptWallpaper> Parse(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The fifth line is written with a newline after it, so a whole note splits into six items,
    // the last one empty. A note cut short gives fewer, and a path that holds a newline gives
    // more.
    if (lines.size() != kLines + 1 || !lines.last().isEmpty() || lines[0].isEmpty()) {
        return std::nullopt;
    }
    const auto order = Numbers(lines[1], 4);
    const auto stamp = Numbers(lines[2], 4);
    const auto style = Numbers(lines[3], 1);
    const QStringList seal = lines[4].split(QLatin1Char(' '));
    // value() gives an empty string for a missing item, so a line without a space is read without
    // going out of range and is refused below.
    const auto bitmapSize = Numbers(seal.value(0), 1);
    const QByteArray hash = QByteArray::fromHex(seal.value(1).toLatin1());
    if (!order || !stamp || !style || seal.size() != 2 || !bitmapSize || hash.isEmpty()) {
        return std::nullopt;
    }
    KeptWallpaper kept;
    kept.order = {lines[0], qint16((*order)[0]), qint16((*order)[1]),
                  QSize(int((*order)[2]), int((*order)[3]))};
    // The number is written as signed; the cast restores one above that range, as 2^64 - 1 is
    // written as -1.
    kept.stamp = {(*stamp)[0], (*stamp)[1], (*stamp)[2], quint64((*stamp)[3])};
    kept.style = qint16((*style)[0]);
    kept.bitmap = {(*bitmapSize)[0], hash};
    return kept;
}

} // namespace

bool WriteKeptWallpaperNote(const QString& notePath, const KeptWallpaper& kept) {
    const WallpaperOrder& order = kept.order;
    const QString text =
        order.path + QLatin1Char('\n') +
        NumbersLine({order.style, order.page, order.screen.width(), order.screen.height()}) +
        QLatin1Char('\n') +
        NumbersLine(
            {kept.stamp.size, kept.stamp.written, kept.stamp.changed, qint64(kept.stamp.inode)}) +
        QLatin1Char('\n') + NumbersLine({kept.style}) + QLatin1Char('\n') +
        NumbersLine({kept.bitmap.size}) + QLatin1Char(' ') +
        QString::fromLatin1(kept.bitmap.hash.toHex()) + QLatin1Char('\n');
    return SaveWholeFile(notePath, text.toUtf8(), Links::Replace).ok;
}

std::optional<BitmapSeal> SealOf(QFile& bitmap) {
    const qint64 size = bitmap.size();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!bitmap.seek(0)) {
        return std::nullopt;
    }
    hash.addData(bitmap.read(qMin(size, kSealHeadBytes)));
    // The last block starts here, so that it ends with the bitmap. For 634096 bytes this is 630000
    // and the blocks start at 0, 10000, 20000 and so on to 630000; below 4096 bytes it is 0 and
    // each block starts at 0.
    const qint64 lastBlock = qMax<qint64>(0, size - kSealBlockBytes);
    for (int i = 0; i < kSealBlocks; ++i) {
        if (!bitmap.seek(lastBlock * i / (kSealBlocks - 1))) {
            return std::nullopt;
        }
        hash.addData(bitmap.read(kSealBlockBytes));
    }
    // The caller gets the bitmap back at its start, ready to be read.
    bitmap.seek(0);
    return BitmapSeal{size, hash.result()};
}

std::optional<KeptWallpaper> TakeKeptWallpaperNote(const QString& notePath) {
    // Opened before its name is removed, since the text is read through this handle afterwards.
    const std::unique_ptr<QFile> file = OpenOwnFile(notePath);
    // Whatever stands there goes, unless it is a directory.
    QFile::remove(notePath);
    if (!file) {
        return std::nullopt;
    }
    const QByteArray bytes = file->read(kMaxNoteBytes);
    return Parse(QString::fromUtf8(bytes));
}

} // namespace murivista
