// The composer: drawing order, pens, replay of the command list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/construction.hpp"
#include "render/display.hpp"
#include "render/frame.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;
using test::Primitive;
using test::RecordingSurface;

Module1 with_entries(const std::vector<std::string>& entries) {
  Module1 m = test::screen_record();
  m.nc = static_cast<Integer>(entries.size());
  // Entries and their steps alone, without operations: only the drawing
  // of each entry is under test.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    m.comm[i + 1] = entries[i];
    m.steps[i + 1] = make_step(entries[i]);
  }
  return m;
}

std::vector<Primitive> paint(const Module1& m, int view) {
  RecordingSurface s;
  clearwin(s, m, screen_geometry(m));
  display(s, m, screen_geometry(m), view);
  return s.log;
}

bool same_log(const std::vector<Primitive>& a, const std::vector<Primitive>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Primitive &p = a[i], &q = b[i];
    if (p.op != q.op || p.a != q.a || p.b != q.b || p.c != q.c || p.d != q.d || p.text != q.text ||
        p.colour != q.colour || p.pen != q.pen || p.font != q.font || p.size != q.size)
      return false;
  }
  return true;
}

// Frame, then the elements in list order, then the corner box and step index
// again, then the positions over everything.
TEST(Display, DrawingOrder) {
  Module1 m = test::screen_record();
  ASSERT_TRUE(apply_entry(m, "m30"));
  ASSERT_TRUE(apply_entry(m, "r3110"));
  m.eqpos = 1;
  RecordingSurface s;
  clearwin(s, m, screen_geometry(m));
  display(s, m, screen_geometry(m), 1);
  const auto& log = s.log;
  const auto index = [&](auto pred) {
    return std::find_if(log.begin(), log.end(), pred) - log.begin();
  };
  const auto lastIndex = [&](auto pred) {
    return log.rend() - std::find_if(log.rbegin(), log.rend(), pred) - 1;
  };
  const auto blue = [](const Primitive& p) { return p.colour == kBlue; };
  const auto lens = [](const Primitive& p) { return p.op == Op::FillOval; };
  const auto cornerBox = [](const Primitive& p) { return p.op == Op::FillRect && p.c == 20; };
  const auto circle = [](const Primitive& p) { return p.op == Op::Oval; };
  const auto cornerSymbolLine = [](const Primitive& p) {
    return p.op == Op::Line && p.colour == kNearBlack && std::abs(p.b - 279.6) < 1e-3;
  };

  EXPECT_LT(lastIndex(blue), index(cornerSymbolLine));  // "m30" is a corner in view 1
  EXPECT_LT(lastIndex(cornerSymbolLine), index(lens));  // then "r3110", lenses
  EXPECT_LT(lastIndex(lens), lastIndex(cornerBox));     // then the corner box again
  EXPECT_LT(lastIndex(cornerBox), index(circle));       // positions last
  EXPECT_EQ(log.back().font, "Times New Roman");
  EXPECT_EQ(s.font, "Helvetica");
}

TEST(Display, PensFollowTheScaleAndLineThickness) {
  struct Case {
    double pf;
    Integer linethickness;
    double frame, symbol;
  };
  const Case cases[] = {{1, 1, 1, 1}, {1, 2, 1, 2}, {1, 5, 2.5, 5}, {4, 2, 4, 8}, {0.5, 1, 1, 0.5}};
  for (const Case& c : cases) {
    Module1 m = with_entries({"m10"});
    m.linethickness = c.linethickness;
    ViewGeometry g = screen_geometry(m);
    g.pf = c.pf;
    RecordingSurface s;
    display(s, m, g, 1);
    SCOPED_TRACE(testing::Message() << c.pf << " x " << c.linethickness);
    for (const auto& p : s.lines(kBlue)) EXPECT_DOUBLE_EQ(p.pen, c.frame);
    const auto black = s.lines(kNearBlack);
    ASSERT_FALSE(black.empty());
    for (const auto& p : black) EXPECT_DOUBLE_EQ(p.pen, c.symbol);
  }
}

// A later plane on the same line erases the earlier one before drawing its
// own pattern: here a dashed glide over a solid mirror in the ca view.
TEST(Display, LaterPlaneErasesTheEarlierOnTheSameLine) {
  const Module1 m = with_entries({"m30", "g301"});
  RecordingSurface s;
  display(s, m, screen_geometry(m), 3);
  std::vector<std::pair<std::uint32_t, double>> onTop;  // colour and length along y = 30
  for (const auto& p : s.of(Op::Line))
    if (p.b == 30 && p.d == 30 && p.colour != kBlue) onTop.push_back({p.colour, p.c - p.a});
  ASSERT_GE(onTop.size(), 4u);
  EXPECT_EQ(onTop[0], std::make_pair(kWhite, 360.0));
  EXPECT_EQ(onTop[1], std::make_pair(kNearBlack, 360.0));  // the mirror
  EXPECT_EQ(onTop[2], std::make_pair(kWhite, 360.0));      // erased
  EXPECT_EQ(onTop[3], std::make_pair(kNearBlack, 12.0));   // the first dash
}

