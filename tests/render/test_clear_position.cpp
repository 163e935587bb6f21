// Which general positions can be read in every view, and the clear position
// found near one that cannot.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "group/elements.hpp"
#include "group/identify.hpp"
#include "model/construction.hpp"
#include "render/clear_position.hpp"
#include "render/display.hpp"
#include "render/frame.hpp"
#include "constructions.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using Point = std::array<double, 3>;

struct Built {
  Module1 m;
  GroupReport report;
  GroupElements elements;

  PositionCrowding at(const Point& p) const { return position_crowding(m, report, elements, p); }
  std::optional<Point> clear(const Point& from) const {
    return clear_position(m, report, elements, from);
  }
};

Built build(const std::vector<std::string>& entries, bool monoclinic = false) {
  Built b{test::screen_record(), {}, {}};
  set_lattice_system(b.m, monoclinic);
  for (const std::string& e : entries) EXPECT_TRUE(apply_entry(b.m, e)) << e;
  b.report = identify_group(b.m);
  b.elements = group_elements(b.m, b.report);
  return b;
}

std::string text(const Point& p) {
  return std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]);
}

// View by view (ab, bc, ca): 'o' circles overlap, 'e' a circle touches an
// element, 'x' both, '.' clear.
std::string faults(const PositionCrowding& c) {
  std::string s;
  for (std::size_t v = 1; v <= 3; ++v)
    s += c.circles[v] ? (c.elements[v] ? 'x' : 'o') : (c.elements[v] ? 'e' : '.');
  return s;
}

// The faults the drawing would show, each for its own reason.
TEST(ClearPosition, FaultsViewByView) {
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    Point position;
    const char* faults;
  };
  const Case cases[] = {
      {"nothing in P 1", {}, {0.1, 0.1, 0.1}, "..."},
      // The mirror x = 0 is a trace across ab (vertical, 240 pixels to the
      // cell) and ca (across, 320); the position and its image coincide in
      // bc, which is no overlap. At 0.06 the circle is 14.4 pixels from
      // the trace in ab, less than its radius 12, the half width 3 of a
      // trace and the pens' 1.5; in ca it is 19.2. The two circles are 28.8
      // apart in ab: no overlap.
      {"near a mirror, ab only", {"m10"}, {0.06, 0.3, 0.3}, "e.."},
      {"on a mirror's side", {"m10"}, {0.02, 0.3, 0.3}, "x.x"},
      // The lens of the two-fold axis along c at the origin shows in ab
      // alone; the circle and its image across the axis overlap in all three
      // views.
      {"beside an axis", {"r3000"}, {0.03, 0.03, 0.3}, "xoo"},
      // A centre at the origin shows in every view; the image of a position
      // near it is close beside it.
      {"next to a centre", {"i0000"}, {0.03, 0.03, 0.03}, "xxx"},
      {"the default in F d d d", {"L5", "g134", "g234", "g334"}, {0.1, 0.1, 0.1}, "xxx"},
      {"the default in P 21/c", {"s2001", "g212", "i0000"}, {0.1, 0.1, 0.1}, "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Built b = build(c.entries);
    const PositionCrowding crowding = b.at(c.position);
    EXPECT_EQ(faults(crowding), c.faults);
    EXPECT_EQ(crowding.clear(), std::string(c.faults) == "...");
  }
}

// The diamond groups at the default general position are unreadable; a
// window a few thousandths wide between their eighths is not. A clear
// position stays.
TEST(ClearPosition, FoundPositions) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    Point found;
  };
  const Case cases[] = {
      {"F d d 2", {"L5", "g134", "g234"}, {0.055, 0.055, 0.1}},
      {"F d d d origin 1", {"L5", "g134", "g234", "g334"}, {0.055, 0.055, 0.055}},
      {"F d d d origin 2", {"L5", "g104", "g204", "g304"}, {0.07, 0.07, 0.07}},
      {"P 1", {}, {0.1, 0.1, 0.1}},
      {"P n m a", {"g113", "m21", "g311"}, {0.1, 0.1, 0.1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Built b = build(c.entries);
    const std::optional<Point> found = b.clear({0.1, 0.1, 0.1});
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, c.found) << text(*found);
    EXPECT_TRUE(b.at(*found).clear());
  }
}

// The same construction gives the same position, whatever else happened;
// the search starts from the position given, modulo whole cells, and keeps
// a clear one as it is, even outside the cell.
TEST(ClearPosition, DeterministicAndFromTheStart) {
  const std::vector<std::string> fddd{"L5", "g134", "g234", "g334"};
  const Built first = build(fddd);
  const Built again = build(fddd);
  EXPECT_EQ(first.clear({0.1, 0.1, 0.1}), again.clear({0.1, 0.1, 0.1}));
  EXPECT_EQ(first.clear({1.1, -0.9, 0.1}), first.clear({0.1, 0.1, 0.1}));

  const std::optional<Point> far = first.clear({0.6, 0.6, 0.6});
  ASSERT_TRUE(far);
  EXPECT_TRUE(first.at(*far).clear());
  for (double c : *far) EXPECT_NEAR(c, 0.6, 0.1) << text(*far);

  const Built p1 = build({});
  EXPECT_EQ(p1.clear({1.3, -0.2, 0.45}), (Point{1.3, -0.2, 0.45}));
}

