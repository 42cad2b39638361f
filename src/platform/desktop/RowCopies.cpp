#include "platform/desktop/RowCopies.h"

#include <QThread>
#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

namespace murivista {
namespace {

// Below this, threads cost more to start than they save (a 1920 x 1080
// screen is copied faster on one).
constexpr size_t kLeastBytesForThreads = size_t(12) << 20;
constexpr size_t kBytesPerThread = size_t(4) << 20;
// Memory, not the cores, limits copying: past a few threads none is faster.
constexpr int kMostThreads = 8;

void CopyRange(const RowCopy* first, const RowCopy* last) {
    for (const RowCopy* copy = first; copy != last; ++copy) {
        std::memcpy(copy->to, copy->from, copy->bytes);
    }
}

int ThreadsFor(size_t bytes) {
    if (bytes < kLeastBytesForThreads) {
        return 1;
    }
    const int wanted = int(std::min<size_t>(bytes / kBytesPerThread, kMostThreads));
    return std::max(1, std::min(wanted, QThread::idealThreadCount()));
}

} // namespace

void CopyRows(const std::vector<RowCopy>& copies, bool together) {
    size_t total = 0;
    for (const RowCopy& copy : copies) {
        total += copy.bytes;
    }
    const int threads = together ? ThreadsFor(total) : 1;
    // Parts of about the same number of bytes; this thread copies the last.
    std::vector<std::thread> helpers;
    const RowCopy* start = copies.data();
    const RowCopy* const end = copies.data() + copies.size();
    size_t partBytes = 0;
    for (const RowCopy* copy = start; copy != end && int(helpers.size()) + 1 < threads; ++copy) {
        partBytes += copy->bytes;
        if (partBytes * size_t(threads) >= total) {
            try {
                helpers.emplace_back(CopyRange, start, copy + 1);
            } catch (const std::system_error&) {
                CopyRange(start, copy + 1); // no thread to be had: copied here
            }
            start = copy + 1;
            partBytes = 0;
        }
    }
    CopyRange(start, end);
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

} // namespace murivista
