#include "imaging/ImagingTestSupport.h"
#include "support/SessionServers.h"
#include "window/WindowFixture.h"

#include <QClipboard>
#include <QDeadlineTimer>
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

    // xclip serves the file until another owner takes the clipboard.
    void OfferOnClipboard(const QString& png) {
        EndProcess(owner_);
        owner_.start(QStringLiteral("xclip"),
                     {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                      QStringLiteral("clipboard"), QStringLiteral("-t"),
                      QStringLiteral("image/png"), QStringLiteral("-i"), png});
        ASSERT_TRUE(owner_.waitForStarted());
        // Visible once the X server names xclip's picture as the clipboard's.
        const QDeadlineTimer guard(20000);
        while (QGuiApplication::clipboard()->image().isNull() && !guard.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        ASSERT_FALSE(QGuiApplication::clipboard()->image().isNull())
            << "the clipboard never held xclip's picture";
    }

    QProcess owner_;
};

TEST_F(X11PasteTest, ATranslucentPictureFromAnotherProgramIsSavedAtTwentyFourBits) {
    PrepareHome({{QStringLiteral("Holidays"), {{QStringLiteral("beach.png"), Qt::red}}}});
    Frmmain& window = Open();
    const int folder = window.FindNode(QStringLiteral("Holidays"));
    window.tree().SelectNode(folder);
    window.ClickNode(folder);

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
        window.EnableToolbar(true); // the clipboard changed
        window.MenuItem(QStringLiteral("mnuPasteImage"))->trigger();
        EXPECT_TRUE(t.prompter.AllAnswered());
        const QString written =
            chosen.left(chosen.lastIndexOf('.')) + QString::fromLatin1(name).mid(6).toUpper();
        ASSERT_TRUE(QFileInfo::exists(written)) << written.toStdString();
        EXPECT_EQ(Identify(written, "%w %h %[channels] %z"), QStringLiteral("40 30 srgb 8"));
        EXPECT_NE(library().FolderOfPicture(QFileInfo(written).fileName()), QString());
    }
}

} // namespace
} // namespace murivista::test
