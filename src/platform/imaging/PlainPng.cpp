#include "platform/imaging/PlainPng.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/PngChunks.h"

#include <QByteArrayView>
#include <QtEndian>
#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <memory>
#include <vector>

namespace murivista {

namespace {

constexpr qsizetype kSignatureBytes = 8;
constexpr qsizetype kChunkFrameBytes = 12; // length, type and CRC
constexpr qsizetype kHeaderBytes = 13;
constexpr quint32 kMaxSide = 0x7fffffff;
constexpr int kRgb = 2;
constexpr int kRgba = 6;
constexpr int kNoFilter = 0;
constexpr int kSub = 1;
constexpr int kUp = 2;
constexpr int kAverage = 3;
constexpr int kPaeth = 4;

struct Chunk {
    QByteArrayView type;
    QByteArrayView data;
    quint32 crc = 0;

    // The CRC covers the type and the data, which lie one after the other.
    bool Intact() const {
        return libdeflate_crc32(0, type.data(), size_t(type.size() + data.size())) == crc;
    }
    // Chunks whose type starts in upper case are needed to read the pixels.
    bool Critical() const { return (type[0] & 0x20) == 0; }
};

// The chunks of `file` in order; Next() is empty at the end of the data and
// at a chunk running past it.
class Chunks {
public:
    explicit Chunks(QByteArrayView file) : file_(file) {}

