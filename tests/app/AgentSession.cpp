/*
 * Drives the agent from outside, as a user at the screen would: xdotool sends the keys and clicks,
 * while window lists and pictures of the root window tell what came of them. Nearly every step is
 * asynchronous, so the functions poll through WaitUntil and fetch windows and screen anew on each
 * try. What counts as drawn is judged by pixels, either by comparison with an earlier picture or
 * by looking for the selection colour. A caller therefore has to take the earlier picture before
 * it sends the key or click that opens something.
 */
#include "app/AgentSession.h"

#include <QDir>

namespace murivista::test {

namespace {

// `area` shows something else than `before` did: a window mapped there has
// drawn itself (until then the X server leaves what was below). A menu over
// the library window differs from it by little more than its text.
bool DrawnOver(const QImage& before, const QImage& now, const QRect& area) {
    // A window may reach past the edge of the screen, and pixel() needs coordinates inside both
    // pictures.
    const QRect inside = area.intersected(now.rect()).intersected(before.rect());
    if (inside.isEmpty()) {
        return false;
    }
    qint64 changed = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            changed += before.pixel(x, y) != now.pixel(x, y);
        }
    }
    // More than 2% of the pixels have to differ: a 100 x 50 area has 5000, so 101 changed pixels
    // are enough and 100 are not. The low share lets a menu count that differs from the window
    // below it by little but its text.
    return changed * 50 > qint64(inside.width()) * inside.height();
}

// The name alone does not single out the library window, so windows under 523 x 271 are passed
// over and the largest of the rest is taken. Between two of equal area the first listed stays.
std::optional<ShownWindow> LibraryWindowShown(const X11Session& session) {
    std::optional<ShownWindow> largest;
    const auto area = [](const QRect& r) { return r.width() * r.height(); };
    for (const ShownWindow& window : session.VisibleWindows(QStringLiteral("murivista"))) {
        if (window.name == QLatin1String("Murivista") && window.area.width() >= 523 &&
            window.area.height() >= 271 && (!largest || area(window.area) > area(largest->area))) {
            largest = window;
        }
    }
    return largest;
}

} // namespace

bool ShowsChosenNode(const QImage& screen, const QRect& tree) {
    static const QColor kSelection(48, 140, 198); // Fusion's highlight
    constexpr int kRowWidth = 40;
    const QRect inside = tree.intersected(screen.rect());
    // A row counts once 40 neighbouring pixels are within 12 of the highlight colour. The run
    // starts again at each line and after each pixel of another colour, so scattered pixels or
    // thin lines of that colour do not add up.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int run = 0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            run = Near(screen.pixelColor(x, y), kSelection, 12) ? run + 1 : 0;
            if (run >= kRowWidth) {
                return true;
            }
        }
    }
    return false;
}

QRect TreeArea(const QRect& window) {
    return QRect(window.left(), window.top(), window.width() / 3, window.height());
}

std::optional<QRect> WaitForLibraryWindowReady(const X11Session& session) {
    std::optional<QRect> window;
    // The window is looked up on each try, so the area returned is the one in which the chosen
    // node was seen. After a timeout `window` may still hold a place, which is why `ready`
    // decides.
    const bool ready = WaitUntil([&] {
        window = LibraryWindow(session);
        return window && ShowsChosenNode(session.RootWindow(), TreeArea(*window));
    });
    return ready ? window : std::nullopt;
}

std::string KeptScreen(const X11Session& session, const char* name) {
    const QString directory = qEnvironmentVariable("MURIVISTA_SCREENSHOTS");
    if (directory.isEmpty()) {
        return {};
    }
    // The directory is not created here. When saving fails the text is empty, so a failure's
    // message never names a picture that was not written.
    const QString path =
        QDir(directory).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    return session.RootWindow().save(path) ? " (the screen: " + path.toStdString() + ")"
                                           : std::string();
}

QProcess& StartAgent(X11Session& session, const QString& home, const QStringList& commands,
                     const QProcessEnvironment& environment) {
    QProcessEnvironment combined = session.Environment();
    combined.insert(QStringLiteral("MURIVISTA_DESKTOP"), QStringLiteral("x11"));
    // Inserted last, so that a caller's `environment` can override both the session's values and
    // the desktop set above.
    combined.insert(environment);
    return session.Start(QStringLiteral(MURIVISTA_EXECUTABLE),
                         QStringList{QStringLiteral("--home"), home} + commands, combined);
}

std::optional<ShownWindow> WaitForAgentIcon(const X11Session& session) {
    std::optional<ShownWindow> icon;
    WaitUntil([&] {
        icon = session.TrayIcon(QStringLiteral("murivista"));
        return icon.has_value();
    });
    return icon;
}

