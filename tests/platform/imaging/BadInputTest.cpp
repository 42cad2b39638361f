#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/ImagingControl.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

namespace murivista {
namespace {

using test::FixtureDir;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Runs everything a caller would on the file. Returns the first error
// number, 0 when all went through.
int ErrorOfFullUse(const QString& path) {
    ImagingControl control;
    try {
        const FileInfo& info = control.GetFileInfo(path, 1);
        control.Load(path, info.BitsPerPixel, info.Page, 1);
        control.Size(32, 32, kSizePlain);
        control.Save(path + QStringLiteral(".bmp"), format::Bmp, 24, -1, false);
        return 0;
    } catch (const ImagingError& error) {
        EXPECT_FALSE(error.Message().isEmpty());
        return error.Code();
    }
}

int ErrorOfFileInfo(const QString& path) {
    static FixtureDir dir;
    static const QString earlier = dir.WriteImage("earlier.png", test::Quadrants(8, 8), "PNG");
    ImagingControl control;
    control.GetFileInfo(earlier, 1);
    try {
        control.GetFileInfo(path, 1);
        return 0;
    } catch (const ImagingError& error) {
        EXPECT_EQ(control.InfoWidth(), 0) << "nothing of the earlier file remains";
        EXPECT_EQ(control.InfoFormat(), 0);
        return error.Code();
    }
}

QByteArray Garbage(int size) {
    QRandomGenerator random{quint32(size)}; // the same bytes every run
    QByteArray bytes(size, '\0');
    for (char& c : bytes) {
        c = char(random.bounded(256));
    }
    return bytes;
}

// Whether a damaged file is refused must not depend on how many workers
// libvips runs, nor on how they interleave; a user's environment may ask
// for many.
TEST(BadInput, ACutPictureIsRefusedEveryTime) {
    qputenv("VIPS_CONCURRENCY", "16");
    FixtureDir dir;
    const QByteArray png = ReadAll(dir.WriteImage("q.png", test::Quadrants(64, 64), "PNG"));
    const QString cut = dir.WriteBytes("cut.png", png.left(png.size() - 30));
    int refusals = 0;
    for (int run = 0; run < 300; ++run) {
        ImagingControl control;
        control.Load(cut, 0, 1, 1);
        // Asked twice, as a view and then a save would.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                control.Bitmap();
            } catch (const ImagingError& error) {
                EXPECT_EQ(error.Code(), kErrorFileUnreadable);
                ++refusals;
            }
        }
    }
    EXPECT_EQ(refusals, 600);
}

TEST(BadInput, EmptyMissingAndGarbageFilesAreUnreadable) {
    FixtureDir dir;
    const QStringList paths = {
        dir.WriteBytes("empty.jpg", {}),
        dir.Path("missing.png"),
        dir.Path("."), // a directory
        dir.WriteBytes("noise.jpg", Garbage(5000)),
        dir.WriteBytes("noise.gif", Garbage(300)),
        dir.WriteBytes("noise", Garbage(2000)),
        dir.WriteBytes("words.png", "this is not a picture at all\n"),
        dir.WriteBytes("magic.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + Garbage(100)),
        dir.WriteBytes("magic.gif", "GIF89a" + Garbage(100)),
        dir.WriteBytes("magic.bmp", "BM" + Garbage(100)),
        dir.WriteBytes("magic.avi", "RIFF\x10\0\0\0AVI " + Garbage(100)),
        dir.WriteBytes("magic.tif", "II*\0" + Garbage(100)),
        dir.WriteBytes("magic.tga", Garbage(40)),
        dir.WriteBytes("magic.pcx", "\x0a\x05\x01\x08" + Garbage(200)),
        dir.WriteBytes("page.eps", "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"),
        // Documents are not pictures: their loader is kept out.
        dir.WriteBytes("page.pdf", "%PDF-1.1\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                                   "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                                   "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 30 20]>>"
                                   "endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ErrorOfFileInfo(path), kErrorFileUnreadable);
        EXPECT_EQ(ErrorOfFullUse(path), kErrorFileUnreadable);
    }
}

// Equal but for rounding (a cut PSD is read with an alpha channel).
bool SamePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!test::Near(a.pixelColor(x, y), b.pixelColor(x, y), 4)) {
                return false;
            }
        }
    }
    return true;
}

