/*
 * Prepares a home directory on disk that an agent can later start from. A Program on quiet
 * services lives just for the call: it fills a library of one folder, makes the thumbnails, saves
 * the library and writes the settings and the current position. The files left in the home are the
 * result.
 */
#include "AgentHome.h"

#include "engine/Program.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "platform/RandomSource.h"
#include "platform/imaging/ImagingControl.h"
#include "render/ThumbnailCache.h"
#include "support/QuietServices.h"

#include <cstdio>
#include <cstdlib>

namespace murivista::bench {

void WriteAgentHome(const QString& home, const QStringList& pictures, qint16 style,
                    bool changeOnStartup) {
    QuietServices quiet;
    SystemClock clock;
    MixingRandomSource random;
    Program program(HomeDirectory(home),
                    Services{quiet, quiet, clock, random, quiet, quiet, quiet, quiet, quiet});
    MakeThumbnailDir(program.Home());
    Library& library = program.library();
    const qint16 folder = library.AppendFolder(QStringLiteral("Wallpapers"));
    ImagingControl picture2;
    for (const QString& path : pictures) {
        Picture entry = Picture::FromPath(path, library.FolderAt(folder).PictureCount() + 1);
        entry.Style = style;
        // The inner call runs first: the picture joins the library, and its slot number is then
        // used to make the thumbnail.
        MakeThumbnail(program, picture2, folder, library.AppendPicture(folder, entry));
    }
    // Without a library the later run would measure nothing useful, so the whole process ends with
    // status 1.
    if (!SaveLibrary(program)) {
        std::fprintf(stderr, "cannot write the library in %s\n", qPrintable(home));
        std::exit(1);
    }
    ReadSettings(program); // the first-run values
    Settings& settings = program.settings();
    // These follow ReadSettings so that the first-run values do not replace them, and precede
    // WriteSettings so that they reach the file.
    settings.ShowInOrder = true;
    settings.NoRepeat = false;
    settings.ChangeOnStartup = changeOnStartup;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    settings.ShowInTrayMenu = true;
    program.positions().CurrentFolder = folder;
    // With three pictures this is 3, and the next change in order wraps round to 1.
    program.positions().CurrentPicture = library.FolderAt(folder).PictureCount();
    WriteSettings(program);
}

} // namespace murivista::bench
