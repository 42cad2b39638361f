/*
 * Provides the pieces desktop tests are built from: sample pictures, a runner for short tools, and
 * owners for an Xvfb and a dbus-daemon. Both servers work alike: the constructor starts the
 * process and waits for the first line it prints, which yields the display number or bus address,
 * and the destructor stops it. A failed start throws nothing and shows as an empty display or
 * address. Screen contents are read back over a fresh XCB connection for each image.
 */
#include "DesktopTestSupport.h"

#include "support/Waiting.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace murivista::test {

void EnsureDesktopTestApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    // A platform set by the caller wins; offscreen is the fallback that needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QGuiApplication keeps references to argc and argv, so they must live as long as the
    // application does.
    static int argc = 1;
    static char name[] = "murivista-desktop-test";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // kept for the whole run
}

QImage PatternImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each channel steps differently with x and y: pixel (1,0) is (7,0,3) and pixel (0,1)
            // is (0,11,5), so a shift by one row or column changes the colours.
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, (x * 3 + y * 5) % 256));
        }
    }
    return image;
}

QImage HalvesImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 0; y < size.height(); ++y) {
        // Integer division gives an odd middle column to blue: at width 5, columns 0 and 1 are red
        // and 2 to 4 blue.
        for (int x = 0; x < size.width() / 2; ++x) {
            image.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return image;
}

QString WriteBitmap(const QString& path, const QImage& image) {
    // The format given to save decides the bits per pixel of the file, hence the conversion to
    // three bytes first.
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP") ? path : QString();
}

bool RunTool(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

namespace {

// The first line a freshly started daemon prints, once it prints it.
QByteArray FirstLine(QProcess& process) {
    // One deadline covers the whole wait, so output arriving in pieces without a newline cannot
    // restart the clock.
    const QDeadlineTimer deadline(kPatientWaitMs);
    while (!process.canReadLine() && !deadline.hasExpired()) {
        // False means the time ran out or the process ended; the check after the loop still takes
        // a complete line that is already buffered.
        if (!process.waitForReadyRead(int(deadline.remainingTime()))) {
            break;
        }
    }
    return process.canReadLine() ? process.readLine().trimmed() : QByteArray();
}

void Stop(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        // A process that ignores the polite request for five seconds is killed, and the wait after
        // that makes sure it has ended before its QProcess goes away.
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished();
        }
    }
}

} // namespace

XvfbServer::XvfbServer(QSize size, const QStringList& arguments) {
    const QString screen = QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height());
    // -displayfd picks a free display and prints its number. -noreset keeps
    // the server (and the retained root pixmap) when the last client leaves,
    // as the window manager of a real session would.
    process_.start(QStringLiteral("Xvfb"),
                   QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-noreset"), QStringLiteral("-screen"),
                               QStringLiteral("0"), screen, QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")} +
                       arguments);
    if (process_.waitForStarted()) {
        const QByteArray number = FirstLine(process_);
        if (!number.isEmpty()) {
            // The server prints a bare number, so 99 becomes ":99", the form X clients expect.
            display_ = ":" + number;
        }
    }
}

XvfbServer::~XvfbServer() {
    Stop(process_);
}

QImage XvfbServer::RootImage() const {
    int screenNumber = 0;
    // xcb_connect returns an object even on failure, so the error is asked for separately and the
    // object is released either way.
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display_.constData(), &screenNumber), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) {
        return {};
    }
    // The first screen is number 0, the one the constructor gave its size.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    return DrawableImage(screen->root, QSize(screen->width_in_pixels, screen->height_in_pixels));
}

QImage XvfbServer::DrawableImage(quint32 drawable, QSize size) const {
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display_.constData(), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get())) {
        return {};
    }
    const auto cookie = xcb_get_image(connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, 0, 0,
                                      uint16_t(size.width()), uint16_t(size.height()), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection.get(), cookie, nullptr), &std::free);
    // The server answers with an error instead of pixels when the drawable does not exist or the
    // rectangle does not fit in it.
    if (!reply) {
        return {};
    }
    // Depth 24 at 32 bits a pixel, the host's byte order: what Xvfb serves here.
    const QImage view(xcb_get_image_data(reply.get()), size.width(), size.height(),
                      size.width() * 4, QImage::Format_RGB32);
    // The view only borrows the reply's memory, which is freed on return, so the pixels must be
    // copied out.
    return view.copy();
}

bool XvfbServer::SetMonitors(const QVector<QRect>& monitors) const {
    // Xvfb's one output goes to the first monitor, which replaces the
    // monitor the server made for it and becomes the primary one.
    for (int i = 0; i < monitors.size(); ++i) {
        const QRect& m = monitors[i];
        // xrandr wants pixels/millimetres for each side, then the offset: 320x240 at the origin
        // becomes 320/80x240/60+0+0, a quarter of the pixels serving as millimetres.
        const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                     .arg(m.width())
                                     .arg(m.width() / 4)
                                     .arg(m.height())
                                     .arg(m.height() / 4)
                                     .arg(m.x())
                                     .arg(m.y());
        if (!RunTool(QStringLiteral("xrandr"),
                     {QStringLiteral("--setmonitor"), QStringLiteral("monitor%1").arg(i), geometry,
                      i == 0 ? QStringLiteral("screen") : QStringLiteral("none")},
                     Environment())) {
            return false;
        }
    }
    return RunTool(
        QStringLiteral("xrandr"),
        {QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--primary")},
        Environment());
}

QProcessEnvironment XvfbServer::Environment(QProcessEnvironment base) const {
    base.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display_));
    // Toolkits that prefer Wayland would otherwise pass over this X server.
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return base;
}

PrivateBus::PrivateBus(const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    // Without forking, the daemon stays the child that process_ holds, so the destructor can stop
    // it.
    process_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1")});
    if (process_.waitForStarted()) {
        address_ = QString::fromUtf8(FirstLine(process_));
    }
}

PrivateBus::~PrivateBus() {
    Stop(process_);
}

} // namespace murivista::test
