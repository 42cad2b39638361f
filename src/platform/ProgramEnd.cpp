/*
 * Records the first request before running the handler, so a nested Request returns at once.
 */
#include "platform/ProgramEnd.h"

namespace murivista {

void ProgramEnd::Request() {
    if (requested_) {
        return;
    }
    requested_ = true;
    if (ending_) {
        ending_();
    }
}

} // namespace murivista
