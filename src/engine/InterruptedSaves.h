#pragma once

#include <QString>

namespace murivista {

class HomeDirectory;

// Removes the temporaries that saves cut short (a crash, a power cut) left
// beside the program's files in the home, among the thumbnails and beside
// the new image of an unfinished paste. Only names the saver makes for
// those files are touched.
void RemoveInterruptedSaves(const HomeDirectory& home);

// For as long as it lives, a note in the home names the new image being
// saved (anywhere the user chose), so that a start-up after the program
// was killed mid-save finds its temporary.
class UnfinishedPaste {
public:
    UnfinishedPaste(const HomeDirectory& home, const QString& newImagePath);
    ~UnfinishedPaste();
    UnfinishedPaste(const UnfinishedPaste&) = delete;
    UnfinishedPaste& operator=(const UnfinishedPaste&) = delete;

private:
    QString notePath_;
};

} // namespace murivista
