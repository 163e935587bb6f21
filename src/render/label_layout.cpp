#include "render/label_layout.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace tessarin {

namespace {

// How far a label may stray, in steps of a fifth of its line: four lines
// around the place the drawing rules give it, and then in steps three times
// as long, twelve.
constexpr int kReach = 20;

// The steps of a search, nearest first; among equally near ones sideways
// before up and down, up before down, left before right.
const std::vector<std::pair<int, int>>& offsets() {
  static const std::vector<std::pair<int, int>> table = [] {
    std::vector<std::pair<int, int>> out;
    for (int i = -kReach; i <= kReach; ++i)
      for (int j = -kReach; j <= kReach; ++j)
        if (i * i + j * j <= kReach * kReach) out.push_back({i, j});
    std::sort(out.begin(), out.end(), [](auto p, auto q) {
      const auto key = [](std::pair<int, int> o) {
        return std::tuple{o.first * o.first + o.second * o.second, std::abs(o.second), o.second,
                          o.first};
      };
      return key(p) < key(q);
    });
    return out;
  }();
  return table;
}

// Plain, not std::hypot: the layout measures millions of distances, none
// near overflowing.
double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

PixelBox grown(const PixelBox& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double box_distance(const PixelBox& a, const PixelBox& b) {
  const double dx = std::max({a.left - b.right, b.left - a.right, 0.0});
  const double dy = std::max({a.top - b.bottom, b.top - a.bottom, 0.0});
  return length(dx, dy);
}

double point_box_distance(double x, double y, const PixelBox& b) {
  return length(std::max({b.left - x, 0.0, x - b.right}), std::max({b.top - y, 0.0, y - b.bottom}));
}

double point_segment_distance(double px, double py, double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
  const double t = l2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / l2, 0.0, 1.0) : 0.0;
  return length(px - (x1 + t * dx), py - (y1 + t * dy));
}

// Does the segment run through the box?
bool segment_enters(double x1, double y1, double x2, double y2, const PixelBox& b) {
  return clip_segment(x1, y1, x2, y2, b);
}

double segment_box_distance(double x1, double y1, double x2, double y2, const PixelBox& b) {
  if (segment_enters(x1, y1, x2, y2, b)) return 0;
  double d = std::min(point_box_distance(x1, y1, b), point_box_distance(x2, y2, b));
  for (const auto& [x, y] :
       {std::pair{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}})
    d = std::min(d, point_segment_distance(x, y, x1, y1, x2, y2));
  return d;
}

// Distance from an ellipse (centre, radii) to a box; 0 when they meet. Exact
// for circles, near enough for the upright lenses.
double ellipse_box_distance(double cx, double cy, double rx, double ry, const PixelBox& b) {
  const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  const double dx = nx - cx, dy = ny - cy, d = length(dx, dy);
  if (d == 0) return 0;
  // The ellipse's radius towards the box's nearest point.
  const double r = rx * ry / length(ry * dx / d * 1.0, rx * dy / d * 1.0);
  return std::max(0.0, d - r);
}

}  // namespace

bool clip_segment(double& x1, double& y1, double& x2, double& y2, const PixelBox& b) {
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

PixelBox text_box(double x, double y, double width, double height) {
  return {x, y - 0.8 * height, x + width, y + 0.2 * height};
}

LabelLayout::LabelLayout(double width, double height)
    : width_(std::max(width, 0.0)), height_(std::max(height, 0.0)) {
  // About 48 cells along the longer side: a handful of obstacles each.
  cell_ = std::max(std::max(width_, height_) / 48, 2.0);
  columns_ = static_cast<int>(width_ / cell_) + 1;
  rows_ = static_cast<int>(height_ / cell_) + 1;
  cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
}

void LabelLayout::addLine(double x1, double y1, double x2, double y2, double pen) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  lines_.push_back({x1, y1, x2, y2, std::max(pen, 0.0)});
}

void LabelLayout::addEllipse(double x, double y, double w, double h, double pen) {
  if (!std::isfinite(x) || !std::isfinite(y) || !(w > 0) || !(h > 0)) return;
  const double grow = std::max(pen, 0.0) / 2;
  Obstacle o{Obstacle::Kind::Ellipse, {}, x + w / 2, y + h / 2, w / 2, h / 2, grow, true};
  o.bounds = {x - grow, y - grow, x + w + grow, y + h + grow};
  ellipses_.push_back(o);
}

template <typename Visit>
void LabelLayout::visit(const PixelBox& box, Visit&& f) const {
  const auto column = [&](double x) {
    return std::clamp(static_cast<int>(std::floor(x / cell_)), 0, columns_ - 1);
  };
  const auto row = [&](double y) {
    return std::clamp(static_cast<int>(std::floor(y / cell_)), 0, rows_ - 1);
  };
  if (seen_.size() < obstacles_.size()) seen_.resize(obstacles_.size(), 0);
  ++query_;
  for (int r = row(box.top); r <= row(box.bottom); ++r)
    for (int c = column(box.left); c <= column(box.right); ++c)
      for (std::size_t i : cells_[static_cast<std::size_t>(r * columns_ + c)]) {
        if (seen_[i] == query_) continue;
        seen_[i] = query_;
        if (f(obstacles_[i])) return;
      }
}

