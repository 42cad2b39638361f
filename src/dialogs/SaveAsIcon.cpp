/*
 * Saves a thumbnail as an icon or a bitmap under a name the user picks. Each answer from the file
 * box goes through TargetOf, which settles the final path and format, then through the overwrite
 * question, and only then through Encode and SaveWholeFile. Refusing the overwrite starts another
 * round; cancelling, a failure or a finished write ends the loop.
 */
#include "dialogs/SaveAsIcon.h"

#include "engine/Program.h"
#include "platform/AtomicFile.h"
#include "platform/Prompter.h"
#include "platform/imaging/BitmapFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>

namespace murivista {

namespace {

// The values are the 1-based positions of the entries in the filter string below, because TargetOf
// compares them with filterIndex; reorder both together.
enum class IconFormat { Icon = 1, Bitmap = 2 };

struct Target {
    QString path;
    IconFormat format;
};

constexpr int kBitmapBits = 8;

QString Extension(IconFormat format) {
    return format == IconFormat::Icon ? QStringLiteral("ico") : QStringLiteral("bmp");
}

// A name that already ends in one of the two extensions keeps it and its
// format, so a file's contents always match its name.
Target TargetOf(const FileDialogAnswer& answer) {
    const QString suffix = QFileInfo(answer.path).suffix().toLower();
    for (const IconFormat format : {IconFormat::Icon, IconFormat::Bitmap}) {
        if (suffix == Extension(format)) {
            return {answer.path, format};
        }
    }
    const IconFormat chosen =
        answer.filterIndex == int(IconFormat::Bitmap) ? IconFormat::Bitmap : IconFormat::Icon;
    // A name ending in a dot gets no second one: with the icon entry chosen, "cat." and "cat" both
    // become "cat.ico", while "cat.png" becomes "cat.png.ico".
    const QString dot = answer.path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".");
    return {answer.path + dot + Extension(chosen), chosen};
}

// An empty `error` means that `bytes` can be written.
struct Encoded {
    QByteArray bytes;
    QString error;
};

Encoded Encode(const QImage& thumbnail, IconFormat format) {
    if (thumbnail.isNull()) {
        return {{}, QCoreApplication::translate("SaveAsIcon", "there is no thumbnail to save")};
    }
    if (format == IconFormat::Bitmap) {
        return {WindowsBitmapFile(thumbnail, kBitmapBits), {}};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(thumbnail)) {
        return {{}, writer.errorString()};
    }
    return {bytes, {}};
}

} // namespace

std::optional<QString> SaveAsIcon(Program& program, const QImage& thumbnail) {
    Prompter& prompter = program.prompter();
    FileDialogRequest request{
        QCoreApplication::translate("SaveAsIcon", "Save As"),
        QCoreApplication::translate("SaveAsIcon", "Icons (*.ICO)|*.ico|Bitmap (*.BMP)|*.bmp|"),
        program.settings().DefaultIconDir, QString()};
    // The question is ours, asked about the name with its extension added.
    request.confirmOverwrite = false;
    for (;;) {
        const std::optional<FileDialogAnswer> answer = prompter.SaveFileBox(request);
        if (!answer || answer->path.trimmed().isEmpty()) {
            return std::nullopt;
        }
        const Target target = TargetOf(*answer);
        if (!ConfirmReplace(prompter, target.path)) {
            // The box comes back with the name as the user gave it, not with the added extension.
            // After a refused "cat.ico", "cat" can thus still become "cat.bmp" by switching the
            // entry.
            const QFileInfo chosen(answer->path);
            request.startDirectory = chosen.path();
            request.fileName = chosen.fileName();
            request.filterIndex = answer->filterIndex;
            continue;
        }
        const Encoded encoded = Encode(thumbnail, target.format);
        // Encoding is finished in memory first, so a picture that cannot be encoded never touches
        // the file.
        const SaveResult saved = encoded.error.isEmpty() ? SaveWholeFile(target.path, encoded.bytes)
                                                         : SaveResult{false, encoded.error};
        if (!saved.ok) {
            ReportSaveFailure(prompter, target.path, saved.error);
            return std::nullopt;
        }
        return target.path;
    }
}

} // namespace murivista
