#pragma once

namespace murivista {

class Program;

// Reads the library file into the folder table, dropping pictures whose
// image file is gone (and rewriting the file without them). False when the
// file could not be read to its end: the table then holds only what came
// before the fault, and writing it back would shrink the file.
bool LoadLibrary(Program& program);

// Writes the live folders and pictures; false (after telling the user) when
// the file could not be written.
bool SaveLibrary(Program& program);

} // namespace murivista
