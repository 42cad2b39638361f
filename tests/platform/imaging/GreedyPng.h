#pragma once

#include <QByteArray>
#include <functional>

namespace murivista::test {

// A PNG chunk with its check sum; `announced` (when not negative) is the
// length its header claims instead of the data's own.
QByteArray PngChunk(const QByteArray& type, const QByteArray& data, qint64 announced = -1);

// The signature and the header of a 1 x 1 pixel, 8-bit RGB picture.
QByteArray PngHeader();

// The tester's file: 60 bytes, one sPLT chunk that announces 1,885,431,653.
QByteArray GreedyPng();

// What a decode of it may take beyond what the process held before.
constexpr qint64 kGreedyPngBudget = qint64(256) << 20;

// Runs `refuses` in this process, which a death test has just started:
// exits with 0 when it refused the picture and the peak resident size grew
// by less than the budget, else with 1.
[[noreturn]] void ExitRefusedWithinBudget(const std::function<bool()>& refuses);

} // namespace murivista::test
