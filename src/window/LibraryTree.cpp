/*
 * Shows folders and pictures as a two-way mapping between tree items and 1-based positions. nodes_
 * leads from a position to its item, and each item carries its own position for the way back; 0
 * stands for no node. Qt's click and selection signals both end in NodeClicked, except for
 * selection changes made while selectingInCode_ is set. Icons come from the shared image list by
 * the numbers stored on each item.
 */
#include "window/LibraryTree.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace murivista {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kExpandedImageRole = Qt::UserRole + 2;
constexpr int kPositionRole = Qt::UserRole + 3;
constexpr int kThumbnailSide = 32;

} // namespace

LibraryTree::LibraryTree(TreeImageList& images, QWidget* parent)
    : QTreeWidget(parent), images_(images) {
    setHeaderHidden(true);
    setColumnCount(1);
    setAccessibleName(QCoreApplication::translate("LibraryTree", "Library"));
    setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    // Names are shown whole; the tree scrolls sideways to the long ones.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { ShowImageOf(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { ShowImageOf(item, false); });
    // Reports a click on the node already selected too, which changes no selection. A click that
    // does change it raises NodeClicked twice, so receivers must put up with a repeat.
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ReportChosen(item); });
    // This is how choices made with the keyboard are reported. An empty selection, as when the
    // chosen item goes away, is not a choice.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = selectedItems();
        if (!selectingInCode_ && !selected.isEmpty()) {
            ReportChosen(selected.first());
        }
    });
}

void LibraryTree::ClearNodes() {
    selectingInCode_ = true;
    // Emptied before clear() destroys the items, so that nothing called during the clearing can
    // reach a deleted item through a position.
    nodes_.clear();
    clear();
    selectingInCode_ = false;
}

void LibraryTree::AddNodes(const QVector<TreeNodeEntry>& entries) {
    QList<QTreeWidgetItem*> folders;
    for (const TreeNodeEntry& entry : entries) {
        // Parents are counted over the whole tree, not just over `entries`: parent 1 is nodes_[0],
        // even if an earlier call added it. A parent of 0, or one not added yet, makes the node a
        // top-level one.
        QTreeWidgetItem* parent =
            entry.parent >= 1 && entry.parent <= nodes_.size() ? nodes_[entry.parent - 1] : nullptr;
        auto* item = new QTreeWidgetItem(parent, QStringList{entry.text});
        item->setData(0, kKeyRole, entry.key);
        item->setData(0, kImageRole, entry.image);
        item->setData(0, kExpandedImageRole, entry.expandedImage);
        // Taken before the item is appended, so the first node gets 1 and NodeAt finds it again at
        // index 0.
        item->setData(0, kPositionRole, static_cast<int>(nodes_.size()) + 1);
        item->setIcon(0, images_.Icon(entry.image));
        nodes_.append(item);
        if (parent == nullptr) {
            folders.append(item);
        }
    }
    // One insertion for all folders keeps a large library quick to show.
    selectingInCode_ = true;
    addTopLevelItems(folders);
    selectingInCode_ = false;
}

std::optional<TreeNode> LibraryTree::NodeAt(int position) const {
    if (position < 1 || position > nodes_.size()) {
        return std::nullopt;
    }
    const QTreeWidgetItem* item = nodes_[position - 1];
    // Qt gives no parent for a top-level item, and that is what makes a node a folder here.
    const QTreeWidgetItem* parent = item->parent();
    return TreeNode{position, item->data(0, kKeyRole).toString(), item->text(0),
                    parent ? parent->data(0, kKeyRole).toString() : QString(), parent == nullptr};
}

std::optional<TreeNode> LibraryTree::SelectedNode() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    // The item is turned into its position and read through NodeAt, so every TreeNode is put
    // together in one place.
    return selected.isEmpty() ? std::nullopt : NodeAt(PositionOf(selected.first()));
}

std::optional<TreeNode> LibraryTree::NodeAtPoint(const QPoint& point) const {
    const QTreeWidgetItem* item = itemAt(point);
    return item ? NodeAt(PositionOf(item)) : std::nullopt;
}

QRect LibraryTree::NodeScreenRect(int position) const {
    if (position < 1 || position > nodes_.size()) {
        return {};
    }
    const QRect shown = visualItemRect(nodes_[position - 1]);
    // visualItemRect answers in the coordinates of the viewport, not of the whole widget, so the
    // viewport does the mapping.
    return QRect(viewport()->mapToGlobal(shown.topLeft()), shown.size());
}

void LibraryTree::SelectNode(int position) {
    if (position < 1 || position > nodes_.size()) {
        return;
    }
    // Making an item current also selects it, which would otherwise be reported as the user's
    // choice.
    selectingInCode_ = true;
    setCurrentItem(nodes_[position - 1]);
    selectingInCode_ = false;
}

void LibraryTree::SetNodeText(int position, const QString& text) {
    if (position >= 1 && position <= nodes_.size()) {
        nodes_[position - 1]->setText(0, text);
    }
}

int LibraryTree::FindNode(const QString& key) const {
    const QString wanted = key.trimmed();
    for (int i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i]->data(0, kKeyRole).toString().trimmed() == wanted) {
            return i + 1;
        }
    }
    return 0;
}

QIcon LibraryTree::NodeIcon(int position) const {
    return position >= 1 && position <= nodes_.size() ? nodes_[position - 1]->icon(0) : QIcon();
}

// Both stored numbers are checked, since a folder may use the entry in either state. With image 2
// and expanded image 1, a collapsed folder matches a refresh of 1 but is given image 2 again, as
// its present state asks.
void LibraryTree::RefreshImage(int index) {
    for (QTreeWidgetItem* item : nodes_) {
        if (item->data(0, kImageRole).toInt() == index ||
            item->data(0, kExpandedImageRole).toInt() == index) {
            ShowImageOf(item, item->isExpanded());
        }
    }
}

void LibraryTree::ShowImageOf(QTreeWidgetItem* item, bool expanded) {
    const int expandedImage = item->data(0, kExpandedImageRole).toInt();
    // An expanded image of 0 means the node has no separate one and keeps its ordinary image when
    // opened.
    const int image =
        expanded && expandedImage != 0 ? expandedImage : item->data(0, kImageRole).toInt();
    item->setIcon(0, images_.Icon(image));
}

int LibraryTree::PositionOf(const QTreeWidgetItem* item) const {
    // The 0 for a missing item is outside the valid positions, so NodeAt answers it with no node.
    return item ? item->data(0, kPositionRole).toInt() : 0;
}

void LibraryTree::ReportChosen(QTreeWidgetItem* item) {
    if (item != nullptr) {
        Q_EMIT NodeClicked(PositionOf(item));
    }
}

} // namespace murivista
