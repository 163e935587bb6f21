// The three projections and every fact that differs between them: the axes
// they show, their letters and names, the files they are saved as, and
// whether the monoclinic cell leans in them.
#pragma once

#include <array>

namespace tessarin {

// Which crystal axis (1 a, 2 b, 3 c) runs along the screen's horizontal
// (across) and vertical (down), and along the viewing direction.
struct ViewAxes {
  int across, down, along;
};

struct View {
  int number;  // 1, 2, 3: how menus, canvases and pages count the views
  ViewAxes axes;
  // The frame's letters: the across axis at the right end of the top edge,
  // the down axis left of the bottom-left corner.
  const char* acrossLetter;
  const char* downLetter;
  const char* name;      // the projection: "ab"
  const char* fileStem;  // its saved files: "ab.png", "ab.svg", "ab.pdf"
  const char* saveTitle;
  // The monoclinic cell (b unique) shows its oblique angle here: the cell,
  // and everything in it, slants by the offset per unit down.
  bool leans;
};

// The ca view's files have always been called "ac".
inline constexpr std::array<View, 3> kViews{{
    {1, {2, 1, 3}, "b", "a", "ab", "ab", "Save the ab projection", false},
    {2, {3, 2, 1}, "c", "b", "bc", "bc", "Save the bc projection", false},
    {3, {1, 3, 2}, "a", "c", "ca", "ac", "Save the ca projection", true},
}};

inline constexpr const View& kAbView = kViews[0];
inline constexpr const View& kBcView = kViews[1];
inline constexpr const View& kCaView = kViews[2];

// View 1, 2 or 3; nullptr for any other number.
constexpr const View* view_of(int view) {
  return view >= 1 && view <= 3 ? &kViews[static_cast<std::size_t>(view - 1)] : nullptr;
}

}  // namespace tessarin