// Cut to its first 12 bytes, to half, or to all but its last 10 bytes, a
// file is refused, unless all of its picture survived the cut: then it reads
// exactly as the whole file does.
TEST(BadInput, CutFilesAreRefusedUnlessTheirPictureSurvivesWhole) {
    FixtureDir dir;
    const QString png = dir.WriteImage("q.png", test::Quadrants(64, 48), "PNG");
    struct Kind {
        QString whole;
        bool survivesHalf;
        bool survivesAllButTen;
    };
    const Kind kinds[] = {
        {png, false, true}, // only the closing chunk is lost
        {dir.WriteImage("q.jpg", test::Quadrants(64, 48), "JPEG"), false, false},
        {dir.WriteImage("q.bmp", test::Quadrants(64, 48), "BMP"), false, false},
        {dir.Convert("q.gif", {png}), false, false},
        {dir.Convert("q.tif", {png}), false, true}, // tag values follow the pixels
        {dir.Convert("q.pcx", {png}), false, false},
        {dir.Convert("q.tga", {png}), false, false},
        // The composite picture comes first, a copy as a layer after it.
        {dir.Convert("q.psd", {png}), true, true},
        {dir.Convert("q.webp", {png}), false, false},
        {dir.MakeAvi("q.avi", 5), false, true}, // only the frame index is lost
    };
    for (const Kind& kind : kinds) {
        ASSERT_EQ(ErrorOfFullUse(kind.whole), 0) << kind.whole.toStdString();
        const QImage wholeResult(kind.whole + QStringLiteral(".bmp"));
        const QByteArray bytes = ReadAll(kind.whole);
        const struct {
            qsizetype keep;
            bool survives;
        } cuts[] = {{12, false},
                    {bytes.size() / 2, kind.survivesHalf},
                    {bytes.size() - 10, kind.survivesAllButTen}};
        for (const auto& cut : cuts) {
            const QString path =
                dir.WriteBytes(QStringLiteral("cut%1-").arg(cut.keep) + kind.whole.section('/', -1),
                               bytes.left(cut.keep));
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(ErrorOfFullUse(path), cut.survives ? 0 : kErrorFileUnreadable);
            if (cut.survives) {
                EXPECT_TRUE(SamePicture(QImage(path + QStringLiteral(".bmp")), wholeResult));
            }
        }
    }
}

quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// The picture's header claims 100000 x 100000 pixels.
QByteArray HugePng(const QString& smallPng) {
    QByteArray bytes = ReadAll(smallPng);
    qToBigEndian<quint32>(100000, bytes.data() + 16);
    qToBigEndian<quint32>(100000, bytes.data() + 20);
    qToBigEndian<quint32>(Crc32(bytes.mid(12, 17)), bytes.data() + 29);
    return bytes;
}

QByteArray HugeJpeg(const QString& smallJpeg) {
    QByteArray bytes = ReadAll(smallJpeg);
    const qsizetype frame = bytes.indexOf("\xff\xc0");
    qToBigEndian<quint16>(60000, bytes.data() + frame + 5);
    qToBigEndian<quint16>(60000, bytes.data() + frame + 7);
    return bytes;
}

QByteArray HugeBmp(const QString& smallBmp) {
    QByteArray bytes = ReadAll(smallBmp);
    qToLittleEndian<qint32>(100000, bytes.data() + 18);
    qToLittleEndian<qint32>(100000, bytes.data() + 22);
    return bytes;
}

