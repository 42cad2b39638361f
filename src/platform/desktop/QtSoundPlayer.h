#pragma once

#include "platform/SoundPlayer.h"

#include <QString>
#include <memory>

class QSoundEffect;

namespace murivista {

// WAV files through QSoundEffect, which plays on while the program goes on.
// A new sound stops the one playing. A file that is missing, unreadable or
// not a WAV file plays nothing; so does a machine without an audio device.
// Needs a Qt application object.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void PlaySoundAsync(const QString& file) override;

    // The file playing or about to play; empty when there is none.
    QString Current() const;

private:
    std::unique_ptr<QSoundEffect> effect_; // made on the first sound
};

} // namespace murivista
