#pragma once

namespace murivista {

// A session that ends, or a `kill`, asks the agent to end with SIGTERM (or
// SIGHUP, SIGINT): it then leaves its event loop as Exit would, so that
// what it saves at its end is saved. Call once the application exists.
void QuitOnTerminationSignals();

} // namespace murivista
