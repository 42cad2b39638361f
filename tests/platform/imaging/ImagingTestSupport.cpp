/*
 * Makes the fixtures and runs the tools that the imaging tests share. Text output of a tool passes
 * from RunToolBytes through RunTool to Convert and Identify, while MakeVideo drives ffmpeg itself
 * because it must feed frames through standard input. The FixtureDir helpers return the path of
 * the file they wrote, inside a directory that is removed with the object. Failures are recorded
 * with EXPECT, so a helper still returns after one and its caller carries on with a missing or
 * partial file.
 */
#include "imaging/ImagingTestSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace murivista::test {

void EnsureGuiApplication() {
    if (QCoreApplication::instance() == nullptr) {
        // QGuiApplication keeps references to argc and argv for as long as it lives, so they are
        // static rather than locals of this call.
        static int argc = 1;
        static char name[] = "imaging_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
    }
}

QString RunTool(const QString& program, const QStringList& arguments) {
    return QString::fromUtf8(RunToolBytes(program, arguments));
}

QByteArray RunToolBytes(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    const QByteArray output = process.readAllStandardOutput();
    // The exit code means something only after a normal exit, so a timeout and a crash are ruled
    // out before it.
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return output;
}

QString FixtureDir::Convert(const QString& name, const QStringList& arguments) {
    const QString path = Path(name);
    RunTool(QStringLiteral("convert"), arguments + QStringList{path});
    return path;
}

QString FixtureDir::WriteImage(const QString& name, const QImage& picture, const char* qtFormat) {
    const QString path = Path(name);
    EXPECT_TRUE(picture.save(path, qtFormat)) << name.toStdString();
    return path;
}

QString FixtureDir::WriteBytes(const QString& name, const QByteArray& bytes) {
    const QString path = Path(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The data is sure to be on disk only once the QFile is destroyed at the return, which is
    // before the caller can use the path.
    file.write(bytes);
    return path;
}

QString FixtureDir::MakeAvi(const QString& name, int frames) {
    // Stored uncompressed, so each frame's colour is exact.
    return MakeVideo(name, frames, QStringLiteral("rawvideo"));
}

QString FixtureDir::MakeVideo(const QString& name, int frames, const QString& codec,
                              const QStringList& options) {
    QByteArray raw;
    const int width = 16;
    const int height = 12;
    for (int n = 1; n <= frames; ++n) {
        const QColor colour = FrameColour(n);
        for (int i = 0; i < width * height; ++i) {
            // Three bytes a pixel in rgb24 order, so a frame is 16 * 12 * 3 = 576 bytes; ffmpeg
            // splits the stream into frames by that size alone.
            raw.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
        }
    }
    const QString path = Path(name);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-loglevel", "error", "-y", "-f", "rawvideo", "-pixel_format", "rgb24",
                             "-video_size", QStringLiteral("%1x%2").arg(width).arg(height),
                             "-framerate", "10", "-i", "-", "-c:v", codec, "-pix_fmt",
                             codec == QLatin1String("rawvideo") ? "bgr24" : "yuv420p"} +
                     options + QStringList{path});
    ffmpeg.waitForStarted();
    ffmpeg.write(raw);
    // The end of its input is how ffmpeg learns that the last frame has come; with the channel
    // left open it would wait for more until the timeout.
    ffmpeg.closeWriteChannel();
    EXPECT_TRUE(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0)
        << ffmpeg.readAllStandardError().toStdString();
    return path;
}

QColor FrameColour(int frame) {
    // Frame 3 gives (30, 225, 40). Red wraps at frame 26, where 260 % 256 = 4 gives (4, 251, 40).
    return QColor(frame * 10 % 256, 255 - frame * 10 % 256, 40);
}

QImage Quadrants(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    // The right and lower parts take the remainder, so an odd size leaves no pixel unpainted: a
    // width of 5 splits into 2 and 3.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::yellow);
    return picture;
}

QString Identify(const QString& path, const QString& format) {
    return RunTool(QStringLiteral("identify"), {"-format", format, path}).trimmed();
}

QImage Noise(int width, int height, bool alpha) {
    QImage picture(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The fixed seed gives the same pixels in every run.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 value = random.generate();
            // Format_RGB32 expects its top byte to be 0xff.
            row[x] = alpha ? value : (value | 0xff000000u);
        }
    }
    return picture;
}

bool Near(QColor a, QColor b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace murivista::test