    std::optional<Chunk> Next() {
        if (at_ + kChunkFrameBytes > file_.size()) {
            return std::nullopt;
        }
        const char* frame = file_.data() + at_;
        const quint32 length = qFromBigEndian<quint32>(frame);
        if (length > quint32(file_.size() - at_ - kChunkFrameBytes)) {
            return std::nullopt;
        }
        at_ += kChunkFrameBytes + qsizetype(length);
        return Chunk{QByteArrayView(frame + 4, 4), QByteArrayView(frame + 8, qsizetype(length)),
                     qFromBigEndian<quint32>(frame + 8 + length)};
    }

private:
    QByteArrayView file_;
    qsizetype at_ = kSignatureBytes;
};

struct Header {
    quint32 width = 0;
    quint32 height = 0;
    int colourType = 0;
    bool interlaced = false;
};

// IHDR, as the first chunk must be, when it describes an 8-bit RGB or RGBA
// picture.
std::optional<Header> ReadHeader(Chunks& chunks) {
    const std::optional<Chunk> chunk = chunks.Next();
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() != kHeaderBytes) {
        return std::nullopt;
    }
    const uchar* d = reinterpret_cast<const uchar*>(chunk->data.data());
    Header header{qFromBigEndian<quint32>(d), qFromBigEndian<quint32>(d + 4), d[9], d[12] == 1};
    const bool plain = d[8] == 8 && (header.colourType == kRgb || header.colourType == kRgba) &&
                       d[10] == 0 && d[11] == 0 && d[12] <= 1;
    if (!plain || header.width == 0 || header.height == 0 || header.width > kMaxSide ||
        header.height > kMaxSide) {
        return std::nullopt;
    }
    return header;
}

bool IsTransparentColour(const Chunk& chunk, const Header& header) {
    return chunk.type == "tRNS" && header.colourType == kRgb && chunk.data.size() == 6;
}

// What is known once the first pixel chunk is reached.
struct BeforePixels {
    Header header;
    std::optional<Chunk> transparent; // an RGB picture's tRNS
    std::optional<Chunk> firstPixels;
};

// The chunks up to the first IDAT; empty at one this decoder cannot pass
// (an unknown critical one, the data ending first).
std::optional<BeforePixels> ReadUpToPixels(Chunks& chunks) {
    const std::optional<Header> header = ReadHeader(chunks);
    if (!header) {
        return std::nullopt;
    }
    BeforePixels before{*header, {}, {}};
    while (const std::optional<Chunk> chunk = chunks.Next()) {
        if (chunk->type == "IDAT") {
            before.firstPixels = chunk;
            return before;
        }
        if (IsTransparentColour(*chunk, *header)) {
            before.transparent = chunk;
        } else if (chunk->Critical() && chunk->type != "PLTE") {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The zlib stream of the consecutive IDAT chunks, whose CRCs must hold; a
// single chunk is not copied. Pixels cut short show when the stream is
// inflated; a second run of IDAT chunks is the other decoders' to judge.
std::optional<QByteArray> PixelStream(Chunks& chunks, const Chunk& first) {
    if (!first.Intact()) {
        return std::nullopt;
    }
    QByteArray stream = QByteArray::fromRawData(first.data.data(), first.data.size());
    std::optional<Chunk> chunk;
    while ((chunk = chunks.Next()) && chunk->type == "IDAT") {
        if (!chunk->Intact()) {
            return std::nullopt;
        }
        stream.append(chunk->data);
    }
    while (chunk && chunk->type != "IEND") {
        if (chunk->type == "IDAT" || (chunk->Critical() && chunk->type != "PLTE")) {
            return std::nullopt;
        }
        chunk = chunks.Next();
    }
    return stream;
}

struct FreeBuffer {
    void operator()(uchar* buffer) const { std::free(buffer); }
};
using Buffer = std::unique_ptr<uchar, FreeBuffer>;

// The stream inflated: each row its filter byte and then its samples. The
// stream must give exactly that many bytes.
Buffer Inflate(const QByteArray& stream, size_t bytes) {
    Buffer raw(static_cast<uchar*>(std::malloc(bytes)));
    if (!raw) {
        return nullptr;
    }
    AdviseLargePages(raw.get(), bytes);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (inflater == nullptr) {
        return nullptr;
    }
    const libdeflate_result result = libdeflate_zlib_decompress(
        inflater, stream.constData(), size_t(stream.size()), raw.get(), bytes, nullptr);
    libdeflate_free_decompressor(inflater);
    return result == LIBDEFLATE_SUCCESS ? std::move(raw) : nullptr;
}

// Paeth's predictor works a pixel at a time, its samples side by side in
// 16-bit lanes: each pixel waits on the one to its left, so the samples are
// worked together rather than one after the other (about twice as fast as
// a byte at a time, on the filter most encoders choose for photographs).
using Samples = short __attribute__((vector_size(16)));
using PixelBytes = uchar __attribute__((vector_size(8)));

template <int B> Samples LoadPixel(const uchar* at) {
    PixelBytes bytes{};
    std::memcpy(&bytes, at, B);
    return __builtin_convertvector(bytes, Samples);
}

Samples Pick(Samples mask, Samples chosen, Samples otherwise) {
    return (mask & chosen) | (~mask & otherwise);
}

Samples Distance(Samples difference) {
    const Samples sign = difference >> 15;
    return (difference ^ sign) - sign;
}

// Of left, above and upper left, the one nearest to left + above - upper
// left; on a tie left, then above.
template <int B> void UndoPaeth(uchar* row, const uchar* above, int bytes) {
    Samples upper{};
    Samples left{}; // zeros before the first pixel
    for (int i = 0; i < bytes; i += B) {
        const Samples upperLeft = upper;
        upper = LoadPixel<B>(above + i);
        const Samples towardsLeft = Distance(upper - upperLeft);
        const Samples towardsAbove = Distance(left - upperLeft);
        const Samples towardsUpperLeft = Distance(upper - upperLeft + left - upperLeft);
        const Samples nearer = Pick(towardsAbove < towardsLeft, towardsAbove, towardsLeft);
        const Samples least = Pick(towardsUpperLeft < nearer, towardsUpperLeft, nearer);
        const Samples predicted =
            Pick(least == towardsLeft, left, Pick(least == towardsAbove, upper, upperLeft));
        left = (LoadPixel<B>(row + i) + predicted) & 0xff;
        const PixelBytes out = __builtin_convertvector(left, PixelBytes);
        std::memcpy(row + i, &out, B);
    }
}

// Undoes the row's filter in place; `above` is the row before, unfiltered
// (zeros for the first). Samples are `B` bytes a pixel. False for a filter
// type that does not exist.
template <int B> bool Unfilter(int filter, uchar* row, const uchar* above, int bytes) {
    switch (filter) {
    case kNoFilter:
        return true;
    case kSub:
        for (int i = B; i < bytes; ++i) {
            row[i] = uchar(row[i] + row[i - B]);
        }
        return true;
    case kUp:
        for (int i = 0; i < bytes; ++i) {
            row[i] = uchar(row[i] + above[i]);
        }
        return true;
    case kAverage:
        for (int i = 0; i < B; ++i) {
            row[i] = uchar(row[i] + (above[i] >> 1));
        }
        for (int i = B; i < bytes; ++i) {
            row[i] = uchar(row[i] + ((row[i - B] + above[i]) >> 1));
        }
        return true;
    case kPaeth:
        UndoPaeth<B>(row, above, bytes);
        return true;
    default:
        return false;
    }
}

// One unfiltered row into the picture's row, in its format.
using RowWriter = void (*)(const uchar* samples, uchar* out, int width, const uchar* key);

void CopyRgba(const uchar* samples, uchar* out, int width, const uchar*) {
    std::memcpy(out, samples, size_t(width) * 4);
}

void RgbToRgb32(const uchar* samples, uchar* out, int width, const uchar*) {
    quint32* pixels = reinterpret_cast<quint32*>(out);
    for (int x = 0; x < width; ++x, samples += 3) {
        pixels[x] = 0xff000000u | quint32(samples[0]) << 16 | quint32(samples[1]) << 8 | samples[2];
    }
}

// `key`: the transparent colour, three 16-bit samples of which libpng
// compares the low bytes at this depth.
void KeyedRgbToArgb32(const uchar* samples, uchar* out, int width, const uchar* key) {
    RgbToRgb32(samples, out, width, nullptr);
    const quint32 transparent = 0xff000000u | quint32(key[1]) << 16 | quint32(key[3]) << 8 | key[5];
    quint32* pixels = reinterpret_cast<quint32*>(out);
    for (int x = 0; x < width; ++x) {
        if (pixels[x] == transparent) {
            pixels[x] &= 0x00ffffffu;
        }
    }
}

template <int B> bool UnfilterInto(uchar* raw, QImage& picture, RowWriter write, const uchar* key) {
    const int width = picture.width();
    const int rowBytes = width * B;
    const std::vector<uchar> zeros(size_t(rowBytes), 0);
    const uchar* above = zeros.data();
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = raw + size_t(y) * size_t(rowBytes + 1);
        if (!Unfilter<B>(row[0], row + 1, above, rowBytes)) {
            return false;
        }
        write(row + 1, picture.scanLine(y), width, key);
        above = row + 1;
    }
    return true;
}

} // namespace

std::optional<PlainPngLayout> ReadPlainPngLayout(const QByteArray& head) {
    if (!IsPngData(head)) {
        return std::nullopt;
    }
    Chunks chunks(head);
    const std::optional<BeforePixels> before = ReadUpToPixels(chunks);
    if (!before) {
        return std::nullopt;
    }
    const Header& header = before->header;
    return PlainPngLayout{QSize(int(header.width), int(header.height)),
                          header.colourType == kRgba || before->transparent.has_value()};
}

std::optional<QImage> DecodePlainPng(const QByteArray& file, qint64 maxPixels) {
    if (!IsPngData(file)) {
        return std::nullopt;
    }
    Chunks chunks(file);
    const std::optional<BeforePixels> before = ReadUpToPixels(chunks);
    if (!before || before->header.interlaced ||
        (before->transparent && !before->transparent->Intact())) {
        return std::nullopt;
    }
    const Header& header = before->header;
    if (qint64(header.width) * header.height > maxPixels) {
        return std::nullopt;
    }
    const std::optional<QByteArray> stream = PixelStream(chunks, *before->firstPixels);
    if (!stream) {
        return std::nullopt;
    }
    const bool rgba = header.colourType == kRgba;
    const int samples = rgba ? 4 : 3;
    const QImage::Format format = rgba                  ? QImage::Format_RGBA8888
                                  : before->transparent ? QImage::Format_ARGB32
                                                        : QImage::Format_RGB32;
    QImage picture(int(header.width), int(header.height), format);
    if (picture.isNull()) {
        return std::nullopt;
    }
    const Buffer raw =
        Inflate(*stream, size_t(header.height) * (size_t(header.width) * samples + 1));
    if (!raw) {
        return std::nullopt;
    }
    const uchar* key = before->transparent
                           ? reinterpret_cast<const uchar*>(before->transparent->data.data())
                           : nullptr;
    const bool unfiltered =
        rgba ? UnfilterInto<4>(raw.get(), picture, CopyRgba, nullptr)
             : UnfilterInto<3>(raw.get(), picture, key ? KeyedRgbToArgb32 : RgbToRgb32, key);
    if (!unfiltered) {
        return std::nullopt;
    }
    return picture;
}

} // namespace murivista
