/*
 * Hands one command to the running agent over its Unix socket and reads one line back, with GLib
 * where the Qt path uses Qt. The arguments, home and runtime directory give the socket's path and
 * the line to send; then the exchange connects, checks the peer's user, sends and receives. Until
 * the connection stands, anything unusual ends as NotAsked, and the Qt path can start afresh.
 * After it, the outcome is Answered or TellWithQt, so that a command is not sent twice. Steps that
 * copy Qt's behaviour must keep giving Qt's results, or both paths would look for different
 * sockets.
 */
#include "app/QuickCommand.h"

#include <glib.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace murivista {

namespace {

// As SingleInstance waits: a change answers once it is done.
constexpr int kConnectTimeoutMs = 5000;
constexpr int kReplyTimeoutMs = 120000;
// As RuntimeDirectory accepts it.
constexpr size_t kMaxRuntimeDirectory = 60;

// `option` is what the user types, `word` what goes over the socket.
struct CommandWord {
    const char* option;
    const char* word;
};
// The commands a later start hands over as they are; --quit waits for the
// agent's end, which the Qt path watches.
constexpr CommandWord kCommandWords[] = {
    {"--change", "change-wallpaper"},
    {"--settings", "open-library-window"},
    {"--previous", "previous-wallpaper"},
    {"--pause", "pause"},
    {"--resume", "resume"},
    {"--current", "current"},
    {"--set", "set-wallpaper"},
};

bool StartsWith(const std::string& text, const char* start) {
    // Searching backwards from position 0 can only match at the start, so the rest of the text is
    // not scanned.
    return text.rfind(start, 0) == 0;
}

// An absolute path that cleaning would leave as it is.
bool IsCleanAbsolute(const std::string& path) {
    if (path.empty() || path[0] != '/' || (path.size() > 1 && path.back() == '/')) {
        return false;
    }
    // The added slash lets the same searches catch dots at the end: "/a/.." becomes "/a/../" and
    // is refused, while "/a/..b" passes.
    const std::string ended = path + '/';
    return ended.find("//") == std::string::npos && ended.find("/./") == std::string::npos &&
           ended.find("/../") == std::string::npos;
}

bool IsUtf8(const std::string& text) {
    return g_utf8_validate(text.data(), gssize(text.size()), nullptr);
}

std::optional<std::string> CurrentDirectory() {
    char directory[PATH_MAX];
    if (::getcwd(directory, sizeof directory) == nullptr) {
        return std::nullopt;
    }
    return std::string(directory);
}

// `path` made absolute as QDir and QFileInfo make it, when that needs no
// cleaning (which goes by the letters, not the links realpath follows).
std::optional<std::string> AbsolutePath(const std::string& path) {
    std::optional<std::string> absolute = path;
    if (path.empty() || path[0] != '/') {
        // In "/home/u", "pics/a.jpg" becomes "/home/u/pics/a.jpg". "../a.jpg" becomes
        // "/home/u/../a.jpg", which the check below refuses, so the Qt path cleans it.
        absolute = CurrentDirectory();
        if (absolute) {
            *absolute += '/' + path;
        }
    }
    if (!absolute || !IsCleanAbsolute(*absolute) || !IsUtf8(*absolute)) {
        return std::nullopt;
    }
    return absolute;
}

// As QFileInfo::canonicalFilePath gives it, of a path that needs no cleaning.
std::optional<std::string> Canonical(const std::string& path) {
    const std::optional<std::string> absolute = AbsolutePath(path);
    char resolved[PATH_MAX];
    // realpath fails for a path that does not exist, which is how a missing home ends up on the Qt
    // path. The result is checked for UTF-8 again because a link may lead to a name in other
    // bytes.
    if (!absolute || ::realpath(absolute->c_str(), resolved) == nullptr || !IsUtf8(resolved)) {
        return std::nullopt;
    }
    return std::string(resolved);
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

// The home as ChooseHomeDirectory picks it, canonical; empty where the Qt
// path decides more than this does (a portable copy, no $HOME).
std::optional<std::string> HomeOf(const std::optional<std::string>& option,
                                  const QuickEnvironment& environment) {
    // The first source that is given decides. An option that cannot be resolved does not fall back
    // to the variable, as that would reach the agent of another home.
    if (option) {
        return Canonical(*option);
    }
    if (const std::string variable = environment.variable("MURIVISTA_HOME"); !variable.empty()) {
        return Canonical(variable);
    }
    const std::string& program = environment.executableDirectory;
    if (program.empty() || Exists(program + "/config.cfg") || Exists(program + "/Folders.wal")) {
        return std::nullopt;
    }
    std::string dataHome = environment.variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask. With HOME=/home/u the result is
    // then /home/u/.local/share/murivista.
    if (dataHome.empty() || dataHome[0] != '/') {
        const std::string userHome = environment.variable("HOME");
        if (userHome.empty()) {
            return std::nullopt;
        }
        dataHome = userHome + "/.local/share";
    }
    return Canonical(dataHome + "/murivista");
}

// $XDG_RUNTIME_DIR where RuntimeDirectory takes it as it is.
std::optional<std::string> RuntimeDirectoryOf(const QuickEnvironment& environment) {
    const std::string path = environment.variable("XDG_RUNTIME_DIR");
    struct stat status {};
    // lstat does not follow a link, so a link in place of the directory fails S_ISDIR. Mode 0700
    // passes and 0750 does not. The length limit keeps the socket's path short: 60 bytes, 11 for
    // "/murivista-", 16 for the identity and 7 for ".socket" make 94, within the 108 of Linux's
    // sun_path.
    if (!IsCleanAbsolute(path) || path.size() > kMaxRuntimeDirectory ||
        ::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return std::nullopt;
    }
    return path;
}

// HomeIdentity: the first 16 hexadecimal digits of the SHA-256 of the path.
std::string IdentityOf(const std::string& canonicalHome) {
    // The path must be canonical already: two spellings of one home would give two identities, and
    // so two sockets.
    gchar* sum = g_compute_checksum_for_data(G_CHECKSUM_SHA256,
                                             reinterpret_cast<const guchar*>(canonicalHome.data()),
                                             canonicalHome.size());
    std::string identity(sum, 16);
    g_free(sum);
    return identity;
}

// As QByteArray::toPercentEncoding leaves the unreserved characters.
std::string PercentEncoded(const std::string& text) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    // The bytes are taken as unsigned, since a negative char would make c >> 4 index before the
    // table. A space (0x20) becomes "%20". Blanks and newlines, which divide and end the line
    // sent, thus cannot appear inside an encoded path.
    for (const unsigned char c : text) {
        if (g_ascii_isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += char(c);
        } else {
            encoded += '%';
            encoded += kDigits[c >> 4];
            encoded += kDigits[c & 15];
        }
    }
    return encoded;
}

// As QByteArray::fromPercentEncoding: a '%' without two digits stays.
std::string PercentDecoded(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text. In "a%20b" the '%' is at 1 and 3 < 5, so 2 * 16 +
        // 0 gives a space; in "a%2" the '%' is copied as it is.
        if (text[i] == '%' && i + 2 < text.size() && g_ascii_isxdigit(text[i + 1]) &&
            g_ascii_isxdigit(text[i + 2])) {
            decoded +=
                char(g_ascii_xdigit_value(text[i + 1]) * 16 + g_ascii_xdigit_value(text[i + 2]));
            // Steps over the two digits; the loop's own ++i steps over the '%'.
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// `word` is null until a command is found and points to a string literal, so nothing has to free
// it. `file` is filled only for set-wallpaper.
struct Parsed {
    std::optional<std::string> home;
    const char* word = nullptr;
    std::string file;
};

// The arguments when they are the plain form of one command handed over.
std::optional<Parsed> Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A "--home" at the very end fails this test, matches no branch below and returns empty,
        // so the Qt path reports the missing directory.
        if (argument == "--home" && i + 1 < arguments.size()) {
            parsed.home = arguments[++i];
        } else if (StartsWith(argument, "--home=")) {
            parsed.home = argument.substr(7);
        } else if (parsed.word != nullptr) {
            // A second command is left to the Qt path, even the same one repeated, and so is
            // --help after a command.
            return std::nullopt;
        } else if (StartsWith(argument, "--set=")) {
            parsed.word = "set-wallpaper";
            parsed.file = argument.substr(6);
        } else {
            for (const CommandWord& command : kCommandWords) {
                if (argument == command.option) {
                    parsed.word = command.word;
                }
            }
            if (parsed.word == nullptr) {
                // Reached by --help, --version, --quit and unknown words.
                return std::nullopt;
            }
            if (argument == "--set") {
                if (i + 1 >= arguments.size()) {
                    return std::nullopt;
                }
                parsed.file = arguments[++i];
            }
        }
    }
    const bool setting = parsed.word != nullptr && std::strcmp(parsed.word, "set-wallpaper") == 0;
    // A start without a command ends here too, with or without a home.
    if (parsed.word == nullptr || (parsed.home && parsed.home->empty()) ||
        (setting && (!IsUtf8(parsed.file) || parsed.file.empty()))) {
        return std::nullopt;
    }
    return parsed;
}

bool WaitFor(int socket, short events, int timeoutMs) {
    pollfd entry{socket, events, 0};
    int ready = 0;
    // A signal interrupts poll without anything being wrong, so it is called again, with the full
    // timeout.
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    // poll also counts an error or a hang-up as ready; the send or recv that follows then reports
    // it.
    return ready > 0;
}

bool SendAll(int socket, const std::string& line) {
    size_t sent = 0;
    while (sent < line.size()) {
        if (!WaitFor(socket, POLLOUT, kConnectTimeoutMs)) {
            return false;
        }
        // Without MSG_NOSIGNAL, an agent that closed the connection would end this process with
        // SIGPIPE; with it, send fails and the caller is told.
        const ssize_t written =
            ::send(socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR && errno != EAGAIN) {
            return false;
        }
        // send may take only part of the line, and the next round goes on from there. An
        // interrupted call adds nothing and is tried again.
        sent += written > 0 ? size_t(written) : 0;
    }
    return true;
}

// The reply's line without its end; empty when none came whole.
std::optional<std::string> ReceiveLine(int socket) {
    std::string line;
    char buffer[4096];
    while (line.find('\n') == std::string::npos) {
        // The timeout starts anew for each wait, so it limits the silence between two pieces, not
        // the whole reply.
        if (!WaitFor(socket, POLLIN, kReplyTimeoutMs)) {
            return std::nullopt;
        }
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        // 0 means that the agent closed the connection. What came before without a newline is
        // dropped rather than taken for a reply.
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
            return std::nullopt;
        }
        line.append(buffer, got > 0 ? size_t(got) : 0);
    }
    return line.substr(0, line.find('\n'));
}

