#pragma once

#include <QtGlobal>
#include <string>
#include <vector>

namespace murivista::bench {

struct MemoryFigures {
    double rssMb = 0;
    double pssMb = 0;
};

// The resident and proportional set sizes of a running process.
MemoryFigures MemoryOf(qint64 pid);

// Waits until the process has used no processor time for `quietMs`: its
// work in the background (a wallpaper made ahead) is done. False after
// `timeoutMs`.
bool WaitUntilIdle(qint64 pid, int quietMs, int timeoutMs);

// The median and the spread (lowest and highest) of some figures.
struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
    int count = 0;
};
Spread SpreadOf(std::vector<double> values);
// "1.12x [0.95-1.40]": the median of some ratios and their spread; "n/a"
// for none.
std::string RatioCell(const std::vector<double>& ratios);

} // namespace murivista::bench
