#include "render/clear_position.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "render/axis_symbols.hpp"
#include "render/complete.hpp"
#include "render/frame.hpp"
#include "render/inversion.hpp"
#include "render/planes.hpp"
#include "render/positions.hpp"
#include "render/view_geometry.hpp"
#include "render/views.hpp"

namespace tessarin {

namespace {

// Element coordinates count 24ths of the cell edges.
constexpr int kCell = 24;
constexpr int kHalf = kCell / 2;

// Circles this close coincide: the same place, up to rounding (pixels).
constexpr double kSamePlace = 1e-6;

int wrap(int v, int n) { return ((v % n) + n) % n; }

int component(const GroupVector& v, int axis) { return v[static_cast<std::size_t>(axis - 1)]; }

// Where the complete diagram shows an element `l` 24ths along an edge: there
// and half a cell on, and on the far edge too when it lies on the near one.
std::vector<float> places(int l) {
  const int a = wrap(l, kHalf);
  if (a == 0) return {0.0f, 0.5f, 1.0f};
  return {static_cast<float>(a) / kCell, static_cast<float>(a + kHalf) / kCell};
}

// The canvas each view of the 800 x 600 window opens with, which the saved
// pictures enlarge.
ViewGeometry reference_geometry() {
  ViewGeometry g;
  g.canvaswidth = 400;
  g.canvasheight = 300;
  g.xbord = 40;
  g.ybord = 30;
  return g;
}

// A symbol as the space it takes in one view, in pixels of the reference
// view: a box (a trace is a box of no width), or a disc around a point.
struct Shape {
  double x0, y0, x1, y1;
  double radius = 0;
  bool stub = false;  // the stubs of an axis, in the margin
};

// How far the point (x, y) is from the shape (0 inside).
double distance(const Shape& s, double x, double y) {
  const double dx = std::max({s.x0 - x, 0.0, x - s.x1});
  const double dy = std::max({s.y0 - y, 0.0, y - s.y1});
  return std::max(0.0, std::hypot(dx, dy) - s.radius);
}

// What one view shows of the group and where the circles go, in pixels of
// the reference view.
class ViewSpace {
 public:
  ViewSpace(const Module1& m, const ViewGeometry& g, const View& view)
      : m_(m), g_(g), view_(view), lean_(view.leans ? static_cast<double>(m.aa) : 0.0) {}

  double x(double u, double v) const { return xw(g_, static_cast<float>(u - v * lean_)); }
  double y(double v) const { return yh(g_, static_cast<float>(v)); }

  // The symbols of `e`, where the complete diagram draws them: traces and
  // stubs upright, lenses and centres leaning with the monoclinic cell.
  std::vector<Shape> shapes(const GroupElements& e) const {
    const ViewAxes& v = view_.axes;
    std::vector<Shape> out;
    for (const PlaneElement& p : e.planes) {
      if (p.normal == v.along) continue;  // a corner symbol, in the margin
      for (float at : places(p.location)) {
        const TraceSpan t = trace_span(g_, p.normal == v.down, at);
        // As wide as the arrowheads of a diamond glide's pattern.
        out.push_back({std::min(t.x1, t.x2), std::min(t.y1, t.y2), std::max(t.x1, t.x2),
                       std::max(t.y1, t.y2), 1.5 * symbol_pen(m_, g_)});
      }
    }

    const double lens = lens_unit(m_, g_), g = stub_unit(g_);
    // Axes in the drawing: their stubs stand side by side where several share
    // a line.
    std::map<std::pair<bool, float>, std::set<std::pair<bool, int>>> lines;
    for (const AxisElement& a : e.axes) {
      const int u = component(a.point, v.across), w = component(a.point, v.down);
      if (a.direction == v.along) {
        // The lens, and a screw's tails, which reach three lens units out.
        const double half = a.screw ? 3 * lens : 2 * lens;
        for (float pu : places(u))
          for (float pv : places(w)) {
            const double cx = x(pu, pv), cy = y(pv);
            out.push_back({cx - lens, cy - half, cx + lens, cy + half});
          }
      } else {
        const bool vertical = a.direction == v.down;
        const int h = wrap(component(a.point, v.along), kHalf);
        for (float at : places(vertical ? u : w)) lines[{vertical, at}].insert({a.screw, h});
      }
    }
    const double x0 = xw(g_, 0), x1 = xw(g_, 1), y0 = yh(g_, 0), y1 = yh(g_, 1);
    for (const auto& [line, kinds] : lines) {
      const auto [vertical, at] = line;
      // The arrowheads, and the outermost of the stubs side by side.
      const double side = g + axis_spacing(g_) * static_cast<double>(kinds.size() - 1) / 2;
      if (vertical) {
        const double c = xw(g_, at);
        out.push_back({c - side, y1 + g, c + side, y1 + 4 * g, 0, true});
        out.push_back({c - side, y0 - 4 * g, c + side, y0 - g, 0, true});
      } else {
        const double d = yh(g_, at);
        out.push_back({x1 + g, d - side, x1 + 4 * g, d + side, 0, true});
        out.push_back({x0 - 4 * g, d - side, x0 - g, d + side, 0, true});
      }
    }

    const double r = centre_radius(m_, g_);
    for (const CentreElement& c : e.centres)
      for (float pu : places(component(c.point, v.across)))
        for (float pv : places(component(c.point, v.down))) {
          const double cx = x(pu, pv), cy = y(pv);
          out.push_back({cx, cy, cx, cy, r});
        }
    return out;
  }

