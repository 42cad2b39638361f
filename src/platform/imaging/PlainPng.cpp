#include "platform/imaging/PlainPng.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/PngChunks.h"
#include "platform/imaging/PngUnfilter.h"

#include <QByteArrayView>
#include <QRgb>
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

// The stream inflated into `raw`: each row its filter byte and then its
// samples. The stream must give exactly that many bytes.
bool Inflate(const QByteArray& stream, const LargeBuffer& raw) {
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (inflater == nullptr || raw.Data() == nullptr) {
        libdeflate_free_decompressor(inflater);
        return false;
    }
    const libdeflate_result result = libdeflate_zlib_decompress(
        inflater, stream.constData(), size_t(stream.size()), raw.Data(), raw.Bytes(), nullptr);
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

// Unfilters `raw` row by row, each row written into the picture's buffer.
bool UnfilterInto(uchar* raw, uchar* picture, int width, int height, int samples, RowWriter write,
                  QRgb key) {
    const int rowBytes = width * samples;
    const std::vector<uchar> zeros(size_t(rowBytes), 0);
    const uchar* above = zeros.data();
    for (int y = 0; y < height; ++y) {
        uchar* row = raw + size_t(y) * size_t(rowBytes + 1);
        if (!UnfilterPngRow(row[0], row + 1, above, rowBytes, samples)) {
            return false;
        }
        write(row + 1, reinterpret_cast<quint32*>(picture + size_t(y) * size_t(width) * 4), width,
              key);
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
    const LargeBuffer raw(size_t(height) * (size_t(width) * samples + 1));
    LargeBuffer picture(size_t(height) * size_t(width) * 4);
    if (picture.Data() == nullptr || !Inflate(*stream, raw)) {
        return std::nullopt;
    }
    const Output output = OutputFor(rgba, before->transparent.has_value(), pixels);
    if (!UnfilterInto(raw.Data(), picture.Data(), width, height, samples, output.write,
                      KeyOf(before->transparent))) {
        return std::nullopt;
    }
    return picture.Picture(width, height, output.format);
}

} // namespace murivista
