#pragma once

#include <QString>

namespace murivista {

// Plays a sound file without waiting for it; a file it cannot play plays nothing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlaySoundAsync(const QString& file) = 0;
};

} // namespace murivista
