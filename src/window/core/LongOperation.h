#pragma once

namespace murivista {

struct WindowFlags;

// What a long operation needs of the window it runs in.
class LongOperationHost {
public:
    virtual ~LongOperationHost() = default;
    virtual void DisableAllMenus() = 0;
    virtual void EnableAllMenus() = 0;
    virtual void EnableToolbar(bool folderSelected) = 0;
    // Whether the node now selected in the tree names a folder (true when
    // none is selected).
    virtual bool SelectionNamesFolder() const = 0;
    virtual void ShowCounts() = 0;
    virtual void SetProgress(int percent) = 0;
    // Cancel visible and enabled, or hidden and disabled.
    virtual void SetCancelShown(bool shown) = 0;
    virtual void DoEvents() = 0;
};

// The busy-and-cancel protocol, for as long as the object lives. It starts
// by setting Busy and disabling the menus (and showing Cancel when the
// operation can be cancelled); it ends, on every path out, exceptions
// included, with the progress bar at 0, the cancel request cleared, Cancel
// hidden, the menus and toolbar enabled again, the counts shown and Busy
// cleared. An operation run inside another one leaves that ending to the
// outer one; it only takes back its own Cancel button.
class LongOperation {
public:
    enum class Cancel { NotOffered, Offered };
    enum class ToolbarAtEnd { ForSelection, ForPicture, AsItIs };

    LongOperation(LongOperationHost& host, WindowFlags& flags, Cancel cancel = Cancel::NotOffered);
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // Lets pending events run, so that Cancel can be pressed; false once it
    // has been.
    bool KeepGoing();
    bool CancelRequested() const;
    // How the ending sets the toolbar: for the tree's selection (the
    // default), for a picture shown in the pane, or not at all.
    void SetToolbarAtEnd(ToolbarAtEnd toolbar) { toolbar_ = toolbar; }

private:
    LongOperationHost& host_;
    WindowFlags& flags_;
    bool outermost_;
    bool cancelOffered_;
    ToolbarAtEnd toolbar_ = ToolbarAtEnd::ForSelection;
};

} // namespace murivista
