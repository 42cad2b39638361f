#pragma once

#include <QString>

namespace murivista::files {

inline const QString Library = QStringLiteral("Folders.wal");
inline const QString Settings = QStringLiteral("config.cfg");
inline const QString ShownList = QStringLiteral("picshown.wal");
inline const QString Wallpaper = QStringLiteral("murivista.bmp");
inline const QString ThumbnailDirectory = QStringLiteral("thumbnails");
// Names a new image while Paste New Image saves it.
inline const QString UnfinishedPaste = QStringLiteral("murivista.paste.txt");
// Where the decoders write their temporaries (DecoderTemporaries).
inline const QString DecoderTemporaries = QStringLiteral("decoding");

} // namespace murivista::files
