// A window that starts a drag of the files named on its command line, as a
// file manager does, when the left button is pressed on it. It prints how
// the drag goes, one line each: "dragging" once it holds the pointer,
// "accepted copy" (or "refused", "accepted other") as the window under the
// pointer answers, and at the end how the drop was answered.
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource final : public QWidget {
public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
        setWindowTitle(QStringLiteral("drag source"));
        resize(160, 120);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            return;
        }
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(urls_);
        drag->setMimeData(data);
        connect(drag, &QDrag::actionChanged, [](Qt::DropAction answer) {
            Say(answer == Qt::CopyAction     ? "accepted copy"
                : answer == Qt::IgnoreAction ? "refused"
                                             : "accepted other");
        });
        // Runs in the drag's own event loop, which has taken the pointer.
        QTimer::singleShot(0, [] { Say("dragging"); });
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        Say(action == Qt::CopyAction ? "copy" : action == Qt::MoveAction ? "move" : "ignored");
    }

private:
    static void Say(const char* line) {
        std::printf("%s\n", line);
        std::fflush(stdout);
    }

    QList<QUrl> urls_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QList<QUrl> urls;
    for (const QString& path : QApplication::arguments().mid(1)) {
        urls.append(QUrl::fromLocalFile(path));
    }
    DragSource source(urls);
    source.move(0, 0);
    source.show();
    return QApplication::exec();
}
