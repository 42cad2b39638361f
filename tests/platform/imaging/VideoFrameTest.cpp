/*
 * Decodes tiny one-frame videos of every width from 1 to 64 with DecodeVideoFrame and compares
 * each pixel with what FFmpeg's own program makes of the same file. For each kind of video, one
 * program run writes the clips and a second converts them to raw RGB. Both lists are in order of
 * width, so index width - 1 ties a clip to its reference.
 */
#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/VideoFrames.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace murivista {
namespace {

// The pattern's red value is x * 4, which reaches 252 at the last column; a larger limit would
// make it wrap round.
constexpr int kMaxWidth = 64;

struct VideoKind {
    const char* codec;
    const char* pixelFormat;
    // At most 8 for the pattern's green value, 255 - y * 30, to stay above zero: the last row then
    // gives 45.
    int height;
};

// Being void lets it use ASSERT_TRUE, but a failure leaves only this helper and the caller carries
// on. The size checks in the test then catch files that were not made.
void RunFfmpeg(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{"-loglevel", "error", "-y"} + arguments);
    ffmpeg.waitForStarted();
    ffmpeg.write(input);
    // Tells ffmpeg that its input has ended; when it reads from "-" it would otherwise go on
    // waiting until the two-minute limit.
    ffmpeg.closeWriteChannel();
    ASSERT_TRUE(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0)
        << ffmpeg.readAllStandardError().toStdString();
}

// One single-frame AVI for every width from 1 to kMaxWidth, each the left
// part of one patterned picture, written by one run of FFmpeg's tool.
QStringList MakeVideoOfEveryWidth(const test::FixtureDir& dir, const VideoKind& kind) {
    QByteArray raw;
    for (int y = 0; y < kind.height; ++y) {
        for (int x = 0; x < kMaxWidth; ++x) {
            // Red, green and blue in the order rgb24 expects. Pixel (10, 2) becomes 40, 195 and
            // (70 + 26) % 256 = 96.
            raw.append(char(x * 4)).append(char(255 - y * 30)).append(char((x * 7 + y * 13) % 256));
        }
    }
    QStringList arguments{"-f",
                          "rawvideo",
                          "-pixel_format",
                          "rgb24",
                          "-video_size",
                          QStringLiteral("%1x%2").arg(kMaxWidth).arg(kind.height),
                          "-i",
                          "-"};
    QStringList paths;
    for (int width = 1; width <= kMaxWidth; ++width) {
        // Two kinds share the codec mjpeg and so produce the same names; they do not clash because
        // the test makes a new directory for each kind.
        paths.append(dir.Path(QStringLiteral("%1-%2.avi").arg(kind.codec).arg(width)));
        // FFmpeg applies options to the output named after them, so each file needs its own full
        // set.
        arguments << "-vf" << QStringLiteral("crop=%1:%2:0:0").arg(width).arg(kind.height) << "-c:v"
                  << kind.codec << "-pix_fmt" << kind.pixelFormat << paths.last();
    }
    RunFfmpeg(arguments, raw);
    return paths;
}

// The first frame of each video as FFmpeg's tool converts it to RGB.
QVector<QImage> ReferenceFrames(const test::FixtureDir& dir, const QStringList& videos,
                                int height) {
    QStringList arguments;
    for (const QString& video : videos) {
        arguments << "-i" << video;
    }
    for (int i = 0; i < videos.size(); ++i) {
        // Without an explicit map FFmpeg would pick one stream from among all the inputs for every
        // output.
        arguments << "-map" << QStringLiteral("%1:v").arg(i) << "-frames:v"
                  << "1"
                  << "-sws_flags"
                  << "bilinear"
                  << "-f"
                  << "rawvideo"
                  << "-pix_fmt"
                  << "rgb24" << dir.Path(QStringLiteral("reference-%1.rgb").arg(i + 1));
    }
    RunFfmpeg(arguments);
    QVector<QImage> frames;
    for (int width = 1; width <= videos.size(); ++width) {
        QFile file(dir.Path(QStringLiteral("reference-%1.rgb").arg(width)));
        file.open(QIODevice::ReadOnly);
        const QByteArray rgb = file.readAll();
        QImage frame(width, height, QImage::Format_RGB888);
        // A missing or short file becomes a null frame. Its height is 0, so the copy below is
        // skipped and the test's size assertion reports the problem.
        if (rgb.size() != qsizetype(width) * height * 3) {
            frame = QImage();
        }
        for (int y = 0; y < frame.height(); ++y) {
            // Copied row by row because QImage pads its lines to 4 bytes: at width 1 a row has 3
            // bytes in the file and 4 in the image.
            memcpy(frame.scanLine(y), rgb.constData() + qsizetype(y) * width * 3,
                   size_t(width) * 3);
        }
        frames.append(frame);
    }
    return frames;
}

// libswscale writes in whole SIMD blocks, so narrow frames are where a
// destination of exactly the picture's size is overrun (the heap breaks);
// each pixel must be the one FFmpeg's tool gives.
TEST(VideoFrame, EveryWidthFromOneToSixtyFourDecodesWhole) {
    const VideoKind kinds[] = {
        {"mjpeg", "yuvj420p", 8}, {"mjpeg", "yuvj422p", 5}, {"rawvideo", "bgr24", 3}};
    for (const VideoKind& kind : kinds) {
        test::FixtureDir dir;
        const QStringList videos = MakeVideoOfEveryWidth(dir, kind);
        const QVector<QImage> references = ReferenceFrames(dir, videos, kind.height);
        for (int width = 1; width <= kMaxWidth; ++width) {
            SCOPED_TRACE(testing::Message() << kind.codec << " " << kind.pixelFormat << ", "
                                            << width << " x " << kind.height);
            const QImage frame = DecodeVideoFrame(videos[width - 1], 1);
            const QImage& reference = references[width - 1];
            // Both sizes are asserted first, as the loops below read pixels by these bounds.
            ASSERT_EQ(frame.size(), QSize(width, kind.height));
            ASSERT_EQ(reference.size(), frame.size());
            for (int y = 0; y < kind.height; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_TRUE(test::Near(frame.pixelColor(x, y), reference.pixelColor(x, y), 2))
                        << "pixel " << x << "," << y << ": "
                        << frame.pixelColor(x, y).name().toStdString() << " against "
                        << reference.pixelColor(x, y).name().toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace murivista
