#include "dialogs/User.h"

#include <gtest/gtest.h>

namespace murivista {
namespace {

TEST(IsAllDigitsTest, AcceptsOnlyNonEmptyDecimalDigits) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"0", true},   {"0123456789", true}, {"", false},    {" 1", false},  {"1 ", false},
        {"-1", false}, {"+1", false},        {"1.5", false}, {"1e3", false}, {"a", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAllDigits(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
    // Digits of other scripts are not 0 to 9.
    EXPECT_FALSE(IsAllDigits(QStringLiteral("\u0663")));
}

TEST(FilterNumericKeyTest, AcceptsDigitsUpToTheLimit) {
    struct Case {
        const char* text;
        int selectionStart, selectionLength, cursor;
        const char* typed;
        qint64 limit;
        NumericEdit expected;
    };
    const Case cases[] = {
        // 57 is within 59, 66 is not.
        {"5", 0, 0, 1, "7", 59, {QStringLiteral("57"), 2, true}},
        {"6", 0, 0, 1, "6", 59, {QStringLiteral("6"), 1, false}},
        {"", 0, 0, 0, "0", 59, {QStringLiteral("0"), 1, true}},
        {"59", 0, 0, 2, "0", 59, {QStringLiteral("59"), 2, false}},
        // The limit itself passes.
        {"20", 0, 0, 2, "0", 200, {QStringLiteral("200"), 3, true}},
        {"20", 0, 0, 2, "1", 200, {QStringLiteral("20"), 2, false}},
        // Leading zeros do not raise the value.
        {"00", 0, 0, 2, "5", 59, {QStringLiteral("005"), 3, true}},
        // A whole selection is replaced by a digit...
        {"57", 0, 2, 2, "3", 59, {QStringLiteral("3"), 1, true}},
        // ...and deleted by a refused key, which inserts nothing.
        {"57", 0, 2, 2, "a", 59, {QString(), 0, false}},
        {"123", 1, 1, 2, "x", 1024, {QStringLiteral("13"), 1, false}},
        // The key lands at the caret, and the limit holds there too.
        {"5", 0, 0, 0, "7", 59, {QStringLiteral("5"), 0, false}},
        {"5", 0, 0, 0, "1", 59, {QStringLiteral("15"), 1, true}},
        // Far beyond 64 bits is beyond every limit.
        {"99999999999999999999",
         0,
         0,
         20,
         "9",
         1024,
         {QStringLiteral("99999999999999999999"), 20, false}},
        // A pasted run of characters is held to the same rule.
        {"1", 0, 0, 1, "02", 1024, {QStringLiteral("102"), 3, true}},
        {"1", 0, 0, 1, "0x", 1024, {QStringLiteral("1"), 1, false}},
    };
    for (const Case& c : cases) {
        const NumericEdit edit =
            FilterNumericKey(QString::fromLatin1(c.text), c.selectionStart, c.selectionLength,
                             c.cursor, QString::fromLatin1(c.typed), c.limit);
        EXPECT_EQ(edit, c.expected)
            << c.text << " + " << c.typed << " -> " << edit.text.toStdString();
    }
}

} // namespace
} // namespace murivista
