#include "window/core/CommandDispatcher.h"

namespace murivista {

void CommandDispatcher::Connect(Command command, std::function<void()> handler) {
    handlers_[static_cast<std::size_t>(command)] = std::move(handler);
}

bool CommandDispatcher::Has(Command command) const {
    return static_cast<bool>(handlers_[static_cast<std::size_t>(command)]);
}

void CommandDispatcher::Run(Command command) const {
    // A copy: the handler may connect another one in its place.
    const std::function<void()> handler = handlers_[static_cast<std::size_t>(command)];
    if (handler) {
        handler();
    }
}

} // namespace murivista
