/*
 * Copies, cuts and pastes pictures between the library and the clipboard, using the large view as
 * the place where the image is held. Copying loads the selected picture at full size, puts it on
 * the clipboard and fits the view again. Pasting puts the clipboard image into the view, asks for
 * a file name, saves the file, adds it to the library and rebuilds the tree. Painting is held back
 * meanwhile, so each way out has to switch it on again, through ScaleLargeViewBack, AbortPaste or
 * directly.
 */
#include "engine/InterruptedSaves.h"
#include "engine/Program.h"
#include "library/LibraryText.h"
#include "library/PictureAdding.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/Trim.h"
#include "platform/imaging/ImagingControl.h"
#include "platform/imaging/PictureLoading.h"
#include "window/DetailsPane.h"
#include "window/Frmmain.h"

#include <QCoreApplication>

namespace murivista {

namespace {

// Both values go to Save for each new image, whichever format its name has picked.
constexpr int kNewImageBits = 24;
constexpr int kNewImageQuality = 20;

void ReportCopyFailure(Prompter& prompter, const QString& reason) {
    // The reason is appended after the colon, so callers pass the rest of a sentence in lower
    // case.
    ShowMessage(prompter,
                QCoreApplication::translate(
                    "Frmmain", "Murivista could not put this picture on the clipboard: ") +
                    reason,
                QCoreApplication::translate("Frmmain", "Error Copying Image"),
                MessageIcon::Critical);
}

void ReportNoData(Prompter& prompter) {
    ShowMessage(prompter,
                QCoreApplication::translate(
                    "Frmmain", "There is no data which can be pasted on the clipboard."),
                QCoreApplication::translate("Frmmain", "No Data"), MessageIcon::Information);
}

// The live folder a new picture goes into: the selected folder, or the
// folder of the selected picture; empty when there is none.
QString TargetFolder(const Library& library, const std::optional<TreeNode>& selected) {
    if (!selected) {
        return QString();
    }
    // A picture node's parent key is its folder. The name is trimmed before the lookup, so
    // "Holiday " finds the folder "Holiday", and a name that is no longer in the library gives an
    // empty result.
    const QString name = selected->isFolder ? selected->key : selected->parentKey;
    return library.FindFolder(TrimSpaces(name)) != 0 ? TrimSpaces(name) : QString();
}

} // namespace

void Frmmain::mnuCopyImage_Click() {
    LongOperation copying(*this, program_.flags());
    copying.SetToolbarAtEnd(LongOperation::ToolbarAtEnd::ForPicture);
    // The result is not needed: a failure has already been reported, and the view must be fitted
    // and painting resumed in both cases.
    CopySelectedImage();
    SetStatus(QCoreApplication::translate("Frmmain", "Re-Scaling Image ..."));
    ScaleLargeViewBack();
}

void Frmmain::mnuCutImage_Click() {
    LongOperation cutting(*this, program_.flags());
    // The entry goes only once the clipboard holds its picture.
    if (CopySelectedImage()) {
        DeletePressed();
    }
    // Kept (the copy failed or the deletion was declined): shown as before.
    Library& library = program_.library();
    // Looking the entry up again covers a failed copy and a declined deletion alike. FindFolder
    // and FindPicture return 0 for what they do not find.
    const qint16 folder = library.FindFolder(library.FolderOfPicture(library.SelectedKey()));
    if (folder != 0 && library.FindPicture(library.SelectedKey(), folder) != 0) {
        ScaleLargeViewBack();
    }
    // Needed when the entry is gone, as ScaleLargeViewBack, which would also resume painting, was
    // then skipped.
    Picture1->Image1().SetAutoRepaint(true);
}

// Loads the selected picture at its full size into the large view, with
// painting held, and puts it on the clipboard. False, after telling the
// user why, when the clipboard did not get it.
bool Frmmain::CopySelectedImage() {
    SetStatus(QCoreApplication::translate("Frmmain", "Copying Image ... "));
    ImagingControl& image1 = Picture1->Image1();
    // Painting stays off on every return from here, so the full-size picture does not flash up;
    // the caller has to turn it on again.
    image1.SetAutoRepaint(false);
    const Library& library = program_.library();
    const QString& key = library.SelectedKey();
    const qint16 folder = library.FindFolder(library.FolderOfPicture(key));
    // Slot 0 stands for both misses, an unknown folder and a picture not in it, so one test below
    // is enough.
    const qint16 slot = folder == 0 ? 0 : library.FindPicture(key, folder);
    if (slot == 0) {
        ReportCopyFailure(
            program_.prompter(),
            QCoreApplication::translate("Frmmain", "no picture of the library is selected."));
        return false;
    }
    // A copy, so that loading does not depend on the entry staying in place in the library.
    const Picture picture = library.FolderAt(folder).Pictures[slot];
    try {
        LoadPictureInto(image1, TrimSpaces(picture.Path), picture.Frame);
        DoEvents();
        // A false result means there was no clipboard to use, while a picture that cannot be
        // loaded or copied arrives as an ImagingError; the user is told the reason in both cases.
        if (image1.Copy(kCopyEmptyFirst)) {
            return true;
        }
        ReportCopyFailure(
            program_.prompter(),
            QCoreApplication::translate("Frmmain", "there is no clipboard to put it on."));
    } catch (const ImagingError& error) {
        ReportCopyFailure(program_.prompter(), error.Message());
    }
    return false;
}

void Frmmain::ScaleLargeViewBack() {
    ImagingControl& image1 = Picture1->Image1();
    try {
        // An empty view has nothing to fit. If fitting fails, the view is emptied, so the
        // full-size picture is not left in it, and painting resumes below in either case.
        if (image1.HasBitmap()) {
            FitToDisplay();
        }
    } catch (const ImagingError&) {
        image1.SetPicture(QImage());
    }
    image1.SetAutoRepaint(true);
}

void Frmmain::mnuPasteImage_Click() {
    if (Picture1->Image1().Paste(kPasteAskOnly)) {
        PasteNewImage();
        return;
    }
    ReportNoData(program_.prompter());
    // The Paste command may have been enabled for data that has since left the clipboard, so the
    // states are worked out again.
    EnableToolbar(SelectionNamesFolder());
}

void Frmmain::PasteNewImage() {
    Library& library = program_.library();
    // Settled before the long operation starts and before the view is touched, so a refusal leaves
    // the shown picture as it was.
    const QString folder = TargetFolder(library, Tree->SelectedNode());
    if (folder.isEmpty()) {
        ShowMessage(program_.prompter(),
                    QCoreApplication::translate(
                        "Frmmain", "Please choose the folder for the new image first: select the "
                                   "folder, or a picture in it, and paste again."),
                    QCoreApplication::translate("Frmmain", "No Folder"), MessageIcon::Critical);
        return;
    }
    LongOperation pasting(*this, program_.flags());
    SetStatus(QCoreApplication::translate("Frmmain", "Pasting In New Image. Please Wait ..."));
    ImagingControl& image1 = Picture1->Image1();
    image1.SetAutoRepaint(false);
    // The view is about to hold an image that is not in the library, so the former picture must
    // not be remembered as the one to refit on a resize.
    largePicture_.reset();
    // The clipboard may have changed since it was asked.
    try {
        if (!image1.Paste(kPasteNow)) {
            ReportNoData(program_.prompter());
            AbortPaste();
            return;
        }
    } catch (const ImagingError& error) {
        ShowMessage(
            program_.prompter(),
            QCoreApplication::translate("Frmmain", "Murivista could not paste the image: ") +
                error.Message(),
            QCoreApplication::translate("Frmmain", "Error Pasting Image"), MessageIcon::Critical);
        AbortPaste();
        return;
    }
    // The image has to be a file first, because AddPictureFile works from a path. Up to this point
    // the library is unchanged.
    const std::optional<NewImageName> saved = SaveNewImage();
    if (!saved) {
        AbortPaste();
        return;
    }
    // On failure the saved file stays on disk, and the message gives its path so that the user can
    // find it.
    if (!AddPictureFile(saved->Path(), folder)) {
        ShowMessage(program_.prompter(),
                    QCoreApplication::translate(
                        "Frmmain", "The new image was saved as \"%1\", but it has not been "
                                   "added to the library: Murivista could not read the file back "
                                   "or make its thumbnail.")
                        .arg(saved->Path()),
                    QCoreApplication::translate("Frmmain", "Error Adding Image"),
                    MessageIcon::Critical);
        AbortPaste();
        return;
    }
    WriteLibrary();
    // The new picture is the one shown once the tree is rebuilt.
    library.SetSelectedKey(saved->FileName());
    RefreshTree();
    // The failing branches resume painting through AbortPaste; this is the way out after success.
    image1.SetAutoRepaint(true);
}

// Asks for the new file until the pasted image is written there; nothing
// when the user gives up.
std::optional<NewImageName> Frmmain::SaveNewImage() {
    Prompter& prompter = program_.prompter();
    ShowMessage(prompter,
                QCoreApplication::translate(
                    "Frmmain", "Please choose the directory and filename for the new image."),
                QCoreApplication::translate("Frmmain", "New Image"), MessageIcon::Information);
    FileDialogRequest request{QString(), NewImageFilter(),     DefaultStartDirectory(),
                              QString(), kNewImageFilterEntry, false};
    // Each refused name leads to another round. The loop ends with a saved file, with an empty or
    // cancelled dialog, or with Cancel at the name clash.
    for (;;) {
        const std::optional<QString> chosen = prompter.SaveFileName(request);
        if (!chosen || chosen->isEmpty()) {
            return std::nullopt;
        }
        // Kept in the request, so that the next round starts from the name just chosen and the
        // user can correct it.
        request.fileName = *chosen;
        const NewImageName name = NameNewImage(*chosen);
        // A name such as "my.new.bmp" is refused here, while "new.bmp" goes on to the next check.
        if (name.tooManyFullStops) {
            ShowMessage(prompter,
                        QCoreApplication::translate(
                            "Frmmain", "Your filename must not contain more than one full stop."),
                        QCoreApplication::translate("Frmmain", "Error"), MessageIcon::None);
            continue;
        }
        // Names the library could not take are refused before anything is
        // written.
        if (!FitsLibraryFile(name.Path())) {
            ReportUnkeepableName(prompter, QCoreApplication::translate(
                                               "Frmmain", "The new image cannot be saved as %1")
                                               .arg(PrintableText(name.Path())));
            continue;
        }
        const Library& library = program_.library();
        // Folder names are checked as well as picture names, because the tree finds both kinds of
        // node by key: a picture called like a folder could not be told from it.
        if (PictureNameInLibrary(library, name.Path()) ||
            library.FindFolder(name.FileName()) != 0) {
            const MessageAnswer answer =
                ShowMessage(prompter,
                            QCoreApplication::translate(
                                "Frmmain", "File already exists in array. Press OK to choose a new "
                                           "filename, or cancel to abort this process"),
                            QCoreApplication::translate("Frmmain", "Already Exists"),
                            MessageIcon::Critical, MessageButtons::OkCancel);
            if (answer == MessageAnswer::Ok) {
                continue;
            }
            return std::nullopt;
        }
        // A declined replacement asks for another name and does not end the paste.
        if (!ConfirmReplace(prompter, name.Path())) {
            continue;
        }
        try {
            // Alive just for the Save call. When Save throws, this object is destroyed before the
            // handler below reports the failure.
            const UnfinishedPaste unfinished(program_.Home(), name.Path());
            Picture1->Image1().Save(name.Path(), name.format, kNewImageBits, kNewImageQuality,
                                    false);
            return name;
        } catch (const ImagingError& error) {
            // There is no return after the report, so the loop asks again; the pasted image is
            // still in the view and can be saved under another name.
            ReportSaveFailure(prompter, name.Path(), error.Message());
        }
    }
}

void Frmmain::AbortPaste() {
    // Shows the selection again in place of the pasted image.
    const int node = FindNode(program_.library().SelectedKey());
    if (node != 0) {
        ClickNode(node);
    } else {
        ClearPane();
    }
    Picture1->Image1().SetAutoRepaint(true);
}

} // namespace murivista
