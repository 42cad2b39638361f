#include "platform/imaging/PictureWorkers.h"

#include <QThreadPool>

namespace murivista {

QThreadPool& PictureWorkers() {
    static QThreadPool* const pool = [] {
        QThreadPool* global = QThreadPool::globalInstance();
        // A thread a core, as it starts out, but none ending after half a
        // minute idle to be started anew with the next picture.
        global->setExpiryTimeout(-1);
        return global;
    }();
    return *pool;
}

} // namespace murivista
