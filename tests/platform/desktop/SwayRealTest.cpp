/*
 * Sets wallpapers in a real headless sway session with two outputs and checks what each output
 * then shows. The base fixture starts the session, runs the client program against its socket and
 * compares captures with expected colours at chosen points. One derived fixture puts two landscape
 * outputs side by side for the plain modes; the other mixes a landscape and a portrait output for
 * pictures per monitor and across all.
 */
#include "DesktopTestSupport.h"
#include "SwaySession.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

namespace murivista::test {
namespace {

const QVector<QSize> kOutputs{QSize(320, 240), QSize(200, 100)};

// The point counts from the top left corner of the captured output, not from that of the whole
// layout.
struct Sample {
    QPoint point;
    QRgb colour;
};
using OutputSamples = QVector<Sample>;

constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kBlack = 0xff000000;

// Resampling may move a colour a step.
bool Near(QRgb a, QRgb b) {
    // Each channel may differ by 3: a red of 252 still passes for 255, while 251 does not. Alpha
    // is not compared.
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 &&
           qAbs(qBlue(a) - qBlue(b)) <= 3;
}

bool Shows(const QImage& capture, const OutputSamples& samples) {
    for (const Sample& sample : samples) {
        // A failed capture is a null image whose rectangle contains no point, so it counts as not
        // showing the samples.
        if (!capture.rect().contains(sample.point) ||
            !Near(capture.pixel(sample.point), sample.colour)) {
            return false;
        }
    }
    return true;
}

class SwayTest : public ::testing::Test {
protected:
    // A failed ASSERT leaves only this function. The derived fixtures call it from SetUp, where a
    // fatal failure keeps the test body from running without a session.
    void Start(const QVector<QRect>& outputs) {
        SKIP_WITHOUT_PROGRAM("sway");
        SKIP_WITHOUT_PROGRAM("swaybg");
        SKIP_WITHOUT_PROGRAM("grim");
        session = std::make_unique<SwaySession>(outputs);
        ASSERT_FALSE(session->Socket().isEmpty())
            << "sway did not start: " << qPrintable(session->Log());
        bitmap =
            WriteBitmap(session->File(QStringLiteral("murivista.bmp")), HalvesImage(QSize(40, 20)));
        ASSERT_FALSE(bitmap.isEmpty());
    }

    bool Apply(const QStringList& arguments) const {
        return session->Run(QStringLiteral(SWAY_WALLPAPER_CLIENT),
                            QStringList{session->Socket(), bitmap} + arguments);
    }

    // swaybg draws a moment after sway took the command.
    void ExpectOutputShows(const QString& output, const OutputSamples& samples) const {
        // Declared outside the lambda so that the last capture is still there for the failure
        // report.
        QImage capture;
        if (WaitUntil([&] {
                capture = session->Capture(output);
                return Shows(capture, samples);
            })) {
            return;
        }
        ADD_FAILURE() << qPrintable(output) << " does not show the picture (" << capture.width()
                      << "x" << capture.height() << ")";
        // Points outside the capture are left out, as they have no pixel to read. The others are
        // printed even where they match.
        for (const Sample& sample : samples) {
            if (capture.rect().contains(sample.point)) {
                ADD_FAILURE() << "at " << sample.point.x() << "," << sample.point.y() << ": "
                              << std::hex << capture.pixel(sample.point) << " instead of "
                              << sample.colour;
            }
        }
    }

    // Made in Start, because the outputs are known only there.
    std::unique_ptr<SwaySession> session;
    QString bitmap;
};

class SwayRealTest : public SwayTest {
protected:
    void SetUp() override {
        Start(
            {QRect(QPoint(0, 0), kOutputs[0]), QRect(QPoint(kOutputs[0].width(), 0), kOutputs[1])});
    }

