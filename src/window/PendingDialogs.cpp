#include "window/PendingDialogs.h"

namespace murivista {

// Until the dialogs are built these show nothing.
void ShowAboutBox(Program&, QWidget*) {}
void ShowHelp(Program&, QWidget*) {}
void SaveAsIcon(Program&, const QImage&, QWidget*) {}

} // namespace murivista
