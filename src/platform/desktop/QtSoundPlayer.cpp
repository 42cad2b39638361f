#include "platform/desktop/QtSoundPlayer.h"

#include "platform/desktop/WaveFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

namespace murivista {
namespace {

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

} // namespace

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() {
    Stop();
}

void QtSoundPlayer::Stop() {
    if (sink_) {
        sink_->stop();
    }
    sink_.reset();
    samples_.reset();
    current_.clear();
}

void QtSoundPlayer::PlaySoundAsync(const QString& file) {
    Stop();
    std::optional<WaveSound> sound = ReadWaveFile(file);
    if (!sound) {
        return;
    }
    current_ = file;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(sound->sampleRate);
    format.setChannelCount(sound->channels);
    format.setSampleFormat(SampleFormatOf(sound->sample));
    if (device.isNull() || !device.isFormatSupported(format)) {
        return;
    }
    samples_ = std::make_unique<QBuffer>();
    samples_->setData(std::move(sound->frames));
    samples_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    // Idle means every sample was played: close the stream then.
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, sink_.get(),
                     [sink = sink_.get()](QAudio::State state) {
                         if (state == QAudio::IdleState) {
                             sink->stop();
                         }
                     });
    sink_->start(samples_.get());
}

QString QtSoundPlayer::Current() const {
    return current_;
}

bool QtSoundPlayer::Playing() const {
    return sink_ && sink_->state() != QAudio::StoppedState;
}

} // namespace murivista
