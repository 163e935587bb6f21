#include "render/complete.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

#include "render/axis_symbols.hpp"
#include "render/frame.hpp"
#include "render/inversion.hpp"
#include "render/placement.hpp"
#include "render/planes.hpp"
#include "render/positions.hpp"

namespace tessarin {

namespace {

// Element coordinates count 24ths of the cell edges.
constexpr int kCell = 24;
constexpr int kHalf = kCell / 2;

int wrap(int v, int n) { return ((v % n) + n) % n; }

int component(const GroupVector& v, int axis) { return v[static_cast<std::size_t>(axis - 1)]; }

// Where an element `l` 24ths along an edge shows in the cell: there and half
// a cell on (the same element combined with a whole translation), and on the
// far edge too when it lies on the near one.
std::vector<int> places(int l) {
  const int a = wrap(l, kHalf);
  if (a == 0) return {0, kHalf, kCell};
  return {a, a + kHalf};
}

float fraction(int l) { return static_cast<float>(l) / kCell; }

// A height in lowest terms: "1/4", "3/8".
std::string height_text(int h) {
  const int g = std::gcd(h, kCell);
  return std::to_string(h / g) + "/" + std::to_string(kCell / g);
}

// The Tables' order of the glides that may share one plane.
std::size_t priority(char letter) {
  constexpr std::string_view order = "meabcnd";
  return std::min(order.find(letter), order.size());
}

// A glide component in 24ths: towards + (under half a cell) or - (over it).
int sign_of(int c) { return wrap(c, kCell) < kHalf ? 1 : -1; }

// The pattern of a plane's trace in a view that cuts it.
int trace_code(const PlaneGlide& g, int normal, const ViewAxes& v) {
  switch (g.letter) {
    case 'm': return kSolid;
    case 'e': return kDashDotDot;
    case 'n': return kDashDot;
    case 'd': {
      const int inDrawing = normal == v.down ? v.across : v.down;
      const int sideways = component(g.vector, inDrawing), towards = component(g.vector, v.along);
      if (sideways == 0 || towards == 0) return kDashDot;
      return sign_of(sideways) == sign_of(towards) ? kDiamondAhead : kDiamondBack;
    }
    default: return g.letter - 'a' + 1 == v.along ? kDotted : kDashed;
  }
}

// The corner symbol of a plane parallel to the drawing.
int corner_code(const PlaneGlide& g, const ViewAxes& v) {
  switch (g.letter) {
    case 'm': return kCornerMirror;
    case 'e': return kCornerDouble;
    case 'n': return kCornerDiagonal;
    case 'd':
      return sign_of(component(g.vector, v.across)) == sign_of(component(g.vector, v.down))
                 ? kCornerDiagonal
                 : kCornerOtherDiagonal;
    default: {
      const int axis = g.letter - 'a' + 1;
      return axis == v.down     ? kCornerVertical
             : axis == v.across ? kCornerHorizontal
                                : kCornerMirror;
    }
  }
}

// What one view shows, one entry per place. Places count 24ths, 0..24.
struct Trace {
  bool horizontal;
  int at;
  int code;
  bool typed;
};
struct Corner {
  int code;
  bool typed;
};
struct Stub {
  bool typed = false;
};
struct Lens {
  bool rotation = false, screw = false;
  bool rotationTyped = false, screwTyped = false;
};
struct Centre {
  bool typed = false;
  std::map<int, bool> heights;  // height (mod 1/2) -> typed
};
struct Scene {
  std::vector<Trace> traces;
  std::map<int, Corner> corners;  // by height
  // Axes in the drawing, by line (vertical on the screen?, place), then by
  // (screw?, height): rotation axes first, lower heights first.
  std::map<std::pair<bool, int>, std::map<std::pair<bool, int>, Stub>> stubs;
  std::map<std::pair<int, int>, Lens> lenses;  // by (u, v)
  std::map<std::pair<int, int>, Centre> centres;
};

Scene scene_of(const GroupElements& e, const ViewAxes& v) {
  Scene scene;

  // A plane and its twin half a cell on carry the same glides; both may be
  // listed, so they are gathered first.
  struct PlaneSet {
    std::vector<PlaneGlide> glides;
    bool typed = false;
  };
  std::map<std::pair<int, int>, PlaneSet> planes;
  for (const PlaneElement& p : e.planes) {
    PlaneSet& set = planes[{p.normal, wrap(p.location, kHalf)}];
    for (const PlaneGlide& g : p.glides) {
      set.glides.push_back(g);
      set.typed = set.typed || g.typed;
    }
  }
  for (const auto& [key, set] : planes) {
    const auto [normal, location] = key;
    if (set.glides.empty()) continue;
    const PlaneGlide& shown = *std::min_element(set.glides.begin(), set.glides.end(),
                                                [](const PlaneGlide& a, const PlaneGlide& b) {
                                                  return priority(a.letter) < priority(b.letter);
                                                });
    if (normal == v.along) {
      scene.corners[location] = {corner_code(shown, v), set.typed};
    } else if (normal == v.down || normal == v.across) {
      for (int at : places(location))
        scene.traces.push_back({normal == v.down, at, trace_code(shown, normal, v), set.typed});
    }
  }

  for (const AxisElement& a : e.axes) {
    const int u = component(a.point, v.across), w = component(a.point, v.down);
    const int h = wrap(component(a.point, v.along), kHalf);
    if (a.direction == v.along) {
      for (int pu : places(u))
        for (int pv : places(w)) {
          Lens& l = scene.lenses[{pu, pv}];
          (a.screw ? l.screw : l.rotation) = true;
          bool& typed = a.screw ? l.screwTyped : l.rotationTyped;
          typed = typed || a.typed;
        }
    } else if (a.direction == v.down || a.direction == v.across) {
      const bool vertical = a.direction == v.down;
      for (int at : places(vertical ? u : w)) {
        Stub& s = scene.stubs[{vertical, at}][{a.screw, h}];
        s.typed = s.typed || a.typed;
      }
    }
  }

  for (const CentreElement& c : e.centres) {
    const int h = wrap(component(c.point, v.along), kHalf);
    for (int pu : places(component(c.point, v.across)))
      for (int pv : places(component(c.point, v.down))) {
        Centre& centre = scene.centres[{pu, pv}];
        centre.typed = centre.typed || c.typed;
        centre.heights[h] = centre.heights[h] || c.typed;
      }
  }
  return scene;
}

PixelBox box_around(double x, double y, double halfWidth, double halfHeight) {
  return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}

class Diagram {
 public:
  Diagram(DrawingSurface& s, const Module1& m, const ViewGeometry& g, const View* view,
          bool colourDerived)
      : s_(s),
        m_(m),
        geometry_(g),
        view_(view),
        colourDerived_(colourDerived),
        size_(s.fontSize()) {}