QuickOutcome WithQt(QuickOutcome::Reply reply, std::string text = {}) {
    QuickOutcome outcome;
    outcome.kind = QuickOutcome::Kind::TellWithQt;
    outcome.reply = reply;
    outcome.text = std::move(text);
    return outcome;
}

QuickOutcome Told(int status, std::string out, std::string err) {
    QuickOutcome outcome;
    outcome.kind = QuickOutcome::Kind::Answered;
    outcome.status = status;
    outcome.out = std::move(out);
    outcome.err = std::move(err);
    return outcome;
}

// As RemoteCommand tells a reply that needs none of its own words.
QuickOutcome OutcomeOf(const std::string& line) {
    // "refused a%20b" gives the word "refused" and the text "a b". Without a blank the whole line
    // is the word and the text is empty.
    const size_t blank = line.find(' ');
    const std::string word = line.substr(0, blank);
    const std::string text =
        blank == std::string::npos ? std::string() : PercentDecoded(line.substr(blank + 1));
    const bool accepted = word == "ok";
    // An unknown word counts as no usable answer. The command was sent by then, so this must not
    // become NotAsked.
    if (!accepted && word != "refused" && word != "busy") {
        return WithQt(QuickOutcome::Reply::Silent);
    }
    const QuickOutcome::Reply reply =
        accepted ? QuickOutcome::Reply::Accepted : QuickOutcome::Reply::Refused;
    // A refusal without a reason needs a sentence of the program's own, and text that is not UTF-8
    // cannot be printed as it stands; both go to Qt together with the reply.
    if (!IsUtf8(text) || (!accepted && text.empty())) {
        return WithQt(reply, text);
    }
    if (accepted) {
        // An "ok" without text prints nothing, not even an empty line.
        return Told(0, text.empty() ? text : text + '\n', {});
    }
    return Told(1, {}, "murivista: " + text + '\n');
}

