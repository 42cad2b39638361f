/*
 * Joins the home and services, wrapping random draws for looking ahead.
 */
#include "engine/Program.h"

namespace murivista {

Program::Program(HomeDirectory home, Services services)
    : home_(std::move(home)), services_(services), random_(services.random) {}

} // namespace murivista
