#include "platform/imaging/PlainPng.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/PngChunks.h"
#include "platform/imaging/PngUnfilter.h"

#include <QByteArrayView>
#include <QRgb>
#include <QtEndian>
#include <algorithm>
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

struct Chunk {
    QByteArrayView type;
    QByteArrayView data; // as much as there is
    quint32 crc = 0;
    bool whole = true;

    // The CRC covers the type and the data, which lie one after the other.
    bool Intact() const {
        return whole && libdeflate_crc32(0, type.data(), size_t(type.size() + data.size())) == crc;
    }
    // Chunks whose type starts in upper case are needed to read the pixels.
    bool Critical() const { return (type[0] & 0x20) == 0; }
};

// The chunks of `file` in order, the last one perhaps cut short (a file's
// head ends in its pixels); Next() is empty after it.
class Chunks {
public:
    explicit Chunks(QByteArrayView file) : file_(file) {}

    std::optional<Chunk> Next() {
        if (at_ + kChunkFrameBytes > file_.size()) {
            return std::nullopt;
        }
        const char* frame = file_.data() + at_;
        const quint32 length = qFromBigEndian<quint32>(frame);
        const qsizetype left = file_.size() - at_ - kChunkFrameBytes;
        if (length > quint32(left)) {
            at_ = file_.size();
            return Chunk{QByteArrayView(frame + 4, 4), QByteArrayView(frame + 8, left + 4), 0,
                         false};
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
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() != kHeaderBytes || !chunk->Intact()) {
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

// As libpng takes them: a damaged tRNS is left out, as every ancillary
// chunk whose CRC does not match; a damaged critical chunk ends the file.
bool IsTransparentColour(const Chunk& chunk, const Header& header) {
    return chunk.type == "tRNS" && header.colourType == kRgb && chunk.data.size() == 6 &&
           chunk.Intact();
}

bool IsSuggestedPalette(const Chunk& chunk) {
    return chunk.type == "PLTE" && chunk.Intact();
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
        } else if (chunk->Critical() && !IsSuggestedPalette(*chunk)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The zlib stream of the consecutive IDAT chunks, whose CRCs must hold; a
// single chunk is not copied. Pixels cut short show when the stream is
// inflated; critical chunks after the pixels (a second run of IDAT chunks)
// are the other decoders' to judge.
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
        if (chunk->Critical()) {
            return std::nullopt;
        }
        chunk = chunks.Next();
    }
    return stream;
}

// A buffer of its own mapping (see AllocateLargeBuffer).
class LargeBuffer {
public:
    explicit LargeBuffer(size_t bytes)
        : bytes_(bytes), data_(static_cast<uchar*>(AllocateLargeBuffer(bytes))) {}
    ~LargeBuffer() { FreeLargeBuffer(data_, bytes_); }
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;

    uchar* Data() const { return data_; }
    size_t Bytes() const { return bytes_; }
    // Hands the buffer to a picture, which frees it with its last copy.
    QImage Picture(int width, int height, QImage::Format format) {
        auto* owner = new LargeBuffer(0);
        std::swap(owner->bytes_, bytes_);
        std::swap(owner->data_, data_);
        return QImage(
            owner->data_, width, height, qsizetype(width) * 4, format,
            [](void* buffer) { delete static_cast<LargeBuffer*>(buffer); }, owner);
    }

private:
    size_t bytes_;
    uchar* data_;
};

// The stream inflated into `bytes` bytes at `raw`: each row its filter
// byte and then its samples. The stream must give exactly that many bytes.
bool Inflate(const QByteArray& stream, uchar* raw, size_t bytes) {
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (inflater == nullptr) {
        return false;
    }
    const libdeflate_result result = libdeflate_zlib_decompress(
        inflater, stream.constData(), size_t(stream.size()), raw, bytes, nullptr);
    libdeflate_free_decompressor(inflater);
    return result == LIBDEFLATE_SUCCESS;
}

// One unfiltered row into the picture's row, 32 bits a pixel. `key`: an
// RGB picture's transparent colour as an opaque QRgb, 0 for none.
using RowWriter = void (*)(const uchar* samples, quint32* out, int width, QRgb key);

void CopyRgba(const uchar* samples, quint32* out, int width, QRgb) {
    std::memcpy(out, samples, size_t(width) * 4);
}

// As Qt premultiplies, then what white shows through added, as painting it
// over white does.
void RgbaOverWhite(const uchar* samples, quint32* out, int width, QRgb) {
    for (int x = 0; x < width; ++x, samples += 4) {
        const uint alpha = samples[3];
        const QRgb pixel = qRgb(samples[0], samples[1], samples[2]);
        // Most pixels are opaque or clear.
        if (alpha == 255) {
            out[x] = pixel;
        } else if (alpha == 0) {
            out[x] = qRgb(255, 255, 255);
        } else {
            const QRgb premultiplied = qPremultiply((pixel & RGB_MASK) | alpha << 24);
            out[x] = (premultiplied + (255 - alpha) * 0x010101u) | 0xff000000u;
        }
    }
}

QRgb Rgb(const uchar* samples) {
    return qRgb(samples[0], samples[1], samples[2]);
}

// The transparent colour without alpha, as Format_ARGB32 has it.
void RgbToArgb32(const uchar* samples, quint32* out, int width, QRgb key) {
    for (int x = 0; x < width; ++x, samples += 3) {
        const QRgb pixel = Rgb(samples);
        out[x] = pixel == key ? pixel & RGB_MASK : pixel;
    }
}

void RgbOverWhite(const uchar* samples, quint32* out, int width, QRgb key) {
    for (int x = 0; x < width; ++x, samples += 3) {
        const QRgb pixel = Rgb(samples);
        out[x] = pixel == key ? qRgb(255, 255, 255) : pixel;
    }
}

struct Output {
    QImage::Format format;
    RowWriter write;
};

Output OutputFor(bool rgba, bool keyed, PngPixels pixels) {
    if (pixels == PngPixels::OverWhite) {
        return {QImage::Format_RGB32, rgba ? RgbaOverWhite : RgbOverWhite};
    }
    if (rgba) {
        return {QImage::Format_RGBA8888, CopyRgba};
    }
    return {keyed ? QImage::Format_ARGB32 : QImage::Format_RGB32, RgbToArgb32};
}

// `key`: the tRNS chunk's three 16-bit samples, of which libpng compares
// the low bytes at this depth.
QRgb KeyOf(const std::optional<Chunk>& transparent) {
    if (!transparent) {
        return 0;
    }
    const uchar* key = reinterpret_cast<const uchar*>(transparent->data.data());
    return qRgb(key[1], key[3], key[5]);
}

// The picture and its inflated rows share one buffer, so that a large
// picture touches half the memory: the rows lie at its end, and the picture
// row written from each (4 bytes a pixel) ends before the next of them
// starts. Each row is unfiltered in a copy, beside the one above it.
class SharedBuffer {
public:
    SharedBuffer(int width, int height, int samples)
        : width_(width), height_(height), samples_(samples),
          rawRowBytes_(size_t(width) * size_t(samples) + 1),
          buffer_(std::max(size_t(height) * size_t(width) * 4, size_t(height) * rawRowBytes_)) {}

    bool Allocated() const { return buffer_.Data() != nullptr; }
    uchar* Raw() const { return buffer_.Data() + buffer_.Bytes() - RawBytes(); }
    size_t RawBytes() const { return size_t(height_) * rawRowBytes_; }

    bool Unfilter(RowWriter write, QRgb key) const {
        const size_t rowBytes = rawRowBytes_ - 1;
        std::vector<uchar> above(rowBytes, 0);
        std::vector<uchar> row(rowBytes);
        auto* picture = reinterpret_cast<quint32*>(buffer_.Data());
        for (int y = 0; y < height_; ++y) {
            const uchar* raw = Raw() + size_t(y) * rawRowBytes_;
            std::memcpy(row.data(), raw + 1, rowBytes);
            if (!UnfilterPngRow(raw[0], row.data(), above.data(), int(rowBytes), samples_)) {
                return false;
            }
            write(row.data(), picture + size_t(y) * size_t(width_), width_, key);
            std::swap(above, row);
        }
        return true;
    }

    QImage Picture(QImage::Format format) { return buffer_.Picture(width_, height_, format); }

private:
    int width_;
    int height_;
    int samples_;
    size_t rawRowBytes_;
    LargeBuffer buffer_;
};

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

std::optional<QImage> DecodePlainPng(const QByteArray& file, qint64 maxPixels, PngPixels pixels) {
    if (!IsPngData(file)) {
        return std::nullopt;
    }
    Chunks chunks(file);
    const std::optional<BeforePixels> before = ReadUpToPixels(chunks);
    if (!before || before->header.interlaced) {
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
    const int width = int(header.width);
    const int height = int(header.height);
    SharedBuffer buffer(width, height, samples);
    if (!buffer.Allocated() || !Inflate(*stream, buffer.Raw(), buffer.RawBytes())) {
        return std::nullopt;
    }
    const Output output = OutputFor(rgba, before->transparent.has_value(), pixels);
    if (!buffer.Unfilter(output.write, KeyOf(before->transparent))) {
        return std::nullopt;
    }
    return buffer.Picture(output.format);
}

} // namespace murivista
