/*
 * Pins down the shared text and number helpers: TextToNumber reads a leading decimal number and
 * gives 0 when there is none, NumberToText writes a whole number, NumbersEqual compares within a
 * fixed tolerance, and TypedNumber gives a value only when the whole text is a decimal number. The
 * tests hold no shared state, and each case table carries its own expected value.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace pk {
namespace {

// The cases show that leading whitespace and one sign are accepted and that reading stops at the
// first character that cannot continue a decimal number, so "1e3" gives 1, "1,234" gives 1 and
// "0x1A" gives 0. Full-width digits are not read, and text with no digit at all, such as "-" or
// ".", gives 0.
TEST(TextToNumber, ReadsTheLeadingNumberAndIgnoresTheRest) {
  const struct {
    std::string text;
    double expected;
  } cases[] = {
      {"12abc", 12},  {"abc", 0},     {"", 0},       {" -3", -3},       {"05", 5},        {"\t 42", 42},
      {"+7", 7},      {"3.5x", 3.5},  {".5", 0.5},   {"5.", 5},         {"-", 0},         {".", 0},
      {"-.", 0},      {"- 3", 0},     {"1e3", 1},    {"0x1A", 0},       {"12 34", 12},    {"-0", 0},
      {"472781", 472781}, {"  -12.25元", -12.25}, {"１２", 0}, {"1,234", 1},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Only the three characters of the view are read, so digits of the underlying string beyond the
// view never count.
TEST(TextToNumber, OnlyTheGivenViewIsRead) {
  const std::string text = "123456";
  EXPECT_DOUBLE_EQ(TextToNumber(std::string_view(text).substr(0, 3)), 123);
}

// Halves round away from zero, so 2.5 gives "3" and -2.5 gives "-3". A negative value that rounds
// to zero, such as -0.4, is written "0" and never "-0".
TEST(NumberToText, WritesWholeNumbersRoundingHalvesAwayFromZero) {
  const struct {
    double value;
    std::string expected;
  } cases[] = {
      {0, "0"},     {-3, "-3"},   {472781, "472781"}, {2.5, "3"},       {-2.5, "-3"},
      {0.5, "1"},   {1.49, "1"},  {-0.4, "0"},        {-0.0, "0"},      {1e15, "1000000000000000"},
      {7.0000001, "7"}, {0.49999999999999994, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberToText(c.value), c.expected) << c.value;
}

TEST(NumberToText, RoundTripsStoredTexts) {
  EXPECT_EQ(NumberToText(TextToNumber("0007")), "7");
  EXPECT_EQ(NumberToText(TextToNumber("")), "0");
  EXPECT_EQ(NumberToText(TextToNumber("-15")), "-15");
}

// The tolerance is inclusive at 1e-7, so 0 and 1e-7 are equal while 0 and 1.1e-7 are not.
TEST(NumbersEqual, ToleratesOneTenMillionth) {
  EXPECT_TRUE(NumbersEqual(0, 1e-7));
  EXPECT_TRUE(NumbersEqual(5, 5.00000005));
  EXPECT_TRUE(NumbersEqual(-2, -2));
  EXPECT_FALSE(NumbersEqual(0, 1.1e-7));
  EXPECT_FALSE(NumbersEqual(3, 4));
}

// Unlike TextToNumber, the entire text apart from surrounding spaces must be the number. Trailing
// letters, an exponent, a second point or an inner space give no value, and so do blank text and a
// lone sign or point.
TEST(TypedNumber, AcceptsOnlyAWholeDecimalNumber) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"2", 2},      {" 1.5 ", 1.5},   {"-3", -3},         {"100.", 100},       {".5", 0.5},
               {"abc", {}},   {"12abc", {}},    {"1e3", {}},        {"", {}},            {"  ", {}},
               {".", {}},     {"-", {}},        {"1.2.3", {}},      {"1 2", {}},         {"１２", {}}};
  for (const auto& c : cases) EXPECT_EQ(TypedNumber(c.text), c.value) << "[" << c.text << "]";
}

}  // namespace
}  // namespace pk
