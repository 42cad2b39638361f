/*
 * Checks two helpers without opening a window: PropertiesText, which builds the four lines of the
 * dialog, and FrameFromBox, which turns typed text into a frame number.
 */
#include "window/core/PropertiesText.h"
#include "window/core/FrameNumber.h"

#include <gtest/gtest.h>

using namespace murivista;

TEST(PropertiesText, FourLinesWithTheSizeInWholeKilobytes) {
    // Kilobytes are cut, not rounded: 1536 / 1024 is 1.5 and shows 1k. A negative size shows 0k.
    const std::pair<qint64, const char*> cases[] = {
        {1536, "1k"},
        {1023, "0k"},
        {0, "0k"},
        {-5, "0k"},
        {33554432, "32768k"},          // 32 MB, beyond 16 bits
        {41943040, "40960k"},          // 40 MB
        {qint64(5) << 30, "5242880k"}, // 5 GB, beyond 32 bits of bytes
    };
    for (const auto& [bytes, size] : cases) {
        EXPECT_EQ(PropertiesText(640, 480, QStringLiteral("24 Bit"), bytes),
                  QStringLiteral("Width:   640\r\nHeight:  480\r\nColours: 24 Bit\r\nSize:    ") +
                      QString::fromLatin1(size))
            << bytes;
    }
}

TEST(PropertiesText, TheSizeIsANumberOfTheLocale) {
    const std::pair<const char*, const char*> cases[] = {
        {"C", "5242880k"},
        {"en_US", "5242880k"},
        {"de_DE", "5.242.880k"},
        {"es_ES", "5.242.880k"},
    };
    for (const auto& [name, size] : cases) {
        const QLocale locale(QString::fromLatin1(name));
        // 5 x 2^30 bytes are 5242880k, long enough for two separators in the locales that group.
        const QString text =
            PropertiesText(640, 480, QStringLiteral("24 Bit"), qint64(5) << 30, locale);
        EXPECT_TRUE(text.endsWith(QStringLiteral("\r\nSize:    ") + QString::fromLatin1(size)))
            << name << ": " << text.toStdString();
    }
}

TEST(FrameFromBox, HoldsTheNumberToTheFramesThereAre) {
    struct Case {
        const char* text;
        int current;
        int expected;
    };
    // With 90 frames and frame 7 current, "0" rises to 1, while blank text or "x" keeps 7. A
    // number too long for an int still counts as a number and is held to 90, as "95" is.
    const Case cases[] = {
        {"5", 1, 5},     {"90", 1, 90},
        {"95", 1, 90},   {"0", 7, 1},
        {"", 7, 7},      {"  ", 7, 7},
        {" 12 ", 1, 12}, {"007", 1, 7},
        {"x", 7, 7},     {"99999999999999999999999", 1, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameFromBox(QString::fromLatin1(c.text), c.current, 90), c.expected)
            << '"' << c.text << '"';
    }
    EXPECT_EQ(FrameFromBox(QStringLiteral("3"), 1, 0), 1) << "a file of no frames still has one";
}
