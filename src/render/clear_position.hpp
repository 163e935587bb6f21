// Whether the general position's circles can be read in every view, and a
// nearby general position where they can.
//
// A position is clear when, in each of the three views, no two circles
// overlap and no circle touches the symbol of a symmetry element: the trace
// of a plane across the drawing, the lens of an axis along the view, an
// inversion centre, the stubs of an axis in the drawing. Circles that
// coincide in projection (a position and its image in a plane parallel to
// the drawing) are one place, as in the Tables, not an overlap. A circle
// outside the cell repeats one inside it to show what lies across the edge;
// it is kept off the other circles and off the symbols in the cell, but not
// off the stubs of the margin it stands in, which in the diamond groups
// (axes every eighth of the edges) no position keeps clear of. Corner
// symbols and labels are placed around the circles and do not count.
//
// Sizes are those of the 400 x 300 canvas, margins 40 and 30, that each
// view of the 800 x 600 window opens with and the saved pictures enlarge:
// there a circle's radius is 0.05 of the cell's height and 0.0375 of its
// width. Pens, lenses and centres are those of the record's line thickness;
// a trace is as wide as a diamond glide's arrowheads, and "touching" means
// that the inks meet, which in the diamond groups is as much room as there
// is: their circles have a window of a few thousandths of the cell to stand
// in, clear of every symbol.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "group/elements.hpp"
#include "group/identify.hpp"
#include "model/module1.hpp"

namespace tessarin {

// What makes a position hard to read, view by view (index 1..3; 0 unused).
struct PositionCrowding {
  std::array<bool, 4> circles{};   // two circles overlap in that view
  std::array<bool, 4> elements{};  // a circle touches a symmetry element
  bool clear() const;
};

// The orbit of the general position (`group_orbit`) against the elements
// `e` of its group, in all three views; `m` gives the line thickness and
// the lean of the monoclinic cell.
PositionCrowding position_crowding(const Module1& m, const GroupElements& e,
                                   const std::vector<OrbitPoint>& orbit);

// The same for the general position (x, y, z) of the group `report` names.
PositionCrowding position_crowding(const Module1& m, const GroupReport& report,
                                   const GroupElements& e, const std::array<double, 3>& xyz);

// A clear general position near `start`: `start` itself when it is clear;
// else the nearest clear point whose coordinates are twentieths strictly
// inside the cell (0.05, 0.1, ..., 0.95); else, for the diamond groups, the
// nearest whose coordinates are steps of 0.005 within an eighth of `start`'s
// (0.055, 0.07). Distances are measured from `start` modulo whole cells;
// among equally near points the smallest x, then y, then z wins. Nothing
// when the group is not named with exact elements or no such point is clear.
std::optional<std::array<double, 3>> clear_position(const Module1& m, const GroupReport& report,
                                                    const GroupElements& e,
                                                    const std::array<double, 3>& start);

// The general position of `m` (pos(1..3, 1)).
std::array<double, 3> general_position(const Module1& m);

}  // namespace tessarin
