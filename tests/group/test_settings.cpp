// Every triclinic, monoclinic and orthorhombic setting of gemmi's table that
// the entries can express, built from entries and named back.
#include <gtest/gtest.h>

#include <gemmi/symmetry.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "group/identify.hpp"
#include "model/construction.hpp"
#include "setting_entries.hpp"

namespace tessarin {
namespace {

using setting_entries::entries_for;
using setting_entries::first_with_same_operations;
using setting_entries::monoclinic_b;
using setting_entries::tabulated;

std::string name(const gemmi::SpaceGroup& sg) { return sg.xhm(); }

TEST(Settings, EveryExpressibleSettingIsNamedAsBuilt) {
  // The diamond glides of F d d 2 and F d d d need quarter translations,
  // which no entry has yet.
  const std::set<std::string> inexpressible = {"F d d 2", "F 2 d d", "F d 2 d", "F d d d:1",
                                               "F d d d:2"};
  std::set<std::string> skipped;
  for (const gemmi::SpaceGroup* sg : tabulated()) {
    const std::optional<std::vector<std::string>> entries = entries_for(*sg);
    if (!entries) {
      skipped.insert(name(*sg));
      continue;
    }
    const gemmi::SpaceGroup& expected = first_with_same_operations(*sg);
    for (const bool monoclinic : {false, true}) {
      if (monoclinic && !monoclinic_b(*sg)) continue;
      SCOPED_TRACE(name(*sg) + (monoclinic ? " (monoclinic system)" : ""));
      Module1 m;
      set_lattice_system(m, monoclinic);
      for (const std::string& e : *entries) ASSERT_TRUE(apply_entry(m, e)) << e;
      const GroupReport r = identify_group(m);
      ASSERT_TRUE(r.identified()) << r.problem;
      EXPECT_EQ(r.number, sg->number);
      EXPECT_EQ(r.symbol, expected.hm);
      EXPECT_EQ(r.origin_choice, expected.ext ? expected.ext - '0' : 0);
      EXPECT_EQ(r.origin, (GroupVector{0, 0, 0}));
      EXPECT_TRUE(r.cell.empty());
      EXPECT_TRUE(r.undeclared.empty());
      EXPECT_EQ(r.operations.size(), sg->operations().sym_ops.size());
    }
  }
  EXPECT_EQ(skipped, inexpressible);
}

}  // namespace
}  // namespace tessarin
