#include "render/labels.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarin {

namespace {

double overlap_area(const LabelBox& a, const LabelBox& b) {
  const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

LabelBox grown(const LabelBox& b, double by) {
  return {b.left - by, b.top - by, b.right + by, b.bottom + by};
}

}  // namespace

LabelBox text_box(double x, double y, double width, double height) {
  return {x, y - 0.8 * height, x + width, y + 0.2 * height};
}

LabelPlacer::LabelPlacer(double width, double height) : width_(width), height_(height) {}

LabelSpot LabelPlacer::inside(LabelSpot spot, double width, double height) const {
  const LabelBox b = text_box(spot.x, spot.y, width, height);
  // A label wider or taller than the canvas keeps its left or top edge in.
  if (b.right > width_) spot.x -= b.right - width_;
  if (b.bottom > height_) spot.y -= b.bottom - height_;
  if (spot.x < 0) spot.x = 0;
  if (spot.y - 0.8 * height < 0) spot.y = 0.8 * height;
  return spot;
}

double LabelPlacer::labelOverlap(const LabelBox& box) const {
  double sum = 0;
  for (const LabelBox& l : labels_) sum += overlap_area(box, l);
  return sum;
}

bool LabelPlacer::coversGlyph(const LabelBox& box, int own) const {
  // A pixel's touch is no cover: symbols are boxed generously.
  const LabelBox inner = grown(box, -1);
  for (std::size_t i = 0; i < glyphs_.size(); ++i)
    if (static_cast<int>(i) != own && inner.overlaps(glyphs_[i])) return true;
  return false;
}

LabelSpot LabelPlacer::place(double width, double height, const std::vector<LabelSpot>& wanted,
                             int own, Freedom freedom) {
  if (wanted.empty()) return {0, 0};
  const auto boxAt = [&](LabelSpot s) { return text_box(s.x, s.y, width, height); };
  const auto clearOfLabels = [&](LabelSpot s) { return labelOverlap(boxAt(s)) == 0; };
  // Only where it wants to be may a label touch its own symbol.
  const auto clearOfAll = [&](LabelSpot s) {
    return clearOfLabels(s) && !coversGlyph(boxAt(s), own);
  };
  const auto clearOfAllAndOwn = [&](LabelSpot s) {
    return clearOfLabels(s) && !coversGlyph(boxAt(s), -1);
  };
  const auto take = [&](LabelSpot s) {
    block(boxAt(s));
    return s;
  };

  // Places around the first wish in steps of a third of the line height,
  // ring by ring, the nearest of each ring first: up to three lines away for
  // a place clear of symbols too, up to the whole canvas for one clear of
  // labels.
  const double step = std::max(height / 3, 1.0);
  const LabelSpot first = wanted.front();
  const auto nearby = [&](int rings, auto clear, LabelSpot& found) {
    std::vector<std::pair<int, int>> ring;
    for (int r = 1; r <= rings; ++r) {
      ring.clear();
      for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j)
          if (std::max(std::abs(i), std::abs(j)) == r) ring.push_back({i, j});
      std::stable_sort(ring.begin(), ring.end(), [](auto a, auto b) {
        return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
      });
      for (const auto& [i, j] : ring) {
        const LabelSpot s = inside({first.x + i * step, first.y + j * step}, width, height);
        if (clear(s)) {
          found = s;
          return true;
        }
      }
    }
    return false;
  };
  const int everywhere = static_cast<int>(std::ceil(std::max(width_, height_) / step));

  for (const LabelSpot& w : wanted)
    if (const LabelSpot s = inside(w, width, height); clearOfAll(s)) return take(s);
  LabelSpot found{};
  if (freedom == Freedom::Near && nearby(9, clearOfAllAndOwn, found)) return take(found);
  for (const LabelSpot& w : wanted)
    if (const LabelSpot s = inside(w, width, height); clearOfLabels(s)) return take(s);
  if (nearby(everywhere, clearOfLabels, found)) return take(found);

  // Crowded beyond help: cover as little as can be.
  LabelSpot best = inside(first, width, height);
  double least = std::numeric_limits<double>::infinity();
  for (const LabelSpot& w : wanted) {
    const LabelSpot s = inside(w, width, height);
    if (const double o = labelOverlap(boxAt(s)); o < least) {
      least = o;
      best = s;
    }
  }
  return take(best);
}

}  // namespace tessarin
