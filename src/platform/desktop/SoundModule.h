#pragma once

#include "platform/desktop/WaveFile.h"

namespace murivista {

// What the sound module (Qt Multimedia, loaded with the first sound)
// offers through its one entry point: a player made on the calling thread.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Stops the sound playing, then plays `sound` in the background on the
    // default audio output; nothing when there is none or it cannot take it.
    virtual void Play(WaveSound sound) = 0;
    virtual void Stop() = 0;
    // Whether an audio stream is open; it closes when the sound has ended.
    virtual bool Playing() const = 0;
};

inline constexpr char kSoundModuleEntry[] = "murivista_new_sound_output";
using SoundModuleEntry = SoundOutput* (*)();

} // namespace murivista
