/*
 * Lets the user change the sound or style of several pictures of one folder together, or delete
 * them. The slider chooses the folder and the list shows its pictures, row 0 being slot 1. Each
 * change passes through ChangeSelected, which alters the library in memory, has the host write and
 * read it back, and fills the list again with the selection restored. The main window's tree is
 * not touched until the dialog closes, when Form_Unload has it rebuilt if anything made it out of
 * date.
 */
#include "window/MultiSelect.h"

#include "engine/Program.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/SoundPlayer.h"
#include "platform/Trim.h"
#include "window/SoundChoice.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

namespace murivista {

MultiSelect::MultiSelect(Program& program, MultiSelectHost host, QWidget* parent)
    : QDialog(parent), program_(program), host_(std::move(host)) {
    BuildControls();
}

void MultiSelect::Form_Load() {
    ListChanged_ = false;
    // When the host's reading reports a difference, the tree is rebuilt on closing even if the
    // user changes nothing here.
    treeStale_ = host_.readLibrary();
    ShowFolder(1);
}

// The slider at a folder's slot, and the folder's pictures in the list.
void MultiSelect::ShowFolder(qint16 folderSlot) {
    const qint16 folders = program_.library().FolderCount();
    {
        // Setting the range and value would otherwise run Slider1_Change and fill the list from
        // places passed on the way; LoadIntoList is called once below instead.
        const QSignalBlocker blocker(Slider1);
        Slider1->setMinimum(1);
        // A slider needs two places; with one folder it stays still.
        Slider1->setMaximum(folders == 1 ? 2 : std::max<int>(folders, 1));
        Slider1->setEnabled(folders > 1);
        Slider1->setValue(folderSlot);
    }
    LoadIntoList(folderSlot);
}

void MultiSelect::LoadIntoList(qint16 folderSlot) {
    const Library& library = program_.library();
    folderSlot_ = folderSlot;
    // Keeps List1_Click from acting on selection changes raised while the list is half filled.
    filling_ = true;
    List1->clear();
    QString name;
    // With no folders, slot 1 does not exist, and the list and the name stay empty.
    if (library.HasFolderSlot(folderSlot)) {
        const Folder& folder = library.FolderAt(folderSlot);
        name = folder.Name;
        for (int slot = 1; slot <= folder.PictureCount(); ++slot) {
            List1->addItem(folder.Pictures[slot].Name);
        }
    }
    filling_ = false;
    Label1->setText(QCoreApplication::translate("MultiSelect", "Folder Name: ") + name);
    SetControlsEnabled(false, false, false, false, false);
    Text1->clear();
    Combo1->setCurrentIndex(-1);
}

void MultiSelect::Slider1_Change(int value) {
    LoadIntoList(static_cast<qint16>(value));
}

void MultiSelect::List1_Click() {
    if (filling_) {
        return;
    }
    const QList<int> rows = SelectedRows();
    // Only a single picture has its sound and style shown. With several, the sound can be chosen,
    // the style set and the pictures deleted, but both fields stay empty because the values may
    // differ; with none, all five controls are off.
    if (rows.size() == 1) {
        SetControlsEnabled(true, false, true, true, true);
        const Picture* picture = PictureOfRow(rows.first());
        Text1->setText(picture ? picture->SoundFile : QString());
        // Called directly because setting the same text again raises no change signal, and the
        // play button has just been switched off above.
        Text1_Change();
        const int style = picture ? picture->Style : -1;
        // A stored style outside the list's entries shows as no choice.
        Combo1->setCurrentIndex(style >= 0 && style < Combo1->count() ? style : -1);
        return;
    }
    SetControlsEnabled(!rows.isEmpty(), false, false, !rows.isEmpty(), !rows.isEmpty());
    Text1->clear();
    Combo1->setCurrentIndex(-1);
}

void MultiSelect::Combo1_Click(int index) {
    // An index of -1 is an emptied choice, not a style to store.
    if (index < 0) {
        return;
    }
    ChangeSelected([index](Picture& picture) { picture.Style = static_cast<qint16>(index); });
}

void MultiSelect::Command1_Click() {
    const std::optional<QString> chosen = ChooseSoundFile(program_);
    if (!chosen) {
        return;
    }
    Text1->setText(*chosen);
    const QString sound = TrimSpaces(*chosen);
    ChangeSelected([&sound](Picture& picture) { picture.SoundFile = sound; });
}

void MultiSelect::Command2_Click() {
    program_.sound().PlaySoundAsync(TrimSpaces(Text1->text()));
}

void MultiSelect::Command3_Click() {
    accept();
}

void MultiSelect::Command4_Click() {
    if (program_.settings().ConfirmDelete &&
        ShowMessage(program_.prompter(),
                    QCoreApplication::translate("MultiSelect",
                                                "Are you sure you want to delete this item ?"),
                    QCoreApplication::translate("MultiSelect", "Confirm"), MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes) {
        return;
    }
    // Only marks the pictures. WriteAndReadBack leaves marked ones out of the selection it
    // restores.
    ChangeSelected([](Picture& picture) { picture.Deleted = -1; });
}

void MultiSelect::Text1_Change() {
    const QString file = TrimSpaces(Text1->text());
    Command2->setEnabled(!file.isEmpty() && IsOrdinaryFile(file));
}

// Clearing the sound is a change like the others, written at once.
void MultiSelect::Text1_KeyUp(int key) {
    // Command1 is enabled exactly when rows are selected, so its state stands for that here. One
    // press of either key removes the whole sound, not a single character.
    if (!Command1->isEnabled() || (key != Qt::Key_Backspace && key != Qt::Key_Delete)) {
        return;
    }
    Text1->clear();
    ChangeSelected([](Picture& picture) { picture.SoundFile.clear(); });
}

QString MultiSelect::FolderLabel() const {
    return Label1->text();
}

// QDialog brings accepting, rejecting and closing together here, so the unloading step runs
// whichever way the dialog ends.
void MultiSelect::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void MultiSelect::Form_Unload() {
    if (!ListChanged_ && !treeStale_) {
        return;
    }
    hide();
    // Both flags are cleared before the rebuild, so a second call during it finds nothing left to
    // do.
    ListChanged_ = false;
    treeStale_ = false;
    host_.rebuildTree();
}

bool MultiSelect::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyRelease) {
        Text1_KeyUp(static_cast<QKeyEvent*>(event)->key());
    }
    // The style is only chosen from the list: a typed letter would pick one.
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Returning true stops the key: a letter ends here, while an arrow key carries no text and
        // still moves through the styles.
        return !text.isEmpty() && text.at(0).isPrint();
    }
    return QDialog::eventFilter(watched, event);
}

