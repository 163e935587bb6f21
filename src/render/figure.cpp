#include "render/figure.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "model/step.hpp"
#include "render/complete.hpp"
#include "render/frame.hpp"
#include "render/label_layout.hpp"
#include "render/placement.hpp"
#include "render/planes.hpp"
#include "render/positions.hpp"
#include "render/saved_picture.hpp"
#include "render/views.hpp"

namespace tessarin {

namespace {

// Element coordinates count 24ths of the cell edges; an element repeats
// every half cell.
constexpr int kHalf = 12;

int wrap(int v, int n) { return ((v % n) + n) % n; }

int component(const GroupVector& v, int axis) { return v[static_cast<std::size_t>(axis - 1)]; }

// The symbol the complete diagram gives a plane in a view that cuts it, by
// the glide it shows (the first in the Tables' order).
KeySymbol trace_symbol(const PlaneGlide& g, int normal, const ViewAxes& v) {
  switch (g.letter) {
    case 'm': return KeySymbol::MirrorTrace;
    case 'e': return KeySymbol::DoubleGlideTrace;
    case 'n': return KeySymbol::DiagonalTrace;
    case 'd': {
      // Drawn with arrows only where it moves both along the trace and
      // towards the viewer.
      const int inDrawing = normal == v.down ? v.across : v.down;
      const int sideways = component(g.vector, inDrawing), towards = component(g.vector, v.along);
      return sideways == 0 || towards == 0 ? KeySymbol::DiagonalTrace : KeySymbol::DiamondTrace;
    }
    default:
      return g.letter - 'a' + 1 == v.along ? KeySymbol::GlideNormalTrace : KeySymbol::GlideInTrace;
  }
}

// The corner symbol of a plane parallel to the drawing.
KeySymbol corner_symbol(const PlaneGlide& g, const ViewAxes& v) {
  switch (g.letter) {
    case 'm': return KeySymbol::MirrorCorner;
    case 'e': return KeySymbol::DoubleGlideCorner;
    case 'n': return KeySymbol::DiagonalCorner;
    case 'd': return KeySymbol::DiamondCorner;
    default: {
      const int axis = g.letter - 'a' + 1;
      return axis == v.down || axis == v.across ? KeySymbol::GlideCorner : KeySymbol::MirrorCorner;
    }
  }
}

void complete_elements(std::set<KeySymbol>& used, const GroupElements& e, const ViewAxes& v) {
  // One symbol per plane and its twin half a cell on: the glide that comes
  // first among all they carry.
  std::map<std::pair<int, int>, const PlaneGlide*> shown;
  for (const PlaneElement& p : e.planes)
    for (const PlaneGlide& g : p.glides) {
      const PlaneGlide*& first = shown[{p.normal, wrap(p.location, kHalf)}];
      if (!first || glide_rank(g.letter) < glide_rank(first->letter)) first = &g;
    }
  for (const auto& [place, glide] : shown) {
    const int normal = place.first;
    if (normal == v.along)
      used.insert(corner_symbol(*glide, v));
    else if (normal == v.down || normal == v.across)
      used.insert(trace_symbol(*glide, normal, v));
  }
  for (const AxisElement& a : e.axes) {
    if (a.direction == v.along) {
      used.insert(a.screw ? KeySymbol::NormalScrew : KeySymbol::NormalRotation);
    } else if (a.direction == v.down || a.direction == v.across) {
      used.insert(a.screw ? KeySymbol::InPlaneScrew : KeySymbol::InPlaneRotation);
      if (wrap(component(a.point, v.along), kHalf) != 0) used.insert(KeySymbol::AxisAtHeight);
    }
  }
  if (!e.centres.empty()) used.insert(KeySymbol::Centre);
}

void entry_elements(std::set<KeySymbol>& used, const Module1& m, int view) {
  for (const NumberedStep& numbered : complete_steps(m)) {
    const Step& e = *numbered.step;
    if (e.kind == ParsedEntry::Kind::Plane) {
      const PlaneCall call = plane_call(e.axis, e.glide, view);
      if (call.routine == PlaneRoutine::Par) {
        used.insert(call.code == kCornerMirror     ? KeySymbol::MirrorCorner
                    : call.code != kCornerDiagonal ? KeySymbol::GlideCorner
                    : e.glide == kDiamondGlide     ? KeySymbol::DiamondCorner
                                                   : KeySymbol::DiagonalCorner);
      } else if (call.routine != PlaneRoutine::None) {
        used.insert(call.code == kSolid     ? KeySymbol::MirrorTrace
                    : call.code == kDotted  ? KeySymbol::GlideNormalTrace
                    : call.code == kDashed  ? KeySymbol::GlideInTrace
                    : call.code == kDashDot ? KeySymbol::DiagonalTrace
                                            : KeySymbol::DiamondTrace);
      }
    } else if (e.kind == ParsedEntry::Kind::Point) {
      const PointCall call = point_call(e.axis, e.x, e.y, e.z, view, m.aa);
      switch (call.routine) {
        case PointRoutine::Inversion: used.insert(KeySymbol::Centre); break;
        case PointRoutine::VertAxis:
        case PointRoutine::HorizAxis:
          used.insert(e.screw == 1 ? KeySymbol::InPlaneScrew : KeySymbol::InPlaneRotation);
          // The stubs are labelled at a quarter and a half.
          if (call.args[1] == 1 || call.args[1] == 2) used.insert(KeySymbol::AxisAtHeight);
          break;
        case PointRoutine::ParAxis:
          used.insert(e.screw == 1 ? KeySymbol::NormalScrew : KeySymbol::NormalRotation);
          break;
        case PointRoutine::None: break;
      }
    }
  }
}

void position_marks(std::set<KeySymbol>& used, HeightMark mark, bool improper) {
  switch (mark) {
    case HeightMark::None: break;
    case HeightMark::Plus:
    case HeightMark::Minus: used.insert(KeySymbol::PositionsPlusMinus); break;
    case HeightMark::HalfPlus:
    case HeightMark::HalfMinus: used.insert(KeySymbol::PositionsHalf); break;
    default: used.insert(KeySymbol::PositionsQuarter); break;
  }
  if (improper) used.insert(KeySymbol::PositionsComma);
}

// The complete diagram's positions: a comma on every improper one, and one
// divided circle for a proper and an improper position at one place.
void complete_positions(std::set<KeySymbol>& used, const std::vector<PositionGlyph>& glyphs) {
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const PositionGlyph& p = glyphs[i];
    position_marks(used, p.mark, p.improper);
    std::size_t together = 0;
    bool mixed = false;
    for (const PositionGlyph& q : glyphs)
      if (std::abs(q.u - p.u) < 1e-4 && std::abs(q.v - p.v) < 1e-4) {
        ++together;
        mixed = mixed || q.improper != p.improper;
      }
    if (together == 2 && mixed) used.insert(KeySymbol::PositionsPair);
  }
}

// The labels the positions list gets in a view, as plot_equiv tells them:
// heights b, 1 - b, 1/2 + b and 1/2 - b of the general position's b, as
// stored; any other height has none.
void entry_positions(std::set<KeySymbol>& used, const Module1& m, int view) {
  const View* v = view_of(view);
  if (!v) return;
  const int along = v->axes.along;
  const double b = static_cast<float>(m.pos[along][1]);
  const Integer count = std::clamp<Integer>(m.np, 0, kPositionSlots);
  for (Integer j = 1; j <= count; ++j) {
    const double h = m.pos[along][j];
    const auto at = [&](double target) { return std::abs(h - target) < 0.0001; };
    const HeightMark mark = at(b) || at(1 - b)           ? HeightMark::Plus
                            : at(0.5 + b) || at(0.5 - b) ? HeightMark::HalfPlus
                                                         : HeightMark::None;
    // The comma goes beside the label, and only with one.
    if (mark != HeightMark::None) position_marks(used, mark, m.pos[4][j] < 0);
  }
}

// A surface that only notes whether anything is drawn in the complete
// diagram's second ink; which elements it reaches is the diagram's own
// business (twins and translates share a symbol, typed if either is).
class InkSpotter final : public DrawingSurface {
 public:
  bool seen = false;
  void drawLine(double, double, double, double) override { spot(); }
  void drawOval(double, double, double, double) override { spot(); }
  void fillOval(double, double, double, double) override { spot(); }
  void fillRectangle(double, double, double, double) override { spot(); }
  void drawText(const std::string&, double, double) override { spot(); }
  double textWidth(const std::string& text) override {
    return static_cast<double>(text.size()) * size_ / 2;
  }
  double textHeight(const std::string&) override { return size_; }
  void setColour(std::uint32_t rgb) override { colour_ = rgb; }
  void setPenSize(double) override {}
  float fontSize() const override { return size_; }
  void setFontSize(float points) override { size_ = points; }
  void setFontName(const std::string& family) override { font_ = family; }
  std::string fontName() const override { return font_; }
  void pushView(double, double, double, double, double, double, double) override {}
  void popView() override {}

