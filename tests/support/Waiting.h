#pragma once

#include <functional>

namespace murivista::test {

// How long a test waits for what it expects to see before it gives up: long
// enough for a busy two-core machine, which runs this suite too.
inline constexpr int kPatientWaitMs = 60000;

// Polls `condition` until it holds; false when it did not within
// `milliseconds`. Tests wait on what they can see, never a fixed time.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = kPatientWaitMs);

// The same, letting this thread's Qt events run between the polls.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds = kPatientWaitMs);

} // namespace murivista::test
