#include "engine/Program.h"
#include "library/LibraryFile.h"
#include "library/ThumbnailPaths.h"
#include "platform/Trim.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/LoadPicture.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"
#include "window/MultiSelect.h"
#include "window/Properties.h"
#include "window/ViewAVI.h"

#include <QHash>

namespace murivista {

namespace {

constexpr int kThumbnailSide = 32;

using PictureKey = std::pair<QString, QString>; // folder and picture names, trimmed

QVector<PictureKey> LivePictures(const Library& library) {
    QVector<PictureKey> pictures;
    for (int f = 1; f <= library.FolderCount(); ++f) {
        const Folder& folder = library.FolderAt(static_cast<qint16>(f));
        if (!folder.IsLive()) {
            continue;
        }
        for (int p = 1; p <= folder.PictureCount(); ++p) {
            if (folder.Pictures[p].Deleted == 0) {
                pictures.append({TrimSpaces(folder.Name), TrimSpaces(folder.Pictures[p].Name)});
            }
        }
    }
    return pictures;
}

} // namespace

void Frmmain::mnuGenChange_Click() {
    MultiSelect dialog(program_, GenericChangeHost(), this);
    dialog.Form_Load();
    dialog.exec();
}

MultiSelectHost Frmmain::GenericChangeHost() {
    return {[this] { return ReadLibraryKeepingImages(); },
            [this] { return SaveLibraryUnlessPartial(); }, [this] { ReloadLibrary(); }};
}

// Reading the file gives every picture a fresh entry without its image in
// the tree's list: the images are handed back by name, so that the tree,
// which is not rebuilt, goes on showing each picture's own thumbnail.
bool Frmmain::ReadLibraryKeepingImages() {
    Library& library = program_.library();
    const QVector<PictureKey> before = LivePictures(library);
    QHash<PictureKey, qint16> images;
    for (int f = 1; f <= library.FolderCount(); ++f) {
        const Folder& folder = library.FolderAt(static_cast<qint16>(f));
        for (int p = 1; p <= folder.PictureCount(); ++p) {
            const PictureKey key{TrimSpaces(folder.Name), TrimSpaces(folder.Pictures[p].Name)};
            if (folder.IsLive() && folder.Pictures[p].Deleted == 0 && !images.contains(key)) {
                images.insert(key, folder.Pictures[p].ImageIndex);
            }
        }
    }
    ReadLibrary();
    for (int f = 1; f <= library.FolderCount(); ++f) {
        Folder& folder = library.FolderAt(static_cast<qint16>(f));
        for (int p = 1; p <= folder.PictureCount(); ++p) {
            Picture& picture = folder.Pictures[p];
            picture.ImageIndex = images.value({TrimSpaces(folder.Name), TrimSpaces(picture.Name)});
        }
    }
    return LivePictures(library) != before;
}

void Frmmain::mnuProperties_Click() {
    ShowPropertiesDialog(program_, this);
}

void Frmmain::mnuPickFrame_Click() {
    ViewAVI dialog(program_,
                   {[this] { return SaveLibraryUnlessPartial(); },
                    [this] {
                        RedrawThumbnail();
                        RefreshTree();
                    }},
                   this);
    bool ready = false;
    {
        // Indexing a long video lets events run.
        LongOperation opening(*this, program_.flags());
        ready = dialog.Form_Load();
    }
    if (ready) {
        dialog.exec();
    }
}

// Remakes the selected picture's thumbnail from its chosen frame. A frame
// that cannot be read or a thumbnail that cannot be written leaves the old
// thumbnail file, and the picture its old image in the tree's list.
void Frmmain::RedrawThumbnail() {
    Library& library = program_.library();
    const QString& key = library.SelectedKey();
    const qint16 folder = library.FindFolder(library.FolderOfPicture(key));
    const qint16 slot = folder == 0 ? 0 : library.FindPicture(key, folder);
    if (slot == 0) {
        return;
    }
    Picture& picture = library.FolderAt(folder).Pictures[slot];
    const QString path = TrimSpaces(picture.Path);
    const QString thumbnail =
        ThumbnailWritePath(program_.Home(), program_.library(), picture.ThumbFile);
    ImagingControl& picture2 = Picture1->Picture2();
    bool written = false;
    try {
        const FileInfo& info = picture2.GetFileInfo(path, 1);
        picture2.Load(path, info.BitsPerPixel, picture.Frame, 1);
        picture2.Size(kThumbnailSide, kThumbnailSide, kSizePlain);
        picture2.Save(thumbnail, format::Bmp, 24, -1, false);
        written = true;
    } catch (const ImagingError&) {
    }
    picture2.SetPicture(QImage());
    if (!written || !program_.settings().LoadThumbnails) {
        return;
    }
    const QImage made = LoadOwnPicture(thumbnail);
    if (!made.isNull()) {
        picture.ImageIndex = ImageList1.Add(made);
    }
}

} // namespace murivista