// Entries drawing exactly like another: an entry whose chain is still open
// draws nothing (even one that would read as a complete mirror), a centring
// draws nothing, out-of-range digits draw nothing, hidden symbols leave only
// the frame and the corner box.
TEST(Display, EntriesThatDrawLikeOthers) {
  struct Case {
    std::vector<std::string> entries;
    std::vector<std::string> like;
    Integer sym;
  };
  const Case cases[] = {
      {{"m30", "m2"}, {"m30"}, 1},
      {{"m30", "g21"}, {"m30"}, 1},
      {{"m30", "r3"}, {"m30"}, 1},
      {{"m30", "i0"}, {"m30"}, 1},
      {{"L4"}, {}, 1},
      {{"m40", "g215", "r4000", "i5"}, {}, 1},  // g214 is the d-glide now
      {{"i0222"}, {"i0000"}, 1},                // a centre at 1/2 repeats like one at 0
      {{"m10", "g213", "r3110", "s2102", "i0111", "L5"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries.front() << " (" << c.entries.size() << ")");
    Module1 a = with_entries(c.entries), b = with_entries(c.like);
    a.sym = b.sym = c.sym;
    a.eqpos = b.eqpos = 1;
    for (int view = 1; view <= 3; ++view) EXPECT_TRUE(same_log(paint(a, view), paint(b, view)));
  }
}

TEST(Display, PositionsOnlyWhenSwitchedOn) {
  Module1 m = with_entries({"m10"});
  m.eqpos = 0;
  RecordingSurface s;
  display(s, m, screen_geometry(m), 1);
  EXPECT_TRUE(s.of(Op::Oval).empty());
  EXPECT_EQ(s.font, "default");
}

// The diagonal glide normal to a at 1/4: dash-dot traces at 1/4 and 3/4 in
// the ab and ca views, the corner with the diagonal arrow and "1/4" in bc.
TEST(Display, DiagonalGlideAtAQuarter) {
  const Module1 m = with_entries({"g113"});
  RecordingSurface ab, bc, ca;
  display(ab, m, screen_geometry(m), 1);
  display(bc, m, screen_geometry(m), 2);
  display(ca, m, screen_geometry(m), 3);
  const auto firstBlackAt = [](const RecordingSurface& s, bool horizontal, double at) {
    for (const auto& p : s.lines(kNearBlack))
      if ((horizontal ? p.b == at && p.d == at : p.a == at && p.c == at)) return p;
    return Primitive{};
  };
  // Dash of 12 pixels, then the short one 18 pixels further on.
  EXPECT_EQ(firstBlackAt(ab, true, 90).c - firstBlackAt(ab, true, 90).a, 12);
  EXPECT_EQ(firstBlackAt(ab, true, 210).a, 20);
  EXPECT_EQ(firstBlackAt(ca, false, 120).d - firstBlackAt(ca, false, 120).b, 12);
  EXPECT_EQ(firstBlackAt(ca, false, 280).b, 15);
  const auto texts = bc.texts();
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [](const Primitive& t) { return t.text == "1/4" && t.size == 10; }));
  EXPECT_TRUE(std::any_of(bc.log.begin(), bc.log.end(), [](const Primitive& p) {
    return test::same_line(p, {393.6, 288, 384, 277.2});
  }));
}

class Rows final : public CommandListSink {
 public:
  std::vector<std::string> calls;
  void showAndClear() override { calls.push_back("show"); }
  void addRow(const std::string& entry) override { calls.push_back(entry); }
};

// Symmetry > Screw, axis a answered, the point dialog still open: a repaint
// draws what was there before the command, in every view, whatever the
// system (monoclinic screws begin as "s2" with no dialog answered). The
// command list shows the entry being built as it stands.
TEST(Display, OpenChainDrawsNothingUntilConfirmed) {
  for (const bool monoclinic : {false, true}) {
    SCOPED_TRACE(monoclinic ? "monoclinic" : "orthorhombic");
    Module1 before = test::screen_record();
    set_lattice_system(before, monoclinic);
    ASSERT_TRUE(apply_entry(before, "m20"));
    before.eqpos = 1;
    Module1 open = before;
    ASSERT_TRUE(begin_entry(open, Element::Screw));
    if (!monoclinic) answer_axis(open, 1);
    ASSERT_EQ(open.comm[open.nc], monoclinic ? "s2" : "s1");
    for (int view = 1; view <= 3; ++view)
      EXPECT_TRUE(same_log(paint(open, view), paint(before, view))) << "view " << view;

    open.showcommands = 1;
    Rows rows;
    RecordingSurface s;
    display(s, open, screen_geometry(open), 1, &rows);
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"show", "m20", open.comm[open.nc]}));
  }
}

TEST(Display, CommandListWindowOnlyForTheDeveloperSwitch) {
  Module1 m = with_entries({"m10", "L3"});
  Rows rows;
  RecordingSurface s;
  display(s, m, screen_geometry(m), 1, &rows);
  EXPECT_TRUE(rows.calls.empty());
  m.showcommands = 1;
  display(s, m, screen_geometry(m), 2, &rows);
  EXPECT_EQ(rows.calls, (std::vector<std::string>{"show", "m10", "L3"}));
}

}  // namespace
}  // namespace tessarin
