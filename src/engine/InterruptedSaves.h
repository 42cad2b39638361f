#pragma once

namespace murivista {

class HomeDirectory;

// Removes the temporaries that saves cut short (a crash, a power cut) left
// beside the program's files in the home and among the thumbnails. Only
// names the saver makes for those files are touched.
void RemoveInterruptedSaves(const HomeDirectory& home);

} // namespace murivista
