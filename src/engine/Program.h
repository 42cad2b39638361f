#pragma once

#include "engine/DrawsAhead.h"
#include "engine/MonitorRotation.h"
#include "engine/MonitorSettings.h"
#include "engine/Positions.h"
#include "engine/Settings.h"
#include "engine/ShownList.h"
#include "library/Library.h"
#include "platform/HomeDirectory.h"

namespace murivista {

// Forward declarations are enough because only references are held; code that calls a service
// includes its header itself.
class Prompter;
class EventPump;
class Clock;
class RandomSource;
class TickTimer;
class ProgramEnd;
class DesktopSettings;
class ScreenInfo;
class SoundPlayer;

// The platform services the program reaches the world through; tests hand in
// doubles.
struct Services {
    // Being references, these must all be bound at construction and must outlive the Program that
    // copies the struct.
    Prompter& prompter;
    EventPump& pump;
    Clock& clock;
    RandomSource& random;
    TickTimer& timer;
    ProgramEnd& end;
    DesktopSettings& desktop;
    ScreenInfo& screen;
    SoundPlayer& sound;
};

// Flags of the tray agent and the library window.
struct WindowFlags {
    bool Busy = false;
    bool CancelRequested = false;
    bool InTray = false;
    qint32 TickCount = 0;
    // An empty library is told once a run: the start-up alone chooses the
    // next picture three times, and every choice would tell it again.
    bool NoPicturesTold = false;
};

// The one application object: all the state of a run and the services it
// works through.
class Program {
public:
    Program(HomeDirectory home, Services services);

    const HomeDirectory& Home() const { return home_; }
    QString HomeFile(const QString& name) const { return home_.File(name); }

    Library& library() { return library_; }
    const Library& library() const { return library_; }
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    Positions& positions() { return positions_; }
    const Positions& positions() const { return positions_; }
    ShownList& shownList() { return shownList_; }
    const ShownList& shownList() const { return shownList_; }
    WindowFlags& flags() { return flags_; }
    MonitorSettings& monitorSettings() { return monitorSettings_; }
    const MonitorSettings& monitorSettings() const { return monitorSettings_; }
    // The picture on each monitor, in monitor order, when the last change
    // gave each its own; empty otherwise. See StillShown.
    QVector<ShownOnMonitor>& monitorPictures() { return monitorPictures_; }
    const QVector<ShownOnMonitor>& monitorPictures() const { return monitorPictures_; }

    Prompter& prompter() const { return services_.prompter; }
    EventPump& pump() const { return services_.pump; }
    Clock& clock() const { return services_.clock; }
    // The service's draws, which a look ahead (DrawsAhead::LookAhead) can
    // see before they are made.
    RandomSource& random() const { return random_; }
    DrawsAhead& drawsAhead() const { return random_; }
    TickTimer& timer() const { return services_.timer; }
    ProgramEnd& end() const { return services_.end; }
    DesktopSettings& desktop() const { return services_.desktop; }
    ScreenInfo& screen() const { return services_.screen; }
    SoundPlayer& sound() const { return services_.sound; }

private:
    HomeDirectory home_;
    Services services_;
    mutable DrawsAhead random_;
    Library library_;
    Settings settings_;
    Positions positions_;
    ShownList shownList_;
    WindowFlags flags_;
    MonitorSettings monitorSettings_;
    QVector<ShownOnMonitor> monitorPictures_;
};

} // namespace murivista
