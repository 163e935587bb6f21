/*
 * Checks lenient_number, which reads the leading number of a string and yields 0 when none is
 * there, and shortest_text, which prints a value with the fewest digits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/text.hpp"

namespace tessarin {
namespace {

// Reading stops at the first character that can't continue a number: 1/4 gives 1, 12,5 gives 12
// and 3e gives 3; inf and nan give 0, and 1e-400 underflows to 0.
TEST(Text, LenientNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"0.3", 0.3}, {".1", 0.1},     {"-0.5", -0.5},  {"+2", 2.0},  {"  0.25", 0.25},
      {"1/4", 1.0}, {"0.5abc", 0.5}, {"abc", 0.0},    {"", 0.0},    {"-", 0.0},
      {".", 0.0},   {"1e-2", 0.01},  {"2E1", 20.0},   {"3e", 3.0},  {"7.", 7.0},
      {"inf", 0.0}, {"nan", 0.0},    {"1e-400", 0.0}, {"0,5", 0.0}, {"12,5", 12.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(lenient_number(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(lenient_number("1e400")));
  EXPECT_LT(lenient_number("-1e400"), 0.0);
  EXPECT_TRUE(std::isinf(lenient_number(std::string(400, '9'))));
  EXPECT_EQ(lenient_number("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(Text, ShortestSinglePrecisionText) {
  EXPECT_EQ(shortest_text(0.1f), "0.1");
  EXPECT_EQ(shortest_text(0.9f), "0.9");
  EXPECT_EQ(shortest_text(-0.05f), "-0.05");
  EXPECT_EQ(shortest_text(1.05f), "1.05");
  EXPECT_EQ(shortest_text(0.1235f), "0.1235");
  EXPECT_EQ(shortest_text(1.0f), "1");
  EXPECT_EQ(shortest_text(0.0f), "0");
  EXPECT_EQ(shortest_text(2LL), "2");
}

}  // namespace
}  // namespace tessarin
