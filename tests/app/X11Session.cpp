/*
 * Brings up a private X display with a window manager and, if asked for, a notification area, and
 * lets tests find out what is shown there. The constructor starts server, openbox and trayer in
 * that order, because each needs the one before it, and stops at the first failure with the reason
 * in error_. Questions about the screen are answered by running tools such as xwininfo and import
 * in the session's environment and parsing their output, so an answer is a snapshot that may need
 * to be asked for again. The processes are kept in starting order in processes_, the server first,
 * and the destructor ends them backwards.
 */
#include "app/X11Session.h"

#include "support/SessionServers.h"

#include <QFile>
#include <QRegularExpression>

namespace murivista::test {

namespace {

// One line of `xwininfo -root -tree`: its depth, name, WM_CLASS and place.
struct TreeLine {
    // Count of leading blanks. A child window is printed deeper than its parent, which is how
    // TrayIcon tells what lies inside the panel.
    qsizetype indent = 0;
    QString id;
    QString name;
    QString instance;
    QString windowClass;
    QRect area;
};

// Lines that do not fit the pattern are dropped: headings, and windows without a WM_CLASS pair.
// For example `     0x1a00003 "Viewer": ("viewer" "Viewer")  640x480+0+0  +100+50` gives indent 5,
// name Viewer and the area QRect(100, 50, 640, 480). The quotes round the name are optional
// because xwininfo prints nameless windows without them.
std::vector<TreeLine> ParseTree(const QByteArray& text) {
    static const QRegularExpression pattern(QString::fromLatin1(
        R"re(^(\s*)(0x[0-9a-f]+) "?(.*?)"?: \("([^"]*)" "([^"]*)"\)\s+(\d+)x(\d+))re"
        R"re([+-]\d+[+-]\d+\s+\+(-?\d+)\+(-?\d+)\s*$)re"));
    std::vector<TreeLine> lines;
    for (const QByteArray& raw : text.split('\n')) {
        const QRegularExpressionMatch match = pattern.match(QString::fromLocal8Bit(raw));
        if (!match.hasMatch()) {
            continue;
        }
        // The position comes from the last pair of offsets, which is relative to the root window.
        // The pair next to the size is relative to the parent and is matched without being
        // captured.
        lines.push_back({match.capturedLength(1), match.captured(2), match.captured(3),
                         match.captured(4), match.captured(5),
                         QRect(match.captured(8).toInt(), match.captured(9).toInt(),
                               match.captured(6).toInt(), match.captured(7).toInt())});
    }
    return lines;
}

// WM_CLASS has two strings, and a match of either one is enough, whatever its case.
bool IsOfClass(const TreeLine& line, const QString& windowClass) {
    return line.instance.compare(windowClass, Qt::CaseInsensitive) == 0 ||
           line.windowClass.compare(windowClass, Qt::CaseInsensitive) == 0;
}

} // namespace

// The limit is inclusive: at tolerance 6 a channel may differ by 6 but not by 7. Alpha is not
// compared.
bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Tries places row by row from the top left and returns the first that fits, in coordinates of the
// whole screen. The area is cut to the screen first, so no pixel outside the image is read.
std::optional<QPoint> FindShown(const QImage& screen, const QRect& area, const QImage& needle) {
    const QRect inside = area.intersected(screen.rect());
    for (int y = inside.top(); y + needle.height() <= inside.bottom(); ++y) {
        for (int x = inside.left(); x + needle.width() <= inside.right(); ++x) {
            int close = 0;
            for (int j = 0; j < needle.height(); j += 2) {
                for (int i = 0; i < needle.width(); i += 2) {
                    close += Near(screen.pixelColor(x + i, y + j), needle.pixelColor(i, j), 6);
                }
            }
            // Only every second pixel in both directions is compared, a quarter of them, hence the
            // factor 4. A 32x32 needle has 256 samples and needs close * 4 >= 921, so 231 close
            // samples are enough and 230 are not.
            if (close * 4 >= needle.width() * needle.height() * 9 / 10) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

X11Session::X11Session(QSize screen, Tray tray) {
    if (!StartServer(screen)) {
        return;
    }
    // The reference stays valid when trayer or a test's program is added later, since processes_
    // holds pointers and the QProcess objects themselves do not move.
    QProcess& openbox = Start(QStringLiteral("openbox"), {}, Environment());
    // Waiting on the process itself, not its cached state, so that an openbox
    // that ended at once is told with its reason instead of waited for.
    if (!WaitUntil([&] {
            // The wait ends either when openbox has exited or when the root window carries the
            // property by which a window manager announces itself. The state is then checked once
            // more to tell the two apart.
            return openbox.waitForFinished(0) ||
                   Run(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                       .contains("window id");
        }) ||
        openbox.state() != QProcess::Running) {
        // "Still running" here means that the wait ran out. The exit code tells something only in
        // the other case.
        error_ = QStringLiteral("openbox did not start (%1, exit code %2): %3")
                     .arg(openbox.state() == QProcess::Running ? QStringLiteral("still running")
                                                               : QStringLiteral("ended"))
                     .arg(openbox.exitCode())
                     .arg(QString::fromLocal8Bit(openbox.readAllStandardError()) + OpenboxLog() +
                          ServerState());
        return;
    }
    if (tray == Tray::None) {
        return;
    }
    Start(QStringLiteral("trayer"),
          {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
           QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
           QStringLiteral("--height"), QStringLiteral("32"), QStringLiteral("--SetDockType"),
           QStringLiteral("true"), QStringLiteral("--transparent"), QStringLiteral("false")},
          Environment());
    // The panel is recognised by the same WM_CLASS pair that TrayIcon looks for, so the two must
    // change together.
    if (!WaitUntil([this] {
            return Run(QStringLiteral("xwininfo"),
                       {QStringLiteral("-root"), QStringLiteral("-tree")})
                .contains("(\"panel\" \"trayer\")");
        })) {
        error_ = QStringLiteral("trayer did not start");
    }
}

X11Session::~X11Session() {
    // Clients go before the server they are connected to. Ending Xvfb first would cut their
    // connection and make them fail on their own.
    for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
        EndProcess(**it);
    }
}

// Openbox writes its messages to a log in its cache, not to its output.
QString X11Session::OpenboxLog() const {
    // This path follows from XDG_CACHE_HOME as Environment sets it. Without a log the text is
    // empty.
    QFile log(home_.filePath(QStringLiteral(".cache/openbox/openbox.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

QString X11Session::ServerState() const {
    // The server is at the front because StartServer adds it before anything else, so this may be
    // called only after StartServer.
    QProcess& server = *processes_.front();
    return QStringLiteral("; Xvfb on %1 %2: %3")
        .arg(display_,
             server.waitForFinished(0) ? QStringLiteral("ended with %1").arg(server.exitCode())
                                       : QStringLiteral("runs"),
             QString::fromLocal8Bit(server.readAllStandardError()));
}

bool X11Session::StartServer(QSize screen) {
    // Stored before it is started, so that the destructor reaches the process even if the display
    // does not come up.
    processes_.push_back(std::make_unique<QProcess>());
    display_ = StartXvfb(*processes_.back(), error_, screen);
    return !display_.isEmpty();
}

QProcessEnvironment X11Session::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing of the desktop this test may run in reaches the session.
    for (const char* name :
         {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE",
          "SWAYSOCK", "HYPRLAND_INSTANCE_SIGNATURE", "MURIVISTA_HOME", "MURIVISTA_DESKTOP",
          "MURIVISTA_TICK_MS", "QT_STYLE_OVERRIDE", "QT_QPA_PLATFORMTHEME", "LANGUAGE"}) {
        // LANGUAGE is in the list because gettext prefers it to LC_ALL, so a value left over could
        // bring translated texts back.
        environment.remove(QString::fromLatin1(name));
    }
    // The texts the tests read are the English ones, whatever the developer's language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // No bus either: libdbus would otherwise start one for the display that
    // outlives the session.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    // Set by StartServer, so an environment made earlier would name no display.
    environment.insert(QStringLiteral("DISPLAY"), display_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // Nor anything of the machine's home: tools such as openbox write there.
    environment.insert(QStringLiteral("HOME"), home_.path());
    // These are set as well as HOME because inherited values would win over the defaults below
    // HOME and lead back out of home_.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       home_.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home_.filePath(QStringLiteral(".local/share")));
    return environment;
}

// A process is returned even if the program could not be started; the caller learns that from its
// state.
QProcess& X11Session::Start(const QString& program, const QStringList& arguments,
                            const QProcessEnvironment& environment) {
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    process->waitForStarted(kPatientWaitMs);
    processes_.push_back(std::move(process));
    return *processes_.back();
}

QByteArray X11Session::Run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(program, arguments);
    // After a timeout, or if the tool could not be started, the result is empty. Callers that
    // search the output then find nothing, and a WaitUntil loop simply asks again.
    if (!process.waitForFinished(kPatientWaitMs)) {
        process.kill();
        process.waitForFinished();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

// If import delivers nothing, the image is null.
QImage X11Session::RootWindow() const {
    return QImage::fromData(
        Run(QStringLiteral("import"),
            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")}),
        "PNG");
}

std::optional<ShownWindow> X11Session::TrayIcon(const QString& windowClass) const {
    const std::vector<TreeLine> lines = ParseTree(
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].instance != QLatin1String("panel") ||
            lines[i].windowClass != QLatin1String("trayer")) {
            continue;
        }
        // The lines after the panel belong to it as long as they are indented deeper. With the
        // panel at 5, lines at 8 or 11 are searched, and the next one at 5 ends the search.
        for (size_t j = i + 1; j < lines.size() && lines[j].indent > lines[i].indent; ++j) {
            // Docked before it is mapped: a click there would reach the tray.
            if (IsOfClass(lines[j], windowClass) && IsViewable(lines[j].id)) {
                return ShownWindow{lines[j].id, lines[j].name, lines[j].area};
            }
        }
    }
    return std::nullopt;
}

std::vector<ShownWindow> X11Session::VisibleWindows(const QString& windowClass) const {
    std::vector<ShownWindow> windows;
    const std::vector<TreeLine> lines = ParseTree(
        Run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}));
    for (const TreeLine& line : lines) {
        // The class is compared first because IsViewable starts a process for each window it is
        // asked about.
        if (IsOfClass(line, windowClass) && IsViewable(line.id)) {
            windows.push_back({line.id, line.name, line.area});
        }
    }
    return windows;
}

std::optional<QRect> X11Session::LargestWindow(const QString& windowClass) const {
    std::optional<QRect> largest;
    const auto area = [](const QRect& r) { return r.width() * r.height(); };
    for (const ShownWindow& window : VisibleWindows(windowClass)) {
        // Of equally large windows the first listed is kept. Without any window the result stays
        // empty.
        if (!largest || area(window.area) > area(*largest)) {
            largest = window.area;
        }
    }
    return largest;
}

bool X11Session::IsViewable(const QString& id) const {
    // The map state is IsViewable only if the window and all its ancestors are mapped. A window
    // that has gone since the tree was read has no such line and counts as not visible.
    return Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).contains("IsViewable");
}

} // namespace murivista::test
