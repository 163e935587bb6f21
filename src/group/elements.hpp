// The symmetry elements of the group the construction generates: every plane,
// two-fold axis and inversion centre, one per location modulo the whole
// translations of the cell, each marked as typed (an entry made it) or
// derived (it follows from the others). What the complete diagram draws and
// `tessarin-export --elements` lists.
#pragma once

#include <string>
#include <vector>

#include "group/identify.hpp"
#include "model/module1.hpp"

namespace tessarin {

// One glide (or mirror) of a plane: its translation in 24ths, each component
// in [0, 24), and its letter: 'm' (no glide), 'a', 'b', 'c', 'n' (diagonal,
// half of two edges), 'd' (diamond: a quarter of two edges) or 'e' (the plane
// also carries a glide of the same kind at right angles, a double glide
// plane; both of its glides are marked 'e').
struct PlaneGlide {
  GroupVector vector{};
  char letter = 'm';
  bool typed = false;
};

// A plane normal to axis `normal` (1 a, 2 b, 3 c) at `location` 24ths of that
// edge, in [0, 24), with every glide the group has on it, in the order of
// glide_rank (the first is the one drawn).
struct PlaneElement {
  int normal = 1;
  int location = 0;
  std::vector<PlaneGlide> glides;
  bool typed() const;  // any of its glides typed
};

// A two-fold rotation (screw = false) or 2₁ screw axis (screw = true: half of
// the edge along it) along axis `direction`, through `point` (24ths; the
// component along the direction is 0, the other two in [0, 24)).
struct AxisElement {
  int direction = 1;
  GroupVector point{};
  bool screw = false;
  bool typed = false;
};

// An inversion centre at `point` (24ths, each in [0, 24)).
struct CentreElement {
  GroupVector point{};
  bool typed = false;
};

struct GroupElements {
  // Whether the elements are listed exactly; when not, nothing is listed and
  // `problem` says why (the group has no name, or one of its elements does
  // not fit the cell as built).
  bool exact = false;
  std::string problem;
  std::vector<PlaneElement> planes;    // sorted by normal, then location
  std::vector<AxisElement> axes;       // sorted by direction, then point, rotation before screw
  std::vector<CentreElement> centres;  // sorted by point
};

// The elements of the group the complete entries of `m` generate (with
// `report` = identify_group(m), so that the work is done once per change).
GroupElements group_elements(const Module1& m, const GroupReport& report);

// The orbit of the general position (x, y, z) under the group: each position
// once modulo the whole translations, coordinates in [0, 1), with its
// handedness (+1 proper, -1 improper image), in the order of the group's
// operations and centring vectors.
struct OrbitPoint {
  double x, y, z;
  int hand;
};
std::vector<OrbitPoint> group_orbit(const GroupReport& report, double x, double y, double z);

// The export text, one line per element:
//   plane <a|b|c> <location> <glide x,y,z> <letter> <typed|derived>
//   axis <a|b|c> <x,y,z with * along the axis> <0|1/2> <typed|derived>
//   centre <x,y,z> <typed|derived>
// fractions reduced ("1/4", "0"); one line per glide of a plane (letter e on
// both glides of a double glide plane).
std::string elements_text(const GroupElements& elements);

}  // namespace tessarin
