#pragma once

#include <QString>

namespace murivista {

class Program;

// What a load could not read would be lost at the next save: keeps the
// library file as it was beside it (Folders.wal.damaged, then -2, -3 ...,
// never over an older copy) and tells the user where. The same damage met
// again at a later load, when the newest copy holds the same bytes, is
// neither copied nor told again.
void KeepDamagedLibrary(Program& program, const QString& path);

} // namespace murivista
