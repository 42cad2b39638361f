#pragma once

#include "platform/SoundPlayer.h"

#include <QString>
#include <memory>

namespace murivista {

class SoundOutput;

// WAV files through the default audio output, playing on while the program
// goes on. A new sound stops the one playing. A file that is missing,
// unreadable or not an uncompressed WAV file plays nothing; so does a
// machine without an audio device, or without the program's sound module
// (Qt Multimedia is loaded with the first sound, not at start). Needs a Qt
// application object.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;

    void PlaySoundAsync(const QString& file) override;

    // The file playing or about to play; empty when there is none.
    QString Current() const;
    // Whether an audio stream is open for the current sound; it closes when
    // the sound has played to its end.
    bool Playing() const;

private:
    std::unique_ptr<SoundOutput> output_; // made with the first sound
    QString current_;
};

} // namespace murivista
