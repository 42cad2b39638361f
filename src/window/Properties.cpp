#include "window/Properties.h"

#include "engine/Program.h"
#include "platform/Trim.h"
#include "platform/imaging/PictureLoading.h"
#include "platform/widgets/ImagingView.h"
#include "window/core/DetailsText.h"
#include "window/core/PropertiesText.h"

#include <QGroupBox>
#include <QLabel>

namespace murivista {

Properties::Properties(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
    BuildControls();
}

void Properties::Form_Load() {
    const Library& library = program_.library();
    const QString& key = library.SelectedKey();
    Frame1->setTitle(key);
    PropImage->setVisible(program_.settings().ShowLargeInProperties);
    const qint16 folder = library.FindFolder(library.FolderOfPicture(key));
    const qint16 slot = folder == 0 ? 0 : library.FindPicture(key, folder);
    // A picture the library no longer has, or whose file is gone or cannot
    // be read, shows its name alone.
    if (slot == 0) {
        return;
    }
    const QString path = TrimSpaces(library.FolderAt(folder).Pictures[slot].Path);
    ImagingControl& control = PropImage->control();
    FileInfo info;
    try {
        info = control.GetFileInfo(path, 1);
    } catch (const ImagingError&) {
        return;
    }
    if (program_.settings().ShowLargeInProperties) {
        ShowPicture(path);
    }
    Label1->setText(PropertiesText(info.Width, info.Height,
                                   ColourText(info.BitsPerPixel, program_.settings().ColourDisplay),
                                   info.SizeDisk));
}

// The first page, resized to fill the view; nothing where it cannot be read.
void Properties::ShowPicture(const QString& path) {
    ImagingControl& control = PropImage->control();
    control.SetAutoRepaint(false);
    try {
        LoadPictureInto(control, path, std::nullopt);
        control.Size(control.DisplayWidth(), control.DisplayHeight(), kSizeResample);
    } catch (const ImagingError&) {
        control.SetPicture(QImage());
    }
    control.SetAutoRepaint(true);
}

void Properties::Command1_Click() {
    PropImage->control().SetPicture(QImage());
    QDialog::accept();
}

// Esc and the close box close as the button does.
void Properties::reject() {
    Command1_Click();
}

QString Properties::Details() const {
    return Label1->text();
}

QString Properties::PictureName() const {
    return Frame1->title();
}

void ShowPropertiesDialog(Program& program, QWidget* parent) {
    Properties dialog(program, parent);
    dialog.Form_Load();
    dialog.exec();
}

} // namespace murivista
