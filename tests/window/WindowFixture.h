/*
 * Sets up a test home with a library, settings, pictures and thumbnails, and opens the real
 * library window on it through the tray agent. PrepareHome builds the library in memory, saves it
 * and releases it, so that Open has to read it back from disk. The remaining helpers look controls
 * up by object name or sample one pixel of a picture. PrepareHome therefore comes before Open, and
 * dialogs must be expected before the call that shows them.
 */
#pragma once

#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"
#include "support/WidgetApplication.h"
#include "tray/RecordingTrayIcon.h"
#include "tray/TaskBar.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/LibraryWindow.h"
#include "window/RightClick.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type, so this stands in the
// global one beside QString. Failed comparisons then show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace murivista::test {

// A picture of the library: a PNG of one colour, with a 32 x 32 thumbnail
// of the same colour unless `thumbnail` is false.
struct PictureSpec {
    QString name;
    QColor colour;
    QSize size{64, 48};
    bool thumbnail = true;
};

// The order of the pictures decides their positions in the folder, counted from 1; an empty list
// gives a folder without pictures.
struct FolderSpec {
    QString name;
    QVector<PictureSpec> pictures;
};

inline Message MissingPictureMessage() {
    return {QStringLiteral("The picture that you have chosen, no longer exists. This picture will "
                           "not be shown, and will not appear as your backdrop. You can delete "
                           "this link by pressing 'DELETE' once you have closed this message "
                           "box."),
            QStringLiteral("Error Loading Picture"), MessageIcon::Critical, MessageButtons::Ok};
}

inline Message RestartingMessage() {
    return {QStringLiteral("Unable to load next picture due to changes in the image database. "
                           "Sequence will now be restarted."),
            QStringLiteral("Restarting"), MessageIcon::Critical, MessageButtons::Ok};
}

// The library window opened by the tray agent on test doubles, in a home
// the test prepares.
class WindowFixture : public ::testing::Test {
protected:
    // The agent is built before the host, which needs it, and learns of the host only afterwards
    // through SetLibraryWindow. The two callbacks do nothing.
    WindowFixture() : agent(t.program(), icon, {[] {}, [] {}}), host(t.program(), agent) {
        agent.SetLibraryWindow(&host);
        // What an earlier test copied must not enable Paste here.
        QGuiApplication::clipboard()->clear();
    }

    Program& program() { return t.program(); }
    Settings& settings() { return program().settings(); }
    Library& library() { return program().library(); }

    // Writes the library and the settings (in order, no sounds, no timer,
    // then `tweak`); nothing of it stays in memory.
    void PrepareHome(const QVector<FolderSpec>& folders,
                     const std::function<void(Settings&)>& tweak = {}) {
        // Must come before the pictures are added, as WriteThumbnailOf saves into this directory
        // without creating it.
        MakeThumbnailDir(program().Home());
        ReadSettings(program());
        settings().ShowInOrder = true;
        settings().NoRepeat = false;
        settings().ChangeOnTimer = false;
        settings().PlaySounds = false;
        // Runs after the defaults above and before WriteSettings, so a test can override any of
        // them, such as PlaySounds, and have its choice written to the file.
        if (tweak) {
            tweak(settings());
        }
        for (const FolderSpec& folder : folders) {
            const qint16 slot = library().AppendFolder(folder.name);
            for (const PictureSpec& picture : folder.pictures) {
                AddPicture(slot, picture);
            }
        }
        // A failed ASSERT leaves only the function it stands in. The test is marked as failed, but
        // its body goes on after PrepareHome; likewise the loop above goes on when AddPicture
        // gives up.
        ASSERT_TRUE(SaveLibrary(program()));
        // Has to be asked before Release, while the library still holds its pictures. Tests with
        // an empty library need not expect this message themselves.
        if (library().CountPictures() == 0) {
            t.prompter.ExpectMessage(NoPicturesMessage());
        }
        WriteSettings(program());
        // Only after SaveLibrary, which writes what is in memory.
        library().Release();
        program().positions() = Positions{};
        program().flags().NoPicturesTold = false; // the window's run is yet to come
    }