  void draw(const Scene& scene, const std::vector<PositionGlyph>& positions) {
    // Symbols first; each label is handed to the view's layout beside the
    // symbol it names, and the layout draws them all last. The positions
    // come last of the symbols, over everything.
    traces(scene);
    stubs(scene);
    corners(scene);
    lenses(scene);
    centres(scene);
    clear_corner_box(s_, geometry_);
    frameLabels();
    drawPositions(positions);
  }

 private:
  std::uint32_t ink(bool typed) const {
    return typed || !colourDerived_ ? kNearBlack : kDerivedColour;
  }
  // Pixel x of the place (u, v) in 24ths, leaning with the monoclinic cell
  // in the view that shows its oblique angle.
  double x(double u, double v) const {
    const double skew = view_ && view_->leans ? static_cast<double>(m_.aa) : 0.0;
    return xw(geometry_, static_cast<float>(u - v * skew));
  }
  double y(double v) const { return yh(geometry_, static_cast<float>(v)); }
  double pen() const { return symbol_pen(m_, geometry_); }

  void label(const std::string& text, std::uint32_t colour, double at_x, double at_y,
             const PixelBox& owner, LabelRole role = LabelRole::Element) {
    s_.setColour(colour);
    s_.drawLabel(text, {at_x, at_y, role, owner});
  }

