/*
 * Reads a WAV file whole and passes it to an output that is fetched from the sound module on first
 * use and then kept.
 */
#include "platform/desktop/QtSoundPlayer.h"

#include "platform/ProgramModules.h"
#include "platform/desktop/SoundModule.h"
#include "platform/desktop/WaveFile.h"

namespace murivista {

QtSoundPlayer::QtSoundPlayer() = default;
// Defined here, where SoundOutput is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlaySoundAsync(const QString& file) {
    if (output_) {
        output_->Stop();
    }
    // Cleared before reading, so Current() does not name the old file when the new one is
    // unreadable.
    current_.clear();
    std::optional<WaveSound> sound = ReadWaveFile(file);
    if (!sound) {
        return;
    }
    current_ = file;
    // Without the module output_ stays null, and the next sound tries again.
    if (!output_) {
        if (const auto entry =
                reinterpret_cast<SoundModuleEntry>(ModuleEntry("sound", kSoundModuleEntry))) {
            output_.reset(entry());
        }
    }
    if (output_) {
        output_->Play(std::move(*sound));
    }
}

QString QtSoundPlayer::Current() const {
    return current_;
}

bool QtSoundPlayer::Playing() const {
    return output_ && output_->Playing();
}

} // namespace murivista
