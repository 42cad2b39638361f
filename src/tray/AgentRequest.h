#pragma once

namespace murivista {

// What a later start of the program asks of the running agent.
enum class AgentRequest {
    OpenLibraryWindow, // a plain second start, or --settings
    ChangeWallpaper,   // --change
    Quit,              // --quit
};

enum class AgentAnswer {
    Accepted,
    // A dialog of ours, or a change, is in the way; nothing was done.
    Busy,
    // No agent answered.
    NoAnswer,
};

} // namespace murivista
