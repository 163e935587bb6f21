// A step of the construction in its typed form: the element an entry names,
// read once when the entry is applied and kept beside the entry's text. The
// layers above read the steps; only the developer's list and the
// construction file show the text.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/entry.hpp"
#include "model/types.hpp"

namespace tessarin {

struct Module1;

// A fractional vector in 24ths of the cell edges: exact for the halves,
// quarters and eighths the entries use.
inline constexpr int kStepDen = 24;
using Vec24 = std::array<int, 3>;

// The digits as read (what the appliers and the symbols take, in quarters)
// with the element's place and translation in exact form.
struct Step : ParsedEntry {
  Vec24 point{};     // a point element (centre or axis point); a plane's position along its normal
  Vec24 glide24{};   // a plane's glide translation; zero for a mirror and every other element

  bool operator==(const Step&) const = default;
};

// The typed form of `entry`; incomplete entries read with zeros for the
// answers still to come (see parse_entry).
Step make_step(std::string_view entry);

// The glide translation of glide digit `glide` (0 mirror, 1 and 2 the first
// and second axis in the plane in a, b, c order, 3 n, 4 d) in a plane whose
// normal is `normal` (1..3).
Vec24 glide_vector(Integer normal, Integer glide);

// The letter of a centring type 0..5 ("P", "A", "B", "C", "I", "F"); empty
// for any other number.
std::string_view centring_letter(Integer cent);

// The pure translations a centring type (0..5: P, A, B, C, I, F) adds to the
// lattice, without the zero vector: one for A, B, C and I, three for F.
std::vector<Vec24> centring_vectors(Integer cent);

// The operation slots a step takes in the operation list: two for an F
// centring (the other F vector is their product), one for every other step.
Integer operations_of(const Step& s);

// The complete steps of `m` in order, each with its 1-based entry number.
struct NumberedStep {
  Integer number;
  const Step* step;
};
std::vector<NumberedStep> complete_steps(const Module1& m);

}  // namespace tessarin