std::string ExecutableDirectory() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string executable(path, size_t(length));
    return executable.substr(0, executable.rfind('/'));
}

} // namespace

// Only looks things up and sends nothing, so the caller is free to take the Qt path whenever this
// returns empty.
std::optional<QuickRequest> QuickRequestFor(const std::vector<std::string>& arguments,
                                            const QuickEnvironment& environment) {
    const std::optional<Parsed> parsed = Parse(arguments);
    if (!parsed) {
        return std::nullopt;
    }
    const std::optional<std::string> home = HomeOf(parsed->home, environment);
    const std::optional<std::string> runtime = RuntimeDirectoryOf(environment);
    if (!home || !runtime) {
        return std::nullopt;
    }
    QuickRequest request{*runtime + "/murivista-" + IdentityOf(*home) + ".socket", parsed->word};
    if (!parsed->file.empty()) {
        // The agent may run in another working directory, so a relative file has to be made
        // absolute here. Links in it are kept, unlike those in the home.
        const std::optional<std::string> file = AbsolutePath(parsed->file);
        if (!file) {
            return std::nullopt;
        }
        // The slashes are encoded as well: "/u/my cat.jpg" makes the line "set-wallpaper
        // %2Fu%2Fmy%20cat.jpg".
        request.line += ' ' + PercentEncoded(*file);
    }
    request.line += '\n';
    return request;
}

