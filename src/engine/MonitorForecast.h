#pragma once

#include "engine/MonitorRotation.h"

namespace murivista {

// The pictures the next change will give each monitor (TakeMonitorPictures
// with the same monitors and shapes), found on a copy of the rotation: its
// positions, its history and the home's files stay as they are, and the
// random draws it looks at are the ones the change will make. Empty for an
// empty library.
QVector<PicturePlace> ForecastMonitorPictures(const Program& program,
                                              const QVector<Shape>& monitors,
                                              const PictureShapes& shapes = {});

} // namespace murivista
