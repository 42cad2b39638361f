#include "platform/TextFile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <utility>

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

namespace {

// `line` in `out`, a byte a character; false when a character was no ASCII
// (`out` then holds nothing of use).
bool NarrowAscii(QStringView line, char* out) {
    char16_t all = 0;
    const char16_t* characters = line.utf16();
    for (qsizetype i = 0; i < line.size(); ++i) {
        all |= characters[i];
        out[i] = static_cast<char>(characters[i]);
    }
    return all < 0x80;
}

} // namespace

void TextFileWriter::Reserve(qsizetype bytes) {
    bytes_.resize(std::max(bytes_.size(), bytes));
}

void TextFileWriter::WriteLine(QStringView line) {
    // Room for the worst case of the encoding.
    const qsizetype room = encode_.requiredSpace(line.size()) + 2;
    if (bytes_.size() - used_ < room) {
        bytes_.resize(std::max(2 * bytes_.size(), used_ + room));
    }
    char* const begin = bytes_.data() + used_;
    // ASCII is the same in every system encoding; most lines hold nothing
    // else, and the encoder would make a copy of each.
    char* end =
        NarrowAscii(line, begin) ? begin + line.size() : encode_.appendToBuffer(begin, line);
    // A line feed in the system encoding is the byte of one.
    splitLine_ = splitLine_ || std::memchr(begin, '\n', std::size_t(end - begin)) != nullptr;
    *end++ = '\r';
    *end++ = '\n';
    used_ = end - bytes_.constData();
}

void TextFileWriter::WriteEncoded(const char* lines, qsizetype size) {
    if (bytes_.size() - used_ < size) {
        bytes_.resize(std::max(2 * bytes_.size(), used_ + size));
    }
    std::memcpy(bytes_.data() + used_, lines, std::size_t(size));
    used_ += size;
}

QByteArray TextFileWriter::TakeBytes() {
    bytes_.resize(used_);
    used_ = 0;
    return std::exchange(bytes_, QByteArray());
}

SaveResult TextFileWriter::SaveTo(const QString& path) const {
    return SaveWholeFile(path, QByteArray::fromRawData(bytes_.constData(), used_));
}

SaveResult TextFileWriter::SaveIfChangedTo(const QString& path) const {
    return SaveWholeFileIfChanged(path, QByteArray::fromRawData(bytes_.constData(), used_));
}

} // namespace murivista
