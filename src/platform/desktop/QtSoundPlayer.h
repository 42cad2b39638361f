#pragma once

#include "platform/SoundPlayer.h"

#include <QString>
#include <memory>

class QAudioSink;
class QBuffer;

namespace murivista {

// WAV files through the default audio output, playing on while the program
// goes on. A new sound stops the one playing. A file that is missing,
// unreadable or not an uncompressed WAV file plays nothing; so does a
// machine without an audio device. Needs a Qt application object.
//
// The samples are decoded here and fed to a QAudioSink: QSoundEffect's
// shared sample cache can deadlock when the program exits after a sound.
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
    void Stop();

    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> samples_;
    QString current_;
};

} // namespace murivista
