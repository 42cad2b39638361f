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
    EXPECT_EQ(DetailsText(640, 480, QStringLiteral("16.7M")),
              QStringLiteral("Width:   640\r\nHeight:  480\r\nColours: 16.7M"));
}

TEST(FitToDisplaySize, ScalesByTheFilesProportionsOrStretches) {
    struct Case {
        const char* what;
        FitInput input;
        QSizeF expected;
    };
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
    EXPECT_TRUE(FitsLibraryLine(QStringLiteral("/home/ann/Sounds/bell é.wav")));
    EXPECT_FALSE(FitsLibraryLine(QStringLiteral("/tmp/a\nb.wav")));
    EXPECT_FALSE(FitsLibraryLine(QStringLiteral("/tmp/a\rb.wav")));
    EXPECT_FALSE(FitsLibraryLine(QStringLiteral("/tmp/a\tb.wav")));
}
