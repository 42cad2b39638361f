/*
 * Checks the conversions between numbers and text, the rounding to whole numbers and the reading
 * of flags, mostly at their limits.
 */
#include "platform/NumberConversion.h"

#include <gtest/gtest.h>

using namespace murivista;

TEST(PrintForm, BlankForSignDigitsThenBlank) {
    // The first blank stands where a minus sign would be, so -12 starts with its sign instead.
    EXPECT_EQ(PrintForm(3), QStringLiteral(" 3 "));
    EXPECT_EQ(PrintForm(0), QStringLiteral(" 0 "));
    EXPECT_EQ(PrintForm(-12), QStringLiteral("-12 "));
    EXPECT_EQ(PrintForm(32767), QStringLiteral(" 32767 "));
}

struct LeadingCase {
    const char* text;
    std::optional<double> expected;
};

TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
    // Reading stops where the text no longer fits a number: "3e" gives 3 because no digits follow
    // the e. Without a digit there is no number at all.
    const LeadingCase cases[] = {
        {"2", 2.0},          {" 2 ", 2.0},          {"  -7", -7.0},     {"2.5", 2.5},
        {".5", 0.5},         {"12px", 12.0},        {"1e3", 1000.0},    {"3e", 3.0},
        {"+4", 4.0},         {"abc", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt}, {"x1", std::nullopt},
    };
    for (const LeadingCase& c : cases) {
        EXPECT_EQ(LeadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

TEST(WholeNumber, RefusesTrailingText) {
    EXPECT_EQ(WholeNumber(u" 42 "), 42.0);
    // A fraction is accepted; what is refused is text after the number, apart from blanks.
    EXPECT_EQ(WholeNumber(u"4.5"), 4.5);
    EXPECT_EQ(WholeNumber(u"42x"), std::nullopt);
    EXPECT_EQ(WholeNumber(u"4 2"), std::nullopt);
    EXPECT_EQ(WholeNumber(u""), std::nullopt);
}

TEST(RoundToInt16, HalvesToEvenAndRefusesOverflow) {
    // A half goes to the even neighbour, so 2.5 gives 2 and 1.5 gives 2. The range is checked
    // after rounding: 32767.4 becomes 32767 and fits, while 32767.5 becomes 32768 and does not.
    const std::pair<double, std::optional<qint16>> cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-2.5, -2},
        {2.6, 3},
        {32767.4, 32767},
        {-32768.0, -32768},
        {32767.5, std::nullopt},
        {40000.0, std::nullopt},
        {-32769.0, std::nullopt},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundToInt16(value), expected) << value;
    }
    EXPECT_EQ(RoundToInt32(3e9), std::nullopt);
    EXPECT_EQ(RoundToInt32(60.0), 60);
}

TEST(ParseFlag, WordsInAnyCaseAndNumbers) {
    EXPECT_EQ(ParseFlag(u"True"), true);
    EXPECT_EQ(ParseFlag(u" false "), false);
    EXPECT_EQ(ParseFlag(u"TRUE"), true);
    EXPECT_EQ(ParseFlag(u"0"), false);
    // Any number but zero counts as true.
    EXPECT_EQ(ParseFlag(u"-1"), true);
    EXPECT_EQ(ParseFlag(u"7"), true);
    EXPECT_EQ(ParseFlag(u"yes"), std::nullopt);
    EXPECT_EQ(ParseFlag(u""), std::nullopt);
}
