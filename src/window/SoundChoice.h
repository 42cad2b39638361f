#pragma once

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace murivista {

class Program;

// The open box for a picture's sound, in the default sound directory.
// Nothing when it is cancelled, or when the chosen name could not be kept
// in the library file (the user is told so).
std::optional<QString> ChooseSoundFile(Program& program);

// Names the sound field and its two buttons, whose captions ("...", ">")
// say nothing to a screen reader.
void NameSoundControls(QLabel& caption, QLineEdit& field, QPushButton& browse, QPushButton& play);

} // namespace murivista
