#pragma once

#include <functional>

class QObject;

namespace murivista {

// A session that ends, or a `kill`, asks the agent to end with SIGTERM (or
// SIGHUP, SIGINT): `ending` then runs from the event loop, as any event
// does, so that the agent can end as Exit would and save what it saves at
// its end. It runs while `owner` lives; call once the application exists.
void OnTerminationSignals(QObject& owner, std::function<void()> ending);

} // namespace murivista