 private:
  void spot() { seen = seen || colour_ == kDerivedColour; }
  std::uint32_t colour_ = 0;
  float size_ = 12;
  std::string font_;
};

// Passes the drawing on to `inner` with its views' rectangles applied here,
// shape by shape: lines are cut at the rectangle, and a circle, a text or a
// filled rectangle shows only where its centre, its start or its part inside
// lies. The key's samples draw whole frames and repeated symbols and let the
// view show a piece; SVG files keep no clipping, so the figure does it
// itself. The views are still pushed on `inner`, which may clip as well.
class ClippedSurface final : public DrawingSurface {
 public:
  explicit ClippedSurface(DrawingSurface& inner) : inner_(inner) {}

  void drawLine(double x1, double y1, double x2, double y2) override {
    if (cut(x1, y1, x2, y2)) inner_.drawLine(x1, y1, x2, y2);
  }
  void drawOval(double x, double y, double w, double h) override {
    if (inside(x + w / 2, y + h / 2)) inner_.drawOval(x, y, w, h);
  }
  void fillOval(double x, double y, double w, double h) override {
    if (inside(x + w / 2, y + h / 2)) inner_.fillOval(x, y, w, h);
  }
  void fillRectangle(double x, double y, double w, double h) override {
    const double left = std::max(x, clip_.left), top = std::max(y, clip_.top);
    const double right = std::min(x + w, clip_.right), bottom = std::min(y + h, clip_.bottom);
    if (right > left && bottom > top) inner_.fillRectangle(left, top, right - left, bottom - top);
  }
  void drawText(const std::string& text, double x, double y) override {
    if (inside(x, y)) inner_.drawText(text, x, y);
  }
  double textWidth(const std::string& text) override { return inner_.textWidth(text); }
  double textHeight(const std::string& text) override { return inner_.textHeight(text); }
  void setColour(std::uint32_t rgb) override { inner_.setColour(rgb); }
  void setPenSize(double width) override { inner_.setPenSize(width); }
  float fontSize() const override { return inner_.fontSize(); }
  void setFontSize(float points) override { inner_.setFontSize(points); }
  void setFontName(const std::string& family) override { inner_.setFontName(family); }
  std::string fontName() const override { return inner_.fontName(); }
  void pushView(double x, double y, double w, double h, double dx, double dy,
                double scale) override {
    saved_.push_back(clip_);
    const Rect shown{std::max(clip_.left, x), std::max(clip_.top, y), std::min(clip_.right, x + w),
                     std::min(clip_.bottom, y + h)};
    clip_ = scale > 0 ? Rect{(shown.left - dx) / scale, (shown.top - dy) / scale,
                             (shown.right - dx) / scale, (shown.bottom - dy) / scale}
                      : Rect{0, 0, 0, 0};
    inner_.pushView(x, y, w, h, dx, dy, scale);
  }
  void popView() override {
    if (saved_.empty()) return;
    clip_ = saved_.back();
    saved_.pop_back();
    inner_.popView();
  }

