#include "group/symop.hpp"

#include <algorithm>
#include <cstdlib>

namespace tessarin::group {

Rotation classify(const Op::Rot& r) {
  Rotation out;
  std::array<int, 3> signs{};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j)
      if (i == j ? std::abs(r[i][j]) != kDen : r[i][j] != 0) return out;
  for (std::size_t i = 0; i < 3; ++i) signs[i] = r[i][i] / kDen;
  const int minus = (signs[0] < 0) + (signs[1] < 0) + (signs[2] < 0);
  out.signs = signs;
  switch (minus) {
    case 0: out.kind = Rotation::Kind::Identity; break;
    case 3: out.kind = Rotation::Kind::Inversion; break;
    case 2:  // about the one axis left alone
      out.kind = Rotation::Kind::TwoFold;
      out.axis = signs[0] > 0 ? 0 : signs[1] > 0 ? 1 : 2;
      break;
    default:  // through the plane normal to the one axis flipped
      out.kind = Rotation::Kind::Reflection;
      out.axis = signs[0] < 0 ? 0 : signs[1] < 0 ? 1 : 2;
      break;
  }
  return out;
}

std::optional<Op> product(const Op& a, const Op& b) {
  const Op r = a * b;
  for (const auto& row : r.rot)
    for (int e : row)
      if (e != 0 && std::abs(e) != kDen) return std::nullopt;
  return r;
}

std::uint32_t rot_key(const Op::Rot& r) {
  std::uint32_t k = 0;
  for (const auto& row : r)
    for (int e : row) k = k * 3 + static_cast<std::uint32_t>(e / kDen + 1);
  return k;
}

std::uint64_t op_key(const Op& op) {
  return (static_cast<std::uint64_t>(rot_key(op.rot)) << 16) | vec_key(op.tran);
}

Closure::Closure() { insert(Op::identity()); }

bool Closure::contains(const Op& op) const {
  return std::find(keys_.begin(), keys_.end(), op_key(op)) != keys_.end();
}

bool Closure::insert(const Op& op) {
  const std::uint64_t k = op_key(op);
  if (std::find(keys_.begin(), keys_.end(), k) != keys_.end()) return false;
  elements_.push_back(op);
  keys_.push_back(k);
  return true;
}

bool Closure::add(const Op& generator) {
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
      const std::optional<Op> p = product(generators_[g], elements_[i]);
      if (!p) return false;
      insert(*p);
      if (elements_.size() > kLimit) return false;
    }
  }
  return true;
}

}  // namespace tessarin::group
