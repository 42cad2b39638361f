#include "platform/imaging/PictureWorkers.h"

#include <QThread>
#include <QThreadPool>

namespace murivista {

QThreadPool& PictureWorkers() {
    static QThreadPool* const pool = [] {
        QThreadPool* global = QThreadPool::globalInstance();
        // An import decodes one picture a thread, as many at once as the
        // machine has cores; the work made ahead has its own low thread.
        global->setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
        // None ends after half a minute idle to be started anew with the
        // next picture.
        global->setExpiryTimeout(-1);
        return global;
    }();
    return *pool;
}

} // namespace murivista
