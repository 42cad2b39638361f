#include "platform/imaging/PictureWorkers.h"

#include <QThread>
#include <QThreadPool>

namespace murivista {

namespace {

// Four keep a resize or an import busy; more cost more than they bring on a
// machine with other work to do.
constexpr int kMostThreads = 4;

} // namespace

QThreadPool& PictureWorkers() {
    static QThreadPool* const pool = [] {
        QThreadPool* global = QThreadPool::globalInstance();
        global->setMaxThreadCount(qBound(1, QThread::idealThreadCount(), kMostThreads));
        // None ends after half a minute idle to be started anew with the
        // next picture.
        global->setExpiryTimeout(-1);
        return global;
    }();
    return *pool;
}

} // namespace murivista