void LabelLayout::add(Obstacle o) {
  const std::size_t index = obstacles_.size();
  const PixelBox b = grown(o.bounds, clearance_);
  obstacles_.push_back(o);
  if (b.right < 0 || b.bottom < 0 || b.left > width_ || b.top > height_) return;
  const auto column = [&](double x) {
    return std::clamp(static_cast<int>(std::floor(x / cell_)), 0, columns_ - 1);
  };
  const auto row = [&](double y) {
    return std::clamp(static_cast<int>(std::floor(y / cell_)), 0, rows_ - 1);
  };
  for (int r = row(b.top); r <= row(b.bottom); ++r)
    for (int c = column(b.left); c <= column(b.right); ++c)
      cells_[static_cast<std::size_t>(r * columns_ + c)].push_back(index);
}

void LabelLayout::finishLines() {
  // The pieces of a patterned trace are one line to a label: a label in the
  // gap between two dashes would still sit on the trace. Pieces along one
  // horizontal or vertical line, drawn with one pen, join across gaps of up
  // to six pens.
  std::map<std::tuple<bool, double, double>, std::vector<std::pair<double, double>>> runs;
  std::vector<PendingLine> slanted;
  for (const PendingLine& l : lines_) {
    if (l.y1 == l.y2 && l.x1 != l.x2)
      runs[{true, l.y1, l.pen}].push_back(std::minmax(l.x1, l.x2));
    else if (l.x1 == l.x2)
      runs[{false, l.x1, l.pen}].push_back(std::minmax(l.y1, l.y2));
    else
      slanted.push_back(l);
  }
  std::vector<PendingLine> joined;
  for (auto& [key, spans] : runs) {
    const auto [horizontal, at, pen] = key;
    std::sort(spans.begin(), spans.end());
    std::pair<double, double> run = spans.front();
    const auto emit = [&, horizontal = horizontal, at = at, pen = pen] {
      joined.push_back(horizontal ? PendingLine{run.first, at, run.second, at, pen}
                                  : PendingLine{at, run.first, at, run.second, pen});
    };
    for (const auto& s : spans) {
      if (s.first <= run.second + 6 * std::max(pen, 1.0)) {
        run.second = std::max(run.second, s.second);
      } else {
        emit();
        run = s;
      }
    }
    emit();
  }
  lines_.clear();

  // A line longer than this is a trace or an edge, not a symbol a label
  // could be taken to name; so are the short pieces that hug such a line
  // (the arrowheads of a diamond glide's trace).
  const double longLine = 2.5 * longest_;
  const auto span = [](const PendingLine& l) { return length(l.x2 - l.x1, l.y2 - l.y1); };
  std::vector<PendingLine> longLines;
  for (const PendingLine& l : joined)
    if (span(l) > longLine) longLines.push_back(l);
  const auto hugs = [&](const PendingLine& l) {
    return std::any_of(longLines.begin(), longLines.end(), [&](const PendingLine& t) {
      const double near = 2 * std::max({t.pen, l.pen, 1.0});
      return point_segment_distance(l.x1, l.y1, t.x1, t.y1, t.x2, t.y2) <= near &&
             point_segment_distance(l.x2, l.y2, t.x1, t.y1, t.x2, t.y2) <= near;
    });
  };
  joined.insert(joined.end(), slanted.begin(), slanted.end());
  for (const PendingLine& l : joined) {
    const double half = l.pen / 2;
    Obstacle o{Obstacle::Kind::Line, {}, l.x1, l.y1, l.x2, l.y2, half, false};
    o.symbol = span(l) <= longLine && !hugs(l);
    o.bounds = {std::min(l.x1, l.x2) - half, std::min(l.y1, l.y2) - half,
                std::max(l.x1, l.x2) + half, std::max(l.y1, l.y2) + half};
    add(o);
  }
}

bool LabelLayout::free(const PixelBox& box, double clearance) const {
  if (box.left < 0 || box.top < 0 || box.right > width_ || box.bottom > height_) return false;
  bool hit = false;
  const PixelBox reach = grown(box, std::max(clearance, spacing_));
  visit(grown(box, std::max(clearance_, spacing_)), [&](const Obstacle& o) {
    if (!overlaps(reach, o.bounds) && o.kind != Obstacle::Kind::Box) return false;
    switch (o.kind) {
      case Obstacle::Kind::Box: hit = overlaps(grown(box, spacing_), o.bounds); break;
      // Touching is crossing.
      case Obstacle::Kind::Line: {
        const double d = segment_box_distance(o.a, o.b, o.c, o.d, box);
        hit = d == 0 || d < o.halfWidth + clearance;
        break;
      }
      case Obstacle::Kind::Ellipse:
        hit =
            ellipse_box_distance(o.a, o.b, o.c + o.halfWidth, o.d + o.halfWidth, box) <= clearance;
        break;
    }
    return hit;
  });
  return !hit;
}

