/*
 * Implements the program's interfaces to user and desktop with calls that do nothing or return
 * fixed values, so that a benchmark runs unattended and leaves the desktop alone. Since one class
 * derives from all these interfaces, a single object can fill several places in Services. It keeps
 * no state, so sharing it between those places has no effect on the results.
 */
#pragma once

#include "platform/DesktopSettings.h"
#include "platform/EventPump.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/SoundPlayer.h"
#include "platform/TickTimer.h"

#include <cstdio>
#include <cstdlib>

namespace murivista::bench {

// Services a benchmark run must never need: a prompt (an early end shows
// one first) means the figures are meaningless, so the run stops.
class QuietServices final : public Prompter,
                            public EventPump,
                            public TickTimer,
                            public ProgramEnd,
                            public DesktopSettings,
                            public ScreenInfo,
                            public SoundPlayer {
public:
    // Does not return, so no answer has to be made up; the text goes to stderr to show what
    // interrupted the run.
    MessageAnswer ShowMessage(const Message& message) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(message.text));
        std::exit(1);
    }
    // An empty optional means that no text was entered; the two file boxes below likewise return
    // no file.
    std::optional<QString> InputBox(const InputRequest&) override { return std::nullopt; }
    std::optional<FileDialogAnswer> OpenFileBox(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogAnswer> SaveFileBox(const FileDialogRequest&) override { return {}; }
    void DoEvents() override {}
    void SetInterval(int) override {}
    int Interval() const override { return 0; }
    void SetRegistryString(const QString&, const QString&, const QString&,
                           const QString&) override {}
    // Nonzero means success in the Windows function of this name.
    int SystemParametersInfo(int, int, const QString&, int) override { return 1; }
    // A fixed size keeps work that depends on the screen the same on every machine.
    QSize PrimaryScreenSize() const override { return {1920, 1080}; }
    void PlaySoundAsync(const QString&) override {}
};

} // namespace murivista::bench
