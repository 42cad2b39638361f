#pragma once

#include "window/TreeImageList.h"
#include "window/core/TreeLayout.h"

#include <QTreeWidget>
#include <QVector>
#include <optional>

namespace murivista {

// A node as handlers see it; `position` is its place (1-based) in the order
// the nodes were added.
struct TreeNode {
    int position = 0;
    QString key;
    QString text;
    QString parentKey;     // empty for a folder node
    bool isFolder = false; // a top-level node
    bool operator==(const TreeNode&) const = default;
};

// The tree view of the library window: nodes with keys, images from its
// image list, folder images that follow expanding and collapsing. Nodes
// are found by their place in the order of adding, as the tree's callers
// work it out from the library.
class LibraryTree final : public QTreeWidget {
    Q_OBJECT
public:
    LibraryTree(TreeImageList& images, QWidget* parent = nullptr);

    TreeImageList& ImageList1() { return images_; }

    // Removes every node; the image list stays.
    void ClearNodes();
    // Adds the nodes in order; each parent comes before its children.
    void AddNodes(const QVector<TreeNodeEntry>& entries);
    int NodeCount() const { return static_cast<int>(nodes_.size()); }
    std::optional<TreeNode> NodeAt(int position) const;
    // The selected node, when there is one.
    std::optional<TreeNode> SelectedNode() const;
    // The node shown at `point` of the viewport, when there is one.
    std::optional<TreeNode> NodeAtPoint(const QPoint& point) const;
    // Where a node is shown, in screen coordinates.
    QRect NodeScreenRect(int position) const;
    // Selects a node without raising NodeClicked.
    void SelectNode(int position);
    void SetNodeText(int position, const QString& text);
    // The position of the first node whose trimmed key equals the trimmed
    // `key`; 0 when there is none.
    int FindNode(const QString& key) const;
    QIcon NodeIcon(int position) const;
    // Shows image list entry `index` anew on the nodes that use it.
    void RefreshImage(int index);

Q_SIGNALS:
    // The user chose a node, with the mouse or the keyboard.
    void NodeClicked(int position);

private:
    void ShowImageOf(QTreeWidgetItem* item, bool expanded);
    int PositionOf(const QTreeWidgetItem* item) const;
    void ReportChosen(QTreeWidgetItem* item);

    TreeImageList& images_;
    QVector<QTreeWidgetItem*> nodes_;
    bool selectingInCode_ = false;
};

} // namespace murivista
