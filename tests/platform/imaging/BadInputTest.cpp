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

TEST(BadInput, TruncatedFilesOfEveryKindFailCleanly) {
    FixtureDir dir;
    const QString png = dir.WriteImage("q.png", test::Quadrants(64, 48), "PNG");
    const QStringList wholes = {
        png,
        dir.WriteImage("q.jpg", test::Quadrants(64, 48), "JPEG"),
        dir.WriteImage("q.bmp", test::Quadrants(64, 48), "BMP"),
        dir.Convert("q.gif", {png}),
        dir.Convert("q.tif", {png}),
        dir.Convert("q.pcx", {png}),
        dir.Convert("q.tga", {png}),
        dir.Convert("q.psd", {png}),
        dir.Convert("q.webp", {png}),
        dir.MakeAvi("q.avi", 5),
    };
    for (const QString& whole : wholes) {
        const QByteArray bytes = ReadAll(whole);
        for (int keep : {12, int(bytes.size() / 2), int(bytes.size()) - 10}) {
            const QString cut = dir.WriteBytes(
                QStringLiteral("cut%1-").arg(keep) + whole.section('/', -1), bytes.left(keep));
            SCOPED_TRACE(cut.toStdString());
            // Either it is read as far as it goes, or it is an unreadable file.
            const int error = ErrorOfFullUse(cut);
            EXPECT_TRUE(error == 0 || error == kErrorFileUnreadable) << error;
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
    const QStringList huge = {
        dir.WriteBytes("wide.jxl", wideJxl), dir.WriteBytes("huge.png", HugePng(png)),
        dir.WriteBytes("huge.jpg", HugeJpeg(jpg)), dir.WriteBytes("huge.bmp", HugeBmp(bmp))};
    for (const QString& path : huge) {
        SCOPED_TRACE(path.toStdString());
        ImagingControl control;
        try {
            const FileInfo& info = control.GetFileInfo(path, 1);
            EXPECT_GT(info.Width, 16);
            control.Load(path, 0, 1, 1);
            control.Bitmap();
            ADD_FAILURE() << "decoded a huge picture whole";
        } catch (const ImagingError& error) {
            EXPECT_EQ(error.Code(), kErrorFileUnreadable);
        }
        // A thumbnail of it streams: made from what is there, or refused.
        const int error = ErrorOfFullUse(path);
        EXPECT_TRUE(error == 0 || error == kErrorFileUnreadable) << error;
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
    // The decoder also takes a damaged version field after "GIF8".
    const QByteArray damagedVersion = QByteArray(kGifWithGiantFrame).replace(4, 2, "\xfe\xff");
    for (const QByteArray& bytes : {kGifWithGiantFrame, damagedVersion}) {
        const QString path = dir.WriteBytes("giant-frame.gif", bytes);
        EXPECT_EQ(ErrorOfFileInfo(path), kErrorFileUnreadable);
        EXPECT_EQ(ErrorOfFullUse(path), kErrorFileUnreadable);
    }
}

} // namespace
} // namespace murivista
