// The figure for slides and pages: its parts stay on the page and apart, its
// title names the group unless the name is hidden, and its key lists what
// the views draw and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "group/identify.hpp"
#include "model/construction.hpp"
#include "recording_surface.hpp"
#include "render/figure.hpp"
#include "render/key.hpp"

namespace tessarin {
namespace {

using K = KeySymbol;

// A construction of the entries, positions on, and its complete diagram.
struct Built {
  Module1 m;
  GroupReport report;
  CompleteDiagram complete;
};
Built built(const std::vector<const char*>& entries, bool colourDerived = true) {
  Built b;
  startup(b.m, 800, 600);
  for (const char* e : entries) EXPECT_TRUE(apply_entry(b.m, e)) << e;
  b.m.eqpos = 1;
  b.report = identify_group(b.m);
  b.complete = complete_diagram(b.m, b.report, colourDerived);
  return b;
}

const std::vector<const char*> kPnma{"g113", "m21", "g311"};
const std::vector<const char*> kCmce{"L3", "s3100", "r1000", "i0000"};
const std::vector<const char*> kFddd{"L5", "g134", "g234", "g334"};

bool has(const std::vector<KeySymbol>& rows, KeySymbol k) {
  return std::find(rows.begin(), rows.end(), k) != rows.end();
}

TEST(Figure, TitleNamesTheGroupAsTheTablesWriteItToday) {
  EXPECT_EQ(figure_title(built(kPnma).report, true), "P n m a (No. 62)");
  EXPECT_EQ(figure_title(built(kCmce).report, true), "C m c e (No. 64)");
  EXPECT_EQ(figure_title(built(kPnma).report, false), "");
  // A construction whose group has no name has no title.
  GroupReport unnamed;
  EXPECT_EQ(figure_title(unnamed, true), "");
  EXPECT_EQ(figure_views(2), std::vector<int>{2});
  EXPECT_EQ(figure_views(0), (std::vector<int>{1, 2, 3}));
}

// The key lists the symbols the views draw: the diamond and double glide
// planes only where the group has them, positions only when shown, the
// second ink only when the complete diagram uses it.
TEST(Figure, KeyListsExactlyTheSymbolsInUse) {
  const Built pnma = built(kPnma), cmce = built(kCmce), fddd = built(kFddd);
  const std::vector<int> all{1, 2, 3};

  const auto entries = symbols_in_use(pnma.m, all, nullptr);
  EXPECT_EQ(entries, (std::vector<KeySymbol>{K::MirrorTrace, K::GlideNormalTrace, K::GlideInTrace,
                                             K::DiagonalTrace, K::MirrorCorner, K::GlideCorner,
                                             K::DiagonalCorner, K::PositionsPlusMinus,
                                             K::PositionsHalf, K::PositionsComma}));

  const auto pnmaComplete = symbols_in_use(pnma.m, all, &pnma.complete);
  for (const K k : {K::DiamondTrace, K::DiamondCorner, K::DoubleGlideTrace, K::DoubleGlideCorner,
                    K::PositionsQuarter})
    EXPECT_FALSE(has(pnmaComplete, k)) << static_cast<int>(k);
  for (const K k : {K::Centre, K::InPlaneScrew, K::NormalScrew, K::Derived})
    EXPECT_TRUE(has(pnmaComplete, k)) << static_cast<int>(k);

  const auto cmceComplete = symbols_in_use(cmce.m, all, &cmce.complete);
  EXPECT_TRUE(has(cmceComplete, K::DoubleGlideTrace) || has(cmceComplete, K::DoubleGlideCorner));
  EXPECT_FALSE(has(cmceComplete, K::DiamondTrace));
  EXPECT_TRUE(has(cmceComplete, K::PositionsPair));

  const auto fdddComplete = symbols_in_use(fddd.m, all, &fddd.complete);
  EXPECT_TRUE(has(fdddComplete, K::DiamondTrace));
  EXPECT_TRUE(has(fdddComplete, K::DiamondCorner));
  EXPECT_TRUE(has(fdddComplete, K::PositionsQuarter));
  EXPECT_FALSE(has(fdddComplete, K::MirrorTrace));
  // Typed as entries, the d-glide planes are diamonds too.
  EXPECT_TRUE(has(symbols_in_use(fddd.m, all, nullptr), K::DiamondTrace));

  // Only what the views shown draw: the ab view of P n m a cuts the n and
  // the mirror plane, and has the glide plane parallel to it.
  EXPECT_EQ(symbols_in_use(pnma.m, {1}, nullptr),
            (std::vector<KeySymbol>{K::MirrorTrace, K::DiagonalTrace, K::GlideCorner,
                                    K::PositionsPlusMinus, K::PositionsHalf, K::PositionsComma}));

  // Switched off, no symbols and no positions; in one ink, no second ink.
  Built quiet = built(kPnma, false);
  EXPECT_FALSE(has(symbols_in_use(quiet.m, all, &quiet.complete), K::Derived));
  quiet.m.sym = 0;
  quiet.m.eqpos = 0;
  EXPECT_TRUE(symbols_in_use(quiet.m, all, &quiet.complete).empty());
  EXPECT_TRUE(symbols_in_use(quiet.m, all, nullptr).empty());
}

// The key draws the rows asked for, each name once, in order, inside its
// size.
TEST(Figure, SymbolKeyDrawsItsRowsInsideItsSize) {
  const std::vector<KeySymbol> rows{K::MirrorTrace,       K::DoubleGlideTrace, K::DiamondTrace,
                                    K::DoubleGlideCorner, K::DiamondCorner,    K::PositionsQuarter,
                                    K::PositionsPair,     K::Derived};
  for (const int columns : {1, 2, 3}) {
    for (const bool complete : {false, true}) {
      SCOPED_TRACE(testing::Message() << columns << " columns, complete " << complete);
      test::RecordingSurface s;
      const double scale = 0.5;
      draw_symbol_key(s, rows, columns, 10, 20, scale, complete);
      const KeySize size = symbol_key_size(rows.size(), columns);
      ASSERT_FALSE(s.clips.empty());
      EXPECT_DOUBLE_EQ(s.clips.front().w, size.width * scale);
      EXPECT_DOUBLE_EQ(s.clips.front().h, size.height * scale);
      std::string names, wanted;
      for (const test::Primitive& t : s.texts()) {
        if (t.size != static_cast<float>(36 * scale)) continue;
        names += (names.empty() ? "" : " ") + t.text;
        EXPECT_GE(t.a, 10);
        EXPECT_LE(t.a + test::characters(t.text) * t.size / 2, 10 + size.width * scale + 1e-9);
        EXPECT_LE(t.b, 20 + size.height * scale);
      }
      for (const K k : rows) wanted += (wanted.empty() ? "" : " ") + std::string(key_name(k));
      EXPECT_EQ(names, wanted);
    }
  }
}

struct Box {
  double left, top, right, bottom;
  bool holds(const Box& o, double tolerance = 1e-6) const {
    return o.left >= left - tolerance && o.right <= right + tolerance && o.top >= top - tolerance &&
           o.bottom <= bottom + tolerance;
  }
  bool overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};
Box box_of(const FigureBox& b) { return {b.x, b.y, b.x + b.w, b.y + b.h}; }

// What a primitive covers: a line's ends, a shape's rectangle, a text's
// line (four fifths above the baseline, one below, in the recording's
// metrics).
Box extent(const test::Primitive& p) {
  switch (p.op) {
    case test::Op::Line:
      return {std::min(p.a, p.c), std::min(p.b, p.d), std::max(p.a, p.c), std::max(p.b, p.d)};
    case test::Op::Text:
      return {p.a, p.b - 0.8 * p.size, p.a + test::characters(p.text) * p.size / 2,
              p.b + 0.2 * p.size};
    default: return {p.a, p.b, p.a + p.c, p.b + p.d};
  }
}

// Every layout, three views and one, entries and the complete diagram: the
// parts are inside the page and apart, and everything drawn lies inside the
// part it belongs to.
TEST(Figure, StaysOnItsPageAndKeepsItsPartsApart) {
  struct Case {
    const char* name;
    std::vector<const char*> entries;
    bool complete;
  };
  const Case cases[] = {{"P n m a", kPnma, false},
                        {"C m c e complete", kCmce, true},
                        {"F d d d complete", kFddd, true}};
  for (const Case& c : cases) {
    const Built b = built(c.entries);
    for (const FigureLayout layout : {FigureLayout::Slide, FigureLayout::Page}) {
      for (const int enlarged : {0, 3}) {
        SCOPED_TRACE(testing::Message()
                     << c.name << (layout == FigureLayout::Slide ? " slide" : " page") << " views "
                     << enlarged);
        const FigureSize size = figure_size(layout);
        const double w = size.widthPx, h = size.heightPx;
        const FigureContent content{figure_title(b.report, true), figure_views(enlarged)};
        const CompleteDiagram* complete = c.complete ? &b.complete : nullptr;
        const std::vector<KeySymbol> rows = symbols_in_use(b.m, content.views, complete);
        const FigurePlan plan = plan_figure(layout, w, h, content.views.size(), rows.size(), true);

        std::vector<Box> parts{box_of(plan.title), box_of(plan.key)};
        for (const FigureBox& v : plan.views) parts.push_back(box_of(v));
        const Box page{0, 0, w, h};
        for (std::size_t i = 0; i < parts.size(); ++i) {
          EXPECT_TRUE(page.holds(parts[i])) << "part " << i;
          for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].overlaps(parts[j])) << "parts " << i << " and " << j;
        }
        // The views keep the default canvas's 4:3; one enlarged is larger.
        for (const FigureBox& v : plan.views) EXPECT_NEAR(v.w / v.h, 4.0 / 3, 0.01);

        test::RecordingSurface s;
        draw_figure(s, b.m, content, layout, w, h, complete);
        // The page is whitened first; everything else lies in one part.
        ASSERT_FALSE(s.log.empty());
        for (std::size_t i = 1; i < s.log.size(); ++i) {
          const Box e = extent(s.log[i]);
          EXPECT_TRUE(page.holds(e)) << s.log[i];
          const bool inPart = std::any_of(parts.begin(), parts.end(),
                                          [&](const Box& p) { return p.holds(e, 0.5); });
          EXPECT_TRUE(inPart) << s.log[i];
        }
        const auto texts = s.texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().text, content.title);
        EXPECT_EQ(texts.front().font, "Helvetica");
      }
    }
  }
}

TEST(Figure, HiddenNameLeavesTheTitleOut) {
  const Built b = built(kPnma);
  const FigureContent content{figure_title(b.report, false), figure_views(0)};
  test::RecordingSurface s;
  draw_figure(s, b.m, content, FigureLayout::Page, 2480, 3508);
  for (const test::Primitive& t : s.texts()) EXPECT_EQ(t.text.find("62"), std::string::npos) << t;
  // The views move up into the room the title leaves.
  const FigurePlan titled = plan_figure(FigureLayout::Page, 2480, 3508, 3, 10, true);
  const FigurePlan untitled = plan_figure(FigureLayout::Page, 2480, 3508, 3, 10, false);
  EXPECT_EQ(untitled.title.h, 0);
  EXPECT_LT(untitled.views.front().y, titled.views.front().y);
}

}  // namespace
}  // namespace tessarin
