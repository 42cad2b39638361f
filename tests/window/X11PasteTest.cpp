#include "imaging/ImagingTestSupport.h"
#include "support/SessionServers.h"
#include "window/WindowFixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QMimeData>
#include <QProcess>

namespace murivista::test {
namespace {

// A private X server for the whole binary, started before its one
// QApplication so that the window and its clipboard are on it.
class PrivateDisplay {
public:
    PrivateDisplay() {
        display = StartXvfb(server, error);
        if (!display.isEmpty()) {
            qputenv("DISPLAY", display.toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "xcb");
        }
    }
    ~PrivateDisplay() { EndProcess(server); }

    QProcess server;
    QString error;
    QString display;
};

PrivateDisplay& Display() {
    static PrivateDisplay display;
    return display;
}

struct DisplayFirst {
    DisplayFirst() { Display(); }
};

// Another program (xclip) owns the clipboard with a picture that has an
// alpha channel; Paste New Image writes it at 24 bits, as ImageMagick reads it.
class X11PasteTest : public DisplayFirst, public WindowFixture {
protected:
    void SetUp() override {
        ASSERT_FALSE(Display().display.isEmpty()) << Display().error.toStdString();
        QDir().mkpath(t.HomeFile(QStringLiteral("new")));
    }
    void TearDown() override { EndProcess(owner_); }

    // xclip serves the file until another owner takes the clipboard; seen
    // once the clipboard offers a PNG.
    void OfferOnClipboard(const QString& png) {
        EndProcess(owner_);
        owner_.start(QStringLiteral("xclip"),
                     {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                      QStringLiteral("clipboard"), QStringLiteral("-t"),
                      QStringLiteral("image/png"), QStringLiteral("-i"), png});
        ASSERT_TRUE(owner_.waitForStarted());
        // Visible once the X server names xclip's picture as the clipboard's.
        const QDeadlineTimer guard(20000);
        const auto offered = [] {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return data && data->hasFormat(QStringLiteral("image/png"));
        };
        while (!offered() && !guard.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_TRUE(offered()) << "the clipboard never held xclip's picture";
    }

    Frmmain& OpenOnAFolder() {
        PrepareHome({{QStringLiteral("Holidays"), {{QStringLiteral("beach.png"), Qt::red}}}});
        Frmmain& window = Open();
        const int folder = window.FindNode(QStringLiteral("Holidays"));
        window.tree().SelectNode(folder);
        window.ClickNode(folder);
        return window;
    }

    void Paste(Frmmain& window) {
        window.EnableToolbar(true); // the clipboard changed
        MenuItem(window, QStringLiteral("mnuPasteImage"))->trigger();
        EXPECT_TRUE(t.prompter.AllAnswered());
    }

    QProcess owner_;
};

TEST_F(X11PasteTest, ATranslucentPictureFromAnotherProgramIsSavedAtTwentyFourBits) {
    Frmmain& window = OpenOnAFolder();
    QImage translucent(40, 30, QImage::Format_ARGB32);
    translucent.fill(QColor(0, 0, 255, 128));
    const QString given = t.HomeFile(QStringLiteral("given.png"));
    ASSERT_TRUE(translucent.save(given, "PNG"));
    ASSERT_EQ(Identify(given, "%[channels]"), QStringLiteral("srgba"));
    OfferOnClipboard(given);

    for (const char* name : {"pasted.png", "pasted.tif"}) {
        SCOPED_TRACE(name);
        t.prompter.ExpectMessage(
            {QStringLiteral("Please choose the directory and filename for the new image."),
             QStringLiteral("New Image"), MessageIcon::Information, MessageButtons::Ok});
        const QString chosen = t.HomeFile(QStringLiteral("new/") + QLatin1String(name));
        t.prompter.ExpectSaveFile(chosen);
        Paste(window);
        const QString written =
            chosen.left(chosen.lastIndexOf('.')) + QString::fromLatin1(name).mid(6).toUpper();
        ASSERT_TRUE(QFileInfo::exists(written)) << written.toStdString();
        EXPECT_EQ(Identify(written, "%w %h %[channels] %z"), QStringLiteral("40 30 srgb 8"));
        EXPECT_NE(library().FolderOfPicture(QFileInfo(written).fileName()), QString());
    }
}

// A PNG cut short is a picture the clipboard offers but no decoder reads:
// the user is told that, not that there is nothing to paste.
TEST_F(X11PasteTest, APictureCutShortIsReportedWithTheReason) {
    Frmmain& window = OpenOnAFolder();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    QFile cut(t.HomeFile(QStringLiteral("cut.png")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(png.left(png.size() / 2));
    cut.close();
    OfferOnClipboard(cut.fileName());

    t.prompter.ExpectMessageStartingWith(
        {QStringLiteral("Murivista could not paste the image: the picture on the clipboard "
                        "(image/png, %1 bytes) cannot be read: ")
             .arg(png.size() / 2),
         QStringLiteral("Error Pasting Image"), MessageIcon::Critical, MessageButtons::Ok});
    Paste(window);
    EXPECT_EQ(library().CountPictures(), 1);
    EXPECT_FALSE(program().flags().Busy);
}

} // namespace
} // namespace murivista::test
