/*
 * Holds what sound fields share: asking for a sound file and naming the controls around the field.
 * ChooseSoundFile returns a name only after it has passed the check for the library file, so a
 * caller can store the result without repeating that check.
 */
#include "window/SoundChoice.h"

#include "engine/Program.h"
#include "platform/Prompter.h"
#include "window/core/DetailsText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace murivista {

std::optional<QString> ChooseSoundFile(Program& program) {
    const std::optional<QString> chosen = program.prompter().OpenFileName(
        {QString(), QCoreApplication::translate("SoundChoice", "Wave Files (*.WAV)|*.wav|"),
         program.settings().DefaultSoundDir, QString()});
    // Cancelling and an empty name count alike as no choice, and neither shows a message.
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    // Checked here, while the user can still choose another file, and not when the library is
    // written.
    if (!FitsLibraryLine(*chosen)) {
        ShowMessage(program.prompter(),
                    QCoreApplication::translate(
                        "SoundChoice", "The name of this sound file holds characters that the "
                                       "library file cannot keep. Please rename the file or choose "
                                       "another one."),
                    QCoreApplication::translate("SoundChoice", "Sound File"),
                    MessageIcon::Critical);
        return std::nullopt;
    }
    return chosen;
}

void NameSoundControls(QLabel& caption, QLineEdit& field, QPushButton& browse, QPushButton& play) {
    // The caption's mnemonic now moves the focus to the field: with "&Sound File", Alt+S does so.
    caption.setBuddy(&field);
    field.setAccessibleName(QCoreApplication::translate("SoundChoice", "Sound file"));
    browse.setAccessibleName(QCoreApplication::translate("SoundChoice", "Choose sound file"));
    play.setAccessibleName(QCoreApplication::translate("SoundChoice", "Play sound"));
}

} // namespace murivista
