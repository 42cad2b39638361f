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

void TextFileWriter::WriteLine(QStringView line) {
    splitLine_ = splitLine_ || line.contains(QLatin1Char('\n'));
    const qsizetype used = bytes_.size();
    // Room for the worst case; what is not used is cut off again, keeping
    // the capacity for the next line.
    bytes_.resize(used + encode_.requiredSpace(line.size()) + 2);
    char* end = encode_.appendToBuffer(bytes_.data() + used, line);
    *end++ = '\r';
    *end++ = '\n';
    bytes_.truncate(end - bytes_.constData());
}

SaveResult TextFileWriter::SaveTo(const QString& path) const {
    return SaveWholeFile(path, bytes_);
}

} // namespace murivista
