#include "platform/ProgramEnd.h"

#include <cstdlib>

namespace murivista {

void ProcessEnd::EndNow() {
    // Every file is written whole and renamed into place, so nothing is
    // half-written when the process stops here.
    std::exit(0);
}

} // namespace murivista
