// Every construction the entries can build of a tabulated setting, as the
// tests that walk all settings draw them: the setting's own generators, its
// b-unique monoclinic form where it has one, and the diamond-glide groups
// the setting table's generators cannot express.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../group/setting_entries.hpp"
#include "model/construction.hpp"
#include "model/module1.hpp"
#include "support.hpp"

namespace tessarin::test {

struct Construction {
  std::string name;
  bool monoclinic;
  std::vector<std::string> entries;
};

inline std::vector<Construction> constructions() {
  std::vector<Construction> out;
  for (const gemmi::SpaceGroup* sg : setting_entries::tabulated()) {
    const std::optional<std::vector<std::string>> entries = setting_entries::entries_for(*sg);
    if (!entries) continue;
    out.push_back({sg->xhm(), false, *entries});
    if (setting_entries::monoclinic_b(*sg)) out.push_back({sg->xhm(), true, *entries});
  }
  // The diamond glides, which the setting table's generators cannot express,
  // and a construction that leaves the group unnamed.
  out.push_back({"F d d 2", false, {"L5", "g134", "g234"}});
  out.push_back({"F d d d:1", false, {"L5", "g134", "g234", "g334"}});
  out.push_back({"F d d d:2", false, {"L5", "g104", "g204", "g304"}});
  out.push_back({"P 1 21 1 off the origin", true, {"s2101", "i0111"}});
  out.push_back({"P 21 21 21 typed apart", false, {"s1010", "s2001", "s3100", "m21", "g312"}});
  return out;
}

// The record of `c` as an 800 x 600 window starts it, with the positions on;
// nothing when an entry is refused.
inline std::optional<Module1> build(const Construction& c, Integer windowWidth = 800,
                                    Integer windowHeight = 600) {
  Module1 m;
  startup(m, windowWidth, windowHeight);
  set_lattice_system(m, c.monoclinic);
  for (const std::string& e : c.entries)
    if (!apply_entry(m, e)) return std::nullopt;
  m.eqpos = 1;
  return m;
}

}  // namespace tessarin::test
