#pragma once

#include <array>
#include <cstddef>

namespace murivista {

// Every command of the library window's menus and toolbar.
enum class Command {
    CreateFolder,
    RemoveFolders,
    Options,
    Exit,
    CutImage,
    CopyImage,
    PasteImage,
    FindImage,
    GenericChange,
    RedrawThumbnails,
    Help,
    About,
    PickFrame,
    ImageProperties,
    Count,
};

// One flag per command, such as whether it is enabled.
class CommandFlags {
public:
    bool operator[](Command command) const { return flags_[Slot(command)]; }
    void Set(Command command, bool on) { flags_[Slot(command)] = on; }
    bool operator==(const CommandFlags&) const = default;

private:
    static std::size_t Slot(Command command) { return static_cast<std::size_t>(command); }
    std::array<bool, static_cast<std::size_t>(Command::Count)> flags_{};
};

} // namespace murivista
