// Finds every label of a view its place, knowing every line, circle and
// text box of the view: none overlaps another, none is crossed by a line or
// a symbol, none covers a circle, none leaves the picture. A label that fits
// nowhere near where it belongs is dropped; the search is bounded, so
// degenerate sizes finish at once.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "render/drawing_surface.hpp"

namespace tessarin {

// The box of one line of text `width` x `height` with its left edge at x and
// its baseline at y: four fifths of the line above the baseline, one fifth
// below (the usual ascent and descent).
PixelBox text_box(double x, double y, double width, double height);

// Cuts the segment (x1, y1)-(x2, y2) to the part inside `b`, edges included
// (Liang and Barsky); false, leaving the ends as they were, when no part is.
bool clip_segment(double& x1, double& y1, double& x2, double& y2, const PixelBox& b);

struct LabelSpot {
  double x, y;  // left edge, baseline
};

class LabelLayout {
 public:
  // A picture `width` x `height` pixels.
  LabelLayout(double width, double height);

  // What labels keep clear of. A line with its pen width; an ellipse in the
  // rectangle (x, y, w, h), outlined with pen `pen` or filled.
  void addLine(double x1, double y1, double x2, double y2, double pen);
  void addEllipse(double x, double y, double w, double h, double pen);

  struct Label {
    double width, height;
    LabelRequest request;
  };
  // Where each label goes, in the order given, or nothing for a label that
  // is dropped. They are placed by role, each role in the order given.
  std::vector<std::optional<LabelSpot>> place(const std::vector<Label>& labels);

 private:
  struct Obstacle {
    enum class Kind { Line, Ellipse, Box } kind;
    PixelBox bounds;    // grown by the clearance
    double a, b, c, d;  // line: ends; ellipse: centre and radii
    double halfWidth;   // a line's half pen, an ellipse's growth
    bool symbol;        // a short line or a circle: something a label may name
  };

  void add(Obstacle o);
  void finishLines();
  bool free(const PixelBox& box, double clearance) const;
  // Nearer to `owner` than to any other symbol, and close beside it.
  bool plainlyOwn(const PixelBox& box, const PixelBox& owner, double height) const;
  std::optional<LabelSpot> find(const Label& label, bool owned) const;
  template <typename Visit>
  void visit(const PixelBox& box, Visit&& f) const;

  double width_, height_;
  double clearance_ = 1;
  double spacing_ = 1;
  double longest_ = 0;  // the tallest label's line
  double cell_;
  int columns_, rows_;
  std::vector<Obstacle> obstacles_;
  std::vector<std::vector<std::size_t>> cells_;
  struct PendingLine {
    double x1, y1, x2, y2, pen;
  };
  std::vector<PendingLine> lines_;
  std::vector<Obstacle> ellipses_;  // added with the lines, once the clearance is known
  mutable std::vector<std::size_t> seen_;
  mutable std::size_t query_ = 0;
};

}  // namespace tessarin
