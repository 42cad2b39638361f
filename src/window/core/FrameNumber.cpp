/*
 * Turns the text of a frame box into a frame number that is within range.
 */
#include "window/core/FrameNumber.h"

#include "platform/Trim.h"

#include <algorithm>

namespace murivista {

int FrameFromBox(const QString& text, int current, int frameCount) {
    // A count below 1 is taken as 1, because clamp needs an upper bound no lower than its lower
    // one.
    const int last = std::max(frameCount, 1);
    const QString digits = TrimSpaces(text);
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    if (!ok) {
        // Digits beyond 64 bits are still a number, and a large one.
        const bool allDigits =
            !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                             [](QChar c) { return c >= u'0' && c <= u'9'; });
        return allDigits ? last : std::clamp(current, 1, last);
    }
    // Held to the range before narrowing: with 12 frames, "5000000000" gives 12 and "-3" gives 1.
    return static_cast<int>(std::clamp<qint64>(number, 1, last));
}

} // namespace murivista
