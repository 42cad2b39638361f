/*
 * Tests the imaging control where it meets the desktop: copying and pasting through the
 * application's clipboard, and painting in the widget that carries it. Each test first makes sure
 * that a QApplication exists, which clipboard and widgets both need. The painting tests change the
 * control, grab the widget into an image and compare single pixels of it.
 */
#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/widgets/ImagingView.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <gtest/gtest.h>

namespace murivista {
namespace {

// The application is created once and kept until the process ends, as Qt allows one instance at a
// time. It holds references to argc and argv, so these are static and outlive the call.
void EnsureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "imaging_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
}

TEST(Clipboard, CopyThenPasteRoundTrip) {
    EnsureApplication();
    QGuiApplication::clipboard()->clear();
    ImagingControl source;
    ImagingControl target;
    EXPECT_FALSE(target.Paste(kPasteAskOnly)) << "nothing on the clipboard yet";
    EXPECT_FALSE(target.Paste(kPasteNow));
    EXPECT_FALSE(target.HasBitmap());

    // Source and target are separate controls, so the picture can reach the target only through
    // the clipboard.
    source.SetPicture(test::Quadrants(12, 8));
    ASSERT_TRUE(source.Copy(kCopyEmptyFirst));
    EXPECT_TRUE(target.Paste(kPasteAskOnly));
    EXPECT_FALSE(target.HasBitmap()) << "asking does not paste";
    ASSERT_TRUE(target.Paste(kPasteNow));
    EXPECT_EQ(target.BitmapWidth(), 12);
    // In a 12 x 8 picture (10, 6) lies in the bottom right quadrant, the yellow one.
    EXPECT_EQ(target.Bitmap().pixelColor(10, 6), QColor(Qt::yellow));

    QGuiApplication::clipboard()->setText(QStringLiteral("just words"));
    EXPECT_FALSE(target.Paste(kPasteAskOnly)) << "text is no picture";
}

TEST(ClipboardCopy, NothingToCopyIsRefused) {
    EnsureApplication();
    ImagingControl empty;
    EXPECT_FALSE(empty.Copy(kCopyEmptyFirst));
}

// Grabbing runs the widget's own painting even while it is hidden, so most tests here need no
// window on the screen.
QImage Rendered(ImagingView& view) {
    return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ImagingView, PaintsTheBitmapStretchedIntoTheDisplayRectangle) {
    EnsureApplication();
    ImagingView view;
    view.resize(40, 20); // not shown yet: the size counts all the same
    ImagingControl& control = view.control();
    EXPECT_EQ(control.DisplayWidth(), 40);
    EXPECT_EQ(control.DisplayHeight(), 20);

    control.SetPicture(test::Quadrants(4, 2));
    // By default the bitmap sits at its own size at the top left.
    EXPECT_EQ(control.DisplayRect(), QRect(0, 0, 4, 2));

    // Stretched from 4 x 2 to 40 x 20, each source pixel covers 10 x 10: (5, 5) falls in source
    // pixel (0, 0), red, and (35, 15) in (3, 1), yellow. The tolerance of 16 leaves room for
    // smoothing.
    control.SetAutoSetRects(false);
    control.SetDisplayRect(0, 0, control.DisplayWidth(), control.DisplayHeight());
    control.SetClipRect(0, 0, control.DisplayWidth(), control.DisplayHeight());
    control.ForceRepaint();
    QImage shown = Rendered(view);
    EXPECT_TRUE(test::Near(shown.pixelColor(5, 5), Qt::red, 16));
    EXPECT_TRUE(test::Near(shown.pixelColor(35, 15), Qt::yellow, 16));

    // With the repaint switch off the view keeps what it showed.
    control.SetAutoRepaint(false);
    QImage blue(4, 2, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    control.SetPicture(blue);
    EXPECT_TRUE(test::Near(Rendered(view).pixelColor(5, 5), Qt::red, 16));
    // Switching repaint back on is enough to bring up the blue picture; no ForceRepaint is needed.
    control.SetAutoRepaint(true);
    EXPECT_TRUE(test::Near(Rendered(view).pixelColor(5, 5), Qt::blue, 16));
}

TEST(ImagingView, APictureThatFailsToDecodeShowsNothing) {
    EnsureApplication();
    test::FixtureDir dir;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A PNG ends in a 12-byte IEND chunk, so cutting 30 bytes also takes the checksum before it
    // and the end of the compressed pixels.
    test::Quadrants(64, 64).save(&buffer, "PNG");
    // The header is whole, the pixels are cut off.
    const QString path = dir.WriteBytes("cut.png", png.left(png.size() - 30));
    ImagingView view;
    view.resize(40, 20);
    // Load must get through, as the damage shows only on decoding. Painting then has to cope with
    // the error by itself, while Save has to pass it on to its caller.
    view.control().Load(path, 0, 1, 1); // asks the view to repaint
    EXPECT_TRUE(Rendered(view).pixelColor(5, 5) != QColor(Qt::red));
    try {
        view.control().Save(dir.Path("x.bmp"), format::Bmp, 24, -1, false);
        FAIL() << "saved a picture it could not decode";
    } catch (const ImagingError& error) {
        EXPECT_EQ(error.Code(), kErrorFileUnreadable);
    }
}

TEST(ImagingView, FollowsTheControlsVisibility) {
    EnsureApplication();
    ImagingView view;
    view.show();
    view.control().SetVisible(false);
    EXPECT_FALSE(view.isVisible());
    view.control().SetVisible(true);
    EXPECT_TRUE(view.isVisible());
}

} // namespace
} // namespace murivista
