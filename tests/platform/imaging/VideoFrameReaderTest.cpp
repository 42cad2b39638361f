#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/VideoFrames.h"
#include "platform/imaging/VideoReader.h"

#include <gtest/gtest.h>

namespace murivista::test {
namespace {

constexpr int kFrames = 150;

QColor Centre(const QImage& frame) {
    return frame.isNull() ? QColor() : frame.pixelColor(frame.width() / 2, frame.height() / 2);
}

class VideoFrameReaderTest : public ::testing::TestWithParam<const char*> {
protected:
    // Key frames every 12 frames, with B-frames between (open GOPs in the
    // MP4), so that frames come out of the decoder in another order than
    // they go in and some need the key frame before their own.
    QString MakeClip(int keyDistance = 12) {
        const QString name = QString::fromLatin1(GetParam());
        const QStringList common = {"-g", QString::number(keyDistance), "-bf", "2", "-q:v", "2"};
        if (name.endsWith(QLatin1String(".mp4"))) {
            return dir.MakeVideo(QString::number(keyDistance) + name, kFrames,
                                 QStringLiteral("libx264"),
                                 common + QStringList{"-qp", "0", "-sc_threshold", "0",
                                                      "-x264-params", "b-adapt=0:open-gop=1"});
        }
        return dir.MakeVideo(QString::number(keyDistance) + name, kFrames, QStringLiteral("mpeg4"),
                             common + QStringList{"-sc_threshold", "1000000000"});
    }
    FixtureDir dir;
};

TEST_P(VideoFrameReaderTest, EveryFrameComesOutInShowingOrderWhereverItIsAskedFor) {
    const QString path = MakeClip();
    const auto always = [] { return true; };
    std::unique_ptr<VideoReader> reader = VideoReader::Open(path, always);
    ASSERT_NE(reader, nullptr);
    ASSERT_EQ(reader->FrameCount(), kFrames);
    // Stepping on from frame to frame: each frame is its own.
    QVector<QImage> frames{QImage()};
    for (int n = 1; n <= kFrames; ++n) {
        frames.append(reader->Frame(n, always));
        ASSERT_FALSE(frames[n].isNull()) << n;
        EXPECT_TRUE(Near(Centre(frames[n]), FrameColour(n), 4))
            << n << ": " << Centre(frames[n]).name().toStdString();
    }
    // Jumping back and forth gives the very same pixels.
    for (const int n : {150, 1, 97, 13, 12, 14, 140, 2, 64, 65}) {
        EXPECT_EQ(reader->Frame(n, always), frames[n]) << n;
    }
    // So does a one-off decode, near the start and far from it.
    for (const int n : {1, 64, 65, 133}) {
        EXPECT_EQ(DecodeVideoFrame(path, n), frames[n]) << n;
    }
    EXPECT_TRUE(reader->Frame(0, always).isNull());
    EXPECT_TRUE(reader->Frame(kFrames + 1, always).isNull());
}

TEST_P(VideoFrameReaderTest, GivingUpStopsTheWork) {
    const QString path = MakeClip();
    EXPECT_EQ(VideoReader::Open(path, [] { return false; }), nullptr);
    // One key frame for the whole clip: the last frame is far from it.
    const QString oneKey = MakeClip(1000);
    std::unique_ptr<VideoReader> reader = VideoReader::Open(oneKey, [] { return true; });
    ASSERT_NE(reader, nullptr);
    int asked = 0;
    EXPECT_TRUE(reader->Frame(kFrames, [&asked] { return ++asked < 2; }).isNull());
    EXPECT_GE(asked, 2) << "the frame was reached without decoding the frames before it";
    // The reader is not left astray by the frame it gave up.
    EXPECT_TRUE(
        Near(Centre(reader->Frame(kFrames - 1, [] { return true; })), FrameColour(kFrames - 1), 4));
}

INSTANTIATE_TEST_SUITE_P(Containers, VideoFrameReaderTest,
                         ::testing::Values("clip.avi", "clip.mp4"), [](const auto& info) {
                             return QString::fromLatin1(info.param).section('.', -1).toStdString();
                         });

TEST(VideoFrameReader, WhatIsNoVideoIsNotOpened) {
    FixtureDir dir;
    const QString text = dir.WriteBytes(QStringLiteral("notes.avi"), "no video here");
    EXPECT_EQ(VideoReader::Open(text, [] { return true; }), nullptr);
    EXPECT_EQ(VideoReader::Open(dir.Path(QStringLiteral("missing.avi")), [] { return true; }),
              nullptr);
}

} // namespace
} // namespace murivista::test
