/*
 * Checks that MissingDisplay returns a message when there is no display to show windows on, and
 * nothing when there is one or the chosen Qt platform needs none.
 */
#include "app/DisplayCheck.h"

#include <gtest/gtest.h>

using namespace murivista;

TEST(MissingDisplay, OnlyWithoutADisplayAndWithoutAPlatformThatNeedsNone) {
    struct Case {
        DisplayEnvironment environment;
        bool missing;
    };
    // The third value is a list separated by semicolons, with options after a colon: "xcb;minimal"
    // passes because of its second entry and "vnc:size=800x600" because of the part before the
    // colon. A lone ";" names no platform and counts as unset.
    const Case cases[] = {
        {{"", "", ""}, true},
        {{":0", "", ""}, false},
        {{"", "wayland-1", ""}, false},
        {{"", "", "xcb"}, true},
        {{"", "", "wayland"}, true},
        {{"", "", "wayland-egl;xcb"}, true},
        {{"", "", "offscreen"}, false},
        {{"", "", "vnc:size=800x600"}, false},
        {{"", "", "xcb;minimal"}, false},
        {{"", "", ";"}, true},
    };
    for (const Case& c : cases) {
        const std::optional<QString> missing = MissingDisplay(c.environment);
        EXPECT_EQ(missing.has_value(), c.missing)
            << "DISPLAY=" << c.environment.display.toStdString()
            << " WAYLAND_DISPLAY=" << c.environment.waylandDisplay.toStdString()
            << " QT_QPA_PLATFORM=" << c.environment.qtPlatform.toStdString();
        if (missing) {
            EXPECT_TRUE(missing->contains(QLatin1String("DISPLAY")));
            EXPECT_TRUE(missing->contains(QLatin1String("desktop session")));
        }
    }
}
