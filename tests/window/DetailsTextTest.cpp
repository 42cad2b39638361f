/*
 * Checks the functions that build the text and sizes for a picture's details: colour depth,
 * dimensions, monitor line, display size, and whether a text fits a library line. They are called
 * with plain values and need no window. Most tests walk a table of cases and stream the case into
 * the failure message, so a new case is one more row. Locales are passed in explicitly, which
 * keeps the results independent of the machine's language.
 */
#include "window/core/DetailsText.h"

#include <gtest/gtest.h>

using namespace murivista;

TEST(ColourText, NamesColoursOrBits) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "NOC", "2"},       {2, "NOC", "8"},       {4, "NOC", "16"},    {8, "NOC", "256"},
        {16, "NOC", "32K"},    {24, "NOC", "16.7M"},  {32, "NOC", "???"},  {0, "NOC", "???"},
        {32, "BPP", "32 Bit"}, {24, "BPP", "24 Bit"}, {1, "noc", "1 Bit"}, {8, "", "8 Bit"},
    };
    for (const auto& [bits, setting, text] : cases) {
        EXPECT_EQ(ColourText(static_cast<qint16>(bits), QString::fromLatin1(setting)),
                  QString::fromLatin1(text))
            << bits << " " << setting;
    }
}

TEST(DetailsText, ThreeLinesWithNineCharacterLabels) {
    // Each label is padded with spaces to nine characters, so the values line up: "Width:" takes
    // three spaces, "Height:" two and "Colours:" one. No line break follows the last line.
    EXPECT_EQ(DetailsText(640, 480, QStringLiteral("16.7M")),
              QStringLiteral("Width:   640\r\nHeight:  480\r\nColours: 16.7M"));
}

TEST(DetailsNumber, FollowsTheLanguageAndStaysPlainInEnglish) {
    const struct {
        const char* locale;
        qint64 number;
        const char* text;
    } cases[] = {
        {"C", 1920, "1920"},
        {"C", 5242880, "5242880"},
        {"en_US", 5242880, "5242880"},
        {"en_GB", 5368709120, "5368709120"},
        {"de_DE", 1920, "1.920"},
        {"de_DE", 5242880, "5.242.880"},
        {"de_AT", 19200, "19\u00a0200"},
        {"es_ES", 1920, "1920"},
        {"es_ES", 19200, "19.200"},
        {"es_ES", 5242880, "5.242.880"},
        {"es_ES", 1000001, "1.000.001"},
        {"es_ES", 5368709120, "5.368.709.120"},
        {"es_ES", 999999, "999.999"},
        {"ar_EG", 1920, "\u0661\u066c\u0669\u0662\u0660"},
    };
    for (const auto& c : cases) {
        // The expected texts hold a no-break space and Arabic digits, so they are decoded as
        // UTF-8.
        EXPECT_EQ(DetailsNumber(c.number, QLocale(QString::fromLatin1(c.locale))),
                  QString::fromUtf8(c.text))
            << c.locale << " " << c.number;
    }
}

TEST(DetailsText, TheNumbersFollowTheLocaleTheLayoutStays) {
    const std::pair<const char*, const char*> cases[] = {
        {"C", "Width:   1920\r\nHeight:  1080\r\nColours: 16.7M"},
        {"en_US", "Width:   1920\r\nHeight:  1080\r\nColours: 16.7M"},
        {"de_DE", "Width:   1.920\r\nHeight:  1.080\r\nColours: 16,7M"},
        {"es_ES", "Width:   1920\r\nHeight:  1080\r\nColours: 16,7M"},
    };
    for (const auto& [name, text] : cases) {
        const QLocale locale(QString::fromLatin1(name));
        // The locale goes to both calls: ColourText needs it for the decimal comma in "16,7M",
        // DetailsText for the width and height.
        EXPECT_EQ(DetailsText(1920, 1080, ColourText(24, QStringLiteral("NOC"), locale), locale),
                  QString::fromLatin1(text))
            << name;
        EXPECT_EQ(ColourText(32, QStringLiteral("BPP"), locale), QStringLiteral("32 Bit")) << name;
    }
}

TEST(MonitorLine, NamesTheMonitorsAPictureIsOn) {
    // Monitors are numbered from 1 by their position in this list, so the place {1, 2} gives 1 and
    // 3. Both numbers have to match: {2, 1} and {1, 1} find no monitor and give an empty line.
    const QVector<PicturePlace> monitors = {{1, 2}, {3, 1}, {1, 2}};
    const struct {
        PicturePlace picture;
        const char* line;
    } cases[] = {
        {{1, 2}, "Monitor: 1, 3"},
        {{3, 1}, "Monitor: 2"},
        {{2, 1}, ""},
        {{1, 1}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonitorLine(monitors, c.picture), QString::fromLatin1(c.line)) << c.line;
    }
    EXPECT_EQ(MonitorLine({}, {1, 2}), QString());
}

TEST(FitToDisplaySize, ScalesByTheFilesProportionsOrStretches) {
    struct Case {
        const char* what;
        FitInput input;
        QSizeF expected;
    };
    // Each input holds the scaling switch, the bitmap, the area and the file size. For a tall or
    // square file the height is the area's and the width is area width * bitmap width / bitmap
    // height: 180 * 100 / 200 = 90. For a wide file the width is the area's and the height is 190
    // * 200 / 400 = 95.
    const Case cases[] = {
        {"tall picture", {true, {100, 200}, {180, 190}, {100, 200}}, {90, 190}},
        // A bitmap not square (resized before) tells the two rules apart.
        {"square picture takes the tall rule",
         {true, {200, 100}, {180, 190}, {300, 300}},
         {360, 190}},
        {"wide picture", {true, {400, 200}, {180, 190}, {400, 200}}, {180, 95}},
        {"the file's proportions choose the rule, the bitmap's give the size",
         {true, {400, 100}, {200, 200}, {100, 400}},
         {800, 200}},
        {"stretched to the area", {false, {400, 200}, {180, 190}, {400, 200}}, {180, 190}},
        {"fractions are kept", {true, {3, 7}, {100, 100}, {3, 7}}, {300.0 / 7.0, 100}},
    };
    for (const Case& c : cases) {
        const QSizeF size = FitToDisplaySize(c.input);
        EXPECT_DOUBLE_EQ(size.width(), c.expected.width()) << c.what;
        EXPECT_DOUBLE_EQ(size.height(), c.expected.height()) << c.what;
    }
}

TEST(FitsLibraryLine, RefusesControlCharacters) {
    // A space and a non-ASCII letter are allowed; line feed, carriage return and tab are each
    // refused.
    EXPECT_TRUE(FitsLibraryLine(QStringLiteral("/home/ann/Sounds/bell é.wav")));
    EXPECT_FALSE(FitsLibraryLine(QStringLiteral("/tmp/a\nb.wav")));
    EXPECT_FALSE(FitsLibraryLine(QStringLiteral("/tmp/a\rb.wav")));
    EXPECT_FALSE(FitsLibraryLine(QStringLiteral("/tmp/a\tb.wav")));
}
