#pragma once

#include <functional>

namespace murivista {

// The end of the program, asked for from inside a handler. Nothing ends the
// process there: the handlers still running see Requested() and do no more
// work, and whoever runs the program (the tray agent) ends it from the event
// loop once they have returned, without its unloading.
class ProgramEnd {
public:
    // Run at the first Request; without one the request is only recorded.
    void SetEnding(std::function<void()> ending) { ending_ = std::move(ending); }
    // Asks once; asking again adds nothing.
    void Request();
    bool Requested() const { return requested_; }

private:
    std::function<void()> ending_;
    bool requested_ = false;
};

} // namespace murivista