// Without a named group nothing can be judged, and nothing is offered.
TEST(ClearPosition, NothingWithoutExactElements) {
  Built b = build({"L5", "g134", "g234", "g334"});
  b.elements = {};
  EXPECT_FALSE(b.clear({0.1, 0.1, 0.1}));
}

// The views as the complete diagram draws them at the found position, read
// back from the drawing calls: no position circle meets another, a line of
// a symbol, a lens or a centre. Circles beyond the cell are held off the
// symbols in it, not off the stubs of the margin.
TEST(ClearPosition, TheDrawingAgrees) {
  using test::Op;
  using test::Primitive;
  const std::vector<std::vector<std::string>> constructions{{"L5", "g134", "g234"},
                                                            {"L5", "g134", "g234", "g334"},
                                                            {"L5", "g104", "g204", "g304"},
                                                            {"g113", "m21", "g311"},
                                                            {"L3", "s3100", "r1000", "i0000"}};
  for (const std::vector<std::string>& entries : constructions) {
    Built b = build(entries);
    const std::optional<Point> found = b.clear({0.1, 0.1, 0.1});
    ASSERT_TRUE(found);
    ASSERT_TRUE(set_general_position(b.m, (*found)[0], (*found)[1], (*found)[2]));
    b.m.eqpos = 1;
    const CompleteDiagram d = complete_diagram(b.m, identify_group(b.m), true);
    const ViewGeometry g = screen_geometry(b.m);
    ASSERT_EQ(g.canvasheight, 300);
    const double r = 0.4 * static_cast<double>(std::min(g.xbord, g.ybord));
    const double x0 = xw(g, 0), x1 = xw(g, 1), y0 = yh(g, 0), y1 = yh(g, 1);
    const auto inCell = [&](double x, double y) {
      return x >= x0 && x <= x1 && y >= y0 && y <= y1;
    };
    for (int view = 1; view <= 3; ++view) {
      SCOPED_TRACE(entries.back() + " view " + std::to_string(view));
      test::RecordingSurface s;
      clearwin(s, b.m, g);
      draw_view(s, b.m, g, view, &d);
      struct Circle {
        double x, y;
      };
      std::vector<Circle> circles;
      std::vector<const Primitive*> symbols;
      for (const Primitive& p : s.log) {
        if (p.colour == kWhite || p.colour == kBlue || p.op == Op::Text || p.op == Op::FillRect)
          continue;
        if (p.op == Op::Oval && std::abs(p.c - 2 * r) < 1e-6)
          circles.push_back({p.a + r, p.b + r});
        else
          symbols.push_back(&p);
      }
      ASSERT_FALSE(circles.empty());
      // Where the inks would meet: half of the circle's pen (1) and of the
      // symbol's (2).
      const double reach = r + 1.5;
      for (const Circle& c : circles) {
        for (const Circle& o : circles) {
          const double apart = std::hypot(c.x - o.x, c.y - o.y);
          EXPECT_TRUE(apart < 1e-6 || apart >= 2 * r + 1) << c.x << "," << c.y;
        }
        const bool inside = inCell(c.x, c.y);
        for (const Primitive* p : symbols) {
          double distance = 0;
          if (p->op == Op::Line) {
            const double mx = (p->a + p->c) / 2, my = (p->b + p->d) / 2;
            // The line dividing the circle of a superposed pair is its own.
            if (std::hypot(mx - c.x, my - c.y) < 1e-3) continue;
            if (!inside && !inCell(mx, my)) continue;
            const double dx = p->c - p->a, dy = p->d - p->b;
            const double t = std::clamp(
                ((c.x - p->a) * dx + (c.y - p->b) * dy) / std::max(dx * dx + dy * dy, 1e-12), 0.0,
                1.0);
            distance = std::hypot(c.x - (p->a + t * dx), c.y - (p->b + t * dy));
          } else {
            // A lens or a centre: its box.
            const double dx = std::max({p->a - c.x, 0.0, c.x - (p->a + p->c)});
            const double dy = std::max({p->b - c.y, 0.0, c.y - (p->b + p->d)});
            distance = std::hypot(dx, dy);
          }
          EXPECT_GE(distance, reach) << "circle at " << c.x << "," << c.y << " and " << *p;
        }
      }
    }
  }
}

// Every setting the entries can build, each monoclinic one in both lattice
// systems, and the diamond groups, gets a clear position near the default;
// none is left without one.
TEST(ClearPosition, EveryTabulatedSettingGetsOne) {
  using Named = test::Construction;
  const std::vector<Named> all = test::constructions();
  ASSERT_GT(all.size(), 300u);

  for (const Named& n : all) {
    SCOPED_TRACE(n.name + (n.monoclinic ? " (monoclinic)" : ""));
    const Built b = build(n.entries, n.monoclinic);
    const std::optional<Point> found = b.clear({0.1, 0.1, 0.1});
    ASSERT_TRUE(found);
    EXPECT_TRUE(b.at(*found).clear()) << text(*found);
  }
}

}  // namespace
}  // namespace tessarin
