#pragma once

#include "window/core/Command.h"

#include <array>
#include <functional>

namespace murivista {

// Where each command of the library window goes: one handler per command,
// whichever menu item or toolbar button asks for it. A command without a
// handler has no behaviour yet; its items stay disabled.
class CommandDispatcher {
public:
    void Connect(Command command, std::function<void()> handler);
    bool Has(Command command) const;
    // kRuns the command's handler; nothing when it has none.
    void Run(Command command) const;

private:
    std::array<std::function<void()>, kCommandCount> handlers_;
};

} // namespace murivista
