#include "engine/MonitorForecast.h"

#include "engine/Program.h"
#include "platform/EventPump.h"
#include "platform/ProgramEnd.h"
#include "platform/Prompter.h"
#include "platform/SoundPlayer.h"
#include "platform/TickTimer.h"

#include <QTemporaryDir>

namespace murivista {
namespace {

// What a rotation worked out ahead must never reach: it asks nothing,
// starts no timer and plays nothing.
class Unreached final : public Prompter, public EventPump, public TickTimer, public SoundPlayer {
public:
    MessageAnswer ShowMessage(const Message&) override { return MessageAnswer::Ok; }
    std::optional<QString> InputBox(const InputRequest&) override { return std::nullopt; }
    std::optional<FileDialogAnswer> OpenFileBox(const FileDialogRequest&) override { return {}; }
    std::optional<FileDialogAnswer> SaveFileBox(const FileDialogRequest&) override { return {}; }
    void DoEvents() override {}
    void SetInterval(int) override {}
    int Interval() const override { return 0; }
    void PlaySoundAsync(const QString&) override {}
};

} // namespace

QVector<PicturePlace> ForecastMonitorPictures(const Program& program,
                                              const QVector<Shape>& monitors,
                                              const PictureShapes& shapes) {
    // A history that runs out is cleared with its file: the copy's is in a
    // home of its own.
    const QTemporaryDir home;
    if (program.library().CountPictures() <= 0 || !home.isValid()) {
        return {};
    }
    Unreached unreached;
    ProgramEnd end;
    DrawsAhead::Look draws = program.drawsAhead().LookAhead();
    Program copy(HomeDirectory(home.path()),
                 Services{unreached, unreached, program.clock(), draws, unreached, end,
                          program.desktop(), program.screen(), unreached});
    copy.library() = program.library();
    copy.settings() = program.settings();
    copy.positions() = program.positions();
    copy.shownList() = program.shownList();
    copy.flags().NoPicturesTold = true;
    return TakeMonitorPictures(copy, monitors, shapes);
}

} // namespace murivista
