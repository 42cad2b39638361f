/*
 * Writes the home directory an agent under test starts from: picture files, their thumbnails, the
 * saved library and the settings. PrepareAgentHome builds it from plain colours;
 * PrepareAgentHomeOf runs that first, then loads the library back to give the pictures their own
 * sizes and styles. Both release the library at the end, so what they made is left on disk for the
 * agent's run.
 */
#include "tray/AgentFixture.h"

namespace murivista::test {

void AddColourPicture(TestProgram& t, qint16 folder, const QColor& colour) {
    Program& program = t.program();
    // Slots count from 1, so an empty folder gets p1.png in slot 1.
    const qint16 slot = program.library().FolderAt(folder).PictureCount() + 1;
    const QString path = t.HomeFile(QStringLiteral("pictures/p%1.png").arg(slot));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path));
    Picture entry = Picture::FromPath(path, slot);
    QImage thumbnail(32, 32, QImage::Format_RGB32);
    thumbnail.fill(colour);
    ASSERT_TRUE(thumbnail.save(ThumbnailFilePath(program.Home(), entry.ThumbFile), "BMP"));
    program.library().AppendPicture(folder, entry);
}

void PrepareAgentHome(TestProgram& t, const QVector<QColor>& colours,
                      const std::function<void(Settings&)>& tweak) {
    Program& program = t.program();
    MakeThumbnailDir(program.Home());
    ReadSettings(program); // the first-run values
    Settings& settings = program.settings();
    settings.ShowInOrder = true;
    settings.NoRepeat = false;
    settings.ChangeOnTimer = false;
    settings.PlaySounds = false;
    // Runs after the fixed values above, so a test's own choice wins over them.
    if (tweak) {
        tweak(settings);
    }
    Library& library = program.library();
    if (!colours.isEmpty()) {
        const qint16 folder = library.AppendFolder(QStringLiteral("Holiday"));
        for (const QColor& colour : colours) {
            AddColourPicture(t, folder, colour);
        }
    }
    ASSERT_TRUE(SaveLibrary(program));
    if (colours.isEmpty()) {
        t.prompter.ExpectMessage(NoPicturesMessage());
    }
    WriteSettings(program);
    library.Release();
    program.positions() = Positions{};
    program.flags().NoPicturesTold = false; // the agent's run is yet to come
}

void PrepareAgentHomeOf(TestProgram& t, std::span<const PictureMade> pictures,
                        const std::function<void(Settings&)>& tweak, const QImage& picture) {
    QVector<QColor> colours;
    for (const PictureMade& made : pictures) {
        colours.append(made.colour);
    }
    // A picture given by the caller makes a library of one, whose black file only holds the place
    // until the loop below overwrites it; the thumbnail stays black.
    PrepareAgentHome(t, picture.isNull() ? colours : QVector<QColor>{Qt::black}, tweak);
    LoadLibrary(t.program());
    Folder& folder = t.program().library().FolderAt(1);
    for (qint16 slot = 1; slot <= folder.PictureCount(); ++slot) {
        // Slot 1 goes with pictures[0]. The entry is looked up even when `picture` replaces it, so
        // `pictures` must not be empty.
        const PictureMade& made = pictures[slot - 1];
        QImage image = picture;
        if (image.isNull()) {
            image = QImage(made.size, QImage::Format_RGB32);
            image.fill(made.colour);
        }
        ASSERT_TRUE(image.save(folder.Pictures[slot].Path));
        folder.Pictures[slot].Style = picture.isNull() ? made.style : 2;
    }
    ASSERT_TRUE(SaveLibrary(t.program()));
    t.program().library().Release();
}

} // namespace murivista::test
