/*
 * Holds the quick way of sending a command to a running agent against the Qt path. The first two
 * tests give QuickRequestFor argument lists and a made-up environment: it must either name the
 * same socket as the Qt functions do or return nothing. The last test has AskQuickly talk to a
 * real SingleInstance listener and checks the command that arrives and the outcome that comes
 * back. Places supplies the directories on disk, and Environment the variables, which it offers in
 * the form each of the two paths takes.
 */
#include "app/QuickCommand.h"

#include "platform/HomeDirectory.h"
#include "platform/RuntimeDirectory.h"
#include "tray/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace murivista {
namespace {

// Made on first use and then shared. QCoreApplication keeps references to argc and argv, so they
// are static and outlive this call.
QCoreApplication& Application() {
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "app_quick_command_test";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
    }
    return *QCoreApplication::instance();
}

// The result is UTF-8 whatever the locale, so a letter such as "ü" becomes two bytes.
std::string Local(const QString& text) {
    return text.toStdString();
}

// A private runtime directory, homes and a program directory of the test's own.
struct Places {
    // Must stay the first member: the initializers below call filePath() on it, and its destructor
    // removes the whole tree.
    QTemporaryDir root;
    QString runtime = root.filePath(QStringLiteral("run"));
    QString program = root.filePath(QStringLiteral("bin"));
    QString dataHome = root.filePath(QStringLiteral("data"));
    QString userHome = root.filePath(QStringLiteral("user"));
    QString given = root.filePath(QStringLiteral("given home"));
    Places() {
        for (const QString& directory : {program, dataHome + QStringLiteral("/murivista"), given,
                                         userHome + QStringLiteral("/.local/share/murivista")}) {
            QDir().mkpath(directory);
        }
        // Made apart from the others because its permissions matter: with owner-only access (0700)
        // it is accepted, while the second test shows one open to the group being turned down.
        QDir().mkdir(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

struct Environment {
    std::map<std::string, std::string> variables;
    std::string program;
    // The lambda holds a pointer to this Environment, which must therefore outlive the
    // QuickEnvironment. A missing variable reads as an empty string, so unset and empty look alike
    // to the quick path.
    QuickEnvironment Quick() const {
        return {[this](const char* name) {
                    const auto found = variables.find(name);
                    return found == variables.end() ? std::string() : found->second;
                },
                program};
    }
    QString Variable(const char* name) const {
        const auto found = variables.find(name);
        return found == variables.end() ? QString() : QString::fromStdString(found->second);
    }
};

// Where the Qt path of a later start would ask, for the same inputs.
std::string QtSocketPath(const std::optional<QString>& homeOption, const Environment& environment) {
    // The option comes already parsed, whereas the quick path has to find it in the raw arguments
    // itself.
    const QString home =
        ChooseHomeDirectory({homeOption, environment.Variable("MURIVISTA_HOME"),
                             QString::fromStdString(environment.program),
                             environment.Variable("XDG_DATA_HOME"), environment.Variable("HOME")});
    const RuntimeDirectory runtime =
        ChooseRuntimeDirectory(environment.Variable("XDG_RUNTIME_DIR"), QDir::tempPath());
    return Local(InstanceSocketName(runtime.path, home));
}

TEST(QuickCommandTest, AsksWhereTheQtPathAsksForEveryWayOfNamingTheHome) {
    Places places;
    const QString link = places.root.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(places.given, link));
    // Neither MURIVISTA_HOME nor XDG_DATA_HOME is set here, so a case that adds one of them tests
    // that variable alone.
    const Environment base{
        {{"XDG_RUNTIME_DIR", Local(places.runtime)}, {"HOME", Local(places.userHome)}},
        Local(places.program)};
    // The same choice is given twice: "arguments" for the quick path, "option" as the Qt path
    // would have parsed it. An empty option means that the environment names the home.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> more;
        std::optional<QString> option;
    };
    const std::vector<Case> cases = {
        {"--home DIR", {"--home", Local(places.given), "--change"}, {}, places.given},
        {"--home=DIR after the command",
         {"--change", "--home=" + Local(places.given)},
         {},
         places.given},
        {"a home through a link", {"--home", Local(link), "--pause"}, {}, link},
        {"MURIVISTA_HOME", {"--current"}, {{"MURIVISTA_HOME", Local(places.given)}}, {}},
        {"XDG_DATA_HOME", {"--resume"}, {{"XDG_DATA_HOME", Local(places.dataHome)}}, {}},
        {"HOME, with a relative XDG_DATA_HOME", {"--previous"}, {{"XDG_DATA_HOME", "data"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment = base;
        // insert() keeps a value that is already there, which is enough here because the cases add
        // only names that base lacks.
        environment.variables.insert(c.more.begin(), c.more.end());
        const std::optional<QuickRequest> request =
            QuickRequestFor(c.arguments, environment.Quick());
        // The request is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->socketPath, QtSocketPath(c.option, environment));
    }
}

// Most cases are a request that would do but for one detail, so that a nullopt points to that
// detail. A new case should likewise change one thing only.
TEST(QuickCommandTest, LeavesToTheQtPathWhatItWouldDecideDifferentlyOrNotAtAll) {
    Places places;
    const std::string home = Local(places.given);
    const Environment base{
        {{"XDG_RUNTIME_DIR", Local(places.runtime)}, {"HOME", Local(places.userHome)}},
        Local(places.program)};
    const QString portable = places.root.filePath(QStringLiteral("portable"));
    QDir().mkpath(portable);
    // An existing config.cfg beside the program is what marks the portable copy; the file can stay
    // empty.
    QFile config(portable + QStringLiteral("/config.cfg"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    const QString open = places.root.filePath(QStringLiteral("open"));
    QDir().mkdir(open);
    // This gives 0750: the group may list and enter the directory, which is already too much for a
    // private one.
    QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup);
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> more;
        // Empty means that the program directory of base is kept.
        std::string program;
    };
    // "/../given home" leads back to the existing home, so only its spelling is at issue. The byte
    // 0xff occurs nowhere in valid UTF-8. Its escape ends at the dot; a hex digit straight after
    // it would be read as part of the escape.
    const std::vector<Case> cases = {
        {"no command", {"--home", home}, {}, {}},
        {"--quit, which waits for the end", {"--home", home, "--quit"}, {}, {}},
        {"--help", {"--help"}, {}, {}},
        {"two commands", {"--home", home, "--change", "--pause"}, {}, {}},
        {"an unknown argument", {"--home", home, "--change", "--what"}, {}, {}},
        {"--home without a directory", {"--change", "--home"}, {}, {}},
        {"an empty --home", {"--home=", "--change"}, {}, {}},
        {"a home not made yet", {"--home", home + "/not yet", "--change"}, {}, {}},
        {"a home to be cleaned", {"--home", home + "/../given home", "--change"}, {}, {}},
        {"a portable copy", {"--change"}, {}, Local(portable)},
        {"no runtime directory", {"--home", home, "--change"}, {{"XDG_RUNTIME_DIR", ""}}, {}},
        {"a runtime directory others may enter",
         {"--home", home, "--change"},
         {{"XDG_RUNTIME_DIR", Local(open)}},
         {}},
        {"--set without a file", {"--home", home, "--set="}, {}, {}},
        {"--set of a path to be cleaned", {"--home", home, "--set", "/pictures/./a.png"}, {}, {}},
        {"--set of a name not in UTF-8", {"--home", home, "--set", "/p/\xff.png"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Environment environment = base;
        // Assigns instead of inserting, because some cases must replace the XDG_RUNTIME_DIR of
        // base, one of them with an empty value.
        for (const auto& [name, value] : c.more) {
            environment.variables[name] = value;
        }
        if (!c.program.empty()) {
            environment.program = c.program;
        }
        EXPECT_EQ(QuickRequestFor(c.arguments, environment.Quick()), std::nullopt);
    }
}

// The real listener of a running agent on this thread's events, asked on
// another thread as a later start would ask.
class RunningAgent {
public:
    explicit RunningAgent(const Places& places)
        : home_(places.given),
          instance_(std::make_unique<SingleInstance>(home_, RuntimeDirectory{places.runtime, {}})) {
        // The home is claimed before listening, the order in which this instance becomes the one
        // that later starts find.
        EXPECT_EQ(instance_->ClaimHome(), SingleInstance::Claim::Claimed);
        EXPECT_TRUE(instance_->Listen(
            [this](const AgentCommand& command, const SingleInstance::Replier& replier) {
                // Runs on the test's thread, from processEvents() in Ask, so "commands" and
                // "reply" need no lock.
                commands.push_back(command);
                // With no reply set, the replier is dropped unused and the instance destroyed. The
                // reset is queued because doing it here would destroy the SingleInstance while its
                // own callback is still running.
                if (reply) {
                    replier(*reply);
                } else {
                    // Gone before it answers, as an agent that crashed.
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(), [this] { instance_.reset(); },
                        Qt::QueuedConnection);
                }
            }));
    }

    // Sends the request from a second thread and serves the listener on this one until the outcome
    // is there. The lambda takes its own copy of the request.
    QuickOutcome Ask(const QuickRequest& request) {
        std::future<QuickOutcome> asked =
            std::async(std::launch::async, [request] { return AskQuickly(request); });
        // AskQuickly waits for an answer that only this thread's events can give. Calling get()
        // straight away would leave the listener unserved, so the loop waits in steps of 5 ms and
        // handles events between them.
        while (asked.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
            QCoreApplication::processEvents();
        }
        return asked.get();
    }

    // Set before each Ask. Without a value the agent vanishes instead of answering, and it does
    // not come back for later requests.
    std::optional<AgentReply> reply;
    std::vector<AgentCommand> commands;

private:
    QString home_;
    // Held by pointer so that the callback can end the instance while the RunningAgent itself
    // lives on.
    std::unique_ptr<SingleInstance> instance_;
};

TEST(QuickCommandTest, HandsTheCommandToTheRunningAgentAndTellsItsReplyAsTheQtPathDoes) {
    // Has to come before the agent: its socket events and the queued reset both go through the
    // application object.
    Application();
    Places places;
    RunningAgent agent(places);
    // HOME is left out, since every request in this test names its home with --home.
    const Environment environment{{{"XDG_RUNTIME_DIR", Local(places.runtime)}},
                                  Local(places.program)};
    const std::string home = Local(places.given);
    // The space, the "%20" and the "ü" must reach the agent unchanged; decoding the "%20" as in a
    // URL would make the comparison of the file fail.
    const QString oddFile = QStringLiteral("/pictures/a b %20 ü~.png");
    using Kind = QuickOutcome::Kind;
    using Reply = QuickOutcome::Reply;
    // "status", "out" and "err" are compared only for an Answered outcome, "told" and "text" only
    // for the others, so the unused fields of a case hold fillers.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::optional<AgentReply> reply;
        AgentCommand expected;
        Kind kind;
        int status;
        std::string out, err;
        Reply told;
        std::string text;
    };
    // An accepted text gets a final newline and goes to "out" with status 0; a refusal with a
    // reason goes to "err" behind "murivista: " with status 1. The case without a reply must stay
    // last, because it destroys the listener that the others need.
    const std::vector<Case> cases = {
        {"a change done",
         {"--home", home, "--change"},
         AgentReply{AgentAnswer::Accepted, {}},
         {AgentRequest::ChangeWallpaper, {}},
         Kind::Answered,
         0,
         "",
         "",
         Reply::Silent,
         ""},
        {"what is shown, in lines",
         {"--home", home, "--current"},
         AgentReply{AgentAnswer::Accepted, QStringLiteral("/p/ä b.png\nHoliday\nScale To Fit")},
         {AgentRequest::Current, {}},
         Kind::Answered,
         0,
         "/p/ä b.png\nHoliday\nScale To Fit\n",
         "",
         Reply::Silent,
         ""},
        {"a file refused with the agent's reason",
         {"--home", home, "--set", Local(oddFile)},
         AgentReply{AgentAnswer::Refused, QStringLiteral("a dialog of Murivista is open")},
         {AgentRequest::SetWallpaper, oddFile},
         Kind::Answered,
         1,
         "",
         "murivista: a dialog of Murivista is open\n",
         Reply::Silent,
         ""},
        {"a refusal without a reason, told in the program's words",
         {"--home", home, "--settings"},
         AgentReply{AgentAnswer::Refused, {}},
         {AgentRequest::OpenLibraryWindow, {}},
         Kind::TellWithQt,
         0,
         "",
         "",
         Reply::Refused,
         ""},
        {"an agent gone before it replied",
         {"--home", home, "--previous"},
         std::nullopt,
         {AgentRequest::PreviousWallpaper, {}},
         Kind::TellWithQt,
         0,
         "",
         "",
         Reply::Silent,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        agent.reply = c.reply;
        // Cleared so that the count below covers this case alone and would show a command
        // delivered twice.
        agent.commands.clear();
        const std::optional<QuickRequest> request =
            QuickRequestFor(c.arguments, environment.Quick());
        ASSERT_TRUE(request.has_value());
        const QuickOutcome outcome = agent.Ask(*request);
        // Guards the access to the first element below, and shows that the agent got the command
        // even in the case where it never answers.
        ASSERT_EQ(agent.commands.size(), 1u);
        EXPECT_EQ(agent.commands[0].request, c.expected.request);
        EXPECT_EQ(agent.commands[0].file, c.expected.file);
        EXPECT_EQ(outcome.kind, c.kind);
        if (c.kind == Kind::Answered) {
            EXPECT_EQ(outcome.status, c.status);
            EXPECT_EQ(outcome.out, c.out);
            EXPECT_EQ(outcome.err, c.err);
        } else {
            EXPECT_EQ(outcome.reply, c.told);
            EXPECT_EQ(outcome.text, c.text);
        }
    }
    // With the agent gone nobody listens: nothing is sent, and the Qt path
    // goes on to start one.
    const std::optional<QuickRequest> request =
        QuickRequestFor({"--home", home, "--change"}, environment.Quick());
    ASSERT_TRUE(request.has_value());
    // Relies on the last case having destroyed the instance. NotAsked differs from the TellWithQt
    // of that case: there the command had already been delivered, here it never left.
    EXPECT_EQ(AskQuickly(*request).kind, Kind::NotAsked);
}

} // namespace
} // namespace murivista
