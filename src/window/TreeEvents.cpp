/*
 * Turns raw events of a tree widget and its viewport into calls of the given handlers. One event
 * filter watches both widgets: drags and drops pass through TakeDrag, which accepts or ignores
 * them, and an accepted drop is handed on as a list of local paths. Delete key releases and
 * context menu requests go to handlers of their own.
 */
#include "window/TreeEvents.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

namespace murivista {

namespace {

// Whether the local path names the file the URL's bytes name.
bool DecodesAsDropped(const QUrl& url, const QString& path) {
    // Compares raw bytes, because decoding a URL to text can lose some. "/a%20b" becomes "/a b"
    // both ways and matches; a lone %FF is not valid UTF-8, so the decoded path encodes to other
    // bytes and the result is false.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return QFile::encodeName(path) == bytes;
}

} // namespace

// URLs that are not local files are skipped, so the result can be empty even for an accepted drop.
std::vector<DroppedPath> LocalPathsOf(const QMimeData& data) {
    std::vector<DroppedPath> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) {
            const QString path = url.toLocalFile();
            paths.push_back({path, DecodesAsDropped(url, path)});
        }
    }
    return paths;
}

TreeEvents::TreeEvents(QTreeWidget& tree, Handlers handlers)
    : QObject(&tree), tree_(tree), handlers_(std::move(handlers)) {
    tree_.setAcceptDrops(true);
    tree_.viewport()->setAcceptDrops(true);
    tree_.installEventFilter(this);
    tree_.viewport()->installEventFilter(this);
}

bool TreeEvents::TakeDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);
    // A drop of addresses only (no local file among them) is taken all the
    // same: it asks, rebuilds and writes as any drop does, and adds nothing.
    if (!handlers_.accepting() || !drag->mimeData()->hasUrls()) {
        drag->ignore();
        return true;
    }
    // Copy is forced because a source that is told its files were moved may delete them.
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    return true;
}

bool TreeEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return TakeDrag(event);
    case QEvent::Drop: {
        TakeDrag(event);
        // TakeDrag has just set this flag, so it tells whether the drop was taken.
        if (event->isAccepted()) {
            handlers_.dropped(LocalPathsOf(*static_cast<QDropEvent*>(event)->mimeData()));
        }
        return true;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases; skipping those gives one call for each press. The
        // event is then passed on, so the tree still sees it.
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat()) {
            handlers_.deleteReleased();
        }
        return false;
    }
    case QEvent::ContextMenu: {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        if (handlers_.accepting()) {
            if (request->reason() == QContextMenuEvent::Mouse) {
                // The handler expects viewport coordinates, but an event caught on the tree
                // carries the tree's own. With the viewport at (1, 24) inside the tree, (11, 34)
                // becomes (10, 10).
                const QPoint inViewport = watched == &tree_
                                              ? tree_.viewport()->mapFrom(&tree_, request->pos())
                                              : request->pos();
                handlers_.rightButton(inViewport, request->globalPos());
            } else {
                handlers_.menuKey();
            }
        }
        // Consumed even when nothing is accepted, so the request does not travel on to the tree or
        // its parents.
        return true;
    }
    default:
        return false;
    }
}

} // namespace murivista