  void traces(const Scene& scene) {
    // Every trace is cleared before any is drawn, so that a trace drawn
    // later does not cut those across it.
    s_.setColour(kWhite);
    for (const Trace& t : scene.traces) {
      const TraceSpan span = trace_span(geometry_, t.horizontal, fraction(t.at));
      s_.drawLine(span.x1, span.y1, span.x2, span.y2);
    }
    for (const Trace& t : scene.traces) {
      s_.setColour(ink(t.typed));
      const TraceSpan span = trace_span(geometry_, t.horizontal, fraction(t.at));
      draw_trace(s_, m_, geometry_, span, t.code);
      // Its end in the right margin, which the corner symbols keep clear of.
      if (t.horizontal) rightBands_.push_back({span.y1 - pen(), span.y1 + pen()});
    }
  }

  void stubs(const Scene& scene) {
    for (const auto& [line, onLine] : scene.stubs) {
      const auto [vertical, at] = line;
      const double n = static_cast<double>(onLine.size());
      double k = 0;
      for (const auto& [kind, stub] : onLine) {
        const auto [screw, height] = kind;
        // Axes sharing a line stand side by side, rotation axes first.
        const double offset = (k - (n - 1) / 2) * axis_spacing(geometry_);
        const bool first = n > 1 && k < (n - 1) / 2;
        const bool last = n > 1 && k > (n - 1) / 2;
        ++k;
        if (vertical)
          verticalStub(xw(geometry_, fraction(at)) + offset, screw, height, ink(stub.typed), first);
        else
          horizontalStub(y(fraction(at)) + offset, screw, height, ink(stub.typed), last);
      }
    }
  }

  // An axis along the screen's vertical at pixel x `c`: its stubs above and
  // below the cell, each labelled with the height unless it is 0.
  void verticalStub(double c, bool screw, int height, std::uint32_t colour, bool first) {
    const double g = stub_unit(geometry_);
    const double yh0 = yh(geometry_, 0), yh1 = yh(geometry_, 1);
    vertical_stubs(s_, geometry_, screw, c, colour);
    if (height == 0) return;
    // A screw's half arrowheads are on the right only.
    const double west = screw ? c - pen() / 2 : c - g;
    const PixelBox below{west, yh1 + g, c + g, yh1 + 4 * g};
    const PixelBox above{west, yh0 - 4 * g, c + g, yh0 - g};
    const std::string text = height_text(height);
    const double w = s_.textWidth(text), h = s_.textHeight(text);
    // Beside each stub, on the right as the entries draw them; the first of
    // several on the left, away from its neighbour.
    for (const auto& [base, own] : {std::pair{yh1 + g + h / 3, below}, {yh0 - g, above}})
      label(text, colour, first ? c - g - w : c + g, base, own);
  }

  // An axis along the screen's horizontal at pixel y `d`: its stubs left and
  // right of the cell, which also keep the corner symbols off that stretch
  // of the right margin.
  void horizontalStub(double d, bool screw, int height, std::uint32_t colour, bool last) {
    const double g = stub_unit(geometry_);
    const double xw0 = xw(geometry_, 0), xw1 = xw(geometry_, 1);
    horizontal_stubs(s_, geometry_, screw, d, colour);
    if (height == 0) {
      rightBands_.push_back({d - g, d + g});
      return;
    }
    // A screw's half arrowheads point up on the right, down on the left.
    const double half = screw ? pen() / 2 : g;
    const PixelBox right{xw1 + g, d - g, xw1 + 4 * g, d + half};
    const PixelBox left{xw0 - 4 * g, d - half, xw0 - g, d + g};
    const std::string text = height_text(height);
    const double w = s_.textWidth(text), h = s_.textHeight(text);
    rightBands_.push_back(last ? Band{d - g, d + 1.3 * h} : Band{d - 1.1 * h, d + g});
    // Over each arrow tip; the last of several under it.
    for (const auto& [tip, own] : {std::pair{xw1 + 4 * g, right}, {xw0 - 4 * g, left}})
      label(text, colour, tip - w / 2, last ? d + 1.05 * h : d - h / 4, own);
  }

