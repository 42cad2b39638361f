#include "app/TerminationSignals.h"

namespace murivista {

// Windows ends a program through its windows' messages, which Qt handles.
void OnTerminationSignals(QObject&, std::function<void()>) {}

} // namespace murivista
