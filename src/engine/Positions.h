#pragma once

#include <QtGlobal>

namespace murivista {

// 1-based folder and picture numbers; (0, 0) means no picture.
struct Positions {
    qint16 CurrentFolder = 0;
    qint16 CurrentPicture = 0;
    qint16 NextFolder = 0;
    qint16 NextPicture = 0;
};

} // namespace murivista
