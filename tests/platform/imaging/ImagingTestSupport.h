#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace murivista::test {

// A QGuiApplication for tests that need the clipboard or widgets.
void EnsureGuiApplication();

// Runs a tool of this machine with an argument list; the test fails when it
// does not exit with 0. Returns its standard output.
QByteArray RunToolBytes(const QString& program, const QStringList& arguments);
QString RunTool(const QString& program, const QStringList& arguments);

// A temporary directory with helpers that make fixture files in it.
class FixtureDir {
public:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // A file written by ImageMagick: `convert <arguments...> <name>`.
    QString Convert(const QString& name, const QStringList& arguments);
    // A file written by Qt from `picture` in `qtFormat` ("PNG", "BMP", ...).
    QString WriteImage(const QString& name, const QImage& picture, const char* qtFormat);
    QString WriteBytes(const QString& name, const QByteArray& bytes);
    // An uncompressed AVI of `frames` frames; frame n (1-based) is filled
    // with FrameColour(n).
    QString MakeAvi(const QString& name, int frames);
    // The same frames compressed by `codec` into the container `name` names,
    // with the encoder's `options` (key frame distance, B-frames, ...).
    QString MakeVideo(const QString& name, int frames, const QString& codec,
                      const QStringList& options = {});

private:
    QTemporaryDir dir_;
};

QColor FrameColour(int frame);

// A picture with four distinctly coloured quadrants.
QImage Quadrants(int width, int height);

// Every pixel its own colour and, with alpha, its own opacity: any
// difference in premultiplying, resampling or flattening shows.
QImage Noise(int width, int height, bool alpha);

// What ImageMagick's identify says of a file: identify -format `format`.
QString Identify(const QString& path, const QString& format);

// Colours equal within `tolerance` per channel.
bool Near(QColor a, QColor b, int tolerance);

} // namespace murivista::test
