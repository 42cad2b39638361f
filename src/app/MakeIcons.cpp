// Writes the program's icon as the PNG files of an icon theme:
// DIR/<size>x<size>/apps/<application id>.png.
#include "icon/ProgramIcon.h"

#include <QDir>
#include <cstdio>

// Takes the theme's root directory as its one argument. The first file that cannot be written ends
// the run with status 1, and the sizes done before it stay on disk.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString directory = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(directory).filePath(QStringLiteral(MURIVISTA_APP_ID ".png"));
        // mkpath has to come first, as save creates no directories; it also succeeds when the
        // directory exists, so the tool can be run again over the same root.
        if (!QDir().mkpath(directory) || !murivista::DrawProgramIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
