#pragma once

#include "engine/Program.h"
#include "platform/DesktopSettings.h"
#include "platform/EventPump.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "platform/TickTimer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace murivista::fuzz {

// Services that answer every prompt with its first button and do nothing
// else; the clock stands still, so a run is the same every time.
class FuzzServices final : public Prompter,
                           public EventPump,
                           public Clock,
                           public TickTimer,
                           public ProgramEnd,
                           public DesktopSettings,
                           public ScreenInfo,
                           public SoundPlayer {
public:
    MessageAnswer ShowMessage(const Message& message) override;
    std::optional<QString> InputBox(const InputRequest&) override { return std::nullopt; }
    std::optional<FileDialogAnswer> OpenFileBox(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogAnswer> SaveFileBox(const FileDialogRequest&) override { return {}; }
    void DoEvents() override {}
    qint64 MillisecondsSinceEpoch() const override { return 1'700'000'000'000; }
    void SetInterval(int milliseconds) override { interval_ = milliseconds; }
    int Interval() const override { return interval_; }
    void SetRegistryString(const QString&, const QString&, const QString&,
                           const QString&) override {}
    int SystemParametersInfo(int, int, const QString&, int) override { return 1; }
    QSize PrimaryScreenSize() const override { return {1024, 768}; }
    void PlaySoundAsync(const QString&) override {}

private:
    int interval_ = 0;
};

// A fresh program in an empty home for each input. The picture paths
// "a.jpg", "b.png" and "c d.gif" name files that exist (made in the working
// directory), so that inputs can keep pictures.
class FuzzProgram {
public:
    FuzzProgram();

    Program& program() { return *program_; }
    // Writes `bytes` as the home's file `name`.
    void WriteHomeFile(const QString& name, const QByteArray& bytes);
    // A program on the same home, as the next start would see it.
    std::unique_ptr<Program> NextStart();

private:
    FuzzServices services_;
    MixingRandomSource random_;
    QString home_;
    std::unique_ptr<Program> program_;
};

// Every folder and picture field a save and a load carry, one per line.
QStringList Describe(const Library& library);

} // namespace murivista::fuzz
