// Places the labels of a complete diagram so that none covers another and
// none leaves the canvas: each label says where it would like to go, and the
// first free place near there is taken.
#pragma once

#include <vector>

namespace tessarin {

struct LabelBox {
  double left, top, right, bottom;
  // Strictly: boxes that only touch do not overlap.
  bool overlaps(const LabelBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// The box of one line of text `width` x `height` with its left edge at x and
// its baseline at y: four fifths of the line above the baseline, one fifth
// below (the usual ascent and descent).
LabelBox text_box(double x, double y, double width, double height);

struct LabelSpot {
  double x, y;  // left edge, baseline
};

class LabelPlacer {
 public:
  // A canvas `width` x `height` pixels.
  LabelPlacer(double width, double height);

  // Something no label may cover (a label that is already drawn).
  void block(const LabelBox& box) { labels_.push_back(box); }
  // A symbol that labels should rather not cover; returns its number.
  int avoid(const LabelBox& box) {
    glyphs_.push_back(box);
    return static_cast<int>(glyphs_.size()) - 1;
  }

  // How far a label may stray from where it wants to be: anywhere near, or
  // only to the places it names unless a label is in the way.
  enum class Freedom { Near, Named };

  // Where a label `width` x `height` goes: the first of `wanted` (each moved
  // into the canvas if it sticks out) that covers no label and no symbol (but
  // its own, numbered `own`); failing that, with Freedom::Near, the nearest
  // place around the first wish that covers neither (its own symbol included); failing that the
  // first wish that covers no label; failing that the nearest place around it that covers no label;
  // failing that the wish covering the least. The place is then blocked.
  LabelSpot place(double width, double height, const std::vector<LabelSpot>& wanted, int own = -1,
                  Freedom freedom = Freedom::Near);

 private:
  LabelSpot inside(LabelSpot spot, double width, double height) const;
  double labelOverlap(const LabelBox& box) const;
  bool coversGlyph(const LabelBox& box, int own) const;

  double width_, height_;
  std::vector<LabelBox> labels_;
  std::vector<LabelBox> glyphs_;
};

}  // namespace tessarin
