#include "window/SoundChoice.h"

#include "engine/Program.h"
#include "platform/Prompter.h"
#include "window/core/DetailsText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace murivista {

std::optional<QString> ChooseSoundFile(Program& program) {
    const std::optional<QString> chosen =
        program.prompter().OpenFileName({QString(), QStringLiteral("Wave Files (*.WAV)|*.wav|"),
                                         program.settings().DefaultSoundDir, QString()});
    if (!chosen || chosen->isEmpty()) {
        return std::nullopt;
    }
    if (!FitsLibraryLine(*chosen)) {
        ShowMessage(program.prompter(),
                    QStringLiteral("The name of this sound file holds characters that the "
                                   "library file cannot keep. Please rename the file or choose "
                                   "another one."),
                    QStringLiteral("Sound File"), MessageIcon::Critical);
        return std::nullopt;
    }
    return chosen;
}

void NameSoundControls(QLabel& caption, QLineEdit& field, QPushButton& browse, QPushButton& play) {
    caption.setBuddy(&field);
    field.setAccessibleName(QStringLiteral("Sound file"));
    browse.setAccessibleName(QStringLiteral("Choose sound file"));
    play.setAccessibleName(QStringLiteral("Play sound"));
}

} // namespace murivista
