/*
 * Gives each fuzz input a program on an emptied home directory, answers its prompts without a
 * user, and turns a library into lines of text that can be compared. The constructor makes the
 * home and the first program; a target then writes its input into the home before it calls a
 * loader. NextStart builds another program on the same home, so it loads what the first one saved.
 * The application object, the pictures and the temporary root are made once and shared by later
 * inputs.
 */
#include "support/FuzzProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace murivista::fuzz {

namespace {

QCoreApplication& Application() {
    // QCoreApplication keeps references to argc and argv, so both are static and live as long as
    // it does.
    static int argc = 1;
    static char name[] = "murivista_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// The pictures seeds may name, made once in the working directory.
void MakePictures() {
    static const bool made = [] {
        for (const char* name : {"a.jpg", "b.png", "c d.gif"}) {
            // Append creates a missing file and leaves the content of an existing one alone.
            QFile(QLatin1String(name)).open(QIODevice::WriteOnly | QIODevice::Append);
        }
        return true;
    }();
    Q_UNUSED(made);
}

const QString& HomeRoot() {
    static QTemporaryDir root;
    static const QString path = root.path();
    return path;
}

} // namespace

MessageAnswer FuzzServices::ShowMessage(const Message& message) {
    switch (message.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::RetryCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        break;
    }
    return MessageAnswer::Ok;
}

FuzzProgram::FuzzProgram() {
    Application();
    MakePictures();
    home_ = QDir(HomeRoot()).filePath(QStringLiteral("home"));
    // Files left by the previous input would otherwise be loaded along with this one.
    QDir(home_).removeRecursively();
    QDir().mkpath(home_);
    program_ = NextStart();
}

void FuzzProgram::WriteHomeFile(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(home_).filePath(name));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

std::unique_ptr<Program> FuzzProgram::NextStart() {
    // The programs share these service objects, so this FuzzProgram must outlive the one returned.
    return std::make_unique<Program>(HomeDirectory(home_),
                                     Services{services_, services_, services_, random_, services_,
                                              services_, services_, services_, services_});
}

QStringList Describe(const Library& library) {
    QStringList lines;
    // Folder and picture slots count from 1, so both loops include the count itself.
    for (qint16 i = 1; i <= library.FolderCount(); ++i) {
        const Folder& folder = library.FolderAt(i);
        lines.append(
            QStringLiteral("folder %1 [%2] %3").arg(i).arg(folder.Name).arg(folder.Deleted));
        for (qint16 j = 1; j <= folder.PictureCount(); ++j) {
            const Picture& picture = folder.Pictures[j];
            lines.append(QStringLiteral("  [%1] %2 %3 [%4] %5 [%6] [%7]")
                             .arg(picture.Path)
                             .arg(picture.Style)
                             .arg(picture.Frame)
                             .arg(picture.SoundFile)
                             .arg(picture.Deleted)
                             .arg(picture.Name, picture.ThumbFile));
        }
    }
    return lines;
}

} // namespace murivista::fuzz
