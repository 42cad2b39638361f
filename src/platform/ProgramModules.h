#pragma once

#include <QFunctionPointer>

namespace murivista {

// The entry point `symbol` of one of the program's own modules ("video",
// "sound"): the parts that bring in large libraries most runs never need,
// loaded on first use from beside the program as installed, or from the
// build tree. Null when the module cannot be loaded. Loaded modules stay.
QFunctionPointer ModuleEntry(const char* module, const char* symbol);

} // namespace murivista
