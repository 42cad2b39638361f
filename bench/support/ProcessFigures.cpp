/*
 * Reads a process's memory and processor time from /proc and condenses bench figures into medians,
 * ranges and table cells. MemoryOf and WaitUntilIdle both read through ProcFile, which opens the
 * file anew on each call, so a sample is never a stale one. RatioCell formats what SpreadOf
 * computes.
 */
#include "ProcessFigures.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace murivista::bench {

namespace {

QByteArray ProcFile(qint64 pid, const char* name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the first line that starts with `field`: "VmRSS:  2048 kB" gives 2048, which MemoryOf
// turns into 2 MB. A missing field or an empty text gives 0.
double KilobytesField(const QByteArray& text, const QByteArray& field) {
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(field.size()).trimmed().split(' ').value(0).toDouble();
        }
    }
    return 0;
}

// User and system time, in clock ticks (fields 14 and 15 after the name).
qint64 ProcessorTicks(qint64 pid) {
    const QByteArray stat = ProcFile(pid, "stat");
    // The name in parentheses may itself hold spaces or ')', so the split starts after the last
    // one: index 0 is field 3, and index 11 is field 14.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

} // namespace

MemoryFigures MemoryOf(qint64 pid) {
    return {KilobytesField(ProcFile(pid, "status"), "VmRSS:") / 1024,
            KilobytesField(ProcFile(pid, "smaps_rollup"), "Pss:") / 1024};
}

bool WaitUntilIdle(qint64 pid, int quietMs, int timeoutMs) {
    constexpr int kStepMs = 25;
    qint64 last = ProcessorTicks(pid);
    int quiet = 0;
    for (int waited = 0; waited < timeoutMs; waited += kStepMs) {
        QThread::msleep(kStepMs);
        const qint64 now = ProcessorTicks(pid);
        // A changed tick count restarts the quiet time: a `quietMs` of 100 needs four equal 25 ms
        // steps in a row.
        quiet = now == last ? quiet + kStepMs : 0;
        last = now;
        if (quiet >= quietMs) {
            return true;
        }
    }
    return false;
}

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // Of four sorted values the second and third are averaged; of three the second is taken.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back(), int(n)};
}

std::string RatioCell(const std::vector<double>& ratios) {
    if (ratios.empty()) {
        return "n/a";
    }
    const Spread s = SpreadOf(ratios);
    char text[48];
    std::snprintf(text, sizeof text, "%.2fx [%.2f-%.2f]", s.median, s.low, s.high);
    return text;
}

} // namespace murivista::bench
