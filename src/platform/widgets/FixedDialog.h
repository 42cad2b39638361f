#pragma once

#include <Qt>

namespace murivista {

// The window of a fixed-size dialog: a title bar with the system menu and a
// close box, neither maximise nor minimise box.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace murivista
