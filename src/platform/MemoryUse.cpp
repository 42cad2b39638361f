#include "platform/MemoryUse.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib> // defines __GLIBC__ on glibc

#if defined(__GLIBC__)
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace murivista {

namespace {

constexpr int kQuietMs = 5000;
// glibc maps every allocation this large on its own (its mmap threshold
// never rises past it), so the advice ends with the buffer: none of it
// lands on the heap that later allocations share.
constexpr size_t kLargeBufferBytes = size_t(32) << 20;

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

void AdviseLargePages(void* buffer, size_t bytes) {
#if defined(__GLIBC__)
    if (bytes < kLargeBufferBytes) {
        return;
    }
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (uintptr_t(buffer) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(buffer) + bytes) & ~(page - 1);
    // Only advice: where large pages are off, the buffer is faulted in as before.
    madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)buffer;
    (void)bytes;
#endif
}

void* AllocateLargeBuffer(size_t bytes) {
#if defined(__GLIBC__)
    void* buffer = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (buffer == MAP_FAILED) {
        return nullptr;
    }
    madvise(buffer, bytes, MADV_HUGEPAGE);
    return buffer;
#else
    return std::malloc(bytes);
#endif
}

void FreeLargeBuffer(void* buffer, size_t bytes) {
#if defined(__GLIBC__)
    if (buffer != nullptr) {
        munmap(buffer, bytes);
    }
#else
    (void)bytes;
    std::free(buffer);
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
