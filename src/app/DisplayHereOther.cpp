#include "app/DisplayCheck.h"

namespace murivista {

// Windows and macOS draw without a display server.
std::optional<QString> MissingDisplayHere() {
    return std::nullopt;
}

} // namespace murivista
