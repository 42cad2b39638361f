#include "platform/imaging/PictureWorkers.h"

#include <QThreadPool>

namespace murivista {

QThreadPool& PictureWorkers() {
    // A thread a core, as QThreadPool starts out.
    static QThreadPool pool;
    return pool;
}

} // namespace murivista