 private:
  struct Rect {
    double left, top, right, bottom;
  };
  bool inside(double x, double y) const {
    return x >= clip_.left && x <= clip_.right && y >= clip_.top && y <= clip_.bottom;
  }
  // The part of the line inside the rectangle, if any.
  bool cut(double& x1, double& y1, double& x2, double& y2) const {
    return clip_segment(x1, y1, x2, y2, PixelBox{clip_.left, clip_.top, clip_.right, clip_.bottom});
  }

  DrawingSurface& inner_;
  static constexpr double kFar = 1e300;
  Rect clip_{-kFar, -kFar, kFar, kFar};
  std::vector<Rect> saved_;
};

}  // namespace

FigureSize figure_size(FigureLayout layout) {
  if (layout == FigureLayout::Slide) return {40.0 / 3 * 25.4, 7.5 * 25.4, 3840, 2160};
  return {210, 297, 2480, 3508};
}

std::string figure_title(const GroupReport& report, bool nameShown) {
  if (!nameShown || !report.identified()) return {};
  return report.today_symbol() + " (No. " + std::to_string(report.number) + ")";
}

std::vector<int> figure_views(int enlarged) {
  if (view_of(enlarged)) return {enlarged};
  return {1, 2, 3};
}

std::vector<KeySymbol> symbols_in_use(const Module1& m, const std::vector<int>& views,
                                      const CompleteDiagram* complete) {
  // The views fall back to the entries when the group's elements are not
  // known exactly.
  const bool whole = complete && complete->elements.exact;
  std::set<KeySymbol> used;
  for (int view : views) {
    const View* v = view_of(view);
    if (!v) continue;
    if (m.sym != 0) {
      if (whole)
        complete_elements(used, complete->elements, v->axes);
      else
        entry_elements(used, m, view);
    }
    if (m.eqpos == 1) {
      if (whole)
        complete_positions(used, orbit_glyphs(m, view, complete->orbit));
      else
        entry_positions(used, m, view);
    }
    if (whole && complete->colourDerived && m.sym != 0 && !used.count(KeySymbol::Derived)) {
      InkSpotter spotter;
      draw_view(spotter, m, screen_geometry(m), view, complete);
      if (spotter.seen) used.insert(KeySymbol::Derived);
    }
  }
  return {used.begin(), used.end()};
}