 private:
  const Module1& m_;
  const ViewGeometry& g_;
  const View& view_;
  double lean_;
};

struct Circle {
  double x, y;
  bool outside = false;  // a copy beyond the cell's edge
};

// Circles sorted by x: each is compared with those less than `apart` to its
// right.
bool circles_overlap(const std::vector<Circle>& circles, double apart) {
  for (std::size_t i = 0; i < circles.size(); ++i)
    for (std::size_t j = i + 1; j < circles.size() && circles[j].x - circles[i].x < apart; ++j) {
      const double d = std::hypot(circles[j].x - circles[i].x, circles[j].y - circles[i].y);
      if (d > kSamePlace && d < apart) return true;
    }
  return false;
}

bool touches(const std::vector<Circle>& circles, const std::vector<Shape>& shapes, double reach) {
  for (const Circle& c : circles)
    for (const Shape& s : shapes)
      if (!(s.stub && c.outside) && distance(s, c.x, c.y) < reach) return true;
  return false;
}

// The views' symbols and sizes, worked out once for every position tried.
struct Views {
  ViewGeometry geometry;
  double radius, margin;
  std::array<std::vector<Shape>, 4> shapes;
};

Views views_of(const Module1& m, const GroupElements& e) {
  Views out;
  out.geometry = reference_geometry();
  out.radius = position_radius(out.geometry);
  // Half of each pen: the circle's (half the symbol pen) and the symbol's.
  out.margin = 0.75 * symbol_pen(m, out.geometry);
  for (const View& view : kViews)
    out.shapes[static_cast<std::size_t>(view.number)] = ViewSpace(m, out.geometry, view).shapes(e);
  return out;
}

struct Faults {
  bool circles = false, elements = false;
};

// What view `view` shows wrong of `orbit`; with `firstOnly`, stops at the
// first fault found.
Faults view_faults(const Module1& m, const Views& views, const View& view,
                   const std::vector<OrbitPoint>& orbit, bool firstOnly) {
  const ViewSpace space(m, views.geometry, view);
  std::vector<Circle> circles;
  for (const PositionGlyph& p : orbit_glyphs(m, view.number, orbit))
    circles.push_back({space.x(p.u, p.v), space.y(p.v), p.u < 0 || p.u > 1 || p.v < 0 || p.v > 1});
  std::sort(circles.begin(), circles.end(), [](const Circle& a, const Circle& b) {
    return std::tie(a.x, a.y) < std::tie(b.x, b.y);
  });
  Faults out;
  out.circles = circles_overlap(circles, 2 * views.radius + views.margin);
  if (firstOnly && out.circles) return out;
  out.elements = touches(circles, views.shapes[static_cast<std::size_t>(view.number)],
                         views.radius + views.margin);
  return out;
}

// The distance between two coordinates modulo whole cells.
double cyclic(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 1 - d);
}

double reduced(double x) {
  const double r = x - std::floor(x);
  return r >= 1.0 ? 0.0 : r;
}

// The coordinates tried: first the twentieths a crystallographer would
// type, inside the cell and off its edges (0.05, 0.1, ..., 0.95); then, for
// the diamond groups, whose elements stand every eighth and leave their
// circles a window of a few thousandths, steps of 0.005 within an eighth of
// the start (modulo whole cells, each reduced into the cell).
std::vector<double> twentieths() {
  std::vector<double> out;
  for (int i = 1; i < 20; ++i) out.push_back(i / 20.0);
  return out;
}

std::vector<double> fine_steps_near(double from) {
  std::vector<double> out;
  for (int i = 1; i < 200; ++i)
    if (cyclic(i / 200.0, from) <= 0.125 + 1e-9) out.push_back(i / 200.0);
  return out;
}

}  // namespace