    void AddPicture(qint16 folder, const PictureSpec& spec) {
        const QString path = PicturePath(spec.name);
        // Creates the pictures directory for the first picture, and also any subdirectory
        // contained in the name.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(spec.size, QImage::Format_RGB32);
        picture.fill(spec.colour);
        ASSERT_TRUE(picture.save(path, "PNG")) << path.toStdString();
        // Positions count from 1: in a folder that already holds two pictures the new one gets 3.
        // The entry also supplies the ThumbFile name under which the thumbnail is stored.
        const Picture entry = Picture::FromPath(path, library().PictureCountOf(folder) + 1);
        if (spec.thumbnail) {
            WriteThumbnailOf(entry, spec.colour);
        }
        ASSERT_NE(library().AppendPicture(folder, entry), 0);
    }

    // The format is given outright, so the file holds a BMP whatever the ending of ThumbFile is.
    void WriteThumbnailOf(const Picture& entry, const QColor& colour) {
        QImage thumbnail(32, 32, QImage::Format_RGB32);
        thumbnail.fill(colour);
        ASSERT_TRUE(thumbnail.save(ThumbnailFilePath(program().Home(), entry.ThumbFile), "BMP"));
    }

    QString PicturePath(const QString& name) const {
        return t.HomeFile(QStringLiteral("pictures/") + name);
    }

    // Uses EXPECT because ASSERT works only in functions that return void.
    Frmmain& Open() {
        host.Open();
        Frmmain* window = host.Window();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The node's picture at its centre.
    QColor NodeColour(Frmmain& window, int position) {
        // In a 32 x 32 picture the centre is pixel 16, 16. A node without a picture gives an
        // invalid colour, which equals none of the real colours a test expects.
        const QImage image = window.tree().NodeIcon(position).pixmap(32, 32).toImage();
        return image.isNull() ? QColor() : image.pixelColor(16, 16);
    }

    static QColor ImageColour(const QImage& image) {
        return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Searches all descendants of the parent for an object with both this type and this name. If
    // there is none, the failure names the control and the result is null.
    template <typename T> static T* Control(QObject& parent, const QString& name) {
        T* control = parent.findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    // The window's controls, by their names.
    static QString StatusText(Frmmain& window) {
        return Control<QLabel>(window, QStringLiteral("Panel1"))->text();
    }
    static int Progress(Frmmain& window) {
        return Control<QProgressBar>(window, QStringLiteral("ProgressBar1"))->value();
    }
    static QPushButton& CancelButton(Frmmain& window) {
        return *Control<QPushButton>(window, QStringLiteral("Cancel"));
    }
    static QMenu* MenuNamed(Frmmain& window, const QString& name) {
        return Control<QMenu>(*window.menuBar(), name);
    }
    static QAction* MenuItem(Frmmain& window, const QString& name) {
        return Control<QAction>(*window.menuBar(), name);
    }
    // Finds the toolbar first and then the action inside it, so an action of the same name in the
    // menu bar is not picked up.
    static QAction* ToolbarButton(Frmmain& window, const QString& key) {
        return Control<QAction>(*Control<QToolBar>(window, QStringLiteral("Toolbar1")), key);
    }
    static RightClick& ContextMenuForm(Frmmain& window) {
        return *Control<RightClick>(window, QStringLiteral("RightClick"));
    }

    // Members are built in this order and destroyed in reverse. The application comes first
    // because widgets need a QApplication; the program and the icon must outlive the agent, and
    // the agent the host.
    QApplication& application = WidgetApplication();
    TestProgram t;
    RecordingTrayIcon icon;
    TaskBar agent;
    LibraryWindow host;
};

} // namespace murivista::test