void MultiSelect::SetControlsEnabled(bool sound, bool play, bool text, bool style, bool remove) {
    Command1->setEnabled(sound);
    Command2->setEnabled(play);
    Text1->setEnabled(text);
    Combo1->setEnabled(style);
    Command4->setEnabled(remove);
}

// Row 0 is slot 1. The name must also match the row's text, so a list that no longer agrees with
// the library gives null, not the wrong picture. The pointer is into the library's own table and
// must not be kept across a reading.
Picture* MultiSelect::PictureOfRow(int row) {
    Library& library = program_.library();
    const qint16 slot = static_cast<qint16>(row + 1);
    if (!library.HasPictureSlot(folderSlot_, slot)) {
        return nullptr;
    }
    Picture& picture = library.FolderAt(folderSlot_).Pictures[slot];
    return picture.Name == List1->item(row)->text() ? &picture : nullptr;
}

QList<int> MultiSelect::SelectedRows() const {
    QList<int> rows;
    for (int row = 0; row < List1->count(); ++row) {
        if (List1->item(row)->isSelected()) {
            rows.append(row);
        }
    }
    return rows;
}

void MultiSelect::ChangeSelected(const std::function<void(Picture&)>& change) {
    for (const int row : SelectedRows()) {
        if (Picture* picture = PictureOfRow(row)) {
            change(*picture);
            ListChanged_ = true;
        }
    }
    // All selected pictures are changed before this single write, since it refills the list and
    // the row numbers gathered above no longer hold afterwards.
    WriteAndReadBack();
}

// Reading the file back can drop pictures whose files are gone and so move
// the others to other slots: the list is filled again from the table read,
// with the pictures still there selected as before.
void MultiSelect::WriteAndReadBack() {
    Library& library = program_.library();
    QStringList selected;
    for (const int row : SelectedRows()) {
        if (const Picture* picture = PictureOfRow(row); picture && picture->Deleted == 0) {
            selected.append(picture->Name);
        }
    }
    // The folder is remembered by name because its slot, too, may differ after the reading. If the
    // name is not found, FindFolder gives 0 and the first folder is shown.
    const QString folder = library.HasFolderSlot(folderSlot_)
                               ? TrimSpaces(library.FolderAt(folderSlot_).Name)
                               : QString();
    host_.writeLibrary();
    // The reading stands on the left of the `||` so that it happens even when the tree is already
    // known to be stale.
    treeStale_ = host_.readLibrary() || treeStale_;
    ShowFolder(std::max<qint16>(library.FindFolder(folder), 1));
    {
        const QSignalBlocker blocker(List1);
        for (int row = 0; row < List1->count(); ++row) {
            QListWidgetItem* item = List1->item(row);
            // Each remembered name is used up by one row. If two pictures share a name and one was
            // selected, only the first of them is selected again.
            if (selected.removeOne(item->text())) {
                item->setSelected(true);
            }
        }
    }
    // The list's signals were blocked, so the controls are set once here for the restored
    // selection.
    List1_Click();
}

} // namespace murivista