namespace {

// The largest key of `rows` rows that fits `region`, at most `maxScale`,
// in as few columns as give it that size; centred across the region, at
// its top.
void fit_key(FigurePlan& plan, const FigureBox& region, std::size_t rows, double maxScale) {
  if (rows == 0 || region.w <= 0 || region.h <= 0) return;
  double best = 0;
  int columns = 1;
  for (int c = 1; c <= 4 && static_cast<std::size_t>(c) <= rows; ++c) {
    const KeySize size = symbol_key_size(rows, c);
    const double scale = std::min({region.w / size.width, region.h / size.height, maxScale});
    if (scale > best * 1.001) {
      best = scale;
      columns = c;
    }
  }
  const KeySize size = symbol_key_size(rows, columns);
  plan.keyScale = best;
  plan.keyColumns = columns;
  plan.key = {region.x + (region.w - size.width * best) / 2, region.y, size.width * best,
              size.height * best};
}

// Whole pixels, so that the views' lines fall as on a saved picture.
FigureBox whole(double x, double y, double w, double h) {
  return {std::round(x), std::round(y), std::floor(w), std::floor(h)};
}

}  // namespace

FigurePlan plan_figure(FigureLayout layout, double width, double height, std::size_t views,
                       std::size_t keyRows, bool titled) {
  FigurePlan plan;
  plan.width = width;
  plan.height = height;
  const bool slide = layout == FigureLayout::Slide;
  // Measured on the slide's height and the page's width, which are what
  // keeps each readable from its distance.
  const double unit = slide ? height : width;
  const double margin = (slide ? 0.04 : 0.06) * unit;
  const double gap = (slide ? 0.03 : 0.035) * unit;
  plan.titleSize = static_cast<float>(std::round((slide ? 0.055 : 0.032) * unit));
  double top = margin;
  if (titled) {
    plan.title = {margin, margin, width - 2 * margin, 1.25 * plan.titleSize};
    top += plan.title.h + gap;
  }
  const FigureBox content{margin, top, width - 2 * margin, height - margin - top};
  // The key's names no larger than half the title's text.
  const double maxKeyScale = 0.45 * plan.titleSize / 36;

  const double n = static_cast<double>(std::max<std::size_t>(views, 1));
  FigureBox region{};
  if (slide && views > 1) {
    // A row across the slide, the key below it.
    const double w = (content.w - (n - 1) * gap) / n;
    for (std::size_t i = 0; i < views; ++i)
      plan.views.push_back(
          whole(content.x + static_cast<double>(i) * (w + gap), content.y, w, 0.75 * w));
    const double below = plan.views.back().h + gap;
    region = {content.x, content.y + below, content.w, content.h - below};
  } else if (slide) {
    // The enlarged view at the left, the key beside it.
    const double w = std::min(content.h * 4 / 3, 0.62 * content.w);
    plan.views.push_back(whole(content.x, content.y, w, 0.75 * w));
    region = {content.x + w + gap, content.y, content.w - w - gap, content.h};
  } else if (views > 1) {
    // A column down the page, the key beside it.
    const double h = std::min((content.h - (n - 1) * gap) / n, 0.6 * content.w * 0.75);
    for (std::size_t i = 0; i < views; ++i)
      plan.views.push_back(
          whole(content.x, content.y + static_cast<double>(i) * (h + gap), h * 4 / 3, h));
    const double beside = plan.views.back().w + gap;
    region = {content.x + beside, content.y, content.w - beside, content.h};
  } else {
    // The enlarged view across the page, the key below it.
    const double h = std::min(0.75 * content.w, 0.62 * content.h);
    plan.views.push_back(whole(content.x, content.y, h * 4 / 3, h));
    const double below = h + gap;
    region = {content.x, content.y + below, content.w, content.h - below};
  }
  if (views == 0) plan.views.clear();
  fit_key(plan, region, keyRows, maxKeyScale);
  return plan;
}

