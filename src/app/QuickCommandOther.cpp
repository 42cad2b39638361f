#include "app/QuickCommand.h"

namespace murivista {

// Where the quick path is not built, every start goes the Qt path.
QuickOutcome AskRunningAgentQuickly(int, char**) {
    return {};
}

} // namespace murivista
