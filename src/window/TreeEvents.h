#pragma once

#include "window/core/DropHandling.h"

#include <QObject>
#include <QPoint>
#include <functional>
#include <vector>

class QMimeData;
class QTreeWidget;

namespace murivista {

// The local files and directories a drop carries, in its order; anything
// that is no local file is left out.
std::vector<DroppedPath> LocalPathsOf(const QMimeData& data);

// Hands the tree's own events to the window's handlers: drops of local
// files (always taken as a copy), the Delete key's release (once a press,
// not once an auto-repeat) and requests for the context menu, by the right
// button or the keyboard's menu key.
class TreeEvents final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        // Drops and menus are taken now (the window is not busy).
        std::function<bool()> accepting;
        std::function<void(std::vector<DroppedPath>)> dropped;
        std::function<void()> deleteReleased;
        // The pointer's place in the tree's viewport and on the screen.
        std::function<void(const QPoint& viewportPosition, const QPoint& screenPosition)>
            rightButton;
        std::function<void()> menuKey;
    };

    TreeEvents(QTreeWidget& tree, Handlers handlers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakeDrag(QEvent* event);

    QTreeWidget& tree_;
    Handlers handlers_;
};

} // namespace murivista
