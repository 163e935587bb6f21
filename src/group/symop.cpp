#include "group/symop.hpp"

#include <algorithm>

namespace tessarin::group {

int det(const Rot& r) {
  return r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
         r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
         r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
}

Rot identity_rot() { return SymOp{}.rot; }

bool is_identity(const Rot& r) { return r == identity_rot(); }

std::optional<SymOp> product(const SymOp& a, const SymOp& b) {
  SymOp r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      int s = 0;
      for (int k = 0; k < 3; ++k) s += a.rot[i][k] * b.rot[k][j];
      if (s < -1 || s > 1) return std::nullopt;
      r.rot[i][j] = s;
    }
  r.tran = wrap(add(times(a.rot, b.tran), a.tran));
  return r;
}

std::uint32_t rot_key(const Rot& r) {
  std::uint32_t k = 0;
  for (const auto& row : r)
    for (int e : row) k = k * 3 + static_cast<std::uint32_t>(e + 1);
  return k;
}

std::uint64_t op_key(const SymOp& op) {
  return (static_cast<std::uint64_t>(rot_key(op.rot)) << 16) | vec_key(op.tran);
}

Closure::Closure() { insert(SymOp::identity()); }

bool Closure::contains(const SymOp& op) const {
  return std::find(keys_.begin(), keys_.end(), op_key(op)) != keys_.end();
}

bool Closure::insert(const SymOp& op) {
  const std::uint64_t k = op_key(op);
  if (std::find(keys_.begin(), keys_.end(), k) != keys_.end()) return false;
  elements_.push_back(op);
  keys_.push_back(k);
  return true;
}

bool Closure::add(const SymOp& generator) {
  if (contains(generator)) return true;
  const std::size_t old = elements_.size();
  generators_.push_back(generator);
  // The old elements are closed under the old generators: they need the new
  // one only; every element found now needs all of them. Left products by
  // the generators reach every word, and in a finite group the inverses are
  // words too.
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const std::size_t first = i < old ? generators_.size() - 1 : 0;
    for (std::size_t g = first; g < generators_.size(); ++g) {
      const std::optional<SymOp> p = product(generators_[g], elements_[i]);
      if (!p) return false;
      insert(*p);
      if (elements_.size() > kLimit) return false;
    }
  }
  return true;
}

}  // namespace tessarin::group
