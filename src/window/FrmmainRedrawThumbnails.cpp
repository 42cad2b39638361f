#include "engine/Program.h"
#include "library/ItemRemoval.h"
#include "platform/imaging/ImagingError.h"
#include "render/ThumbnailCache.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/core/TreeLayout.h"

#include <QCoreApplication>
#include <algorithm>

namespace murivista {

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

    const Library& library = program_.library();
    float progress = 0;
    bool going = true;
    for (qint16 folder = 1; going && folder <= library.FolderCount(); ++folder) {
        for (qint16 slot = 1; going && slot <= library.FolderAt(folder).PictureCount(); ++slot) {
            try {
                MakeThumbnail(program_, Picture1->Picture2(), folder, slot);
            } catch (const ImagingError&) {
                // A picture that cannot be read keeps no thumbnail; the tree
                // shows NIF.DAT for it.
            }
            progress = std::min(progress + step, 100.0f);
            SetProgress(static_cast<int>(progress));
            going = redrawing.KeepGoing();
        }
    }
    SetProgress(0);
    program_.flags().CancelRequested = false;
    SetCancelShown(false);
    BuildTree();
    ClearPane();
    SelectAfterRebuild();
}

} // namespace murivista
