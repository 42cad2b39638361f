/*
 * Runs the library window from opening to closing and decides which commands can be used at each
 * moment. Form_Load shows the window, reads the library and fills the tree; closeEvent runs
 * Form_Unload, which saves, reads the library back and hands over to the tray agent. In between,
 * two sets of flags, one for menu items and one for toolbar buttons, are changed by several
 * methods and reach the widgets through ApplyCommandStates. Several steps pump events, so the
 * busy, closing and progress flags guard against being entered again.
 */
#include "window/Frmmain.h"

#include "engine/Program.h"
#include "engine/Rotation.h"
#include "engine/SettingsFile.h"
#include "library/LibraryFile.h"
#include "platform/EventPump.h"
#include "platform/Prompter.h"
#include "platform/TickTimer.h"
#include "render/ThumbnailCache.h"
#include "tray/TaskBar.h"
#include "window/DetailsPane.h"
#include "window/RightClick.h"
#include "window/core/SelectionState.h"
#include "window/core/TreeLayout.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

namespace murivista {

Frmmain::Frmmain(Program& program, TaskBar& agent, QWidget* parent)
    : QMainWindow(parent), program_(program), agent_(agent), menuRows_(MenuRows()),
      toolbarRows_(ToolbarRows()),
      ImageList1(FixedPictureImage(program.Home(), FixedPicture::NoThumbnail)) {
    Q_ASSERT(CarriesEveryCommand());
    setObjectName(QStringLiteral("Frmmain"));
    // Menu items start enabled, because later code sets only the few that depend on the selection
    // or the library. This has to come before ApplyCommandStates below.
    for (std::size_t i = 0; i < kCommandCountOf<Command>; ++i) {
        itemStates_.Set(static_cast<Command>(i), true);
    }
    BuildControls();
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // Escape acts only while Cancel is on offer; at other times the key press does nothing
        // here.
        if (Cancel->isVisible() && Cancel->isEnabled()) {
            Cancel->click();
        }
    });
    RightClick_ = new RightClick(ContextRows(), this);
    ConnectTreeEvents();
    ApplyCommandStates();
}

Frmmain::~Frmmain() = default;

void Frmmain::Form_Load() {
    LongOperation loading(*this, program_.flags());
    program_.library().SetSelectedKey(QString());
    agent_.SetInTray(false);
    program_.timer().SetInterval(0);
    if (!program_.settings().ShowLargeInMain) {
        Picture1->Image1().SetVisible(false);
    }
    // Shown and pumped before the read, so that the window and its status text can appear before
    // ReadLibrary keeps this thread occupied.
    show();
    SetStatus(QCoreApplication::translate("Frmmain", "Loading Thumbnails. Please Wait ..."));
    DoEvents();
    ReadLibrary();
    BuildTree();
    // Tree positions count from 1, so node 1 is the first one. In a library without folders the
    // selected key stays the empty one set above.
    if (program_.library().FolderCount() > 0) {
        Tree->SelectNode(1);
        program_.library().SetSelectedKey(Tree->NodeAt(1)->key);
    }
}

void Frmmain::closeEvent(QCloseEvent* event) {
    // A long operation is still working on this window; so is a closing
    // that lets events run.
    if (program_.flags().Busy || closing_ || unloaded_) {
        event->ignore();
        return;
    }
    // closing_ covers the time Form_Unload pumps events, and unloaded_ takes over afterwards, so a
    // second close event at either time is ignored and Form_Unload runs once.
    closing_ = true;
    Form_Unload();
    closing_ = false;
    unloaded_ = true;
    event->accept();
}

void Frmmain::Form_Unload() {
    SetStatus(QCoreApplication::translate("Frmmain", "Clearing Cache, Please Wait ..."));
    const SavedLibrary saved = SaveForReadBack();
    DoEvents();
    DoEvents();
    ReadLibrary(saved);
    DoEvents();
    Positions& positions = program_.positions();
    // Checked after the read above, since the position has to fit the library as it now stands. If
    // it does not, both indexes go back to 0 before the settings are written.
    if (!CurrentPositionValid(program_)) {
        ShowMessage(program_.prompter(),
                    QCoreApplication::translate(
                        "Frmmain", "Unable to load next picture due to changes in the image "
                                   "database. Sequence will now be restarted."),
                    QCoreApplication::translate("Frmmain", "Restarting"), MessageIcon::Critical);
        positions.CurrentFolder = 0;
        positions.CurrentPicture = 0;
    }
    if (program_.settings().NoRepeat) {
        ResetShownList(program_);
    }
    WriteSettings(program_);
    agent_.LoadIntoMenu();
    DoEvents();
    setWindowState(windowState() | Qt::WindowMinimized);
    agent_.SetInTray(true);
    // Form_Load set the interval to 0; it gets its running value back here, at the end of the
    // closing, and only when pictures change on a timer.
    if (program_.settings().ChangeOnTimer) {
        program_.timer().SetInterval(kTickIntervalMs);
    }
}

