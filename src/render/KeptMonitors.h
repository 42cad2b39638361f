#pragma once

#include "platform/FileSystem.h"
#include "render/KeptWallpaperNote.h"
#include "render/WallpaperBitmap.h"

#include <QImage>
#include <QString>
#include <QVector>

namespace murivista {

// A monitor made ahead and left on disk at the end of a run, beside the
// first monitor's kept wallpaper: for "murivista.next.bmp" the k-th is
// "murivista.next.monitor<k>.bmp" with its note "murivista.next.monitor<k>.txt".
struct KeptMonitor {
    WallpaperOrder order;
    FileStamp stamp; // the picture file as it was read
    QString file;
    BitmapSeal seal;
};

// A monitor made in this run, to be kept.
struct MadeMonitor {
    WallpaperOrder order;
    FileStamp stamp;
    QImage monitor;
};

// Removes what an earlier run kept beside `preparedFile` and writes each of
// `made` in its place, every file through the atomic save. One that cannot be
// written is left out; false when any was.
bool KeepMonitors(const QString& preparedFile, const QVector<MadeMonitor>& made);

// The monitors the last run kept beside `preparedFile`, their notes deleted
// so that each is taken up once; what stands there without a note that reads
// is removed.
QVector<KeptMonitor> TakeUpKeptMonitors(const QString& preparedFile);

// The kept monitor's pixels while its file is still the one sealed, else
// null; the file is removed either way.
QImage TakeKeptMonitor(const KeptMonitor& kept);

} // namespace murivista
