/*
 * Pins down the exact results of the small helpers for text, dates, maths and random numbers.
 * Cases sit at the limits where a simpler implementation would differ: the last float printed
 * without an exponent, the first integer out of range, halves in rounding, angles at the pole.
 * Parsers are checked for refusing bad input as a whole, which shows as an empty result and not as
 * zero.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/random.h"
#include "engine/core/text.h"

namespace merinth {
namespace {

TEST(TextForms, FloatsKeepSevenDigitsAndTurnToExponentsAtTheEnds) {
    // Seven digits are kept, so 1234567 prints in full while 12345678 has one too many and turns
    // to an exponent. At the small end the change comes between 0.0001 and 0.00001. Negative zero
    // loses its sign.
    const std::pair<float, const char*> cases[] = {{0.1f, "0.1"},
                                                   {100, "100"},
                                                   {-0.f, "0"},
                                                   {0.0001f, "0.0001"},
                                                   {1e-5f, "1E-05"},
                                                   {1234567, "1234567"},
                                                   {1 / 3.f, "0.3333333"},
                                                   {12345678, "1.234568E+07"}};
    for (auto [value, text] : cases) EXPECT_EQ(FloatText(value), text);
    // The nearest float to 2.675 is slightly below it, so rounding the stored binary value would
    // give 2.67; the decimal form is what gets rounded.
    EXPECT_EQ(FixedText(2.675f, 2), "2.68");
    EXPECT_EQ(FixedText(-5.1f, 2), "-5.10");
    EXPECT_EQ(FixedText(-0.001f, 2), "0.00");
    // Padding counts whole digits without the sign, halves go up (16.25 gives 16.3), and a value
    // that rounds to zero drops its minus.
    for (auto [value, text] : {std::pair{5.f, "05.0"}, {-0.5f, "-00.5"}, {16.25f, "16.3"}, {-0.04f, "00.0"}})
        EXPECT_EQ(FixedText(value, 1, /*integerDigits=*/2), text) << value;
}

TEST(TextForms, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseFloat(" +1E-05 "), 1e-5f);
    EXPECT_EQ(ParseInt("-12"), -12);
    // 2147483648 is one more than the largest int; the others fail for a stray, missing or doubled
    // character.
    for (const char* bad : {"", "1,5", "12x", "2147483648", "1.5", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_EQ(ParseBool("TRUE"), true);
    EXPECT_FALSE(ParseBool("yes"));
}

TEST(TextForms, DatesRoundTripAndImpossibleOnesAreRefused) {
    const auto moment = ParseDate("Tue, 29 Feb 2028 04:42:09 GMT");
    ASSERT_TRUE(moment);
    EXPECT_EQ(DateText(*moment), "02/29/2028 04:42:09");
    EXPECT_EQ(ShortDateText(*moment), "29.02.2028 04:42");
    EXPECT_EQ(ParseDate(DateText(*moment)), moment);
    EXPECT_EQ(ParseDate("2028-02-29T04:42:09Z"), moment);
    // 2027 has no 29 February, and the hour stops at 23.
    for (const char* bad : {"02/29/2027 00:00:00", "01/01/2027 24:00:00", "Tue, 29 ebM 2028 04:42:09 GMT", ""})
        EXPECT_FALSE(ParseDate(bad)) << bad;
}

TEST(Maths, EveryFloatBecomesADefinedInt) {
    // Converting NaN or an out-of-range value with a plain cast is undefined in C++, so these are
    // mapped: NaN to 0, the rest to the nearest limit.
    EXPECT_EQ(CutToInt(-2.9), -2);
    EXPECT_EQ(CutToInt(NAN), 0);
    EXPECT_EQ(CutToInt(1e30), INT_MAX);
    EXPECT_EQ(CutToInt(-INFINITY), INT_MIN);
    // Halves go to the even neighbour, hence 2 and 4.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Maths, RotationsFollowTheStatedAxesAndOrder) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5);
    // Fixes the order as roll, pitch, yaw: roll takes right to up, pitch takes up to forward, yaw
    // takes forward back to right. Pitch, yaw, roll would end at backward instead.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5);
    // The last case looks straight down, where yaw and roll turn about the same axis and cannot be
    // told apart; the whole turn is expected back as yaw, with roll 0.
    for (Vec3 angles : {Vec3{10, 200, 30}, Vec3{350, 0, 271}, Vec3{90, 45, 0}})
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.01) << angles.x;
    EXPECT_LT(Distance(LookRotation({3, 0, -4}) * kForward, {0.6f, 0, -0.8f}), 1e-5);
}

TEST(Randomness, CosmeticDrawsLeaveTheGamesStreamAlone) {
    // The same seed is set twice, the second time with a cosmetic draw in between; an equal result
    // shows the two streams share no state.
    Random::Seed(7);
    const int first = Random::Between(INT_MIN, INT_MAX);
    Random::Seed(7);
    Random::Cosmetic().Next();
    EXPECT_EQ(Random::Between(INT_MIN, INT_MAX), first);
    EXPECT_FALSE(Random::PickAmong(std::vector{1, 3}, [](int n) { return n % 2 == 0; }));
}

}  // namespace
}  // namespace merinth