bool LabelLayout::plainlyOwn(const PixelBox& box, const PixelBox& owner, double height) const {
  // Distances to the symbols' own lines and circles, not to their boxes: a
  // label off a circle's shoulder is farther from it than from its box.
  const double reach = 0.75 * height;
  const PixelBox part = grown(owner, 1);
  double own = box_distance(box, owner) > reach ? reach + 1 : -1, rival = reach + 1;
  if (own > reach) return false;
  visit(grown(box, reach + 1), [&](const Obstacle& o) {
    if (!o.symbol) return false;
    const double d = o.kind == Obstacle::Kind::Line
                         ? segment_box_distance(o.a, o.b, o.c, o.d, box) - o.halfWidth
                         : ellipse_box_distance(o.a, o.b, o.c, o.d, box);
    const PixelBox& b = o.bounds;
    const bool mine = b.left >= part.left && b.right <= part.right && b.top >= part.top &&
                      b.bottom <= part.bottom;
    if (mine)
      own = own < 0 ? d : std::min(own, d);
    else
      rival = std::min(rival, d);
    return false;
  });
  // A symbol drawn with nothing the layout keeps clear of counts by its box.
  if (own < 0) own = box_distance(box, owner);
  // Plainly nearer: half as far again to any other symbol.
  return own <= reach && 1.5 * own < rival;
}

std::optional<LabelSpot> LabelLayout::find(const Label& label, bool owned) const {
  const LabelRequest& r = label.request;
  const double w = label.width, h = label.height;
  const auto fits = [&](LabelSpot s, bool asked) {
    const PixelBox box = text_box(s.x, s.y, w, h);
    // Too far from its symbol to be plainly its own: not worth a look.
    if (owned) {
      const PixelBox& o = *r.owner;
      const double dx = std::max({box.left - o.right, o.left - box.right, 0.0});
      const double dy = std::max({box.top - o.bottom, o.top - box.bottom, 0.0});
      if (dx * dx + dy * dy > 0.5625 * h * h) return false;  // (0.75 h)^2
    }
    // Where the drawing rules put it, it may come as close to a line as they
    // bring it; moved, it keeps a little air around it.
    return free(box, asked ? 0.0 : clearance_) && (!owned || plainlyOwn(box, *r.owner, h));
  };
  if (fits({r.x, r.y}, true)) return LabelSpot{r.x, r.y};
  if (owned) {
    // The symbol's other sides: the place asked for mirrored across its
    // middle, sideways, up and down, and both.
    const PixelBox& o = *r.owner;
    const double across = o.left + o.right - r.x - w;
    const double down = o.top + o.bottom - r.y + 0.6 * h;
    for (const LabelSpot s : {LabelSpot{across, r.y}, {r.x, down}, {across, down}})
      if (fits(s, false)) return s;
  }
  // Near in fine steps, then farther in coarse ones.
  const double fine = std::max(h / 5, 0.5), coarse = 3 * fine;
  for (const auto& [i, j] : offsets()) {
    const LabelSpot s{r.x + i * fine, r.y + j * fine};
    if ((i != 0 || j != 0) && fits(s, false)) return s;
  }
  for (const auto& [i, j] : offsets()) {
    if (3 * 3 * (i * i + j * j) <= kReach * kReach) continue;
    const LabelSpot s{r.x + i * coarse, r.y + j * coarse};
    if (fits(s, false)) return s;
  }
  return std::nullopt;
}

std::vector<std::optional<LabelSpot>> LabelLayout::place(const std::vector<Label>& labels) {
  longest_ = 0;
  for (const Label& l : labels) longest_ = std::max(longest_, l.height);
  // A little air between a label and what is around it.
  clearance_ = std::max(1.0, 0.06 * longest_);
  // Between two labels a space, so that they read as two.
  spacing_ = std::max(1.0, 0.25 * longest_);
  for (const Obstacle& o : ellipses_) add(o);
  ellipses_.clear();
  finishLines();

  std::vector<std::size_t> order(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return labels[a].request.role < labels[b].request.role;
  });

  std::vector<std::optional<LabelSpot>> out(labels.size());
  for (std::size_t i : order) {
    const Label& l = labels[i];
    const LabelRequest& r = l.request;
    const PixelBox wanted = text_box(r.x, r.y, l.width, l.height);
    std::optional<LabelSpot> at;
    if (std::isfinite(r.x) && std::isfinite(r.y) && l.width > 0 && l.height > 0 &&
        l.width <= width_ && l.height <= height_ &&
        // Wholly off the picture, it labels something not drawn.
        wanted.right > 0 && wanted.bottom > 0 && wanted.left < width_ && wanted.top < height_) {
      if (r.owner) at = find(l, true);
      if (!at) at = find(l, false);
    }
    if (!at) continue;
    out[i] = at;
    const PixelBox box = text_box(at->x, at->y, l.width, l.height);
    add({Obstacle::Kind::Box, box, 0, 0, 0, 0, 0, false});
  }
  return out;
}

}  // namespace tessarin
