#pragma once

#include "app/X11Session.h"

#include <functional>

namespace murivista::test {

// Starts the program under test in `session` on the home `home`, with
// `commands` after the home option and `environment` added to the
// session's; it shows its wallpaper on the root window, as on a bare X
// session.
QProcess& StartAgent(X11Session& session, const QString& home, const QStringList& commands = {},
                     const QProcessEnvironment& environment = {});

// The agent's icon, once the notification area shows it; empty when it did
// not in time.
std::optional<ShownWindow> WaitForAgentIcon(const X11Session& session);

// Right-clicks the agent's icon and waits until its menu is drawn, which is
// when it takes keys; where it is, or empty when it did not open.
std::optional<QRect> OpenAgentMenu(const X11Session& session, const ShownWindow& icon);

// Where the library window is, once it is shown.
std::optional<QRect> LibraryWindow(const X11Session& session);

// Gives the library window the keyboard through the window manager, and
// returns once it has it; false when there is no library window.
bool ActivateLibraryWindow(const X11Session& session);

// The library window's tree, enabled, shows a chosen node: a row drawn in
// the selection colour of Qt's own style, which a disabled tree (while the
// window loads or works) draws grey. `tree` is where the tree is on
// `screen`.
bool ShowsChosenNode(const QImage& screen, const QRect& tree);

// Where the tree is in the library window at `window`: its left third.
QRect TreeArea(const QRect& window);

// Waits until the library window takes commands, its tree showing a chosen
// node; where the window is then (the window manager may have moved it
// since it was first shown), or empty when it never did.
std::optional<QRect> WaitForLibraryWindowReady(const X11Session& session);

// For a failure's message: where the screen as it is now was kept (in
// $MURIVISTA_SCREENSHOTS, when it is set), or nothing.
std::string KeptScreen(const X11Session& session, const char* name);

// Presses `keys` (as xdotool names them) in the window that has the
// keyboard.
void PressKeys(const X11Session& session, const char* keys);

// Waits until a menu or box of the program other than the library window
// is drawn over what `before` showed; the window, or empty when none came.
// `before` is the screen as it was before the key or click that opens it.
std::optional<ShownWindow> WaitForPopUp(const X11Session& session, const QImage& before);

// Waits until a box the program opened has the keyboard, which the window
// manager gives it a moment after it is shown.
bool WaitUntilActive(const X11Session& session, const ShownWindow& box);

// The next line `process` prints that `wanted` accepts; empty when none
// came in time.
std::optional<QByteArray> WaitForLine(QProcess& process,
                                      const std::function<bool(const QByteArray&)>& wanted);

// Drags from the drag source's window at `from` (the murivista_drag_source
// helper) to `target` as a hand would, in steps, and lets go once the window
// under the pointer has taken the drag.
bool DragTo(const X11Session& session, QProcess& source, const QRect& from, const QPoint& target);

} // namespace murivista::test
