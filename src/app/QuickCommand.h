#pragma once

// Without Qt: a later start that only hands its command to the running agent
// is done before Qt is loaded, which costs more than the exchange itself.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace murivista {

// What the quick path needs of this process, so that a test can give its own.
struct QuickEnvironment {
    std::function<std::string(const char*)> variable; // empty when unset
    std::string executableDirectory;
};

// Where the running agent listens and the line to send it, as the Qt path
// makes them (SingleInstance). Empty whenever anything is out of the
// ordinary (no command, --quit, a home that does not exist yet, a portable
// copy, a runtime directory to be made, a path to be cleaned, text that is
// not UTF-8): the Qt path then does it all, as nothing was sent.
struct QuickRequest {
    std::string socketPath;
    std::string line;
    bool operator==(const QuickRequest&) const = default;
};
std::optional<QuickRequest> QuickRequestFor(const std::vector<std::string>& arguments,
                                            const QuickEnvironment& environment);

// How the exchange ended.
struct QuickOutcome {
    enum class Kind {
        NotAsked,   // no agent listens there: nothing was sent
        Answered,   // `out` and `err` are to be printed, `status` returned
        TellWithQt, // the reply needs the program's own words, in the user's language
    };
    // The reply for TellWithQt, as the Qt path names it (AgentAnswer).
    enum class Reply { Accepted, Refused, Silent, OtherUser };
    Kind kind = Kind::NotAsked;
    int status = 0;
    std::string out;
    std::string err;
    Reply reply = Reply::Silent;
    std::string text; // the reply's text (the socket's path for OtherUser)
};
QuickOutcome AskQuickly(const QuickRequest& request);

// Both for this process; NotAsked where the quick path is not built.
QuickOutcome AskRunningAgentQuickly(int argc, char** argv);

} // namespace murivista
