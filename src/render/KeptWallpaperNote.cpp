/*
 * Stores one KeptWallpaper as a four-line text file and reads it back once. Writing joins each
 * group of numbers with single spaces and saves the text; taking reads the bytes, deletes the file
 * and parses what was read. Both directions depend on the same order of lines and numbers, so a
 * change to one needs the same change in the other.
 */
#include "render/KeptWallpaperNote.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QStringList>

namespace murivista {

namespace {

// Lines: the picture's path; style, frame, screen width and height; the
// file's size and time of writing; the style left for the desktop.
constexpr int kLines = 4;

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
        // An empty word fails the conversion, so a doubled space is refused here even when the
        // count of words happens to fit.
        numbers.append(word.toLongLong(&ok));
        if (!ok) {
            return std::nullopt;
        }
    }
    return numbers;
}

std::optional<KeptWallpaper> Parse(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Each line ends in a newline, so four lines split into five parts, the last one empty. A note
    // cut short, or a path that itself holds a newline, fails this test.
    if (lines.size() != kLines + 1 || !lines.last().isEmpty() || lines[0].isEmpty()) {
        return std::nullopt;
    }
    const auto order = Numbers(lines[1], 4);
    const auto stamp = Numbers(lines[2], 2);
    const auto style = Numbers(lines[3], 1);
    if (!order || !stamp || !style) {
        return std::nullopt;
    }
    KeptWallpaper kept;
    kept.order = {lines[0], qint16((*order)[0]), qint16((*order)[1]),
                  QSize(int((*order)[2]), int((*order)[3]))};
    kept.stamp.size = (*stamp)[0];
    // The raw tick count of the file clock goes out and comes back, so the time is not rounded.
    kept.stamp.written =
        std::filesystem::file_time_type(std::filesystem::file_time_type::duration((*stamp)[1]));
    kept.style = qint16((*style)[0]);
    return kept;
}

} // namespace

bool WriteKeptWallpaperNote(const QString& notePath, const KeptWallpaper& kept) {
    const WallpaperOrder& order = kept.order;
    const QString text =
        order.path + QLatin1Char('\n') +
        NumbersLine({order.style, order.page, order.screen.width(), order.screen.height()}) +
        QLatin1Char('\n') +
        NumbersLine({kept.stamp.size, qint64(kept.stamp.written.time_since_epoch().count())}) +
        QLatin1Char('\n') + NumbersLine({kept.style}) + QLatin1Char('\n');
    return SaveWholeFile(notePath, text.toUtf8()).ok;
}

std::optional<KeptWallpaper> TakeKeptWallpaperNote(const QString& notePath) {
    QFile file(notePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    // Removed before parsing, so a malformed note is not met again either.
    QFile::remove(notePath);
    return Parse(QString::fromUtf8(bytes));
}

} // namespace murivista
