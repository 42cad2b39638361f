/*
 * Gives tests about adding pictures a ready home, a separate temporary directory for source
 * pictures and builders for the messages they expect. AddingHome owns the directories and the
 * program, and AddingFixture joins it to a gtest fixture. Helpers write a real PNG or a text file
 * under the pictures directory, and others read back what ended up in the thumbnail directory. The
 * image list stores paths instead of loading images.
 */
#pragma once

#include "engine/SettingsFile.h"
#include "imaging/ImagingTestSupport.h"
#include "library/ThumbnailDrafts.h"
#include "library/ThumbnailPaths.h"
#include "render/ThumbnailDraftMaking.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// gtest finds a printer by the namespace of the type, and QString is in the global one, so this
// stands outside murivista::test. Without it a failure would list the text character by character.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace murivista::test {

// The tree's image list, as the paths it was handed.
class RecordingImageList final : public ThumbnailImageList {
public:
    // The new count is the number handed back: with first at 2, the first path gets 3 and the next
    // gets 4.
    qint16 Append(const QString& thumbnailPath) override {
        paths.append(thumbnailPath);
        return Count();
    }
    qint16 Count() const override { return static_cast<qint16>(first + paths.size()); }

    qint16 first = 2; // OFS.DAT and CFS.DAT
    QStringList paths;
};

// A home with its thumbnail directory and first-run settings (thumbnails
// on, automatic styles, no sounds), and a directory for picture files.
class AddingHome {
public:
    AddingHome() {
        EnsureGuiApplication();
        MakeThumbnailDir(program().Home());
        // A home without a settings file gives the first-run values, which turn sounds on, so
        // PlaySounds must be switched off after this call.
        ReadSettings(program());
        program().settings().PlaySounds = false;
    }

    Program& program() { return t.program(); }
    Library& library() { return program().library(); }
    QString ThumbnailDirectoryPath() { return ThumbnailDirectory(program().Home()); }

    // A PNG picture of one colour under the pictures directory.
    QString MakePicture(const QString& relative, QSize size = {64, 48}, QColor colour = Qt::red) {
        const QString path = PicturePath(relative);
        // The relative path may name subdirectories, and saving an image does not create them.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // The format is named here, so a file called a.jpg holds PNG data as well.
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }
    QString TextFile(const QString& relative) {
        const QString path = PicturePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture\n");
        return path;
    }
    QString PicturePath(const QString& relative) const { return pictures.filePath(relative); }

    // A missing file and an empty one both give an empty array.
    QByteArray ThumbnailBytes(const QString& thumbFile) {
        QFile file(ThumbnailFilePath(program().Home(), thumbFile));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every file in the thumbnail directory, temporaries included.
    QStringList ThumbnailFiles() {
        return QDir(ThumbnailDirectoryPath())
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    TestProgram t;
    QTemporaryDir pictures;
    RecordingImageList images;
};

class AddingFixture : public ::testing::Test, public AddingHome {};

inline Message ErrorMessage(const QString& text) {
    return {text, QStringLiteral("Error"), MessageIcon::Critical, MessageButtons::Ok};
}

inline Message UnkeepableMessage(const QString& refusal) {
    return ErrorMessage(refusal + QStringLiteral(": its name holds a line break, a tab, another "
                                                 "control character or bytes the system's "
                                                 "character set cannot read, and the library "
                                                 "file cannot keep such a name."));
}

inline Message FolderExistsMessage(const QString& name) {
    return ErrorMessage(QStringLiteral("The Folder ") + name +
                        QStringLiteral(" Already Exists, The Folder Has Not Been Added To The "
                                       "Database."));
}

} // namespace murivista::test