std::optional<QRect> OpenAgentMenu(const X11Session& session, const ShownWindow& icon) {
    // Taken before the click, since WaitForPopUp finds the menu by what has changed from this
    // picture.
    const QImage before = session.RootWindow();
    // Aimed at the icon's window wherever the tray has moved it meanwhile.
    session.Run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QStringLiteral("--window"), icon.id,
                 QString::number(icon.area.width() / 2), QString::number(icon.area.height() / 2),
                 QStringLiteral("click"), QStringLiteral("3")});
    const std::optional<ShownWindow> menu = WaitForPopUp(session, before);
    return menu ? std::optional<QRect>(menu->area) : std::nullopt;
}

std::optional<QRect> LibraryWindow(const X11Session& session) {
    const std::optional<ShownWindow> window = LibraryWindowShown(session);
    return window ? std::optional<QRect>(window->area) : std::nullopt;
}

bool ActivateLibraryWindow(const X11Session& session) {
    const std::optional<ShownWindow> window = LibraryWindowShown(session);
    // The chained getactivewindow prints an id once the activation has gone through, so empty
    // output is taken as failure.
    return window && !session
                          .Run(QStringLiteral("xdotool"),
                               {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                window->id, QStringLiteral("getactivewindow")})
                          .isEmpty();
}

void PressKeys(const X11Session& session, const char* keys) {
    session.Run(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
}

std::optional<ShownWindow> WaitForPopUp(const X11Session& session, const QImage& before) {
    std::optional<ShownWindow> shown;
    WaitUntil([&] {
        // The library window and the icon belong to the program too and are left out by id. Both
        // are looked up on each try, as either may appear or be replaced during the wait.
        const std::optional<ShownWindow> library = LibraryWindowShown(session);
        const std::optional<ShownWindow> icon = session.TrayIcon(QStringLiteral("murivista"));
        // The picture is taken before the windows are listed. One that is mapped in between is
        // compared with a screen that does not show it yet, and is found on a later try.
        const QImage now = session.RootWindow();
        for (const ShownWindow& window : session.VisibleWindows(QStringLiteral("murivista"))) {
            if ((!library || window.id != library->id) && (!icon || window.id != icon->id) &&
                DrawnOver(before, now, window.area)) {
                shown = window;
                return true;
            }
        }
        return false;
    });
    return shown;
}

bool WaitUntilActive(const X11Session& session, const ShownWindow& box) {
    bool ok = false;
    // The window list gives ids in hexadecimal and xdotool prints them in decimal: 0x1400007 has
    // to match 20971527. An id that cannot be read fails at once instead of waiting.
    const qulonglong id = box.id.toULongLong(&ok, 16);
    return ok && WaitUntil([&] {
               return session.Run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                          .trimmed()
                          .toULongLong() == id;
           });
}

std::optional<QByteArray> WaitForLine(QProcess& process,
                                      const std::function<bool(const QByteArray&)>& wanted) {
    std::optional<QByteArray> found;
    WaitUntil([&] {
        // A wait of 0 ms collects output that has arrived without blocking the poll. An unfinished
        // line stays in the buffer for the next try. Lines that `wanted` turns down are used up,
        // so a later call cannot find them.
        while (process.canReadLine() || process.waitForReadyRead(0)) {
            if (!process.canReadLine()) {
                break;
            }
            const QByteArray line = process.readLine().trimmed();
            if (wanted(line)) {
                found = line;
                return true;
            }
        }
        return false;
    });
    return found;
}

bool DragTo(const X11Session& session, QProcess& source, const QRect& from, const QPoint& target) {
    const auto moveTo = [&](const QPoint& point) {
        session.Run(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    };
    moveTo(from.center());
    session.Run(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")});
    // The pointer must not move on before the source reports that its drag has begun.
    if (!WaitForLine(source, [](const QByteArray& line) { return line == "dragging"; })) {
        return false;
    }
    for (int step = 1; step <= 10; ++step) {
        // Multiplying before dividing makes step 10 land exactly on `target`. From x = 100 to x =
        // 300, step 3 is at 160.
        moveTo(from.center() + (target - from.center()) * step / 10);
    }
    const bool accepted = WaitForLine(source, [](const QByteArray& line) {
                              return line == "accepted copy";
                          }).has_value();
    // The button is let go whether or not the drag was accepted, but only after the wait: a
    // release before the target has answered would end the drag without a drop.
    session.Run(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    return accepted;
}

} // namespace murivista::test
