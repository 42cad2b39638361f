#include "platform/imaging/JpegHalves.h"

#include "platform/MemoryUse.h"
#include "platform/imaging/JpegDecoding.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

namespace murivista {

namespace {

using namespace jpeg;

// Below this a second thread costs more than it saves.
constexpr qint64 kMinBytes = 512 * 1024;
// Where the frame header is looked for, past the application data.
constexpr qint64 kHeadBytes = 64 * 1024;

using Chunks = std::vector<std::pair<const JOCTET*, size_t>>;

// The two streams, in pieces of the file: every table and marker, the DC
// scans, and the brightness's or the colour's own scans.
struct Streams {
    Chunks brightness;
    Chunks colour;
};

void Add(Chunks& chunks, const JOCTET* begin, const JOCTET* end) {
    if (!chunks.empty() && chunks.back().first + chunks.back().second == begin) {
        chunks.back().second += size_t(end - begin);
    } else {
        chunks.emplace_back(begin, size_t(end - begin));
    }
}

// Where a scan's entropy-coded data ends: at the first marker that is
// neither a stuffed 0xFF nor a restart.
const JOCTET* EndOfScanData(const JOCTET* at, const JOCTET* end) {
    while (at + 1 < end) {
        at = static_cast<const JOCTET*>(std::memchr(at, 0xFF, size_t(end - at - 1)));
        if (at == nullptr) {
            return end;
        }
        const JOCTET next = at[1];
        if (next != 0 && (next < JPEG_RST0 || next > JPEG_RST0 + 7)) {
            return at;
        }
        at += 2;
    }
    return end;
}

constexpr JOCTET kProgressiveFrame = 0xC2; // SOF2, Huffman coded
constexpr JOCTET kScan = 0xDA;
constexpr JOCTET kStartOfImage = 0xD8;

// Tables, the restart interval, application data and comments: what both
// streams take as they are.
bool IsTableOrNote(JOCTET marker) {
    return marker == 0xC4 || marker == 0xDB || marker == 0xDD ||
           (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

// Whether the frame the head of a file announces is a progressive one.
bool IsProgressiveHead(const QByteArray& head) {
    const auto* at = reinterpret_cast<const JOCTET*>(head.constData()) + 2;
    const JOCTET* const end = reinterpret_cast<const JOCTET*>(head.constData()) + head.size();
    while (at + 4 <= end && at[0] == 0xFF && IsTableOrNote(at[1])) {
        at += 2 + (size_t(at[2]) << 8 | at[3]);
    }
    return at + 2 <= end && at[0] == 0xFF && at[1] == kProgressiveFrame;
}

// The markers as a progressive Huffman JPEG of three components lays them
// out; empty at anything else (fill bytes, DNL, another frame type, no end).
std::optional<Streams> SplitScans(const QByteArray& file) {
    const auto* begin = reinterpret_cast<const JOCTET*>(file.constData());
    const JOCTET* const end = begin + file.size();
    if (file.size() < 4 || begin[0] != 0xFF || begin[1] != kStartOfImage) {
        return std::nullopt;
    }
    Streams streams;
    Add(streams.brightness, begin, begin + 2);
    Add(streams.colour, begin, begin + 2);
    int brightnessId = -1;
    for (const JOCTET* at = begin + 2; at + 2 <= end;) {
        const JOCTET marker = at[1];
        if (at[0] != 0xFF) {
            return std::nullopt;
        }
        if (marker == JPEG_EOI) {
            Add(streams.brightness, at, at + 2);
            Add(streams.colour, at, at + 2);
            return brightnessId >= 0 ? std::optional<Streams>(std::move(streams)) : std::nullopt;
        }
        const size_t length = at + 4 <= end ? size_t(at[2]) << 8 | at[3] : 0;
        const JOCTET* const segmentEnd = at + 2 + length;
        if (length < 2 || segmentEnd > end) {
            return std::nullopt;
        }
        if (marker == kProgressiveFrame) {
            if (length < 8 + 3 * 3 || at[9] != 3 || brightnessId >= 0) {
                return std::nullopt;
            }
            brightnessId = at[10];
        } else if (!IsTableOrNote(marker) && marker != kScan) {
            return std::nullopt;
        }
        if (marker != kScan) {
            Add(streams.brightness, at, segmentEnd);
            Add(streams.colour, at, segmentEnd);
            at = segmentEnd;
            continue;
        }
        const size_t components = at[4];
        if (brightnessId < 0 || components == 0 || length != 6 + 2 * components) {
            return std::nullopt;
        }
        bool brightness = false;
        for (size_t i = 0; i < components; ++i) {
            brightness = brightness || at[5 + 2 * i] == brightnessId;
        }
        const bool dc = at[5 + 2 * components] == 0;
        const JOCTET* const dataEnd = EndOfScanData(segmentEnd, end);
        if (dc || brightness) {
            Add(streams.brightness, at, dataEnd);
        }
        if (dc || !brightness) {
            Add(streams.colour, at, dataEnd);
        }
        at = dataEnd;
    }
    return std::nullopt;
}

// A libjpeg source reading the pieces of one stream in turn.
struct ChunkSource {
    jpeg_source_mgr manager;
    const Chunks* chunks;
    size_t next;
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInput(j_decompress_ptr info) {
    auto* source = reinterpret_cast<ChunkSource*>(info->src);
    if (source->next >= source->chunks->size()) {
        // As libjpeg's own sources end a stream cut short: a warning, which
        // fails the decode, and an end of image.
        static const JOCTET kEnd[] = {0xFF, JPEG_EOI};
        WARNMS(info, JWRN_JPEG_EOF);
        source->manager.next_input_byte = kEnd;
        source->manager.bytes_in_buffer = sizeof kEnd;
        return TRUE;
    }
    const auto& [data, size] = (*source->chunks)[source->next++];
    source->manager.next_input_byte = data;
    source->manager.bytes_in_buffer = size;
    return TRUE;
}

void SkipInput(j_decompress_ptr info, long count) {
    jpeg_source_mgr& manager = *info->src;
    while (count > long(manager.bytes_in_buffer)) {
        count -= long(manager.bytes_in_buffer);
        FillInput(info);
    }
    manager.next_input_byte += count;
    manager.bytes_in_buffer -= size_t(count);
}

void ReadChunks(jpeg_decompress_struct& info, ChunkSource& source, const Chunks& chunks) {
    source.manager.init_source = InitSource;
    source.manager.fill_input_buffer = FillInput;
    source.manager.skip_input_data = SkipInput;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = TermSource;
    source.manager.bytes_in_buffer = 0;
    source.manager.next_input_byte = nullptr;
    source.chunks = &chunks;
    source.next = 0;
    info.src = &source.manager;
}

// One half's decode: its size is the one asked for, its rows `stride` apart.
struct Half {
    J_COLOR_SPACE space;
    int width, height;
    unsigned denominator;
    JSAMPLE* rows;
    qsizetype stride;
};

// The header of the brightness's stream: the size at the covering scale,
// when the picture is one the halves make. No object with a destructor may
// live here: the error exit jumps over this frame.
bool ReadHeader(jpeg_decompress_struct& info, ErrorExit& error, int width, int height, Half& half) {
    if (setjmp(error.jump) != 0) {
        return false;
    }
    jpeg_read_header(&info, TRUE);
    // The frame is a progressive one of three components (SplitScans); an
    // Adobe marker may still say they are red, green and blue.
    if (info.jpeg_color_space != JCS_YCbCr) {
        return false;
    }
    info.scale_num = 1;
    info.scale_denom = CoveringDenominator(info, width, height);
    jpeg_calc_output_dimensions(&info);
    half.width = int(info.output_width);
    half.height = int(info.output_height);
    half.denominator = info.scale_denom;
    return qint64(half.width) * half.height <= kMaxScaledPixels;
}

// Decodes the rest of a stream whose header `info` has read, or reads it
// first. No object with a destructor may live here.
bool DecodeRows(jpeg_decompress_struct& info, ErrorExit& error, const Half& half, bool headerRead) {
    if (setjmp(error.jump) != 0) {
        return false;
    }
    if (!headerRead) {
        jpeg_read_header(&info, TRUE);
    }
    info.out_color_space = half.space;
    info.scale_num = 1;
    info.scale_denom = half.denominator;
    jpeg_start_decompress(&info);
    if (int(info.output_width) != half.width || int(info.output_height) != half.height) {
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = half.rows + half.stride * qsizetype(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// A decompressor of its own on `chunks`, for the other thread.
bool DecodeStream(const Chunks& chunks, const Half& half) {
    ErrorExit error;
    jpeg_decompress_struct info{};
    UseErrorExit(info, error);
    jpeg_create_decompress(&info);
    ChunkSource source{};
    ReadChunks(info, source, chunks);
    const bool done = DecodeRows(info, error, half, false);
    jpeg_destroy_decompress(&info);
    return done;
}

// libjpeg's YCbCr to RGB in fixed point, to the same rounding.
struct ColourTables {
    int crRed[256], cbBlue[256], crGreen[256], cbGreen[256];
};

const ColourTables& Tables() {
    static const ColourTables tables = [] {
        constexpr int kBits = 16;
        constexpr int kHalf = 1 << (kBits - 1);
        const auto fixed = [](double x) { return int(x * (1 << kBits) + 0.5); };
        ColourTables made{};
        for (int i = 0; i < 256; ++i) {
            const int x = i - 128;
            made.crRed[i] = (fixed(1.40200) * x + kHalf) >> kBits;
            made.cbBlue[i] = (fixed(1.77200) * x + kHalf) >> kBits;
            made.crGreen[i] = -fixed(0.71414) * x;
            made.cbGreen[i] = -fixed(0.34414) * x + kHalf;
        }
        return made;
    }();
    return tables;
}

// `row` holds the colour half's YCbCr samples; rewritten in place, from its
// end, as 0xffRRGGBB with the brightness half's luma.
void ToRgb32(const JSAMPLE* luma, JSAMPLE* row, int width, const ColourTables& tables) {
    const auto clamp = [](int value) { return quint32(std::clamp(value, 0, 255)); };
    for (int x = width - 1; x >= 0; --x) {
        const int y = luma[x];
        const int cb = row[3 * x + 1];
        const int cr = row[3 * x + 2];
        const quint32 pixel = 0xff000000u | clamp(y + tables.crRed[cr]) << 16 |
                              clamp(y + ((tables.cbGreen[cb] + tables.crGreen[cr]) >> 16)) << 8 |
                              clamp(y + tables.cbBlue[cb]);
        std::memcpy(row + 4 * x, &pixel, sizeof pixel);
    }
}

// Both halves side by side into `image`; false when either fails.
bool DecodeBoth(jpeg_decompress_struct& info, ErrorExit& error, const Streams& streams, Half luma,
                QImage& image) {
    std::vector<JSAMPLE> plane(size_t(luma.width) * size_t(luma.height));
    luma.space = JCS_GRAYSCALE;
    luma.rows = plane.data();
    luma.stride = luma.width;
    const Half colour{JCS_YCbCr,        luma.width,   luma.height,
                      luma.denominator, image.bits(), image.bytesPerLine()};
    bool colourDone = false;
    std::thread other;
    try {
        other = std::thread([&] { colourDone = DecodeStream(streams.colour, colour); });
    } catch (const std::system_error&) {
        return false;
    }
    const bool lumaDone = DecodeRows(info, error, luma, true);
    other.join();
    if (!lumaDone || !colourDone) {
        return false;
    }
    const ColourTables& tables = Tables();
    for (int y = 0; y < luma.height; ++y) {
        ToRgb32(plane.data() + qsizetype(y) * luma.width, image.scanLine(y), luma.width, tables);
    }
    return true;
}

// The whole file, when it is a large progressive JPEG.
std::optional<QByteArray> ReadProgressive(const QString& path) {
    QFile file(path);
    if (QThread::idealThreadCount() < 2 || !file.open(QIODevice::ReadOnly) ||
        file.size() < kMinBytes || !IsProgressiveHead(file.peek(kHeadBytes))) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    return bytes.size() == file.size() ? std::optional<QByteArray>(std::move(bytes)) : std::nullopt;
}

} // namespace

std::optional<QImage> DecodeJpegInHalves(const QString& path, int width, int height) {
    const std::optional<QByteArray> file = ReadProgressive(path);
    const std::optional<Streams> streams = file ? SplitScans(*file) : std::nullopt;
    if (!streams) {
        return std::nullopt;
    }
    ErrorExit error;
    jpeg_decompress_struct info{};
    UseErrorExit(info, error);
    jpeg_create_decompress(&info);
    ChunkSource source{};
    ReadChunks(info, source, streams->brightness);
    Half luma{};
    QImage image;
    if (ReadHeader(info, error, width, height, luma)) {
        image = QImage(luma.width, luma.height, QImage::Format_RGB32);
        if (!image.isNull()) {
            AdviseLargePages(image.bits(), size_t(image.sizeInBytes()));
        }
        if (image.isNull() || !DecodeBoth(info, error, *streams, luma, image)) {
            image = QImage();
        }
    }
    jpeg_destroy_decompress(&info);
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

} // namespace murivista
