/*
 * Pins down rounding, money arithmetic, number masks, the reading of Brazilian numbers and the
 * conversions of Variant. The rounding and mask tests run tables of cases, each row with its
 * expected results. The others check single expressions, among them inputs that must raise
 * EConvertError.
 */
#include "platform/core/Format.h"
#include "testing/Test.h"

// As doubles, 2.675 lies just below the tie and 0.29 * 100 just below 29, yet they must act as the
// written decimals. "Up" means towards positive infinity, so -1.005 gives -1.00, while "away"
// gives -1.01. Negative decimals round left of the point: 1250 at -2 is a tie between 1200 and
// 1300.
TEST(Rounding, TreatsARealAsTheDecimalItStandsFor)
{
    const struct {
        double value;
        int decimals;
        double even, up, away, cut;
    } cases[] = {
        {2.675, 2, 2.68, 2.68, 2.68, 2.67},
        {1.005, 2, 1.00, 1.01, 1.01, 1.00},
        {-1.005, 2, -1.00, -1.00, -1.01, -1.00},
        {2.5, 0, 2, 3, 3, 2},
        {-3.5, 0, -4, -3, -4, -3},
        {0.29 * 100, 0, 29, 29, 29, 29},
        {1250, -2, 1200, 1300, 1300, 1200},
        {1e-40, 2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value, c.decimals), c.even);
        EXPECT_EQ(RoundHalfUp(c.value, c.decimals), c.up);
        EXPECT_EQ(RoundHalfAway(c.value, c.decimals), c.away);
        EXPECT_EQ(Truncate(c.value, c.decimals), c.cut);
        EXPECT_EQ(RoundHalfEven(Currency(c.value), c.decimals), Currency(c.even));
        EXPECT_EQ(RoundHalfUp(Currency(c.value), c.decimals), Currency(c.up));
    }
}

TEST(Currency, IsExactAndRefusesWhatItCannotHold)
{
    EXPECT_EQ(Currency(0.1) + 0.2, Currency(0.3));
    EXPECT_EQ(Currency(100) / 3, Currency(33.3333));
    // At four decimals the factor alone would be 0, so the product shows that a real factor is not
    // turned into Currency first.
    EXPECT_EQ(Currency(1'000'000) * 0.000033, Currency(33));
    EXPECT_EQ(Currency(90'000'000'000LL) * Currency(1000), Currency(90'000'000'000'000LL));
    EXPECT_THROW(Currency(1) / 0, EConvertError);
    EXPECT_THROW(Currency(1e200), EConvertError);
}

// Sections after ";" serve negative numbers and then zero. A value that rounds to zero loses its
// minus sign, and a literal may stand between digits, as in 01310-100.
TEST(FormatFloat, FollowsTheMask)
{
    const struct {
        const char* mask;
        double value;
        const char* text;
    } cases[] = {
        {"###,###,##0.00", 1234567.895, "1.234.567,90"},
        {",0.00;(,0.00)", -1234.5, "(1.234,50)"},
        {",0.00", -1234.5, "-1.234,50"},
        {",0.00", -0.001, "0,00"},
        {"0.00;;'-'", 0, "-"},
        {"R$ ,0.000", 12.3456, "R$ 12,346"},
        {"00#.###", 5.5, "005,5"},
        {"00#.###", 1234, "1234"},
        {"###.00", 0.5, ",50"},
        {".00", 12.5, "12,50"},
        {"#####", 0, ""},
        {"0.00%", 12, "12,00%"},
        {"000000", 42, "000042"},
        {"00000-000", 1310100, "01310-100"},
        {"00\".\"000", 12345, "12.345"},
        {"", 0.1 + 0.2, "0,3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.mask, c.value), c.text) << c.mask;
    EXPECT_EQ(FormatPlain(-1234.5, 2), "-1234.50");
}

TEST(StrToFloat, ReadsOnlyBrazilianNumbers)
{
    EXPECT_EQ(StrToFloat(" -1234,5 "), -1234.5);
    EXPECT_EQ(StrToInt("+007"), 7);
    // A dot is refused even as a thousands separator, so "1.5" can't be misread as 15.
    for (const char* text : {"", "1.234,5", "1.5", "1,2,3", "12a", "nan", "inf", "+-1"})
        EXPECT_THROW(StrToFloat(text), EConvertError) << text;
    EXPECT_THROW(StrToInt("99999999999999999999"), EConvertError);
}

TEST(Variant, ConvertsAndTellsNullApart)
{
    EXPECT_EQ(Null.AsInteger(), 0);
    EXPECT_EQ(Null.AsString(), "");
    EXPECT_NE(Null, Variant(0));
    EXPECT_EQ(Variant("1,5"), Variant(1.5));
    // Compare raises on "abc" beside a number; the equality operator catches that and calls them
    // different.
    EXPECT_NE(Variant("abc"), Variant(0));
    EXPECT_EQ(Variant(2.5).AsInteger(), 2);
    EXPECT_EQ(Variant("31/12/2025"), Variant(EncodeDate(2025, 12, 31)));
    EXPECT_LT(Compare(9, 10), 0);
    // Both sides are texts, so "9" comes after "10", unlike the integers above.
    EXPECT_GT(Compare("9", "10"), 0);
    EXPECT_ERROR(Variant("abc").AsFloat(), "'abc'");
}
