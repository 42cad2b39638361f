// Loads no Qt of its own: a later start that hands its command to the
// running agent is done before Qt would be loaded (QuickCommand.h).
#include "app/Launcher.h"
#include "app/QuickCommand.h"

#include <cstdio>

using namespace murivista;

int main(int argc, char* argv[]) {
    const QuickOutcome asked = AskRunningAgentQuickly(argc, argv);
    switch (asked.kind) {
    case QuickOutcome::Kind::Answered:
        std::fputs(asked.out.c_str(), stdout);
        std::fputs(asked.err.c_str(), stderr);
        return asked.status;
    case QuickOutcome::Kind::TellWithQt:
        return TellAnswerWithQt(argc, argv, int(asked.reply), asked.text.c_str());
    case QuickOutcome::Kind::NotAsked:
        break;
    }
    return LaunchWithQt(argc, argv);
}
