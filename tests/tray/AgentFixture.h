#pragma once

#include "engine/ProgramFiles.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "support/TestProgram.h"
#include "support/WidgetApplication.h"
#include "tray/RecordingTrayIcon.h"
#include "tray/TaskBar.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <span>

namespace murivista::test {

inline Message MissingPictureMessage() {
    return {QStringLiteral("Murivista was unable to find this picture, this could be due to the "
                           "file, or folder that contains the image, has been renamed or deleted. "
                           "This is classed as a fatal error and Murivista will now shut down. To "
                           "fix this error, simply restart Murivista, and the image database "
                           "will be recalculated."),
            QStringLiteral("Error Loading Image"), MessageIcon::Critical, MessageButtons::Ok};
}

inline Message WelcomeMessage() {
    return {QStringLiteral("You have not run this program before. You will now be taken into the "
                           "options screen. If you press cancel on the next screen, the defaults "
                           "will be assumed"),
            QStringLiteral("Welcome To Murivista"), MessageIcon::Information, MessageButtons::Ok};
}

// A picture of one colour: a real PNG file, with a 32 x 32 thumbnail of the
// same colour.
void AddColourPicture(TestProgram& t, qint16 folder, const QColor& colour);
// Writes a library of one folder "Holiday" with a picture of each colour,
// and the settings file; `tweak` adjusts the settings, which start from an
// in-order, no-sound, no-timer set.
void PrepareAgentHome(TestProgram& t, const QVector<QColor>& colours,
                      const std::function<void(Settings&)>& tweak = {});

// A picture of one colour and size, shown in `style`.
struct PictureMade {
    QColor colour;
    QSize size;
    qint16 style;
};
// As PrepareAgentHome, with a real picture file for each of `pictures` in
// its own size and style; or, with `picture` given, that picture alone,
// stretched.
void PrepareAgentHomeOf(TestProgram& t, std::span<const PictureMade> pictures,
                        const std::function<void(Settings&)>& tweak, const QImage& picture = {});

// A tray agent on test doubles, in a home prepared by the test.
class AgentFixture : public ::testing::Test {
protected:
    AgentFixture() : agent(t.program(), icon, Hooks()) {}

    TaskBar::Hooks Hooks() {
        return {[this] {
                    events.append(QStringLiteral("options"));
                    if (onOptions) {
                        onOptions();
                    }
                },
                [this] { ++quits; }, [this](const QString& text) { notices.append(text); }};
    }

    Program& program() { return t.program(); }

    void PrepareHome(const QVector<QColor>& colours,
                     const std::function<void(Settings&)>& tweak = {}) {
        PrepareAgentHome(t, colours, tweak);
    }

    void AddPicture(qint16 folder, const QColor& colour) { AddColourPicture(t, folder, colour); }

    // Two pictures, red then green, in order; nothing changes at start-up.
    void StartWithTwoPictures(const std::function<void(Settings&)>& tweak = {}) {
        PrepareHome({Qt::red, Qt::green}, [&](Settings& s) {
            s.ChangeOnStartup = false;
            if (tweak) {
                tweak(s);
            }
        });
        ASSERT_TRUE(agent.StartUp());
    }

    Picture& PictureAt(qint16 folder, qint16 slot) {
        return program().library().FolderAt(folder).Pictures[slot];
    }

    QAction* Item(int position) { return agent.mnuSystemTray().actions().at(position); }

    // The colour at the centre of a preview.
    static QColor CentreColour(const QPixmap& preview) {
        const QImage image = preview.toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    QString SettingsLine(int line) const {
        const QList<QByteArray> lines = t.ReadHomeFile(files::Settings).split('\n');
        return line <= lines.size() ? QString::fromLocal8Bit(lines[line - 1]).remove('\r')
                                    : QString();
    }

    QApplication& application = WidgetApplication();
    TestProgram t;
    RecordingTrayIcon icon;
    QStringList events;
    // What was told without waiting.
    QStringList notices;
    std::function<void()> onOptions;
    int quits = 0;
    TaskBar agent;
};

} // namespace murivista::test
