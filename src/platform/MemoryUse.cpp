#include "platform/MemoryUse.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib> // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace murivista {

namespace {

constexpr int kQuietMs = 5000;

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

void LimitMemoryArenas() {
#if defined(__GLIBC__)
    // One arena for every thread: trimming gives back the free memory of
    // the main arena, but not the top of the others, and the few threads
    // here gain nothing measurable from arenas of their own.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void ReturnFreedMemorySoon() {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        ReturnFreedMemory();
        return;
    }
    QMetaObject::invokeMethod(application, [] {
        // Made on first use in the application's thread, kept for the run;
        // restarted by every later call.
        static QTimer* const quiet = [] {
            auto* timer = new QTimer;
            timer->setSingleShot(true);
            timer->setInterval(kQuietMs);
            QObject::connect(timer, &QTimer::timeout, &ReturnFreedMemory);
            return timer;
        }();
        quiet->start();
    });
}

} // namespace murivista
