#include "platform/TextFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace murivista {

std::optional<TextFileReader> TextFileReader::Open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Stateless: the whole file is decoded at once, so a character the file
    // ends inside becomes a replacement character instead of vanishing.
    QStringDecoder decode(QStringDecoder::System, QStringConverter::Flag::Stateless);
    QString text = decode(file.readAll());
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
    }
    return TextFileReader(std::move(lines));
}

std::optional<QString> TextFileReader::ReadLine() {
    if (AtEnd()) {
        return std::nullopt;
    }
    return lines_[next_++];
}

SaveResult TextFileWriter::SaveTo(const QString& path) const {
    QStringEncoder encode(QStringEncoder::System);
    QByteArray bytes;
    for (const QString& line : lines_) {
        bytes += encode(line);
        bytes += "\r\n";
    }
    return SaveWholeFile(path, bytes);
}

} // namespace murivista
