#include "tray/AgentFixture.h"

namespace murivista::test {

void AddColourPicture(TestProgram& t, qint16 folder, const QColor& colour) {
    Program& program = t.program();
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

} // namespace murivista::test