  void corners(const Scene& scene) {
    // One symbol per height, stacked up the right margin: each as low as it
    // fits (the lowest where the entries put it) clear of the stubs and
    // traces there and of the corners below it; in a crowded margin where it
    // shares least with stubs and traces, but never with another corner.
    const float size = size_ - 2;
    s_.setFontSize(size);
    const double h = s_.textHeight("1/4");
    const auto reach = [&](int code, double lift, bool labelled) {
      const PixelBox box = corner_box(m_, geometry_, code, lift);
      Band band{box.top, box.bottom};
      if (labelled) {
        const PlacedText at = corner_label(geometry_, code, lift, s_.textWidth("1/4"), h);
        band.top = std::min(band.top, at.y - 0.8 * h);
        band.bottom = std::max(band.bottom, at.y + 0.2 * h);
      }
      return band;
    };
    // How much of its height the symbol shares with stubs and traces.
    const auto crowding = [&](const Band& b) {
      double sum = 0;
      for (const Band& o : rightBands_)
        sum += std::max(0.0, std::min(b.bottom, o.bottom + 2) - std::max(b.top, o.top - 2));
      return sum;
    };
    std::vector<Band> placed;
    const auto apart = [&](const Band& b) {
      return std::none_of(placed.begin(), placed.end(), [&](const Band& o) {
        return b.top < o.bottom + 2 && o.top < b.bottom + 2;
      });
    };
    for (const auto& [height, corner] : scene.corners) {
      const bool labelled = height != 0;
      double chosen = 0, least = -1;
      // Up to the top of the cell, in steps of a two-hundredth of it.
      for (int i = 0; i <= 200; ++i) {
        const double lift = i * 0.005;
        const Band band = reach(corner.code, lift, labelled);
        if (!apart(band)) continue;
        const double c = crowding(band);
        if (least < 0 || c < least) {
          least = c;
          chosen = lift;
        }
        if (c == 0) break;
      }
      placed.push_back(reach(corner.code, chosen, labelled));

      s_.setColour(ink(corner.typed));
      corner_lines(s_, m_, geometry_, corner.code, chosen);
      if (labelled) {
        const std::string text = height_text(height);
        const PlacedText at =
            corner_label(geometry_, corner.code, chosen, s_.textWidth(text), s_.textHeight(text));
        label(text, ink(corner.typed), at.x, at.y, corner_box(m_, geometry_, corner.code, chosen));
      }
    }
    s_.setFontSize(size_);
  }

  void lenses(const Scene& scene) {
    for (const auto& [place, l] : scene.lenses) {
      const double cx = x(fraction(place.first), fraction(place.second));
      const double cy = y(fraction(place.second));
      // Should a rotation and a screw axis ever share a point (only in a
      // cell with a translation of half an edge along them), the lens shows
      // both: the screw's tails around the rotation's lens.
      if (l.screw) lens(s_, m_, geometry_, true, cx, cy, ink(l.screwTyped));
      if (l.rotation) lens(s_, m_, geometry_, false, cx, cy, ink(l.rotationTyped));
    }
  }

  void centres(const Scene& scene) {
    const double r = centre_radius(m_, geometry_);
    for (const auto& [place, c] : scene.centres) {
      const double cx = x(fraction(place.first), fraction(place.second));
      const double cy = y(fraction(place.second));
      centre_circle(s_, m_, geometry_, cx, cy, ink(c.typed));
      s_.setPenSize(pen());
      for (const auto& [height, typed] : c.heights) {
        if (height == 0) continue;
        const double off = 5 + geometry_.pf * r / 2;
        label(height_text(height), ink(typed), cx + off, cy + 5, box_around(cx, cy, r, r));
      }
    }
  }

  void frameLabels() {
    // The step index and the frame's letters where the entries put them,
    // unless something is there.
    s_.setColour(kNearBlack);
    if (m_.istep) {
      const PlacedText t = step_index(s_, m_);
      s_.drawLabel(t.text, {t.x, t.y, LabelRole::Index, std::nullopt});
    }
    if (view_)
      for (const PlacedText& t : frame_letters(s_, m_, geometry_, *view_))
        s_.drawLabel(t.text, {t.x, t.y, LabelRole::Frame, std::nullopt});
  }

