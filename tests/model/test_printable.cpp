// Input echoed in a one-line message stays on one line and shows every byte.
#include <gtest/gtest.h>

#include "model/text.hpp"

namespace tessarin {
namespace {

TEST(Printable, SpellsOutWhatWouldBreakTheLine) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"m10", "m10"},
      {"m1\n0", "m1\\n0"},
      {"a\tb\rc", "a\\tb\\rc"},
      {"a\001b\033[31m\177", "a\\x01b\\x1B[31m\\x7F"},
      {"back\\slash \"quoted\"", "back\\slash \"quoted\""},
      // Valid UTF-8 is kept, however long its sequences.
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82",
       "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82"},
      // C1 controls and the line and paragraph separators break lines too.
      {"a\xc2\x85"
       "b\xe2\x80\xa8"
       "c\xe2\x80\xa9",
       "a\\u0085b\\u2028c\\u2029"},
      // Bidirectional controls would show the rest of the message reversed.
      {"exe\xe2\x80\xaetxt.tessarin", "exe\\u202Etxt.tessarin"},
      {"a\xe2\x81\xa6"
       "b\xe2\x80\x8f"
       "c\xd8\x9c",
       "a\\u2066b\\u200Fc\\u061C"},
      // Bytes that are not UTF-8: a stray byte, a cut sequence, an overlong
      // slash, a surrogate and a value past U+10FFFF.
      {"d\xff", "d\\xFF"},
      {"\xe2\x82", "\\xE2\\x82"},
      {"\xc0\xaf", "\\xC0\\xAF"},
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
  };
  for (const Case& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.out;
}

TEST(Printable, ShortensLongTextByCharacters) {
  EXPECT_EQ(printable("1234567890", 4), "1234\u2026");
  EXPECT_EQ(printable("1234", 4), "1234");
  EXPECT_EQ(printable("\xc3\xa9\xc3\xa9\xc3\xa9", 2), "\xc3\xa9\xc3\xa9\u2026");
  EXPECT_EQ(printable(std::string(1000, '7'), 40), std::string(40, '7') + "\u2026");
}

}  // namespace
}  // namespace tessarin
