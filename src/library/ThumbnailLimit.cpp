/*
 * Turns thumbnail loading off, with a message, a settings change and a settings write, when the
 * library holds more pictures than the limit.
 */
#include "library/ThumbnailLimit.h"

#include "engine/Program.h"
#include "engine/SettingsFile.h"
#include "platform/EventPump.h"
#include "platform/Prompter.h"

#include <QCoreApplication>

namespace murivista {

// Exactly 400 pictures still pass, 401 bring the message. Once the setting is off the first test
// returns early, so the message does not come again until something switches loading back on.
void CheckThumbnailLimit(Program& program) {
    // Counted only when it matters: the table may be large.
    if (!program.settings().LoadThumbnails ||
        program.library().CountPictures() <= kMaxLoadedThumbnails) {
        return;
    }
    ShowMessage(
        program.prompter(),
        QCoreApplication::translate("ThumbnailLimit",
                                    "You do not have enough free system resources to load in more "
                                    "than 400 thumbnail images, thumbnails have been disabled."),
        QCoreApplication::translate("ThumbnailLimit", "Not enough free resources"),
        MessageIcon::Critical);
    program.settings().LoadThumbnails = false;
    program.pump().DoEvents();
    WriteSettings(program);
}

} // namespace murivista