QuickOutcome AskQuickly(const QuickRequest& request) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal size is refused too, because the terminating zero copied below needs a byte of its
    // own.
    if (request.socketPath.size() >= sizeof address.sun_path) {
        return {};
    }
    std::memcpy(address.sun_path, request.socketPath.c_str(), request.socketPath.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return {};
    }
    // A listener too busy to take the connection is waited for as long as
    // the Qt path waits for it (for a stream socket the send timeout bounds
    // the connecting too), and then left to the Qt path.
    const timeval connectTimeout{kConnectTimeoutMs / 1000, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &connectTimeout, sizeof connectTimeout);
    // Stays NotAsked when connect fails, as nobody has been sent anything then.
    QuickOutcome outcome;
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        ucred peer{};
        socklen_t length = sizeof peer;
        // Asked before the first byte is sent, so that a socket held by another user's process
        // does not get the command or the file's path.
        if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 ||
            peer.uid != ::geteuid()) {
            outcome = WithQt(QuickOutcome::Reply::OtherUser, request.socketPath);
        } else if (!SendAll(socket, request.line)) {
            // Part of the line may have reached the agent, so this is told as silence and not as
            // NotAsked.
            outcome = WithQt(QuickOutcome::Reply::Silent);
        } else {
            const std::optional<std::string> line = ReceiveLine(socket);
            outcome = line ? OutcomeOf(*line) : WithQt(QuickOutcome::Reply::Silent);
        }
    }
    ::close(socket);
    return outcome;
}

QuickOutcome AskRunningAgentQuickly(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const QuickEnvironment environment{[](const char* name) {
                                           const char* value = std::getenv(name);
                                           // A std::string cannot be made from a null pointer, so
                                           // an unset variable becomes the empty text that
                                           // QuickEnvironment promises.
                                           return std::string(value ? value : "");
                                       },
                                       ExecutableDirectory()};
    const std::optional<QuickRequest> request = QuickRequestFor(arguments, environment);
    // Without a request the default outcome is NotAsked, the same as when no agent listens.
    return request ? AskQuickly(*request) : QuickOutcome();
}

} // namespace murivista
