#include "engine/Program.h"
#include "library/ItemRemoval.h"
#include "library/ThumbnailPaths.h"
#include "platform/Trim.h"
#include "render/ThumbnailCache.h"
#include "render/ThumbnailDraftMaking.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/core/AnnouncingDrafts.h"
#include "window/core/TreeLayout.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace murivista {

namespace {

// What redrawing a picture needs of it, copied: the window's events run
// while it is made.
struct Redrawn {
    ThumbnailRequest request;
    QString thumbFile;
};

// The library's pictures in the order they are redrawn.
class PictureOrder {
public:
    explicit PictureOrder(const Library& library) : library_(library) {}

    // The next picture, or none after the last.
    std::optional<Redrawn> Next() {
        while (folder_ <= library_.FolderCount()) {
            if (slot_ < library_.FolderAt(folder_).PictureCount()) {
                const Picture& picture = library_.FolderAt(folder_).Pictures[++slot_];
                return Redrawn{{TrimSpaces(picture.Path), false}, picture.ThumbFile};
            }
            ++folder_;
            slot_ = 0;
        }
        return std::nullopt;
    }

private:
    const Library& library_;
    qint16 folder_ = 1;
    qint16 slot_ = 0;
};

// A picture that cannot be read keeps no thumbnail; the tree shows NIF.DAT
// for it.
void PutInPlace(const Program& program, const QString& thumbFile, ThumbnailDraft draft) {
    if (!draft.thumbnail) {
        return;
    }
    const QString path = ThumbnailWritePath(program.Home(), program.library(), thumbFile);
    if (draft.thumbnail->PutInPlace(path).ok) {
        NoteThumbnailWritten(program.Home(), path);
    }
}

} // namespace

void Frmmain::ReThumb_Click() {
    const HomeDirectory& home = program_.Home();
    const float step = ProgressStep(program_.library());
    SetProgress(0);
    LongOperation redrawing(*this, program_.flags(), LongOperation::Cancel::Offered);
    SetStatus(QCoreApplication::translate("Frmmain", "Redrawing Thumbnails, Please Wait ..."));
    DoEvents();
    ClearPane();
    DeleteThumbnailFiles(home);
    ImageList1.Clear();
    ImageList1.Add(FixedPictureImage(home, FixedPicture::OpenFolder));
    ImageList1.Add(FixedPictureImage(home, FixedPicture::ClosedFolder));
    DoEvents();
    ReadLibrary();

    // The thumbnails are made on the picture workers while the window's
    // events run: nothing that asks the window meanwhile (Cancel, painting,
    // a screen reader) waits until a picture is done.
    PooledThumbnailDrafts pooled(ThumbnailDirectory(home), DraftWorkers(), [this] { DoEvents(); });
    PictureOrder announced(program_.library());
    AnnouncingDrafts drafts(pooled, [&announced]() -> std::optional<ThumbnailRequest> {
        const std::optional<Redrawn> next = announced.Next();
        return next ? std::optional(next->request) : std::nullopt;
    });
    PictureOrder taken(program_.library());
    float progress = 0;
    bool going = true;
    for (std::optional<Redrawn> picture = taken.Next(); going && picture; picture = taken.Next()) {
        PutInPlace(program_, picture->thumbFile, drafts.Take(picture->request));
        progress = std::min(progress + step, 100.0f);
        SetProgress(static_cast<int>(progress));
        going = redrawing.KeepGoing();
    }
    drafts.ForgetExpected();
    SetProgress(0);
    program_.flags().CancelRequested = false;
    SetCancelShown(false);
    BuildTree();
    ClearPane();
    SelectAfterRebuild();
}

} // namespace murivista
