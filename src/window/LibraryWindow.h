#pragma once

#include "tray/LibraryWindowHost.h"

#include <QPointer>

namespace murivista {

class Frmmain;
class Program;
class TaskBar;

// The library window as the tray agent opens and closes it: a new Frmmain
// for each opening, gone once its closing has run.
class LibraryWindow final : public LibraryWindowHost {
public:
    LibraryWindow(Program& program, TaskBar& agent);
    ~LibraryWindow() override;

    void Open() override;
    bool IsOpen() const override;
    bool Close() override;

    // The open window; null while it is closed.
    Frmmain* Window() const;

private:
    Program& program_;
    TaskBar& agent_;
    QPointer<Frmmain> window_;
};

} // namespace murivista
