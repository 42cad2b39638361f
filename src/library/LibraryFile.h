#pragma once

#include "platform/FileSystem.h"

#include <optional>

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

// What a save wrote.
struct SavedLibrary {
    bool ok = false; // the file was written
    // The file's stamp right after, when it reads back as the table: while
    // the file still carries it, it holds what the table held at the save.
    std::optional<FileStamp> stamp;
};

// SaveLibrary, telling what it wrote.
SavedLibrary SaveLibraryForReadBack(Program& program);

// What LoadLibrary makes of the file `saved` wrote, made from the table as
// that save left it while the file is still the one written: the deleted
// entries gone, every picture's file looked for, the drops and the
// thumbnail limit as LoadLibrary has them. LoadLibrary itself otherwise.
bool ReadBackSavedLibrary(Program& program, const SavedLibrary& saved);

} // namespace murivista
