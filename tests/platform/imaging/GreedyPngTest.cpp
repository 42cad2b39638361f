/*
 * Feeds hand-built PNG streams to PngRefusal and checks the reason it gives, then sends the
 * 60-byte greedy picture through the ways a picture can come in here: a file, an icon and the
 * clipboard. Each of those runs in a death test of its own, which passes only if the picture is
 * refused and peak memory stays within the budget.
 */
#include "imaging/GreedyPng.h"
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
#include <functional>
#include <gtest/gtest.h>

namespace murivista {
namespace {

// One row of the 1 x 1 RGB picture from PngHeader: filter byte 0, then three samples.
QByteArray Pixels() {
    // qCompress puts the length in front of the zlib stream.
    return test::PngChunk("IDAT", qCompress(QByteArray("\0\x10\x20\x30", 4)).mid(4));
}

std::optional<QString> RefusalOf(const QByteArray& png) {
    // QBuffer ignores setData once it is open, so the bytes go in first.
    QBuffer buffer;
    buffer.setData(png);
    buffer.open(QIODevice::ReadOnly);
    return PngRefusal(buffer);
}

TEST(GreedyPng, ChunksThatAnnounceMoreThanTheFileHoldsOrTooMuchMetadataAreRefused) {
    // Joined as a C string, the literal adds its 7 letters, so the chunk holds 7 + 1000 = 1007
    // bytes, the length its refusal must name.
    const QByteArray text = test::PngChunk("tEXt", "Comment\0" + QByteArray(1000, 'x'));
    // Half the budget: one such chunk fits, three come to one and a half times the budget.
    const QByteArray big = test::PngChunk("zTXt", QByteArray(int(kMaxPngMetadataBytes / 2), 'z'));
    const QByteArray end = test::PngChunk("IEND", {});
    const QByteArray whole = test::PngHeader() + text + Pixels() + end;
    // Cuts in pixels or in the end chunk go on to the decoders, cuts in metadata do not. Chopping
    // 5 bytes takes the IDAT check sum and one data byte; text.left(200) keeps length, type and
    // 192 of 1007 data bytes. 0x80000000 is one more than the longest chunk PNG allows.
    const struct {
        const char* what;
        QByteArray png;
        const char* refusal; // empty: handed to the decoders
    } cases[] = {
        {"a plain picture", whole, ""},
        {"cut inside its last pixels", (test::PngHeader() + Pixels()).chopped(5), ""},
        {"cut inside the end's check sum", whole.chopped(2), ""},
        {"nothing after the header", test::PngHeader(), ""},
        {"the tester's 60 bytes", test::GreedyPng(), "sPLT chunk announces 1885431653 bytes"},
        {"text cut short", test::PngHeader() + text.left(200), "tEXt chunk announces 1007 bytes"},
        {"metadata beyond the budget in chunks each within it",
         test::PngHeader() + big + big + big + Pixels() + end, "more than 64 MB of metadata"},
        {"metadata within the budget", test::PngHeader() + big + Pixels() + end, ""},
        {"a length beyond any chunk's",
         test::PngHeader() + test::PngChunk("tEXt", "a", 0x80000000u), "impossible"},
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

// Any of the three calls may throw. The message has to name the chunk, so a refusal for some other
// cause does not count.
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

// An icon of one picture, stored as `png`.
QByteArray IconOf(const QByteArray& png) {
    QByteArray icon("\0\0\1\0\1\0", 6);
    QByteArray entry(16, '\0');
    entry[0] = 1;
    entry[1] = 1;
    // Icon fields are little-endian, unlike PNG's.
    qToLittleEndian<quint16>(1, entry.data() + 4);
    qToLittleEndian<quint16>(32, entry.data() + 6);
    qToLittleEndian<quint32>(quint32(png.size()), entry.data() + 8);
    // The picture follows the 6-byte header and this 16-byte entry, at 6 + 16 = 22.
    qToLittleEndian<quint32>(22, entry.data() + 12);
    return icon + entry + png;
}

TEST(GreedyPng, IsRefusedWithinTheBudgetThroughEveryDecoder) {
    test::FixtureDir dir;
    const QString path = dir.WriteBytes(QStringLiteral("greedy.png"), test::GreedyPng());
    const QString icon = dir.WriteBytes(QStringLiteral("greedy.ico"), IconOf(test::GreedyPng()));
    const struct {
        const char* what;
        std::function<bool()> refuses;
    } cases[] = {
        {"examined and read by Qt's reader", [&] { return RefusedWithItsReason(path); }},
        {"examined and read by libvips", [&] { return StartVips() && RefusedWithItsReason(path); }},
        {"the system picture loader", [&] { return LoadPicture(path).isNull(); }},
        {"an icon holding it, through the system picture loader",
         [&] { return LoadPicture(icon).isNull(); }},
        {"an icon holding it, examined and read by ImageMagick",
         [&] {
             ImagingControl control;
             try {
                 const FileInfo& info = control.GetFileInfo(icon, 1);
                 control.Load(icon, info.BitsPerPixel, info.Page, 1);
                 control.Bitmap();
                 return false;
             } catch (const ImagingError& error) {
                 // Only the code is compared here; the message need not name the chunk.
                 return error.Code() == kErrorFileUnreadable;
             }
         }},
        {"from the clipboard",
         [&] {
             auto* data = new QMimeData;
             data->setData(QStringLiteral("image/png"), test::GreedyPng());
             // The clipboard takes ownership of `data`.
             QGuiApplication::clipboard()->setMimeData(data);
             ImagingControl control;
             // Asking must still report a picture to paste; only pasting it must fail.
             return control.Paste(kPasteAskOnly) && !control.Paste(kPasteNow);
         }},
    };
    // This style starts the test program afresh for each case, so the measured process has not run
    // the decoders of earlier cases.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The application is set up before ExitRefusedWithinBudget takes its first reading, so its
        // memory is not charged to the decode.
        EXPECT_EXIT(
            {
                test::EnsureGuiApplication();
                test::ExitRefusedWithinBudget(c.refuses);
            },
            testing::ExitedWithCode(0), "");
    }
}

} // namespace
} // namespace murivista