    // Hides the base overload, so the tests below pass a single mode word.
    bool Apply(const char* style) const { return SwayTest::Apply({QString::fromLatin1(style)}); }
};

// The 40x20 bitmap covers x 140 to 179 and y 110 to 129 on the first output, with its halves
// meeting at 160. On the 200x100 output it covers x 80 to 119 and y 40 to 59.
TEST_F(SwayRealTest, SwaybgShowsThePictureCentredOnEachOutputOnBlack) {
    ASSERT_TRUE(Apply("centred"));
    ExpectOutputShows(QStringLiteral("HEADLESS-1"),
                      {{{150, 120}, kRed}, {{170, 120}, kBlue}, {{10, 10}, kBlack}});
    ExpectOutputShows(QStringLiteral("HEADLESS-2"),
                      {{{90, 50}, kRed}, {{110, 50}, kBlue}, {{10, 10}, kBlack}});
}

// Tiles repeat every 40 pixels across and 20 down. Point 45,25 is thus 5,5 of a tile, which is
// red, and 65,45 is 25,5, which is blue.
TEST_F(SwayRealTest, SwaybgTilesFromEachOutputsCorner) {
    ASSERT_TRUE(Apply("tiled"));
    for (const char* output : {"HEADLESS-1", "HEADLESS-2"}) {
        ExpectOutputShows(QString::fromLatin1(output),
                          {{{5, 5}, kRed}, {{25, 5}, kBlue}, {{45, 25}, kRed}, {{65, 45}, kBlue}});
    }
}

// The halves meet at the middle of each output, x 160 on the first and 100 on the second. The
// samples near the corners show that no border is left.
TEST_F(SwayRealTest, EachOutputShowsItsOwnPictureAtItsOwnSize) {
    ASSERT_TRUE(Apply("stretched"));
    ExpectOutputShows(QStringLiteral("HEADLESS-1"),
                      {{{80, 120}, kRed}, {{240, 120}, kBlue}, {{5, 5}, kRed}});
    ExpectOutputShows(QStringLiteral("HEADLESS-2"),
                      {{{50, 50}, kRed}, {{150, 50}, kBlue}, {{195, 95}, kBlue}});
}

// HEADLESS-1, the first output sway lists, is a landscape one on the right
// of HEADLESS-2, a portrait one that reaches lower.
const QRect kRight(200, 0, 320, 240);
const QRect kLeft(0, 0, 200, 300);

constexpr QRgb kGreen = 0xff00ff00;
constexpr QRgb kYellow = 0xffffff00;
constexpr QRgb kCyan = 0xff00ffff;
constexpr QRgb kMagenta = 0xffff00ff;
constexpr QRgb kWhite = 0xffffffff;

// The client gets these styles as decimal text after each picture's path.
constexpr qint16 kStretched = 2;
constexpr qint16 kScaled = 3;

class SwayLayoutTest : public SwayTest {
protected:
    // The right output is listed first, so a picture handed out in sway's order instead of from
    // the left would land on the wrong output.
    void SetUp() override { Start({kRight, kLeft}); }

    // A picture file in the session, readable by the session's user.
    QString Picture(const QString& name, const QImage& image) const {
        const QString path = session->File(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(SwayLayoutTest, EachOutputFromTheLeftShowsItsOwnPictureInItsStyle) {
    // Scaled to a width of 200, 64x32 becomes 200x100 and fills rows 100 to 199 of the 300. The
    // samples at 94 and 206 lie just outside it.
    QImage wide(64, 32, QImage::Format_RGB32);
    wide.fill(kRed);
    // Kept in proportion, this picture would be only 120 wide on the 320x240 output, so the blue
    // samples near its corners prove the stretching.
    QImage tall(32, 64, QImage::Format_RGB32);
    tall.fill(kBlue);
    ASSERT_TRUE(SwayTest::Apply(
        {QStringLiteral("own"), Picture(QStringLiteral("wide.png"), wide), QString::number(kScaled),
         Picture(QStringLiteral("tall.png"), tall), QString::number(kStretched)}));
    // The first picture fitted into the turned output on the left: a band
    // as wide as it, 100 pixels high, across its middle.
    ExpectOutputShows(QStringLiteral("HEADLESS-2"), {{{100, 150}, kRed},
                                                     {{3, 104}, kRed},
                                                     {{196, 196}, kRed},
                                                     {{100, 94}, kBlack},
                                                     {{100, 206}, kBlack},
                                                     {{3, 3}, kBlack}});
    // The second stretched over the landscape one.
    ExpectOutputShows(QStringLiteral("HEADLESS-1"),
                      {{{3, 3}, kBlue}, {{160, 120}, kBlue}, {{316, 236}, kBlue}});
}

TEST_F(SwayLayoutTest, OnePictureAcrossBothOutputsShowsEachItsPart) {
    // Four columns over two rows, stretched over the 520x300 box around the
    // outputs: cells of 130x150.
    const QRgb cells[2][4] = {{kRed, kGreen, kBlue, kYellow}, {kCyan, kMagenta, kWhite, kBlack}};
    // Each cell is 30x25 here, so pixel 45,30 takes row 1, column 1, which is magenta. Stretching
    // 120 to 520 and 50 to 300 makes the cells 130x150.
    QImage grid(120, 50, QImage::Format_RGB32);
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            grid.setPixel(x, y, cells[y / 25][x / 30]);
        }
    }
    ASSERT_TRUE(SwayTest::Apply({QStringLiteral("span"), Picture(QStringLiteral("grid.png"), grid),
                                 QString::number(kStretched)}));
    // This output lies at the box's origin, so its points are box points: 180,290 falls in column
    // 1, row 1. On the other output 200 is added to x, so 100,135 is 300,135 in the box, column 2
    // of row 0, and 250,230 is 450,230, column 3 of row 1.
    ExpectOutputShows(
        QStringLiteral("HEADLESS-2"),
        {{{50, 50}, kRed}, {{180, 50}, kGreen}, {{50, 250}, kCyan}, {{180, 290}, kMagenta}});
    // The landscape output starts 200 pixels into the box and ends above
    // the portrait one's bottom.
    ExpectOutputShows(QStringLiteral("HEADLESS-1"), {{{40, 50}, kGreen},
                                                     {{100, 135}, kBlue},
                                                     {{100, 165}, kWhite},
                                                     {{250, 50}, kYellow},
                                                     {{250, 230}, kBlack}});
}

} // namespace
} // namespace murivista::test
