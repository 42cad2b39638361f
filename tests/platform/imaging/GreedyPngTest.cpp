#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"
#include "platform/imaging/PngChunks.h"
#include "platform/imaging/VipsLoader.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtEndian>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace murivista {
namespace {

// PNG's check sum (CRC-32), without which decoders stop at the header.
quint32 Crc(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

QByteArray Chunk(const QByteArray& type, const QByteArray& data, qint64 announced = -1) {
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(announced < 0 ? data.size() : announced), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc(type + data), crc.data());
    return chunk + crc;
}

QByteArray Signature() {
    return QByteArray("\x89PNG\r\n\x1a\n", 8);
}

// 1 x 1 pixel, 8-bit RGB.
QByteArray Header() {
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(1, ihdr.data());
    qToBigEndian<quint32>(1, ihdr.data() + 4);
    ihdr[8] = 8;
    ihdr[9] = 2;
    return Signature() + Chunk("IHDR", ihdr);
}

// The tester's file: 60 bytes, one sPLT chunk that announces 1,885,431,653.
QByteArray Greedy() {
    QByteArray bytes = Header();
    QByteArray splt(4, '\0');
    qToBigEndian<quint32>(1885431653u, splt.data());
    bytes += splt + "sPLT";
    bytes += QByteArray(60 - bytes.size(), 'A');
    return bytes;
}

QByteArray Pixels() {
    // qCompress puts the length in front of the zlib stream.
    return Chunk("IDAT", qCompress(QByteArray("\0\x10\x20\x30", 4)).mid(4));
}

std::optional<QString> RefusalOf(const QByteArray& png) {
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    return PngRefusal(buffer);
}

TEST(GreedyPng, ChunksThatAnnounceMoreThanTheFileHoldsOrTooMuchMetadataAreRefused) {
    const QByteArray text = Chunk("tEXt", "Comment\0" + QByteArray(1000, 'x'));
    const QByteArray big = Chunk("zTXt", QByteArray(int(kMaxPngMetadataBytes / 2), 'z'));
    const QByteArray end = Chunk("IEND", {});
    const QByteArray whole = Header() + text + Pixels() + end;
    const struct {
        const char* what;
        QByteArray png;
        const char* refusal; // empty: handed to the decoders
    } cases[] = {
        {"a plain picture", whole, ""},
        {"cut inside its last pixels", (Header() + Pixels()).chopped(5), ""},
        {"cut inside the end's check sum", whole.chopped(2), ""},
        {"nothing after the header", Header(), ""},
        {"the tester's 60 bytes", Greedy(), "sPLT chunk announces 1885431653 bytes"},
        {"text cut short", Header() + text.left(200), "tEXt chunk announces 1007 bytes"},
        {"metadata beyond the budget in two chunks", Header() + big + big + big + Pixels() + end,
         "more than 64 MB of metadata"},
        {"metadata within the budget", Header() + big + Pixels() + end, ""},
        {"a length beyond any chunk's", Header() + Chunk("tEXt", "a", 0x80000000u), "impossible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QString> refusal = RefusalOf(c.png);
        if (*c.refusal == '\0') {
            EXPECT_EQ(refusal, std::nullopt);
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_TRUE(refusal->contains(QLatin1String(c.refusal))) << qPrintable(*refusal);
        }
    }
}

// Peak resident size of this process so far, in bytes.
qint64 PeakResident() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

constexpr qint64 kBudget = qint64(256) << 20;

// Runs `refuses` in this (fresh) process: exits 0 when it refused the
// picture and the resident size grew by less than the budget.
[[noreturn]] void ExitRefusedWithinBudget(const std::function<bool()>& refuses) {
    test::EnsureGuiApplication();
    const qint64 before = PeakResident();
    const bool refused = refuses();
    std::_Exit(refused && PeakResident() - before < kBudget ? 0 : 1);
}

bool RefusedWithItsReason(const QString& path) {
    ImagingControl control;
    try {
        const FileInfo& info = control.GetFileInfo(path, 1);
        control.Load(path, info.BitsPerPixel, info.Page, 1);
        control.Bitmap();
        return false;
    } catch (const ImagingError& error) {
        return error.Code() == kErrorFileUnreadable && error.Message().contains("sPLT");
    }
}

TEST(GreedyPng, IsRefusedWithinTheBudgetThroughEveryDecoder) {
    test::FixtureDir dir;
    const QString path = dir.WriteBytes(QStringLiteral("greedy.png"), Greedy());
    const struct {
        const char* what;
        std::function<bool()> refuses;
    } cases[] = {
        {"examined and read by Qt's reader", [&] { return RefusedWithItsReason(path); }},
        {"examined and read by libvips", [&] { return StartVips() && RefusedWithItsReason(path); }},
        {"the system picture loader", [&] { return LoadPicture(path).isNull(); }},
        {"from the clipboard",
         [&] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("image/png"), Greedy());
             QGuiApplication::clipboard()->setMimeData(data);
             ImagingControl control;
             return control.Paste(kPasteAskOnly) && !control.Paste(kPasteNow);
         }},
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(ExitRefusedWithinBudget(c.refuses), testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace murivista
