#include "imaging/ImagingTestSupport.h"
#include "platform/imaging/ImagingControl.h"

#include <QFile>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define MURIVISTA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MURIVISTA_UNDER_ASAN 1
#endif
#endif

namespace murivista {
namespace {

// Address space this process maps now, in bytes.
rlim_t MappedBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    statm.open(QIODevice::ReadOnly);
    return rlim_t(statm.readLine().split(' ').value(0).toULongLong()) *
           rlim_t(sysconf(_SC_PAGESIZE));
}

// Examines `gif` once to set the libraries up, then again with only 64 MB
// of address space to spare; the exit status of the second.
[[noreturn]] void ExamineWithLittleToSpare(const QString& gif) {
    ImagingControl control;
    control.GetFileInfo(gif, 1);
    const rlimit limit{MappedBytes() + (rlim_t(64) << 20), RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    std::_Exit(control.GetFileInfo(gif, 1).Width == 8 ? 0 : 1);
}

// A GIF is scanned for the extent of its frames; for a small file that
// must take little memory, as on a machine that refuses to overcommit.
TEST(ExamineMemory, ASmallGifIsExaminedWithinAFewMegabytesMore) {
#ifdef MURIVISTA_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer maps terabytes of shadow memory";
#endif
    test::FixtureDir dir;
    const QString gif = dir.Convert(QStringLiteral("small.gif"), {"-size", "8x6", "xc:red"});
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExamineWithLittleToSpare(gif), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace murivista
