// The faults a reader sees in a drawn view, found from its recorded drawing
// calls: texts that overlap, texts crossed by a line or a filled symbol,
// texts on a circle, texts that leave the picture. Boxes follow the
// recording surface's metrics (a line the font size high, four fifths of it
// above the baseline). The commas belong to their position circles.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "recording_surface.hpp"

namespace tessarin::test {

struct TextBox {
  double left, top, right, bottom;
};

inline TextBox box_of_text(const Primitive& t) {
  const double w = characters(t.text) * t.size / 2, h = t.size;
  return {t.a, t.b - 0.8 * h, t.a + w, t.b + 0.2 * h};
}

struct LabelFaults {
  int overlapping = 0;  // pairs of texts
  int crossed = 0;      // texts crossed by a line or a filled shape
  int onCircle = 0;     // texts on a circle
  int outside = 0;      // texts not wholly in the picture
  std::vector<std::string> examples;

  int total() const { return overlapping + crossed + onCircle + outside; }
  LabelFaults& operator+=(const LabelFaults& o) {
    overlapping += o.overlapping;
    crossed += o.crossed;
    onCircle += o.onCircle;
    outside += o.outside;
    for (const std::string& e : o.examples)
      if (examples.size() < 12) examples.push_back(e);
    return *this;
  }
};

namespace faults_detail {

// Less than this is a touch, not a fault.
inline constexpr double kSlack = 1e-6;

inline double distance_to_box(double x, double y, const TextBox& b) {
  const double dx = std::max({b.left - x, 0.0, x - b.right});
  const double dy = std::max({b.top - y, 0.0, y - b.bottom});
  return std::hypot(dx, dy);
}

inline double distance_point_segment(double px, double py, double x1, double y1, double x2,
                                     double y2) {
  const double dx = x2 - x1, dy = y2 - y1, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

// Does the segment pass through the box's inside?
inline bool segment_enters(double x1, double y1, double x2, double y2, const TextBox& b) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, r);
    else
      t1 = std::min(t1, r);
    if (t0 >= t1) return false;
  }
  return true;
}

inline double distance_segment_box(const Primitive& l, const TextBox& b) {
  if (segment_enters(l.a, l.b, l.c, l.d, b)) return 0;
  double d = std::min(distance_to_box(l.a, l.b, b), distance_to_box(l.c, l.d, b));
  for (const auto& [x, y] :
       {std::pair{b.left, b.top}, {b.right, b.top}, {b.left, b.bottom}, {b.right, b.bottom}})
    d = std::min(d, distance_point_segment(x, y, l.a, l.b, l.c, l.d));
  return d;
}

// Does the ellipse in the rectangle (x, y, w, h), grown by `grow`, reach
// into the box? Tested on the ellipse's boundary and inside, in steps.
inline bool ellipse_meets(const Primitive& e, double grow, const TextBox& b) {
  const double rx = e.c / 2 + grow, ry = e.d / 2 + grow;
  const double cx = e.a + e.c / 2, cy = e.b + e.d / 2;
  if (rx <= 0 || ry <= 0) return false;
  // The box's point nearest the centre, in the ellipse's unit circle.
  const double nx = std::clamp(cx, b.left, b.right), ny = std::clamp(cy, b.top, b.bottom);
  const double u = (nx - cx) / rx, v = (ny - cy) / ry;
  if (u * u + v * v < 1 - kSlack) return true;
  return false;
}

inline bool boxes_overlap(const TextBox& a, const TextBox& b) {
  return a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
         b.top < a.bottom - kSlack;
}

inline std::string describe(const Primitive& p) {
  std::ostringstream os;
  os << p;
  return os.str();
}

}  // namespace faults_detail

// The faults of one picture `width` x `height`, `where` naming it in the
// examples.
inline LabelFaults label_faults(const RecordingSurface& s, double width, double height,
                                const std::string& where) {
  using namespace faults_detail;
  LabelFaults f;
  const auto note = [&](const std::string& what) {
    if (f.examples.size() < 12) f.examples.push_back(where + ": " + what);
  };
  // A text drawn again in the same place later is one label, the later one.
  const auto drawnAgain = [&](std::size_t i) {
    for (std::size_t j = i + 1; j < s.log.size(); ++j)
      if (s.log[j].op == Op::Text && s.log[j].text == s.log[i].text && s.log[j].a == s.log[i].a &&
          s.log[j].b == s.log[i].b && s.log[j].size == s.log[i].size)
        return true;
    return false;
  };
  std::vector<std::size_t> texts;
  for (std::size_t i = 0; i < s.log.size(); ++i)
    if (s.log[i].op == Op::Text && s.log[i].text != "," && !s.log[i].text.empty() && !drawnAgain(i))
      texts.push_back(i);

  for (std::size_t ti = 0; ti < texts.size(); ++ti) {
    const Primitive& t = s.log[texts[ti]];
    const TextBox b = box_of_text(t);
    if (b.left < -kSlack || b.top < -kSlack || b.right > width + kSlack ||
        b.bottom > height + kSlack) {
      ++f.outside;
      note("outside " + describe(t));
    }
    for (std::size_t tj = ti + 1; tj < texts.size(); ++tj)
      if (boxes_overlap(b, box_of_text(s.log[texts[tj]]))) {
        ++f.overlapping;
        note("overlap " + describe(t) + " / " + describe(s.log[texts[tj]]));
      }
    bool crossed = false, onCircle = false;
    for (std::size_t i = 0; i < s.log.size() && !(crossed && onCircle); ++i) {
      const Primitive& p = s.log[i];
      // White drawn before the text is the paper it is written on; white
      // drawn after it erases it.
      const bool after = i > texts[ti];
      if (p.colour == 0xFFFFFF && !after) continue;
      bool hit = false;
      switch (p.op) {
        case Op::Line: hit = distance_segment_box(p, b) < p.pen / 2 - kSlack; break;
        case Op::FillOval: hit = ellipse_meets(p, 0, b); break;
        case Op::Oval: hit = ellipse_meets(p, p.pen / 2, b); break;
        case Op::FillRect: hit = boxes_overlap(b, {p.a, p.b, p.a + p.c, p.b + p.d}); break;
        case Op::Text: break;
      }
      if (!hit) continue;
      if (p.op == Op::Oval && !onCircle) {
        onCircle = true;
        ++f.onCircle;
        note("on circle " + describe(t) + " / " + describe(p));
      } else if (p.op != Op::Oval && !crossed) {
        crossed = true;
        ++f.crossed;
        note("crossed " + describe(t) + " / " + describe(p));
      }
    }
  }
  return f;
}

}  // namespace tessarin::test
