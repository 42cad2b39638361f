#pragma once

#include <QString>

namespace murivista {

// Whether the file is there, readable and starts like a WAV file (a RIFF
// file of form WAVE). Other RIFF files, such as AVI, are not.
bool IsWaveFile(const QString& path);

} // namespace murivista
