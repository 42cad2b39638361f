#pragma once

#include "dialogs/LibraryWindowView.h"
#include "library/Library.h"
#include "library/LibraryFile.h"
#include "platform/CommandEntry.h"
#include "window/LibraryTree.h"
#include "window/TreeImageList.h"
#include "window/core/Command.h"
#include "window/core/ContextMenu.h"
#include "window/core/DropHandling.h"
#include "window/core/LongOperation.h"
#include "window/core/NewImageName.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolBar;

namespace murivista {

class DetailsPane;
struct MultiSelectHost;
class Program;
class SharpTreeImages;
class RightClick;
class TaskBar;
struct Picture;

// The library window: the tree of folders and pictures, the details pane,
// the menus and toolbar, the status bar with progress and Cancel. It is
// made for one opening; its start-up reads the library, its closing writes
// it back and hands control to the tray agent.
class Frmmain final : public QMainWindow, public LibraryWindowView, private LongOperationHost {
    Q_OBJECT
public:
    Frmmain(Program& program, TaskBar& agent, QWidget* parent = nullptr);
    ~Frmmain() override;

    // The start-up sequence: shows the window and fills the tree.
    void Form_Load();
    // The closing sequence has run; the window is on its way out.
    bool unloaded() const { return unloaded_; }

    // Runs the first button whose key equals `key` exactly; nothing for any
    // other key.
    void Toolbar1_ButtonClick(const QString& key);
    void mnuEdit_Click();
    void Cancel_Click();
    void Image1_ProgressStatus(qint16 percent);

    // Procedures the commands share.
    void DisableAllMenus() override;
    void EnableAllMenus() override;
    void EnableToolbar(bool folderSelected) override;
    void BuildTree();
    void RefreshTree();
    int FindNode(const QString& key) const { return Tree->FindNode(key); }
    void ShowCounts() override;
    void ClickNode(int position);
    void Tree_NodeClick(int position);
    void ReThumb_Click();
    bool pictureMissing() const { return PictureMissing; }

    // The tree's own events, adding, removing and renaming.
    void Tree_OLEDragDrop(const std::vector<DroppedPath>& paths);
    void Tree_KeyUp(int key);
    void Tree_MouseUp(const QPoint& viewportPosition, const QPoint& screenPosition);
    void Tree_MenuKey();
    void DeletePressed();
    void mnuCreateFolder_Click();
    void mnuRemoveFolders_Click();

    // The clipboard, Find Image and the picture dialogs
    // (FrmmainClipboard.cpp, FrmmainFind.cpp, FrmmainDialogs.cpp).
    void mnuCopyImage_Click();
    void mnuCutImage_Click();
    void mnuPasteImage_Click();
    void mnuFindImage_Click();
    void mnuGenChange_Click();
    void mnuProperties_Click();
    void mnuPickFrame_Click();
    void RedrawThumbnail();
    MultiSelectHost GenericChangeHost();

    // What the options dialog changes here.
    void SetLargePictureVisible(bool visible) override;
    void RedisplaySelectedNode() override;
    void ReloadLibrary() override;