void Frmmain::DisableAllMenus() {
    // The item flags are left alone: the disabled menus and menusEnabled_ hold the items back. The
    // button flags are overwritten, so their former values are lost.
    menusEnabled_ = false;
    for (const auto& [name, menu] : menus_) {
        menu->menuAction()->setEnabled(false);
    }
    Tree->setEnabled(false);
    for (const Command command : kToolbarCommands) {
        buttonStates_.Set(command, false);
    }
    ApplyCommandStates();
}

void Frmmain::EnableAllMenus() {
    // Toolbar buttons stay disabled after this; a call to EnableToolbar has to work out their
    // states afresh.
    menusEnabled_ = true;
    for (const auto& [name, menu] : menus_) {
        menu->menuAction()->setEnabled(true);
    }
    Tree->setEnabled(true);
    Tree->setFocus();
}

void Frmmain::EnableToolbar(bool folderSelected) {
    // kPasteAskOnly asks whether the clipboard holds something to paste without changing the large
    // view. The result feeds the state of the commands.
    const CommandFlags states =
        EnableToolbarState(program_.library(), folderSelected, program_.library().SelectedKey(),
                           Picture1->Image1().Paste(kPasteAskOnly));
    for (const Command command : kToolbarCommands) {
        buttonStates_.Set(command, states[command]);
    }
    for (const Command command : kItemsSetWithButtons) {
        itemStates_.Set(command, states[command]);
    }
    ApplyCommandStates();
}

void Frmmain::ApplyCommandStates() {
    // An item without a handler has no behaviour yet and stays disabled.
    for (const auto& [item, entry] : menuItems_) {
        // The command is dereferenced unchecked, so each entry listed in menuItems_ or buttons_
        // must carry one.
        item->setEnabled(itemStates_[*entry->command] && static_cast<bool>(entry->handler));
    }
    for (const auto& [button, entry] : buttons_) {
        button->setEnabled(buttonStates_[*entry->command] && static_cast<bool>(entry->handler));
    }
}

void Frmmain::RunMenuItem(const CommandItem& item) {
    // A shortcut reaches an item whose menu is disabled, too.
    if (menusEnabled_ && item.item->isEnabled()) {
        item.entry->handler();
    }
}

void Frmmain::mnuEdit_Click() {
    // Worked out when the Edit menu is used, so library changes do not have to keep this flag up
    // to date.
    itemStates_.Set(Command::GenericChange, GenericChangeAvailable(program_.library()));
    ApplyCommandStates();
}

void Frmmain::Cancel_Click() {
    // This only leaves a request; the running work has to look at the flag itself. Hiding the
    // button keeps the request from being made twice.
    program_.flags().CancelRequested = true;
    SetCancelShown(false);
}

void Frmmain::Image1_ProgressStatus(qint16 percent) {
    // A finished load empties the bar: 40 shows as 40, but 100 shows as 0.
    ProgressBar1->setValue(percent == 100 ? 0 : percent);
    // Events run here may load another picture; that one does not pump.
    if (pumpingProgress_) {
        return;
    }
    // A report that arrives during DoEvents still moves the bar but returns above, so pumping
    // never nests here.
    pumpingProgress_ = true;
    DoEvents();
    pumpingProgress_ = false;
}

void Frmmain::SetLargePictureVisible(bool visible) {
    Picture1->Image1().SetVisible(visible);
}

void Frmmain::RedisplaySelectedNode() {
    const std::optional<TreeNode> selected = Tree->SelectedNode();
    ClickNode(selected ? selected->position : 1);
}

void Frmmain::ReloadLibrary() {
    LongOperation reloading(*this, program_.flags());
    ReadLibrary();
    BuildTree();
    SelectAfterRebuild();
}

void Frmmain::SetStatus(const QString& text) {
    panel1_->setText(text);
}

void Frmmain::ShowCounts() {
    SetStatus(CountsText(program_.library()));
}

bool Frmmain::SelectionNamesFolder() const {
    const std::optional<TreeNode> selected = Tree->SelectedNode();
    // No selection counts as a folder, so callers that pass this to EnableToolbar get the folder
    // states, not those of a picture.
    return !selected || selected->isFolder;
}

void Frmmain::SetProgress(int percent) {
    ProgressBar1->setValue(percent);
}

void Frmmain::SetCancelShown(bool shown) {
    Cancel->setEnabled(shown);
    Cancel->setVisible(shown);
}

void Frmmain::DoEvents() {
    program_.pump().DoEvents();
}

} // namespace murivista
