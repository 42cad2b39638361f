/*
 * Opens the frame picker on a generated AVI clip and an animated GIF and checks that the chosen
 * frame reaches the picture's entry, the library file, the thumbnail file, the image list and the
 * window. Frames are judged against references read separately, through the ffmpeg command for the
 * clip and QImageReader for the GIF. As decoding and scaling may shift colours a little, images
 * are compared by their mean difference and not for equality. The animations have to be prepared
 * before the window is opened, since the window works on those files.
 */
#include "dialogs/NumericBox.h"
#include "imaging/ImagingTestSupport.h"
#include "platform/widgets/ImagingView.h"
#include "window/ModalDialog.h"
#include "window/ViewAVI.h"
#include "window/WindowFixture.h"

#include <QImageReader>
#include <QSlider>
#include <QTest>

namespace murivista::test {
namespace {

constexpr int kFrames = 40;

// clip.avi and anim.gif get a plain picture here to begin with; PrepareAnimations then writes the
// real animations over them.
const QVector<FolderSpec> Animations = {
    {QStringLiteral("Animations"),
     {{QStringLiteral("clip.avi"), Qt::black},
      {QStringLiteral("anim.gif"), Qt::black},
      {QStringLiteral("still.png"), Qt::red}}},
};

// The mean difference per channel of two pictures of one size.
double Difference(const QImage& a, const QImage& b) {
    // 255 is the largest difference there can be, so a missing or wrongly sized image fails the
    // checks for a small one. Leaving here for null images also avoids a division by zero below.
    if (a.size() != b.size() || a.isNull()) {
        return 255;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j) {
        for (int i = 0; i < x.width(); ++i) {
            const QColor p = x.pixelColor(i, j);
            const QColor q = y.pixelColor(i, j);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue());
        }
    }
    // Three channels per pixel: for a single pixel that differs by 30 in red alone the result is
    // 30 / 3 = 10.
    return sum / (3.0 * x.width() * x.height());
}

// Stretches to a square without keeping the shape, so a 160x120 frame is squeezed to 32x32 as the
// program's thumbnails are.
QImage Thumbnail(const QImage& frame) {
    return frame.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

class FramePickerTest : public WindowFixture {
protected:
    // A clip of real pictures, its colours turning as it runs, with key
    // frames every 12 frames and B-frames between; and a GIF of four frames.
    void PrepareAnimations() {
        PrepareHome(Animations, [](Settings& s) { s.LoadThumbnails = true; });
        // The hue turns by 90 degrees a second. At 10 frames a second that is 9 degrees a frame,
        // and the 40 frames make one full turn, so frames far apart differ clearly in colour.
        RunTool(QStringLiteral("ffmpeg"),
                {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                 "testsrc=size=160x120:rate=10,hue=h=t*90", "-frames:v", QString::number(kFrames),
                 "-c:v", "mpeg4", "-g", "12", "-bf", "2", "-q:v", "3", PicturePath("clip.avi")});
        // Shades of a colour each, so that the frames keep a palette of
        // their own rather than two colours.
        RunTool(QStringLiteral("convert"),
                {"-delay", "10", "-size", "40x30", "gradient:red-darkred", "gradient:lime-green",
                 "gradient:blue-navy", "gradient:yellow-olive", "-loop", "0",
                 PicturePath("anim.gif")});
    }

    // Frame `frame` of the GIF as Qt reads it.
    QImage GifFrame(int frame) {
        // The reader hands out frames one after the other, so reaching frame 3 takes three reads.
        // Frames count from 1.
        QImageReader reader(PicturePath("anim.gif"));
        QImage image;
        for (int n = 1; n <= frame; ++n) {
            image = reader.read();
        }
        return image;
    }

    // Frame `frame` of the clip as FFmpeg's own command decodes it.
    QImage ReferenceFrame(int frame) {
        // The select filter counts frames from 0, hence the 1 taken off: frame 25 is n = 24. The
        // comma is escaped because a bare one would start another filter.
        const QString png = t.HomeFile(QStringLiteral("frame%1.png").arg(frame));
        RunTool(QStringLiteral("ffmpeg"),
                {"-loglevel", "error", "-y", "-i", PicturePath("clip.avi"), "-vf",
                 QStringLiteral("select=eq(n\\,%1)").arg(frame - 1), "-vsync", "0", "-frames:v",
                 "1", png});
        return QImage(png);
    }

    Frmmain& OpenOn(const QString& key) {
        Frmmain& window = Open();
        const int node = window.FindNode(key);
        window.tree().SelectNode(node);
        window.ClickNode(node);
        return window;
    }

    // Looks in the first folder, the only one of this library. The result refers to the library's
    // own entry, so it shows changes made after the call.
    Picture& PictureNamed(const QString& name) {
        return library().FolderAt(1).Pictures[library().FindPicture(name, 1)];
    }

    QImage ThumbnailFile(const QString& name) {
        return QImage(ThumbnailFilePath(program().Home(), ThumbFileFor(name)));
    }

    // Runs the frame picker from the toolbar, with `inspect` in it.
    bool Pick(Frmmain& window, const std::function<void(ViewAVI&)>& inspect) {
        return WhileModal<ViewAVI>(
            [&] { ToolbarButton(window, QStringLiteral("PickFrame"))->trigger(); }, inspect);
    }

    // The toolbar offers it for AVI files only; the command itself takes
    // any picture of several frames.
    bool PickByCommand(Frmmain& window, const std::function<void(ViewAVI&)>& inspect) {
        EXPECT_FALSE(ToolbarButton(window, QStringLiteral("PickFrame"))->isEnabled());
        return WhileModal<ViewAVI>([&] { window.mnuPickFrame_Click(); }, inspect);
    }
};

TEST_F(FramePickerTest, TheChosenFrameOfAClipBecomesItsFrameAndThumbnail) {
    PrepareAnimations();
    Frmmain& window = OpenOn(QStringLiteral("clip.avi"));
    const qint16 imagesBefore = window.tree().ImageList1().Count();
    // Decoded before the dialog opens, and by a separate program, so an error in the program's own
    // seeking cannot hide in the reference.
    const QImage reference = ReferenceFrame(25);
    ASSERT_FALSE(reference.isNull());
    EXPECT_TRUE(Pick(window, [&](ViewAVI& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pick Frame"));
        EXPECT_EQ(dialog.TotalText(), QStringLiteral("Total Frames : 40"));
        EXPECT_EQ(dialog.Slider().minimum(), 1);
        EXPECT_EQ(dialog.Slider().maximum(), kFrames);
        EXPECT_EQ(dialog.Slider().value(), 1);
        EXPECT_EQ(dialog.FrameBox().text(), QStringLiteral("1"));
        // Moving the slider alone has to update the number in the box and the picture in the view;
        // nothing is stored until Command1_Click.
        dialog.Slider().setValue(25);
        EXPECT_EQ(dialog.FrameBox().text(), QStringLiteral("25"));
        EXPECT_LT(Difference(dialog.ViewPort().control().Bitmap(), reference), 6);
        // Drawn over the whole view.
        EXPECT_EQ(dialog.ViewPort().control().DisplayRect(),
                  QRect(QPoint(0, 0), dialog.ViewPort().size()));
        dialog.Command1_Click();
    }));
    EXPECT_EQ(PictureNamed(QStringLiteral("clip.avi")).Frame, 25);
    // The frame stands on a line of its own in the library file, two below the name, so the new
    // number has been written and not just set in memory.
    EXPECT_TRUE(t.ReadHomeFile(files::Library).contains("clip.avi\r\n 0 \r\n 25 \r\n"));
    // The thumbnail is remade from that frame.
    const QImage thumbnail = ThumbnailFile(QStringLiteral("clip.avi"));
    ASSERT_EQ(thumbnail.size(), QSize(32, 32));
    EXPECT_LT(Difference(thumbnail, Thumbnail(reference)), 8);
    EXPECT_GT(Difference(thumbnail, Thumbnail(ReferenceFrame(1))), 24)
        << "the frames differ enough to tell them apart";
    // The new thumbnail is added to the list and the old image stays in it. The list counts from
    // 1, so the picture's new index equals the new count.
    EXPECT_EQ(window.tree().ImageList1().Count(), imagesBefore + 1);
    const Picture& clip = PictureNamed(QStringLiteral("clip.avi"));
    EXPECT_EQ(clip.ImageIndex, imagesBefore + 1);
    EXPECT_LT(Difference(window.tree().ImageList1().Image(clip.ImageIndex), thumbnail), 1);
    // The tree and the pane show the picture again, at its new frame.
    const int node = window.FindNode(QStringLiteral("clip.avi"));
    EXPECT_EQ(window.tree().SelectedNode()->position, node);
    EXPECT_LT(Difference(window.tree().NodeIcon(node).pixmap(32, 32).toImage(), thumbnail), 1);
    EXPECT_LT(Difference(window.pane().Picture2().Bitmap(), thumbnail), 1);
    EXPECT_FALSE(program().flags().Busy);

    // Cancel keeps all of it.
    const QByteArray file = t.ReadHomeFile(files::Library);
    EXPECT_TRUE(Pick(window, [&](ViewAVI& dialog) {
        EXPECT_EQ(dialog.Slider().value(), 25) << "it opens at the picture's frame";
        dialog.Slider().setValue(3);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }));
    EXPECT_EQ(PictureNamed(QStringLiteral("clip.avi")).Frame, 25);
    EXPECT_EQ(t.ReadHomeFile(files::Library), file);
    EXPECT_LT(Difference(ThumbnailFile(QStringLiteral("clip.avi")), thumbnail), 1);
}

TEST_F(FramePickerTest, TheFrameBoxHoldsOnlyFramesTheClipHas) {
    PrepareAnimations();
    Frmmain& window = OpenOn(QStringLiteral("clip.avi"));
    EXPECT_TRUE(Pick(window, [&](ViewAVI& dialog) {
        NumericBox& box = dialog.FrameBox();
        // The box needs the focus before the simulated keys, as in real typing, and has to be
        // emptied so that the 4 is not added to the 1 it shows.
        box.setFocus();
        box.clear();
        // 4 then 5: 45 would be more frames than there are.
        QTest::keyClicks(&box, QStringLiteral("45"));
        EXPECT_EQ(box.text(), QStringLiteral("4"));
        QTest::keyClicks(&box, QStringLiteral("x"));
        EXPECT_EQ(box.text(), QStringLiteral("4"));
        // Return carries the number over to the slider and the view; until then it is just text.
        QTest::keyClick(&box, Qt::Key_Return);
        EXPECT_EQ(dialog.Slider().value(), 4);
        EXPECT_EQ(dialog.ShownFrame(), 4);
        struct Case {
            const char* text;
            int frame;
        };
        // What a box can hold that the keys would not let in.
        for (const Case& c : {Case{"0", 1}, Case{"", 1}, Case{"95", kFrames}, Case{"  7 ", 7}}) {
            // setText goes round the check on keys, so here Text1_LostFocus has to bring the value
            // into range: 0 and an empty text become 1, 95 becomes 40, and "  7 " loses its
            // blanks.
            box.setText(QString::fromLatin1(c.text));
            dialog.Text1_LostFocus();
            EXPECT_EQ(dialog.Slider().value(), c.frame) << c.text;
            EXPECT_EQ(box.text(), QString::number(c.frame)) << c.text;
        }
        dialog.Command2_Click();
    }));
    // The dialog last stood at frame 7, but leaving by Command2_Click stores nothing.
    EXPECT_EQ(PictureNamed(QStringLiteral("clip.avi")).Frame, 1);
}

TEST_F(FramePickerTest, AFrameOfAGifBecomesItsThumbnail) {
    PrepareAnimations();
    Frmmain& window = OpenOn(QStringLiteral("anim.gif"));
    const QImage third = GifFrame(3);
    ASSERT_EQ(third.size(), QSize(40, 30));
    EXPECT_TRUE(PickByCommand(window, [&](ViewAVI& dialog) {
        EXPECT_EQ(dialog.TotalText(), QStringLiteral("Total Frames : 4"));
        dialog.Slider().setValue(3);
        // The limit is tighter than for the clip, as GIF frames are stored without loss and decode
        // to the same colours.
        EXPECT_LT(Difference(dialog.ViewPort().control().Bitmap(), third), 2);
        dialog.Command1_Click();
    }));
    EXPECT_EQ(PictureNamed(QStringLiteral("anim.gif")).Frame, 3);
    const QImage thumbnail = ThumbnailFile(QStringLiteral("anim.gif"));
    EXPECT_LT(Difference(thumbnail, Thumbnail(third)), 2);
    EXPECT_GT(Difference(thumbnail, Thumbnail(GifFrame(1))), 40);
}

TEST_F(FramePickerTest, AThumbnailThatCannotBeWrittenKeepsTheOldImage) {
    PrepareAnimations();
    Frmmain& window = OpenOn(QStringLiteral("anim.gif"));
    const qint16 index = PictureNamed(QStringLiteral("anim.gif")).ImageIndex;
    const qint16 images = window.tree().ImageList1().Count();
    // A directory where the thumbnail file should go.
    const QString thumbnail = ThumbnailFilePath(program().Home(), QStringLiteral("anim.wdt"));
    // The name has to be free before a directory can take it.
    ASSERT_TRUE(QFile::remove(thumbnail));
    ASSERT_TRUE(QDir().mkdir(thumbnail));
    EXPECT_TRUE(PickByCommand(window, [&](ViewAVI& dialog) {
        dialog.Slider().setValue(2);
        dialog.Command1_Click();
    }));
    // The chosen frame is kept although its thumbnail could not be made. The picture goes on using
    // its old image, and the list does not grow.
    EXPECT_EQ(PictureNamed(QStringLiteral("anim.gif")).Frame, 2);
    EXPECT_EQ(PictureNamed(QStringLiteral("anim.gif")).ImageIndex, index);
    EXPECT_EQ(window.tree().ImageList1().Count(), images);
}

TEST_F(FramePickerTest, AMissingOrUnreadableFileIsToldAndNothingChanges) {
    PrepareAnimations();
    Frmmain& window = OpenOn(QStringLiteral("clip.avi"));
    const QByteArray file = t.ReadHomeFile(files::Library);
    // Removed after the window has opened and the picture is selected, so the command finds the
    // loss by itself when it runs.
    ASSERT_TRUE(QFile::remove(PicturePath("clip.avi")));
    t.prompter.ExpectMessageStartingWith(
        {QStringLiteral("The file of this picture, \"") + PicturePath("clip.avi") +
             QStringLiteral("\", no longer exists."),
         QStringLiteral("Pick Frame"), MessageIcon::Critical, MessageButtons::Ok});
    ToolbarButton(window, QStringLiteral("PickFrame"))->trigger();
    EXPECT_TRUE(t.prompter.AllAnswered());

    // Now the file exists again but has no frames to read, which leads to the second message
    // instead of the first.
    t.WriteHomeFile(QStringLiteral("pictures/clip.avi"), "RIFF but no video");
    t.prompter.ExpectMessageStartingWith({QStringLiteral("The frames of \""),
                                          QStringLiteral("Pick Frame"), MessageIcon::Critical,
                                          MessageButtons::Ok});
    ToolbarButton(window, QStringLiteral("PickFrame"))->trigger();
    EXPECT_TRUE(t.prompter.AllAnswered());
    EXPECT_EQ(PictureNamed(QStringLiteral("clip.avi")).Frame, 1);
    EXPECT_EQ(t.ReadHomeFile(files::Library), file);
    // Both failures have to leave the window usable: busy is cleared and the tree takes input
    // again.
    EXPECT_FALSE(program().flags().Busy);
    EXPECT_TRUE(window.tree().isEnabled());
}

} // namespace
} // namespace murivista::test
