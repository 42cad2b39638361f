#pragma once

#include "engine/Program.h"
#include "library/ThumbnailPaths.h"
#include "platform/EventPump.h"
#include "platform/RandomSource.h"
#include "support/QuietServices.h"
#include "tray/TaskBar.h"
#include "tray/TrayIcon.h"

#include <QDir>
#include <QTemporaryDir>

namespace murivista::bench {

class NoTrayIcon final : public TrayIcon {
public:
    // Reports a tray although nothing is shown; the other overrides drop what they are given, the
    // callback included, so no tray input ever arrives.
    bool IsAvailable() override { return true; }
    void Add(const QIcon&, const QString&, QMenu&, Callback) override {}
    void Remove() override {}
    void PopUpMenu(QMenu&) override {}
    void OfferMenu(bool) override {}
};

// The program on real events and quiet services, with its tray agent, in
// its own home.
class BenchProgram {
public:
    BenchProgram()
        : program_(HomeDirectory(home_.path()), Services{quiet_, pump_, clock_, random_, quiet_,
                                                         quiet_, quiet_, quiet_, quiet_}),
          agent_(program_, icon_, {[] {}, [] {}, [](const QString&) {}}) {
        MakeThumbnailDir(program_.Home());
        program_.settings().ShowLargeInMain = true;
        program_.settings().ShowScaled = true;
        program_.settings().ColourDisplay = QStringLiteral("NOC");
    }

    Program& program() { return program_; }
    TaskBar& agent() { return agent_; }
    QString Path(const QString& name) const { return QDir(home_.path()).filePath(name); }

private:
    // Declaration order matters: the folder and services exist before program_ and agent_ are
    // built from them, and are destroyed after both.
    QTemporaryDir home_;
    QuietServices quiet_;
    QtEventPump pump_;
    SystemClock clock_;
    MixingRandomSource random_;
    Program program_;
    NoTrayIcon icon_;
    TaskBar agent_;
};

} // namespace murivista::bench
