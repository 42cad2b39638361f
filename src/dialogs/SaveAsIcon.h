#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace murivista {

class Program;

// "Save As Icon" of the picture pane. Asks through the program's prompter
// for a file (the box titled "Save As", filter "Icons (*.ICO)|*.ico|Bitmap
// (*.BMP)|*.bmp|" on its first entry, starting in the DefaultIconDir
// setting) and writes `thumbnail`, the picture the pane shows beside
// "Thumbnail Image", there: a Windows icon for a name ending in .ico, an
// 8-bit Windows bitmap for one ending in .bmp, and for any other name the
// chosen entry's format with its extension added. An existing file is
// replaced only after the user says yes; no sends the user back to the box.
// A failed write is reported and leaves an existing file as it was.
// Answers the path written, or nothing when the user cancelled or the write
// failed.
std::optional<QString> SaveAsIcon(Program& program, const QImage& thumbnail);

} // namespace murivista
