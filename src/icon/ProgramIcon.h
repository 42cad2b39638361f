#pragma once

#include <QIcon>
#include <QImage>

namespace murivista {

// The program's icon, drawn here so that it needs no image file: a framed
// landscape with a sun.
QImage DrawProgramIcon(int size);

// The icon at the sizes desktops ask for.
QIcon ProgramIcon();

} // namespace murivista
