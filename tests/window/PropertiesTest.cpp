/*
 * Checks the Properties dialog for the picture chosen in the main window. OpenOn chooses it first,
 * since the dialog is given the program and no picture; the dialog then fills its name, details
 * and view in Form_Load. Some tests open it through the toolbar or menu and act on it while it is
 * modal, others build it directly and call Form_Load themselves.
 */
#include "window/Properties.h"
#include "platform/widgets/ImagingView.h"
#include "support/ScopedLocale.h"
#include "window/ModalDialog.h"
#include "window/WindowFixture.h"

#include <QTest>

namespace murivista::test {
namespace {

// big.png is a small picture of 30 x 20; one test makes its file large, not its image.
const QVector<FolderSpec> Pictures = {
    {QStringLiteral("Holidays"),
     {{QStringLiteral("wide.png"), Qt::red, {200, 100}},
      {QStringLiteral("big.png"), Qt::blue, {30, 20}}}},
};

class PropertiesTest : public WindowFixture {
protected:
    // Call it after PrepareHome and after any change to the files that Open should see. The node
    // is looked up by key, so the tests here do not depend on its position in the tree.
    Frmmain& OpenOn(const QString& key) {
        Frmmain& window = Open();
        const int node = window.FindNode(key);
        window.tree().SelectNode(node);
        window.ClickNode(node);
        return window;
    }
};

TEST_F(PropertiesTest, TheToolbarShowsThePictureLargeWithItsFourLines) {
    PrepareHome(Pictures, [](Settings& s) {
        s.ShowLargeInProperties = true;
        s.ColourDisplay = QStringLiteral("BPP");
    });
    Frmmain& window = OpenOn(QStringLiteral("wide.png"));
    // Measured from the file, because the encoded length of a PNG is not fixed. The dialog shows
    // whole kilobytes, so 1023 bytes would read 0k.
    const qint64 bytes = QFileInfo(PicturePath(QStringLiteral("wide.png"))).size();
    // The trigger does not return until the dialog is closed, so the checks run from the second
    // function, which must also close it.
    EXPECT_TRUE(WhileModal<Properties>(
        [&] { ToolbarButton(window, QStringLiteral("ImageProp"))->trigger(); },
        [&](Properties& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Properties"));
            EXPECT_EQ(dialog.PictureName(), QStringLiteral("wide.png"));
            EXPECT_EQ(
                dialog.Details(),
                QStringLiteral("Width:   200\r\nHeight:  100\r\nColours: 24 Bit\r\nSize:    ") +
                    QString::number(bytes / 1024) + QLatin1Char('k'));
            ImagingView& view = dialog.PictureView();
            EXPECT_TRUE(view.isVisible());
            // Resized to fill the view, whatever the picture's proportions.
            const QImage shown = view.control().Bitmap();
            EXPECT_EQ(shown.size(), view.size());
            EXPECT_EQ(ImageColour(shown), QColor(Qt::red));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
    EXPECT_FALSE(program().flags().Busy);
    // Enter closes it as well.
    EXPECT_TRUE(WhileModal<Properties>([&] { window.mnuProperties_Click(); },
                                       [&](Properties& dialog) {
                                           QTest::keyClick(&dialog, Qt::Key_Return);
                                           EXPECT_FALSE(dialog.isVisible());
                                       }));
}

TEST_F(PropertiesTest, WithoutTheLargePictureOnlyTheNameAndLinesShow) {
    PrepareHome(Pictures, [](Settings& s) {
        s.ShowLargeInProperties = false;
        s.ColourDisplay = QStringLiteral("NOC");
    });
    OpenOn(QStringLiteral("wide.png"));
    Properties dialog(program());
    // Shown without the modal route, the dialog is filled by this direct call.
    dialog.Form_Load();
    dialog.show();
    EXPECT_FALSE(dialog.PictureView().isVisible());
    EXPECT_TRUE(dialog.Details().startsWith(
        QStringLiteral("Width:   200\r\nHeight:  100\r\nColours: 16.7M\r\nSize:    ")));
    dialog.close();
}

TEST_F(PropertiesTest, AFileOfFortyMegabytesShowsItsSize) {
    PrepareHome(Pictures, [](Settings& s) { s.ShowLargeInProperties = true; });
    // The picture with forty megabytes after it.
    QFile file(PicturePath(QStringLiteral("big.png")));
    // Growing the file leaves the image data at its start readable. 40 x 1024 gives 40960k, and
    // the extra 100 bytes are dropped by the rounding down.
    ASSERT_TRUE(file.resize(qint64(40) * 1024 * 1024 + 100));
    OpenOn(QStringLiteral("big.png"));
    Properties dialog(program());
    dialog.Form_Load();
    EXPECT_TRUE(dialog.Details().endsWith(QStringLiteral("\r\nSize:    40960k")))
        << dialog.Details().toStdString();

    // In the user's locale.
    const ScopedLocale spanish(QLocale(QStringLiteral("es_ES")));
    // Loading again writes the lines anew, now with the Spanish point between the thousands:
    // 40.960k.
    dialog.Form_Load();
    EXPECT_TRUE(dialog.Details().endsWith(QStringLiteral("\r\nSize:    40.960k")))
        << dialog.Details().toStdString();
}

TEST_F(PropertiesTest, APictureWhoseFileIsGoneShowsItsNameAlone) {
    PrepareHome(Pictures, [](Settings& s) { s.ShowLargeInProperties = true; });
    Frmmain& window = OpenOn(QStringLiteral("wide.png"));
    // The window has already shown the picture, so the dialog itself has to cope with the lost
    // file and still give the name.
    ASSERT_TRUE(QFile::remove(PicturePath(QStringLiteral("wide.png"))));
    EXPECT_TRUE(WhileModal<Properties>(
        [&] { ToolbarButton(window, QStringLiteral("ImageProp"))->trigger(); },
        [&](Properties& dialog) {
            EXPECT_EQ(dialog.PictureName(), QStringLiteral("wide.png"));
            EXPECT_TRUE(dialog.Details().isEmpty());
            EXPECT_FALSE(dialog.PictureView().control().HasBitmap());
            dialog.Command1_Click();
        }));
    // A file that is no picture at all.
    t.WriteHomeFile(QStringLiteral("pictures/wide.png"), "not a picture");
    // The file exists again but cannot be decoded, and the outcome is the same as for a lost one:
    // the name without details.
    Properties dialog(program());
    dialog.Form_Load();
    EXPECT_EQ(dialog.PictureName(), QStringLiteral("wide.png"));
    EXPECT_TRUE(dialog.Details().isEmpty());
}

} // namespace
} // namespace murivista::test
