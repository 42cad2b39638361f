#pragma once

namespace murivista {

// Installs the program's translation for the system's language (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) and Qt's own for its standard buttons and
// dialogs. A language the program does not ship stays English throughout,
// Qt's texts included. Needs the application object; call before any window.
void InstallTranslations();

} // namespace murivista
