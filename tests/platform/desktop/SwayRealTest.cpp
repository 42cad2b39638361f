#include "DesktopTestSupport.h"
#include "SwaySession.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

namespace murivista::test {
namespace {

const QVector<QSize> kOutputs{QSize(320, 240), QSize(200, 100)};

struct Sample {
    QPoint point;
    QRgb colour;
};
using OutputSamples = QVector<Sample>;

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kBlack = 0xff000000;

bool Shows(const QImage& capture, const OutputSamples& samples) {
    for (const Sample& sample : samples) {
        if (!capture.rect().contains(sample.point) ||
            capture.pixel(sample.point) != sample.colour) {
            return false;
        }
    }
    return true;
}

class SwayRealTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_PROGRAM("sway");
        SKIP_WITHOUT_PROGRAM("swaybg");
        SKIP_WITHOUT_PROGRAM("grim");
        session = std::make_unique<SwaySession>(kOutputs);
        ASSERT_FALSE(session->Socket().isEmpty())
            << "sway did not start: " << qPrintable(session->Log());
        bitmap =
            WriteBitmap(session->File(QStringLiteral("murivista.bmp")), HalvesImage(QSize(40, 20)));
        ASSERT_FALSE(bitmap.isEmpty());
    }

    bool Apply(const char* style) const {
        return session->Run(QStringLiteral(SWAY_WALLPAPER_CLIENT),
                            {session->Socket(), bitmap, QString::fromLatin1(style)});
    }

    // swaybg draws a moment after sway took the command.
    void ExpectOutputShows(const QString& output, const OutputSamples& samples) const {
        QImage capture;
        if (WaitUntil([&] {
                capture = session->Capture(output);
                return Shows(capture, samples);
            })) {
            return;
        }
        ADD_FAILURE() << qPrintable(output) << " does not show the picture (" << capture.width()
                      << "x" << capture.height() << ")";
        for (const Sample& sample : samples) {
            if (capture.rect().contains(sample.point)) {
                ADD_FAILURE() << "at " << sample.point.x() << "," << sample.point.y() << ": "
                              << std::hex << capture.pixel(sample.point) << " instead of "
                              << sample.colour;
            }
        }
    }

    std::unique_ptr<SwaySession> session;
    QString bitmap;
};

TEST_F(SwayRealTest, SwaybgShowsThePictureCentredOnEachOutputOnBlack) {
    ASSERT_TRUE(Apply("centred"));
    ExpectOutputShows(QStringLiteral("HEADLESS-1"),
                      {{{150, 120}, kRed}, {{170, 120}, kBlue}, {{10, 10}, kBlack}});
    ExpectOutputShows(QStringLiteral("HEADLESS-2"),
                      {{{90, 50}, kRed}, {{110, 50}, kBlue}, {{10, 10}, kBlack}});
}

TEST_F(SwayRealTest, SwaybgTilesFromEachOutputsCorner) {
    ASSERT_TRUE(Apply("tiled"));
    for (const char* output : {"HEADLESS-1", "HEADLESS-2"}) {
        ExpectOutputShows(QString::fromLatin1(output),
                          {{{5, 5}, kRed}, {{25, 5}, kBlue}, {{45, 25}, kRed}, {{65, 45}, kBlue}});
    }
}

TEST_F(SwayRealTest, EachOutputShowsItsOwnPictureAtItsOwnSize) {
    ASSERT_TRUE(Apply("stretched"));
    ExpectOutputShows(QStringLiteral("HEADLESS-1"),
                      {{{80, 120}, kRed}, {{240, 120}, kBlue}, {{5, 5}, kRed}});
    ExpectOutputShows(QStringLiteral("HEADLESS-2"),
                      {{{50, 50}, kRed}, {{150, 50}, kBlue}, {{195, 95}, kBlue}});
}

} // namespace
} // namespace murivista::test
