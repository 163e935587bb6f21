// Symmetry operations inside the group layer: gemmi's Op, a rotation part
// and a translation in 24ths of the cell edges (the unit holds halves,
// quarters, thirds and eighths). The group keeps translations modulo the
// lattice, in [0, 24). Here: what the rotation part of an operation does,
// the small vector arithmetic, and the closure of the operations the
// student's steps add.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <gemmi/symmetry.hpp>
#include <optional>
#include <type_traits>
#include <vector>

#include "group/identify.hpp"
#include "model/step.hpp"

namespace tessarin::group {

using Op = gemmi::Op;
using Vec = GroupVector;  // a fractional vector in 24ths
inline constexpr int kDen = Op::DEN;

// The model's steps, the report and gemmi count in the same 24ths with the
// same vector type, so values pass between them unconverted.
static_assert(kDen == kStepDen);
static_assert(std::is_same_v<Vec, Op::Tran>);
static_assert(std::is_same_v<decltype(GroupOperation::rotation), Op::Rot>);

// The report's line of an operation and the operation itself.
inline Op op_of(const GroupOperation& g) { return {g.rotation, g.translation}; }

// What a rotation part does. The elements of this program have diagonal
// rotation parts with entries +1 and -1 (in gemmi's units, ±24): the
// identity, a two-fold rotation, a reflection or the inversion. Anything else
// is Other.
struct Rotation {
  enum class Kind { Identity, TwoFold, Reflection, Inversion, Other };
  Kind kind = Kind::Other;
  int axis = -1;               // 0-based: a two-fold's direction, a reflection's normal
  std::array<int, 3> signs{};  // the diagonal, +1 or -1 each; zeros for Other
  bool flips(int i) const { return signs[static_cast<std::size_t>(i)] < 0; }
};
Rotation classify(const Op::Rot& r);

// The small arithmetic runs in the innermost loops of the identification,
// so it is inline.
inline int wrap(int n24) {
  const int r = n24 % kDen;
  return r < 0 ? r + kDen : r;
}
inline Vec wrap(const Vec& v) { return {wrap(v[0]), wrap(v[1]), wrap(v[2])}; }
inline Vec add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
// The rotation part of `op` applied to v (24ths), not wrapped.
inline Vec rotate(const Op& op, const Vec& v) {
  Vec out{};
  for (std::size_t i = 0; i < 3; ++i)
    out[i] = (op.rot[i][0] * v[0] + op.rot[i][1] * v[1] + op.rot[i][2] * v[2]) / kDen;
  return out;
}
inline Op pure_translation(const Vec& t) { return {Op::identity().rot, wrap(t)}; }

// a after b, the translation wrapped into the cell. Nothing when the product
// leaves the -1/0/1 rotation entries (the operations do not form a finite
// group).
std::optional<Op> product(const Op& a, const Op& b);

// Compact keys for sorting and comparing.
std::uint32_t rot_key(const Op::Rot& r);
inline std::uint32_t vec_key(const Vec& v) {  // v must be wrapped
  return static_cast<std::uint32_t>((v[0] * kDen + v[1]) * kDen + v[2]);
}
std::uint64_t op_key(const Op& op);

// A group grown one generator at a time. Elements are operations modulo the
// lattice; the identity comes first.
//
// gemmi closes a group too (GroupOps::add_missing_elements), but it takes
// the centring as known and compares rotation parts only. The student's steps
// may generate pure translations that no centring declares; those must be
// found, each with the step that made it, and reported, so this closure keeps
// every operation with its translation.
class Closure {
 public:
  // Largest group accepted; the groups this program builds have at most 64
  // elements modulo the lattice.
  static constexpr std::size_t kLimit = 1024;

  Closure();
  // Adds a generator and everything it generates with the earlier ones.
  // Returns false (and leaves the group unusable) when the operations do not
  // close into a finite group of at most kLimit elements.
  bool add(const Op& generator);
  const std::vector<Op>& elements() const { return elements_; }
  bool contains(const Op& op) const;

 private:
  std::vector<Op> elements_;
  std::vector<std::uint64_t> keys_;
  std::vector<Op> generators_;
  bool insert(const Op& op);
};

}  // namespace tessarin::group
