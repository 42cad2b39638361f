#include "window/LibraryWindow.h"

#include "window/Frmmain.h"

namespace murivista {

LibraryWindow::LibraryWindow(Program& program, TaskBar& agent) : program_(program), agent_(agent) {}

LibraryWindow::~LibraryWindow() {
    // The program is ending without the window's closing (the session
    // ended the event loop); the agent writes what it must.
    delete window_.data();
}

void LibraryWindow::Open() {
    if (IsOpen()) {
        window_->showNormal();
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = new Frmmain(program_, agent_);
    // Destroyed from the event loop once it has closed, never under a
    // handler that is still running.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->Form_Load();
}

bool LibraryWindow::IsOpen() const {
    return window_ && !window_->unloaded();
}

bool LibraryWindow::Close() {
    return !IsOpen() || window_->close();
}

Frmmain* LibraryWindow::Window() const {
    return IsOpen() ? window_.data() : nullptr;
}

} // namespace murivista
