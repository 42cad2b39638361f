#pragma once

#include "engine/Program.h"
#include "platform/DesktopSettings.h"
#include "platform/EventPump.h"
#include "platform/ProgramEnd.h"
#include "platform/RandomSource.h"
#include "platform/SoundPlayer.h"
#include "platform/TickTimer.h"
#include "support/ScriptedPrompter.h"

#include <QByteArray>
#include <QMap>
#include <QTemporaryDir>
#include <QVector>
#include <deque>
#include <functional>

namespace murivista::test {

class CountingPump final : public EventPump {
public:
    void DoEvents() override;
    int calls = 0;
    // Called with the number of the call (1-based), e.g. to press Cancel.
    std::function<void(int)> onCall;
};

class FixedClock final : public Clock {
public:
    qint64 MillisecondsSinceEpoch() const override { return now; }
    qint64 now = 1'700'000'000'000;
};

// Answers draws from a queue; once it is empty, from a real generator.
class ScriptedRandom final : public RandomSource {
public:
    void Randomize(qint64 seed) override;
    float Rnd() override;
    void Queue(std::initializer_list<float> draws) { draws_.insert(draws_.end(), draws); }
    int randomizeCalls = 0;
    int draws = 0;

private:
    std::deque<float> draws_;
    MixingRandomSource fallback_;
};

class RecordingTimer final : public TickTimer {
public:
    void SetInterval(int milliseconds) override;
    int Interval() const override { return interval; }
    int interval = 0;
    QVector<int> history;
};

struct RegistryWrite {
    QString root, subkey, valueName, text;
    bool operator==(const RegistryWrite&) const = default;
};

struct WallpaperCall {
    int action, parameter;
    QString path;
    int flags;
    bool operator==(const WallpaperCall&) const = default;
};

class RecordingDesktop final : public DesktopSettings {
public:
    void SetRegistryString(const QString& root, const QString& subkey, const QString& valueName,
                           const QString& text) override;
    int SystemParametersInfo(int action, int parameter, const QString& path, int flags) override;
    bool ReadsBitmapFile() const override { return readsBitmapFile; }
    QVector<RegistryWrite> writes;
    QVector<WallpaperCall> calls;
    // Called as the desktop is told, to look at what is on disk by then.
    std::function<void()> onCall;
    int result = 1;
    bool readsBitmapFile = true;
};

class FixedScreen final : public ScreenInfo {
public:
    QSize PrimaryScreenSize() const override { return size; }
    QSize size{1024, 768};
};

class RecordingSoundPlayer final : public SoundPlayer {
public:
    void PlaySoundAsync(const QString& file) override { played.append(file); }
    QStringList played;
};

// A program object in its own temporary home, on test doubles.
class TestProgram {
public:
    TestProgram();
    ~TestProgram();

    Program& program() { return program_; }
    QString HomePath() const { return home_.path(); }
    QString HomeFile(const QString& name) const;

    // Writes raw bytes to a file in the home (subdirectories created).
    QString WriteHomeFile(const QString& name, const QByteArray& bytes);
    QByteArray ReadHomeFile(const QString& name) const;
    bool HomeFileExists(const QString& name) const;

    // An (empty) picture file under the home's "pictures" directory.
    QString MakePictureFile(const QString& name);

    ScriptedPrompter prompter;
    CountingPump pump;
    FixedClock clock;
    ScriptedRandom random;
    RecordingTimer timer;
    ProgramEnd end;
    RecordingDesktop desktop;
    FixedScreen screen;
    RecordingSoundPlayer sound;

private:
    QTemporaryDir home_;
    Program program_;
};

// Lines joined with CR LF, each ended by one: how the program writes files.
QByteArray CrLfLines(std::initializer_list<const char*> lines);

// Common messages, as the program shows them.
Message NoPicturesMessage();
Message DroppedPicturesMessage();
Message ThumbnailLimitMessage();
Message FatalErrorMessage();

} // namespace murivista::test