bool PositionCrowding::clear() const {
  return std::none_of(circles.begin(), circles.end(), [](bool b) { return b; }) &&
         std::none_of(elements.begin(), elements.end(), [](bool b) { return b; });
}

PositionCrowding position_crowding(const Module1& m, const GroupElements& e,
                                   const std::vector<OrbitPoint>& orbit) {
  const Views views = views_of(m, e);
  PositionCrowding out;
  for (const View& view : kViews) {
    const Faults f = view_faults(m, views, view, orbit, false);
    out.circles[static_cast<std::size_t>(view.number)] = f.circles;
    out.elements[static_cast<std::size_t>(view.number)] = f.elements;
  }
  return out;
}

PositionCrowding position_crowding(const Module1& m, const GroupReport& report,
                                   const GroupElements& e, const std::array<double, 3>& xyz) {
  return position_crowding(m, e, group_orbit(report, xyz[0], xyz[1], xyz[2]));
}

std::optional<std::array<double, 3>> clear_position(const Module1& m, const GroupReport& report,
                                                    const GroupElements& e,
                                                    const std::array<double, 3>& start) {
  if (!report.identified() || !e.exact) return std::nullopt;
  const Views views = views_of(m, e);
  const auto clearIn = [&](const View& view, const std::array<double, 3>& p) {
    const Faults f = view_faults(m, views, view, group_orbit(report, p[0], p[1], p[2]), true);
    return !f.circles && !f.elements;
  };
  if (std::all_of(kViews.begin(), kViews.end(),
                  [&](const View& view) { return clearIn(view, start); }))
    return start;

  const std::array<double, 3> from{reduced(start[0]), reduced(start[1]), reduced(start[2])};
  using Grids = std::array<std::vector<double>, 3>;
  const Grids coarse{twentieths(), twentieths(), twentieths()};
  const Grids fine{fine_steps_near(from[0]), fine_steps_near(from[1]), fine_steps_near(from[2])};
  for (const Grids& grid : {coarse, fine}) {
    struct Candidate {
      long long distance;  // squared, in units of 1e-12 of a cell edge squared
      std::array<std::size_t, 3> at;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(grid[0].size() * grid[1].size() * grid[2].size());
    for (std::size_t i = 0; i < grid[0].size(); ++i)
      for (std::size_t j = 0; j < grid[1].size(); ++j)
        for (std::size_t k = 0; k < grid[2].size(); ++k) {
          const std::array<std::size_t, 3> at{i, j, k};
          double d = 0;
          for (std::size_t c = 0; c < 3; ++c) {
            const double step = cyclic(grid[c][at[c]], from[c]);
            d += step * step;
          }
          // Rounded, so that distances equal but for the last bit tie and
          // the smaller coordinates win.
          candidates.push_back({std::llround(d * 1e12), at});
        }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.distance, a.at) < std::tie(b.distance, b.at);
    });
    // A view's circles move with the two coordinates it shows and with
    // nothing else (every operation keeps the cell's axes), so each view is
    // judged once for each pair of them.
    const std::size_t n = std::max({grid[0].size(), grid[1].size(), grid[2].size()});
    std::vector<signed char> judged(3 * n * n, -1);
    const auto position = [&grid](const std::array<std::size_t, 3>& at) {
      return std::array<double, 3>{grid[0][at[0]], grid[1][at[1]], grid[2][at[2]]};
    };
    const auto clearAt = [&](const std::array<std::size_t, 3>& at) {
      return std::all_of(kViews.begin(), kViews.end(), [&](const View& view) {
        const std::size_t across = at[static_cast<std::size_t>(view.axes.across - 1)];
        const std::size_t down = at[static_cast<std::size_t>(view.axes.down - 1)];
        signed char& known =
            judged[(static_cast<std::size_t>(view.number) - 1) * n * n + across * n + down];
        if (known < 0) known = clearIn(view, position(at)) ? 1 : 0;
        return known == 1;
      });
    };
    for (const Candidate& c : candidates)
      if (clearAt(c.at)) return position(c.at);
  }
  return std::nullopt;
}

std::array<double, 3> general_position(const Module1& m) {
  return {m.pos[1][1], m.pos[2][1], m.pos[3][1]};
}

}  // namespace tessarin
