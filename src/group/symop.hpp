// Symmetry operations in exact integer form: a rotation part with entries
// -1, 0 and 1 and a translation counted in 24ths of the cell edges, the unit
// crystallographic libraries use (it holds halves, quarters, thirds and
// eighths). Translations are kept modulo the lattice, in [0, 24).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessarin::group {

inline constexpr int kDen = 24;

using Vec = std::array<int, 3>;                 // a fractional vector in 24ths
using Rot = std::array<std::array<int, 3>, 3>;  // rot[row][column]: row = output coordinate

struct SymOp {
  Rot rot{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  Vec tran{};

  static SymOp identity() { return {}; }
  bool operator==(const SymOp&) const = default;
};

// The small arithmetic runs in the innermost loops of the identification,
// so it is inline.
inline int wrap(int n24) {
  const int r = n24 % kDen;
  return r < 0 ? r + kDen : r;
}
inline Vec wrap(const Vec& v) { return {wrap(v[0]), wrap(v[1]), wrap(v[2])}; }
int det(const Rot& r);
bool is_identity(const Rot& r);
Rot identity_rot();

// a after b, the translation wrapped into the cell. Nothing when the product
// leaves the -1/0/1 rotation entries (the operations do not form a finite
// group).
std::optional<SymOp> product(const SymOp& a, const SymOp& b);

inline Vec times(const Rot& r, const Vec& v) {  // r v, not wrapped
  Vec out{};
  for (int i = 0; i < 3; ++i) out[i] = r[i][0] * v[0] + r[i][1] * v[1] + r[i][2] * v[2];
  return out;
}
inline Vec add(const Vec& a, const Vec& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
inline Vec sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

// Compact keys for sorting and comparing.
std::uint32_t rot_key(const Rot& r);
inline std::uint32_t vec_key(const Vec& v) {  // v must be wrapped
  return static_cast<std::uint32_t>((v[0] * kDen + v[1]) * kDen + v[2]);
}
std::uint64_t op_key(const SymOp& op);

// A group grown one generator at a time. Elements are operations modulo the
// lattice; the identity comes first.
class Closure {
 public:
  // Largest group accepted; the groups this program builds have at most 64
  // elements modulo the lattice.
  static constexpr std::size_t kLimit = 1024;

  Closure();
  // Adds a generator and everything it generates with the earlier ones.
  // Returns false (and leaves the group unusable) when the operations do not
  // close into a finite group of at most kLimit elements.
  bool add(const SymOp& generator);
  const std::vector<SymOp>& elements() const { return elements_; }
  bool contains(const SymOp& op) const;

 private:
  std::vector<SymOp> elements_;
  std::vector<std::uint64_t> keys_;
  std::vector<SymOp> generators_;
  bool insert(const SymOp& op);
};

}  // namespace tessarin::group