    LibraryTree& tree() { return *Tree; }
    DetailsPane& pane() { return *Picture1; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A menu of the menu bar with its items.
    struct WindowMenu {
        QString name;
        QString caption;
        std::vector<CommandEntry<Command>> items;
    };
    // An item made from an entry of the tables below.
    struct CommandItem {
        QAction* item;
        const CommandEntry<Command>* entry;
    };

    // The tables of the commands, in their order, each item with its
    // handler (FrmmainCommands.cpp, FrmmainContextMenu.cpp).
    std::vector<WindowMenu> MenuRows();
    std::vector<CommandEntry<Command>> ToolbarRows();
    std::vector<CommandEntry<ContextCommand>> ContextRows();
    std::function<void()> Handler(void (Frmmain::*handler)());
    // Every command has an item, a caption and a handler in the tables.
    bool CarriesEveryCommand() const;
    // Takes the selected node's text as the selected key, then runs `handler`;
    // nothing without a selected node.
    std::function<void()> OnSelectedNodeText(void (Frmmain::*handler)());

    void BuildControls();
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void RunMenuItem(const CommandItem& item);
    void ApplyCommandStates();
    void Form_Unload();
    void SetStatus(const QString& text);
    void ClearPane();

    // Reading and building. A read that follows a save at once is handed
    // what the save wrote: while the file is still that one, the table
    // itself is read back.
    void ReadLibrary(SavedLibrary saved = {});
    void SaveUnwrittenEdits(SavedLibrary& saved);
    bool SaveLibraryUnlessPartial() { return SaveForReadBack().ok; }
    SavedLibrary SaveForReadBack();
    void SelectAfterRebuild();

    // The node-click handling
    void HandleNodeClick(int position);
    void ShowPictureNode(qint16 folder, qint16 slot);
    void ShowThumbnail(const Picture& picture);
    // `shownOn`, when not empty, ends the details: the monitor it is on.
    void LoadLargePicture(const Picture& picture, const QString& shownOn);
    void FitToDisplay();
    // The large view was resized: its picture is fitted to it again, from
    // the file, by the same rules.
    void RefitLargeView();
    void ShowMissingPicture();

    // LongOperationHost
    bool SelectionNamesFolder() const override;
    void SetProgress(int percent) override;
    void SetCancelShown(bool shown) override;
    void DoEvents() override;

    // The context menu and its commands
    void PopUpContextMenu(const TreeNode& node, const QPoint& screenPosition);
    void DeleteNode(const std::optional<TreeNode>& node);
    void mnuRename_Click();
    void mnuSwitchTo_Click();
    void SwitchTo(const TreeNode& node);
    std::optional<TreeNode> ContextNode() const;

    // Adding
    class DropSite;
    void ConnectTreeEvents();
    void WriteLibrary() { SaveLibraryUnlessPartial(); }
    bool AddPictureFile(const QString& path, const QString& folderName);

    // Commands
    void mnuOptions_Click();
    void mnuExit_Click();
    void mnuHlpDesk_Click();
    void mnuAbout_Click();

    // Clipboard and new pictures
    bool CopySelectedImage();
    void ScaleLargeViewBack();
    void PasteNewImage();
    std::optional<NewImageName> SaveNewImage();
    void AbortPaste();
    int PictureNodeOf(qint16 folder, qint16 slot) const;

    // The picture dialogs
    bool ReadLibraryKeepingImages();

    Program& program_;
    TaskBar& agent_;
    const std::vector<WindowMenu> menuRows_;
    const std::vector<CommandEntry<Command>> toolbarRows_;
    TreeImageList ImageList1;
    bool ForcedClick = false;
    bool PictureMissing = false;
    // The library picture the large view shows, and the view's size it was
    // fitted to.
    std::optional<Picture> largePicture_;
    QString largeShownOn_; // the monitor it is on, for its refit
    QSize fittedTo_;
    // One refit for a run of resizes.
    QTimer refit_;
    bool libraryReadWhole_ = true;
    bool closing_ = false;
    bool unloaded_ = false;
    bool pumpingProgress_ = false;
    bool menusEnabled_ = true;
    // Set by DisableAllMenus and EnableToolbar.
    CommandFlags buttonStates_;
    // Set by EnableToolbar and the Edit menu's rule; the others stay on.
    CommandFlags itemStates_;

    std::map<QString, QMenu*> menus_;
    std::vector<CommandItem> menuItems_;
    std::vector<CommandItem> buttons_;
    QToolBar* Toolbar1 = nullptr;
    LibraryTree* Tree = nullptr;
    SharpTreeImages* sharpImages_ = nullptr;
    DetailsPane* Picture1 = nullptr;
    QLabel* panel1_ = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Cancel = nullptr;
    RightClick* RightClick_ = nullptr;
    // The node the context menu was opened for.
    std::optional<TreeNode> contextNode_;
};

} // namespace murivista
