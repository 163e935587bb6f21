// The key is drawn by the renderer at the size it is shown, not scaled from a
// picture: everything lands inside its rectangle, at its scale.
#include <gtest/gtest.h>

#include "recording_surface.hpp"
#include "render/key.hpp"

namespace tessarin {
namespace {

TEST(Key, DrawnAtTheSizeOfItsRectangle) {
  struct Case {
    double x, y, scale;
  };
  for (const Case c :
       {Case{0, 0, 1.0}, Case{12.5, 6.5, 400.0 / 1490}, Case{104.5, 0, 751.0 / 1490}}) {
    test::RecordingSurface s;
    draw_key(s, c.x, c.y, c.scale);
    ASSERT_FALSE(s.clips.empty());
    // The key's own rectangle first, then a view per sample inside it.
    EXPECT_DOUBLE_EQ(s.clips.front().x, c.x);
    EXPECT_DOUBLE_EQ(s.clips.front().w, kKeyWidth * c.scale);
    EXPECT_DOUBLE_EQ(s.clips.front().h, kKeyHeight * c.scale);
    const double right = c.x + kKeyWidth * c.scale, bottom = c.y + kKeyHeight * c.scale;
    for (const auto& clip : s.clips) {
      EXPECT_GE(clip.x, c.x - 1e-9);
      EXPECT_LE(clip.x + clip.w, right + 1e-9);
      EXPECT_GE(clip.y, c.y - 1e-9);
      EXPECT_LE(clip.y + clip.h, bottom + 1e-9);
    }
    // Text is text at the key's scale: the title and the names sit inside
    // the key. (The samples' own labels may fall outside their clips.)
    const auto texts = s.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text, "Key to the symbols");
    EXPECT_FLOAT_EQ(texts.front().size, static_cast<float>(54 * c.scale));
    int names = 0;
    for (const auto& t : texts) {
      if (t.size != static_cast<float>(36 * c.scale)) continue;
      ++names;
      EXPECT_GE(t.a, c.x) << t;
      EXPECT_LE(t.a + test::characters(t.text) * t.size / 2, right + 1e-6) << t;
      EXPECT_LE(t.b, bottom) << t;
    }
    EXPECT_GE(names, 16);
    // Symbols of the views are in it: trace lines, lenses, circles.
    EXPECT_GT(s.of(test::Op::Line).size(), 50u);
    EXPECT_FALSE(s.of(test::Op::Oval).empty());
  }
}

}  // namespace
}  // namespace tessarin
