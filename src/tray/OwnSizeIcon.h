#pragma once

#include <QIcon>
#include <QPixmap>

namespace murivista {

// An icon that gives its picture at the picture's own size whatever size is
// asked for, in every mode. Qt's export of menus to tray hosts asks for
// 16 x 16 pictures; the previews go out at their own 32 x 32 this way.
QIcon OwnSizeIcon(const QPixmap& picture);

} // namespace murivista
