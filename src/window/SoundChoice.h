#pragma once

#include <QString>
#include <optional>

namespace murivista {

class Program;

// The open box for a picture's sound, in the default sound directory.
// Nothing when it is cancelled, or when the chosen name could not be kept
// in the library file (the user is told so).
std::optional<QString> ChooseSoundFile(Program& program);

} // namespace murivista