ViewGeometry figure_view_geometry(double width, double height, Integer ifont) {
  ViewGeometry g;
  g.canvaswidth = static_cast<Integer>(width);
  g.canvasheight = static_cast<Integer>(height);
  g.xbord = static_cast<Integer>(0.1 * static_cast<double>(g.canvaswidth));
  g.ybord = static_cast<Integer>(0.1 * static_cast<double>(g.canvasheight));
  g.pf = static_cast<double>(g.canvaswidth) / 800;
  g.fontSize = base_font_size(g.canvaswidth, g.canvasheight, g.pf, ifont);
  return g;
}

void draw_figure(DrawingSurface& surface, const Module1& m, const FigureContent& content,
                 FigureLayout layout, double width, double height,
                 const CompleteDiagram* complete) {
  ClippedSurface s(surface);
  // Nothing leaves the page.
  s.pushView(0, 0, width, height, 0, 0, 1);
  const std::vector<KeySymbol> rows = symbols_in_use(m, content.views, complete);
  const FigurePlan plan =
      plan_figure(layout, width, height, content.views.size(), rows.size(), !content.title.empty());
  s.setColour(kWhite);
  s.fillRectangle(0, 0, width, height);

  // Each part in a view of its own, so that each starts with the surface's
  // own font, as a saved picture does, and none draws into another.
  if (!content.title.empty()) {
    const FigureBox& t = plan.title;
    s.pushView(t.x, t.y, t.w, t.h, 0, 0, 1);
    s.setColour(kNearBlack);
    s.setFontName("Helvetica");
    s.setFontSize(plan.titleSize);
    const double w = s.textWidth(content.title);
    s.drawText(content.title, t.x + (t.w - w) / 2, t.y + 0.95 * plan.titleSize);
    s.popView();
  }
  for (std::size_t i = 0; i < plan.views.size(); ++i) {
    const FigureBox& b = plan.views[i];
    const ViewGeometry g = figure_view_geometry(b.w, b.h, m.ifont);
    s.pushView(b.x, b.y, b.w, b.h, b.x, b.y, 1);
    s.setColour(kNearBlack);
    s.setFontSize(g.fontSize);
    draw_view(s, m, g, content.views[i], complete);
    s.popView();
  }
  if (!rows.empty())
    draw_symbol_key(s, rows, plan.keyColumns, plan.key.x, plan.key.y, plan.keyScale,
                    complete && complete->elements.exact);
  s.popView();
}

}  // namespace tessarin
