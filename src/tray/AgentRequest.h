#pragma once

#include <QString>

namespace murivista {

// What a later start of the program, or a caller on D-Bus, asks of the
// running agent.
enum class AgentRequest {
    OpenLibraryWindow, // a plain second start, or --settings
    ChangeWallpaper,   // --change
    Quit,              // --quit
    PreviousWallpaper, // --previous
    Pause,             // --pause
    Resume,            // --resume
    SetWallpaper,      // --set FILE
    Current,           // --current
};

struct AgentCommand {
    AgentRequest request = AgentRequest::OpenLibraryWindow;
    QString file; // the absolute path of --set
};

enum class AgentAnswer {
    Accepted,
    // Something is in the way, or the command cannot be done; nothing was
    // done, and the reply says why.
    Refused,
    // No agent answered.
    NoAnswer,
    // An agent took the command but gave no reply that reads, in time or at
    // all: it may have done it.
    Silent,
    // The agent that answered runs for another user; nothing was asked.
    OtherUser,
};

struct AgentReply {
    AgentAnswer answer = AgentAnswer::NoAnswer;
    // Why it was refused; or what --current prints, one line each.
    QString text;
};

} // namespace murivista
