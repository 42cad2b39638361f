#pragma once

#include "dialogs/LibraryWindowView.h"
#include "dialogs/NumericBox.h"
#include "dialogs/Options.h"
#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "support/ScopedVariable.h"
#include "support/TestProgram.h"
#include "support/WidgetApplication.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace murivista::test {

// What the options dialog asked of the library window.
class RecordingWindowView final : public LibraryWindowView {
public:
    void SetLargePictureVisible(bool visible) override { largePicture.append(visible); }
    void RedisplaySelectedNode() override { ++redisplays; }
    void ReloadLibrary() override { ++reloads; }
    QVector<bool> largePicture;
    int redisplays = 0;
    int reloads = 0;
};

// The options dialog on a program in a home of its own, with two pictures.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WidgetApplication();
        // The first-run values, with the library in order so that choosing
        // the next picture leaves the timer and the history alone.
        ReadSettings(program());
        program().settings().ShowInOrder = true;
        program().flags().InTray = true;
        AddPictures(2);
    }

    Program& program() { return t.program(); }

    void AddPictures(int count) {
        Library& library = program().library();
        qint16 folder = library.FindFolder(QStringLiteral("Pictures"));
        if (folder == 0) {
            folder = library.AppendFolder(QStringLiteral("Pictures"));
        }
        for (int i = 0; i < count; ++i) {
            const qint16 slot = library.FolderAt(folder).PictureCount() + 1;
            const QString path = t.MakePictureFile(QStringLiteral("%1.jpg").arg(slot));
            library.AppendPicture(folder, Picture::FromPath(path, slot));
        }
    }

    std::unique_ptr<Options> Open(LibraryWindowView* window = nullptr) {
        return std::make_unique<Options>(program(), window);
    }

    template <typename Control> static Control* Find(Options& dialog, const char* name) {
        auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    static QCheckBox* Box(Options& dialog, const char* name) {
        return Find<QCheckBox>(dialog, name);
    }
    static NumericBox* Number(Options& dialog, const char* name) {
        return Find<NumericBox>(dialog, name);
    }

    // The settings file's line, 1-based.
    QString SettingsLine(int line) const {
        const QList<QByteArray> lines = t.ReadHomeFile(files::Settings).split('\n');
        return line <= lines.size() ? QString::fromLocal8Bit(lines[line - 1]).remove('\r')
                                    : QString();
    }

    QString AutostartEntry() const {
        return QDir(config.path())
            .filePath(QStringLiteral("home/autostart/io.github.murivista.Murivista.desktop"));
    }

    TestProgram t;
    // Nothing of the user's own session settings is read or changed.
    QTemporaryDir config;
    ScopedVariable configHome{"XDG_CONFIG_HOME",
                              (config.path() + QStringLiteral("/home")).toUtf8()};
    ScopedVariable configDirs{"XDG_CONFIG_DIRS", (config.path() + QStringLiteral("/xdg")).toUtf8()};
};

} // namespace murivista::test
