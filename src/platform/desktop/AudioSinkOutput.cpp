// The sound module: the default audio output behind SoundOutput.
#include "platform/desktop/SoundModule.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

namespace murivista {
namespace {

// The return after the switch covers a value outside the enumerators; the switch has no default.
QAudioFormat::SampleFormat SampleFormatOf(WaveSound::Sample sample) {
    switch (sample) {
    case WaveSound::Sample::UInt8:
        return QAudioFormat::UInt8;
    case WaveSound::Sample::Int16:
        return QAudioFormat::Int16;
    case WaveSound::Sample::Int32:
        return QAudioFormat::Int32;
    case WaveSound::Sample::Float:
        return QAudioFormat::Float;
    }
    return QAudioFormat::Unknown;
}

// The samples are fed to a QAudioSink: QSoundEffect's shared sample cache
// can deadlock when the program exits after a sound.
class AudioSinkOutput final : public SoundOutput {
public:
    ~AudioSinkOutput() override { Stop(); }

    void Play(WaveSound sound) override {
        // Comes before the checks, so the old sound ends even when the new one cannot be played.
        // The early return below then leaves both members empty and Playing() false.
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        format.setSampleFormat(SampleFormatOf(sound.sample));
        if (device.isNull() || !device.isFormatSupported(format)) {
            return;
        }
        samples_ = std::make_unique<QBuffer>();
        // The bytes have to be set before open: QBuffer refuses setData while it is open.
        samples_->setData(std::move(sound.frames));
        samples_->open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        // Idle means every sample was played: close the stream then.
        QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
                         [sink = sink_.get()](QAudio::State state) {
                             if (state == QAudio::IdleState) {
                                 sink->stop();
                             }
                         });
        // The sink pulls from the buffer as it plays, so samples_ must stay alive and unchanged
        // until the sink is gone.
        sink_->start(samples_.get());
    }

    void Stop() override {
        if (sink_) {
            sink_->stop();
        }
        // The sink goes first because it still reads from the buffer. Calling Stop again with
        // nothing playing does no harm.
        sink_.reset();
        samples_.reset();
    }

    bool Playing() const override { return sink_ && sink_->state() != QAudio::StoppedState; }

private:
    // Members are destroyed in reverse order, which would free the buffer before the sink. The
    // destructor calls Stop to release them the right way round.
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> samples_;
};

} // namespace
} // namespace murivista

// C linkage keeps the name unmangled, so that it can be found by name at run time. The caller owns
// the new object.
extern "C" Q_DECL_EXPORT murivista::SoundOutput* murivista_new_sound_output() {
    return new murivista::AudioSinkOutput;
}