  void drawPositions(const std::vector<PositionGlyph>& positions) {
    if (m_.eqpos != 1) return;
    s_.setFontName("Times New Roman");
    s_.setColour(kNearBlack);
    const double r = position_radius(geometry_);
    // Positions one above the other in the projection share a circle.
    std::vector<bool> done(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (done[i]) continue;
      const PositionGlyph& p = positions[i];
      std::vector<std::size_t> same{i};
      for (std::size_t j = i + 1; j < positions.size(); ++j)
        if (!done[j] && std::abs(positions[j].u - p.u) < 1e-4 &&
            std::abs(positions[j].v - p.v) < 1e-4)
          same.push_back(j);
      const double cx = x(p.u, p.v), cy = y(p.v);
      const PixelBox owner = box_around(cx, cy, r, r);
      s_.setPenSize(pen() / 2);
      s_.drawOval(cx - r, cy - r, 2 * r, 2 * r);
      const bool split =
          same.size() == 2 && positions[same[0]].improper != positions[same[1]].improper;
      if (split) {
        // The Tables' divided circle: the proper position's half on the
        // left, the improper one's, with its comma, on the right, each
        // height on its own side.
        for (std::size_t k : same) done[k] = true;
        s_.drawLine(cx, cy - r, cx, cy + r);
        s_.setPenSize(pen());
        const PositionGlyph& left = positions[same[positions[same[0]].improper ? 1 : 0]];
        const PositionGlyph& right = positions[same[positions[same[0]].improper ? 0 : 1]];
        drawComma(cx + 0.55 * r, cy, 1.5f);
        heightBeside(left.mark, cx, cy, r, owner, false);
        heightBeside(right.mark, cx, cy, r, owner, true);
        continue;
      }
      done[i] = true;
      s_.setPenSize(pen());
      if (p.improper) drawComma(cx, cy, 2);
      heightBeside(p.mark, cx, cy, r, owner, false);
    }
    s_.setFontName("Helvetica");
  }

  // The comma of an improper position, `scale` times the text size, centred
  // on (x, y): its ink sits in the left of its advance and round the
  // baseline.
  void drawComma(double at_x, double at_y, float scale) {
    const float size = s_.fontSize();
    s_.setFontSize(scale * size);
    const double w = s_.textWidth(","), h = s_.textHeight(",");
    s_.drawText(",", at_x - w / 3, at_y + 0.1 * h);
    s_.setFontSize(size);
  }

  // A position's height beside its circle, left of it or right, level with
  // the centre.
  void heightBeside(HeightMark mark, double cx, double cy, double r, const PixelBox& owner,
                    bool right) {
    const std::string text = tables_height(mark);
    if (text.empty()) return;
    const double w = s_.textWidth(text), h = s_.textHeight(text);
    const double gap = 0.15 * r;
    label(text, kNearBlack, right ? cx + r + gap : cx - r - gap - w, cy + 0.3 * h, owner,
          LabelRole::Position);
  }

  DrawingSurface& s_;
  const Module1& m_;
  const ViewGeometry& geometry_;
  const View* view_;  // nullptr: no view, nothing but the corner box
  bool colourDerived_;
  float size_;
  // Stretches of the right margin's height taken by the ends of horizontal
  // traces and by stubs with their labels: the corner symbols keep off them.
  struct Band {
    double top, bottom;
  };
  std::vector<Band> rightBands_;
};

}  // namespace

double axis_spacing(const ViewGeometry& g) { return 2.5 * static_cast<double>(stub_unit(g)); }

void display_complete(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
                      const GroupElements& e, const std::vector<OrbitPoint>& orbit,
                      bool colourDerived) {
  const double p = symbol_pen(m, g);
  s.setPenSize(std::max(p / 2, 1.0));
  const View* shown = view_of(view);
  if (shown) frame_edges(s, m, g, *shown);
  s.setColour(kNearBlack);
  s.setPenSize(p);

  const Scene scene = shown && m.sym != 0 ? scene_of(e, shown->axes) : Scene{};
  const std::vector<PositionGlyph> positions =
      m.eqpos == 1 ? orbit_glyphs(m, view, orbit) : std::vector<PositionGlyph>{};
  Diagram(s, m, g, shown, colourDerived).draw(scene, positions);
}

}  // namespace tessarin
