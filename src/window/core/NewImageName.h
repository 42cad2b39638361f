#pragma once

#include <QString>
#include <optional>

namespace murivista {

// The save box of Paste New Image: its filter, the entry it opens with
// (JFIF) and the format code each upper-cased extension writes.
QString NewImageFilter();
inline constexpr int kNewImageFilterEntry = 2;
std::optional<qint16> NewImageFormat(const QString& upperCaseExtension);

// Where the new image goes, from the path the save box returned.
struct NewImageName {
    // The name held more than one full stop: the user must choose again.
    bool tooManyFullStops = false;
    QString directory; // with its final separator
    QString baseName;  // trimmed, up to the first full stop
    QString extension; // upper-cased, one of the table's; JPG otherwise
    qint16 format = 0;

    QString FileName() const { return baseName + QLatin1Char('.') + extension; }
    QString Path() const { return directory + FileName(); }
};

NewImageName NameNewImage(const QString& chosenPath);

} // namespace murivista