TEST(BadInput, HeadersAnnouncingHugePicturesAreNeverDecodedWhole) {
    FixtureDir dir;
    const QString png = dir.WriteImage("s.png", test::Quadrants(16, 16), "PNG");
    const QString jpg = dir.WriteImage("s.jpg", test::Quadrants(16, 16), "JPEG");
    const QString bmp = dir.WriteImage("s.bmp", test::Quadrants(16, 16), "BMP");
    // A JPEG XL header claiming 8388736 x 161 pixels (found by the fuzzer):
    // even a streamed resize would need gigabytes of line buffers.
    const QByteArray wideJxl =
        QByteArray::fromHex("ff0a0085ff000001a4ff9aff00002a7100002a2a2a2a2a2a2a20535441525420"
                            "534352495054202a2a2a2a2a2a2a2a00000000000000000002000000ce000000"
                            "5700004a0a");
    // Sides or pixels beyond what even streaming may take are refused by the
    // header alone; the JPEG's 60000 x 60000 may stream, and its thumbnail is
    // made from the little data there is.
    const struct {
        QString path;
        bool headerRefused;
    } cases[] = {{dir.WriteBytes("wide.jxl", wideJxl), true},
                 {dir.WriteBytes("huge.png", HugePng(png)), true},
                 {dir.WriteBytes("huge.bmp", HugeBmp(bmp)), true},
                 {dir.WriteBytes("huge.jpg", HugeJpeg(jpg)), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ImagingControl control;
        try {
            control.GetFileInfo(c.path, 1);
            EXPECT_FALSE(c.headerRefused) << "the header was taken";
            EXPECT_EQ(control.InfoWidth(), 60000);
            control.Load(c.path, 0, 1, 1);
            control.Bitmap();
            ADD_FAILURE() << "decoded a huge picture whole";
        } catch (const ImagingError& error) {
            EXPECT_EQ(error.Code(), kErrorFileUnreadable);
        }
        EXPECT_EQ(ErrorOfFullUse(c.path), c.headerRefused ? kErrorFileUnreadable : 0);
    }
}

// An 8 x 6 animation whose first frame claims 63480 x 64761 pixels: GIF
// decoders grow their canvas to the frame, so decoding it would take 16 GB.
const QByteArray kGifWithGiantFrame(
    "\x47\x49\x46\x38\x39\x61\x08\x00\x06\x00\xf0\x00\x00\xff\x00\x00\x00\x00\x00\x21"
    "\xf9\x04\x00\x00\x00\x00\x00\x21\xff\x0b\x4e\x45\x54\x53\x43\x41\x50\x45\x32\x2e"
    "\x30\x03\x01\x00\x00\x00\x2c\x00\x00\x00\x00\xf8\xf7\xf9\xfc\x00\x02\x06\x84\x8f"
    "\xa9\x27\xcb\x7d\x05\x00\x21\xf9\x04\x00\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x08"
    "\x00\x06\x00\x80\x00\x00\x01\x00\x00\x00\x02\x06\x84\x8f\xa9\xcb\x7d\x05\x00\x3b",
    100);

TEST(BadInput, GifFrameFarLargerThanItsScreenIsRefused) {
    FixtureDir dir;
    // The decoder also takes a damaged version field after "GIF8", and
    // steps over what follows an empty extension to the frame (found by the
    // fuzzer: 16 GB each).
    const QByteArray damagedVersion = QByteArray(kGifWithGiantFrame).replace(4, 2, "\xfe\xff");
    const QByteArray afterEmptyExtensions[] = {
        QByteArray("\x47\x49\x46\x38\x39\x61\x08\x00\x06\x00\xf0\x00\x00\xff\x00\x00\x00\x00"
                   "\x00\x21\xfb\x00\x00\x2c\xff\xf6\x00\x00\x08\x00\x06\xff\x0a\x00\x00\x02"
                   "\x06\xa4\x8f\xa9\x3a\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
                   "\xff\x3b",
                   56),
        QByteArray("\x47\x49\x46\x38\x39\x61\x08\x00\x06\x00\xf0\x00\x00\xff\x00\x00\x00\x00"
                   "\x00\x21\xf9\x00\x00\x2c\x00\x00\x00\x00\x08\xff\x06\xff\x0a\x00\x00\x02"
                   "\x06\xa4\x8f\x22\x73\x74\x61\x72\x74\x54\x69\x6d\x65\x22\xa9\x8d\xff\xff"
                   "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x3b",
                   67),
    };
    for (const QByteArray& bytes :
         {kGifWithGiantFrame, damagedVersion, afterEmptyExtensions[0], afterEmptyExtensions[1]}) {
        const QString path = dir.WriteBytes("giant-frame.gif", bytes);
        ASSERT_EQ(ErrorOfFileInfo(path), kErrorFileUnreadable);
        EXPECT_EQ(ErrorOfFullUse(path), kErrorFileUnreadable);
    }
}

} // namespace
} // namespace murivista
