// Entries that build a tabulated setting: the setting's own generators (its
// Hall symbol, read by gemmi) mapped onto the entry grammar here, not by the
// code under test. Shared by the tests that walk every expressible setting.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <gemmi/symmetry.hpp>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tessarin::setting_entries {

inline constexpr int kHalf = gemmi::Op::DEN / 2;

// The entry whose operation is `op`, or nothing when no entry has it (a
// quarter translation, a rotation part off the axes).
inline std::optional<std::string> entry_for(const gemmi::Op& op) {
  int d[3], t[3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j)
      if (i != j && op.rot[i][j] != 0) return std::nullopt;
    d[i] = op.rot[i][i] / gemmi::Op::DEN;
    t[i] = ((op.tran[i] % gemmi::Op::DEN) + gemmi::Op::DEN) % gemmi::Op::DEN;
    if (t[i] != 0 && t[i] != kHalf) return std::nullopt;
  }
  const int minus = (d[0] < 0) + (d[1] < 0) + (d[2] < 0);
  // A point or plane at 1/4 gives a translation of 1/2 (digit "1").
  const auto digit = [&t](int i) { return t[i] == kHalf ? '1' : '0'; };
  if (minus == 3) return std::string("i0") + digit(0) + digit(1) + digit(2);
  if (minus == 2) {
    const int axis = d[0] > 0 ? 0 : d[1] > 0 ? 1 : 2;
    std::string e = t[axis] == kHalf ? "s" : "r";
    e += static_cast<char>('1' + axis);
    for (int i = 0; i < 3; ++i) e += i == axis ? '0' : digit(i);
    return e;
  }
  if (minus == 1) {
    const int normal = d[0] < 0 ? 0 : d[1] < 0 ? 1 : 2;
    const int j = normal == 0 ? 1 : 0, k = normal == 2 ? 1 : 2;  // the in-plane axes, in order
    const int glide = (t[j] == kHalf ? 1 : 0) + (t[k] == kHalf ? 2 : 0);
    std::string e = glide == 0 ? "m" : "g";
    e += static_cast<char>('1' + normal);
    e += digit(normal);
    if (glide != 0) e += static_cast<char>('0' + glide);
    return e;
  }
  return std::nullopt;  // a pure translation is a centring, handled apart
}

inline std::optional<std::string> centring_entry(const std::vector<gemmi::Op::Tran>& cen) {
  std::vector<gemmi::Op::Tran> sorted = cen;
  std::sort(sorted.begin(), sorted.end());
  const char* letters = "PABCIF";
  for (int c = 0; c < 6; ++c) {
    std::vector<gemmi::Op::Tran> v = gemmi::centring_vectors(letters[c]);
    std::sort(v.begin(), v.end());
    if (v == sorted) return c == 0 ? "" : "L" + std::to_string(c);
  }
  return std::nullopt;
}

inline std::optional<std::vector<std::string>> entries_for(const gemmi::SpaceGroup& sg) {
  const gemmi::GroupOps gen = gemmi::generators_from_hall(sg.hall);
  std::vector<std::string> entries;
  const std::optional<std::string> centring = centring_entry(gen.cen_ops);
  if (!centring) return std::nullopt;
  if (!centring->empty()) entries.push_back(*centring);
  for (std::size_t i = 1; i < gen.sym_ops.size(); ++i) {
    const std::optional<std::string> e = entry_for(gen.sym_ops[i]);
    if (!e) return std::nullopt;
    entries.push_back(*e);
  }
  return entries;
}

inline bool monoclinic_b(const gemmi::SpaceGroup& sg) {
  const std::string hm = sg.hm;
  return sg.number >= 3 && sg.number <= 15 && hm.size() > 4 && hm.substr(1, 3) == " 1 " &&
         hm.substr(hm.size() - 2) == " 1" && (hm[0] == 'P' || hm[0] == 'C');
}

// gemmi's settings of the Tables come first; after them, the settings in
// enlarged cells (a basis change whose determinant is not 1).
inline std::vector<const gemmi::SpaceGroup*> tabulated() {
  std::vector<const gemmi::SpaceGroup*> out;
  const auto& main = gemmi::spacegroup_tables::main;
  for (std::size_t i = 0; i < std::size(main); ++i) {
    if (main[i].number > 74) continue;
    const int det = main[i].basisop().det_rot();
    if (i < 530 || std::abs(det) != gemmi::Op::DEN * gemmi::Op::DEN * gemmi::Op::DEN)
      out.push_back(&main[i]);
  }
  return out;
}

// Settings whose operations are the same as an earlier one's (the table
// lists some twice under other letters) are named like that earlier one.
inline const gemmi::SpaceGroup& first_with_same_operations(const gemmi::SpaceGroup& sg) {
  const gemmi::GroupOps ops = sg.operations();
  for (const gemmi::SpaceGroup* other : tabulated())
    if (other->operations().is_same_as(ops)) return *other;
  return sg;
}

}  // namespace tessarin::setting_entries
