#pragma once

namespace murivista {

// Qt on Unix names a combo box after the item it shows and leaves its label
// to a relation; a screen reader that reads names alone hears a value where
// the box's name belongs. Every combo box made after this call answers with
// its own accessible name, or the text of the label it is the buddy of, and
// tells its shown item as its value and as its text. Call once, after the
// QApplication is made: Qt asks the factory installed last first, and the
// application installs the one for Qt's own widgets.
void InstallComboBoxAccessibility();

} // namespace murivista
