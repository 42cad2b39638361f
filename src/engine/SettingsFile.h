#pragma once

#include <QString>

namespace murivista {

class Program;

QString BoolText(bool flag);

// Reads the 25 lines of the settings file into the positions and settings.
// A missing line, or one that does not convert, takes its first-run value.
void ReadSettings(Program& program);

// Rewrites the settings file from the current values, then chooses the next
// picture.
void WriteSettings(Program& program);

// Writes the first-run file: every default as plain text.
void WriteDefaultSettings(Program& program);

} // namespace murivista
