/*
 * Answers from this process's environment, read anew on each call.
 */
#include "app/DisplayCheck.h"

namespace murivista {

std::optional<QString> MissingDisplayHere() {
    return MissingDisplay(DisplayEnvironmentFromProcess());
}

} // namespace murivista
