#include "platform/desktop/QtSoundPlayer.h"

#include "platform/desktop/WaveFile.h"

#include <QSoundEffect>
#include <QUrl>

namespace murivista {

QtSoundPlayer::QtSoundPlayer() = default;
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::PlaySoundAsync(const QString& file) {
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
    }
    effect_->stop();
    if (!IsWaveFile(file)) {
        effect_->setSource(QUrl());
        return;
    }
    // Loading happens in the background; play() waits for it.
    effect_->setSource(QUrl::fromLocalFile(file));
    effect_->play();
}

QString QtSoundPlayer::Current() const {
    return effect_ ? effect_->source().toLocalFile() : QString();
}

} // namespace murivista
