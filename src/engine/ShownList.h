#pragma once

#include <vector>

namespace murivista {

class Library;

// Which pictures were shown in the current no-repeat cycle, by folder and
// picture number. It grows with the library, so any library fits.
class ShownList {
public:
    bool IsShown(int folder, int picture) const;
    void Mark(int folder, int picture, bool shown);
    void Clear();

private:
    std::vector<std::vector<bool>> rows_;
};

// True when every live picture of every live folder is marked; true for an
// empty library.
bool AllShown(const Library& library, const ShownList& shown);

} // namespace murivista
