// The group a record's entries generate: every group the elements can reach,
// origin shifts, other cells, undeclared translations, records that cannot be
// read exactly, and the export text.
#include <gtest/gtest.h>

#include <algorithm>
#include <gemmi/symmetry.hpp>
#include <set>
#include <string>
#include <vector>

#include "group/elements.hpp"
#include "group/generators.hpp"
#include "group/identify.hpp"
#include "model/construction.hpp"

namespace tessarin {
namespace {

Module1 built(std::initializer_list<const char*> entries, bool monoclinic = false) {
  Module1 m;
  set_lattice_system(m, monoclinic);
  for (const char* e : entries) EXPECT_TRUE(apply_entry(m, e)) << e;
  return m;
}

// --- Every reachable group ------------------------------------------------
//
// Modulo the lattice, the operations the entries make (diagonal rotation
// parts, translations of 0 or 1/2) form the group (Z/2)^6: an operation is
// three sign bits and three half-translation bits, and the product is the
// exclusive or. Every set of elements therefore generates one of its
// subspaces, 2825 of them. Each must be named, and the name must agree with
// properties computed here independently: the point group, whether the group
// is symmorphic, and, where the cell as built is used, the named setting's
// own operations moved to the reported origin.

using Bits = unsigned;  // bit i < 3: rotation sign of axis i; bit 3 + i: half translation

Bits bits_of(const std::array<int, 3>& signs, const std::array<int, 3>& tran24) {
  Bits b = 0;
  for (int i = 0; i < 3; ++i) {
    if (signs[i] < 0) b |= 1u << i;
    if (((tran24[i] % 24) + 24) % 24 == 12) b |= 8u << i;
  }
  return b;
}

bool halves_only(const std::array<int, 3>& tran24) {
  return std::all_of(tran24.begin(), tran24.end(),
                     [](int t) { return ((t % 24) + 24) % 24 % 12 == 0; });
}

gemmi::Op op_of(Bits b) {
  gemmi::Op op = gemmi::Op::identity();
  for (int i = 0; i < 3; ++i) {
    op.rot[i][i] = (b >> i & 1) ? -24 : 24;
    op.tran[i] = (b >> (3 + i) & 1) ? 12 : 0;
  }
  return op;
}

using Subspace = std::uint64_t;  // bit e set: element e belongs

Subspace span(const std::vector<Bits>& basis) {
  Subspace s = 1;  // the identity
  for (Bits g : basis) {
    Subspace next = s;
    for (Bits e = 0; e < 64; ++e)
      if (s >> e & 1) next |= Subspace{1} << (e ^ g);
    s = next;
  }
  return s;
}

gemmi::PointGroup point_group_of(Subspace s) {
  std::set<Bits> rotations;
  for (Bits e = 0; e < 64; ++e)
    if (s >> e & 1) rotations.insert(e & 7);
  const auto has = [&rotations](Bits r) { return rotations.count(r) > 0; };
  const int twofolds = has(3) + has(5) + has(6);  // two of the three signs flipped
  switch (rotations.size()) {
    case 1: return gemmi::PointGroup::C1;
    case 2:
      return has(7)     ? gemmi::PointGroup::Ci
             : twofolds ? gemmi::PointGroup::C2
                        : gemmi::PointGroup::Cs;
    case 4:
      return has(7)          ? gemmi::PointGroup::C2h
             : twofolds == 3 ? gemmi::PointGroup::D2
                             : gemmi::PointGroup::C2v;
    default: return gemmi::PointGroup::D2h;
  }
}

// Symmorphic: some point is left in place by an operation of every rotation
// part. Points on a grid of quarters suffice for translations of halves.
bool symmorphic(Subspace s) {
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y)
      for (int z = 0; z < 4; ++z) {
        bool all = true;
        for (Bits r = 0; r < 8 && all; ++r) {
          bool present = false;
          for (Bits e = r; e < 64; e += 8) present = present || (s >> e & 1);
          if (!present) continue;
          // The operation of rotation part r that fixes the point (x, y, z)/4
          // translates by 2 p along each flipped axis.
          Bits fixer = r;
          const int p[3] = {x, y, z};
          for (int i = 0; i < 3; ++i)
            if ((r >> i & 1) && p[i] % 2 == 1) fixer |= 8u << i;
          all = (s >> fixer & 1) != 0;
        }
        if (all) return true;
      }
  return false;
}

TEST(Reachable, EveryGroupTheElementsCanGenerateIsNamedConsistently) {
  // All subspaces, each found with a basis.
  std::vector<std::pair<Subspace, std::vector<Bits>>> all{{1, {}}};
  std::set<Subspace> seen{1};
  for (std::size_t i = 0; i < all.size(); ++i)
    for (Bits e = 1; e < 64; ++e) {
      std::vector<Bits> basis = all[i].second;
      basis.push_back(e);
      const Subspace s = span(basis);
      if (seen.insert(s).second) all.push_back({s, basis});
    }
  ASSERT_EQ(all.size(), 2825u);

  std::set<int> numbers;
  for (const auto& [s, basis] : all) {
    group::Generators g;
    for (Bits b : basis) g.generators.push_back({op_of(b), 1});
    const GroupReport r = group::identify_generators(g);
    SCOPED_TRACE(::testing::Message() << "subspace " << std::hex << s);
    ASSERT_TRUE(r.identified()) << r.problem;
    numbers.insert(r.number);
    EXPECT_EQ(gemmi::point_group(r.number), point_group_of(s)) << r.description();
    EXPECT_EQ(gemmi::is_symmorphic(r.number), symmorphic(s)) << r.description();

    // The listing: one operation of the group per rotation part, in the
    // Tables' order, and the group's own translations.
    std::vector<Bits> listed;
    for (const GroupOperation& op : r.operations) {
      const gemmi::Op o = gemmi::parse_triplet(op.triplet);
      const std::array<int, 3> signs{o.rot[0][0] / 24, o.rot[1][1] / 24, o.rot[2][2] / 24};
      ASSERT_TRUE(halves_only(o.tran)) << op.triplet;
      listed.push_back(bits_of(signs, o.tran));
      EXPECT_TRUE(s >> listed.back() & 1) << op.triplet;
    }
    static const Bits order[] = {0, 3, 5, 6, 7, 4, 2, 1};  // 1, 2z, 2y, 2x, -1, mz, my, mx
    std::vector<Bits> expected;
    for (Bits r0 : order)
      for (Bits e = r0; e < 64; e += 8)
        if (s >> e & 1) {
          expected.push_back(r0);
          break;
        }
    std::vector<Bits> rotationsListed;
    for (Bits b : listed) rotationsListed.push_back(b & 7);
    EXPECT_EQ(rotationsListed, expected);
    std::vector<Bits> translations;
    for (const GroupVector& c : r.centring) translations.push_back(bits_of({1, 1, 1}, c));
    std::vector<Bits> own;
    for (Bits e = 0; e < 64; e += 8)
      if (s >> e & 1) own.push_back(e);
    std::sort(translations.begin(), translations.end());
    EXPECT_EQ(translations, own);

    // Named in the cell as built: that setting, moved to the origin
    // reported, is exactly this group.
    if (r.cell.empty()) {
      const std::string name =
          r.symbol + (r.origin_choice ? ":" + std::to_string(r.origin_choice) : std::string());
      const gemmi::SpaceGroup* sg = gemmi::find_spacegroup_by_name(name);
      ASSERT_NE(sg, nullptr) << name;
      Subspace moved = 0;
      for (gemmi::Op o : sg->operations()) {
        // (R, u) with its origin at s in the built cell is (R, u + s - R s).
        for (int i = 0; i < 3; ++i) o.tran[i] += r.origin[i] - o.rot[i][i] / 24 * r.origin[i];
        ASSERT_TRUE(halves_only(o.tran)) << name;
        moved |=
            Subspace{1} << bits_of({o.rot[0][0] / 24, o.rot[1][1] / 24, o.rot[2][2] / 24}, o.tran);
      }
      EXPECT_EQ(moved, s) << r.description();
    }
  }
  // Every type of the three systems but the two with diamond glides.
  EXPECT_EQ(numbers.size(), 72u);
  EXPECT_EQ(numbers.count(43) + numbers.count(70), 0u);
}

// --- Origins and cells ------------------------------------------------------

struct Case {
  std::vector<const char*> entries;
  bool monoclinic;
  const char* description;
  GroupVector origin;
};

TEST(Identify, OriginShiftsAndCells) {
  const Case cases[] = {
      // The inversion typed away from the origin.
      {{"i0100"}, false, "P -1 (No. 2), origin at ¼, 0, 0", {6, 0, 0}},
      {{"i0111"}, false, "P -1 (No. 2), origin at ¼, ¼, ¼", {6, 6, 6}},
      // A single mirror, with its unique axis normal to it.
      {{"m20"}, false, "P 1 m 1 (No. 6)", {}},
      {{"m11"}, false, "P m 1 1 (No. 6, P 1 m 1 in setting a), origin at ¼, 0, 0", {6, 0, 0}},
      {{"m30"}, false, "P 1 1 m (No. 6, P 1 m 1 in setting c)", {}},
      // P 21/c with the screw axis and glide plane through the cell origin:
      // the inversion centre, the Tables' origin, lies at 0, 1/4, 1/4.
      {{"s2000", "g202"}, true, "P 1 21/c 1 (No. 14), origin at 0, ¼, ¼", {0, 6, 6}},
      {{"s2001", "i0000"}, true, "P 1 21/c 1 (No. 14)", {}},
      // Both origin choices: on 222 (choice 1) and on the inversion centre.
      {{"r3000", "r2000", "i0110"}, false, "P b a n (No. 50, origin choice 1)", {}},
      {{"r3110", "r2100", "i0000"}, false, "P b a n (No. 50, origin choice 2)", {}},
      {{"r3110", "r2100", "i0001"},
       false,
       "P n n n (No. 48, origin choice 2), origin at 0, 0, ¼",
       {0, 0, 6}},
      // Another axis setting, and the standard cell preferred at equal shifts.
      {{"s3000", "s2101", "i0000"}, false, "P b n m (No. 62, P n m a in setting cab)", {}},
      {{"L3", "g202", "i0100"}, true, "C 1 2/c 1 (No. 15), origin at ¼, 0, 0", {6, 0, 0}},
      {{"L3", "g101", "m20"}, false, "C m m 2 (No. 35), origin at ¼, 0, 0", {6, 0, 0}},
      {{"L3", "s3100", "r1000", "i0000"}, false, "C m c e (No. 64, formerly C m c a)", {}},
      // Centred triclinic and monoclinic groups the Tables do not print: a
      // centring vector in the mirror plane makes the cell twice too large.
      {{"L5"}, false, "F 1 (No. 1)", {}},
      {{"L2", "m20"}, false, "B 1 m 1 (No. 6, P 1 m 1 in the cell a, b, a/2+c/2)", {}},
      {{"L3", "m30"}, false, "C 1 1 m (No. 6, P 1 1 m in the cell a, a/2+b/2, c)", {}},
      {{"L5", "m20"}, false, "F 1 m 1 (No. 8, C 1 m 1 in the cell a, b, a/2+c/2)", {}},
      // A translation the elements generate halves the cell.
      {{"i0000", "i0100"}, false, "P -1 (No. 2, in the cell a/2, b, c)", {}},
  };
  for (const Case& c : cases) {
    Module1 m;
    set_lattice_system(m, c.monoclinic);
    for (const char* e : c.entries) ASSERT_TRUE(apply_entry(m, e)) << e;
    const GroupReport r = identify_group(m);
    EXPECT_EQ(r.description(), c.description) << c.entries.front();
    EXPECT_EQ(r.origin, c.origin) << c.description;
  }
}

TEST(Identify, TheEmptyDiagramIsP1) {
  const GroupReport r = identify_group(Module1{});
  EXPECT_EQ(r.description(), "P 1 (No. 1)");
  ASSERT_EQ(r.operations.size(), 1u);
  EXPECT_EQ(r.operations[0].symbol, "1");
}

// F d d 2 and both origin choices of F d d d, built with d-glides, are named
// with their number, and their d planes are listed with the letter d.
TEST(Identify, DiamondGlideGroups) {
  const struct {
    std::initializer_list<const char*> entries;
    const char* description;
    const char* plane;  // an elements line the group must have
  } rows[] = {
      {{"L5", "g134", "g234"}, "F d d 2 (No. 43)", "plane a 1/8 0,1/4,1/4 d typed"},
      {{"L5", "g134", "g234", "g334"},
       "F d d d (No. 70, origin choice 1)",
       "plane c 1/8 1/4,1/4,0 d typed"},
      {{"L5", "g104", "g204", "g304"},
       "F d d d (No. 70, origin choice 2)",
       "plane b 0 1/4,0,1/4 d typed"},
  };
  for (const auto& row : rows) {
    const Module1 m = built(row.entries);
    const GroupReport r = identify_group(m);
    EXPECT_EQ(r.description(), row.description);
    EXPECT_TRUE(r.undeclared.empty());
    const std::string text = elements_text(group_elements(m, r));
    EXPECT_NE(text.find(row.plane), std::string::npos) << text;
  }
}

// --- Undeclared translations --------------------------------------------------

TEST(Identify, TranslationsNoCentringDeclaredAreReportedWithTheirStep) {
  struct Row {
    std::vector<const char*> entries;
    std::vector<UndeclaredTranslation> expected;
  };
  const Row rows[] = {
      {{"i0000", "i0100"}, {{{12, 0, 0}, 2}}},
      {{"i0000", "m20", "i0111"}, {{{12, 12, 12}, 3}}},
      // Declared by the centring, before or after the elements.
      {{"L4", "i0000", "i0111"}, {}},
      {{"i0000", "i0111", "L4"}, {}},
      // Several at once, ordered by step.
      {{"m10", "m11", "m20", "m21"}, {{{12, 0, 0}, 2}, {{0, 12, 0}, 4}, {{12, 12, 0}, 4}}},
      // Elements beyond a declared C centring make it F.
      {{"L3", "r3000", "m10", "g212", "i0000"}, {{{0, 12, 12}, 4}, {{12, 0, 12}, 4}}},
  };
  for (const Row& row : rows) {
    Module1 m;
    for (const char* e : row.entries) ASSERT_TRUE(apply_entry(m, e)) << e;
    const GroupReport r = identify_group(m);
    ASSERT_EQ(r.undeclared.size(), row.expected.size()) << row.entries.back();
    for (std::size_t i = 0; i < row.expected.size(); ++i) {
      EXPECT_EQ(r.undeclared[i].vector, row.expected[i].vector);
      EXPECT_EQ(r.undeclared[i].step, row.expected[i].step);
    }
  }
  EXPECT_EQ(translation_warning({{12, 0, 0}, 2}),
            "these elements generate the translation (½, 0, 0)");
  EXPECT_EQ(translation_warning({{0, 12, 12}, 4}),
            "these elements generate the translation (0, ½, ½)");
}

// --- Reading the record ---------------------------------------------------------

TEST(Identify, OnlyCompleteEntriesCountAndTheRecordIsLeftAlone) {
  Module1 m = built({"s2001", "i0000"}, true);
  ASSERT_TRUE(begin_entry(m, Element::Glide));  // a chain still open: "g2"
  const Module1 before = m;
  const GroupReport r = identify_group(m);
  EXPECT_EQ(r.symbol, "P 1 21/c 1");
  EXPECT_EQ(m.nc, before.nc);
  EXPECT_EQ(m.comm[m.nc], before.comm[before.nc]);
}

TEST(Identify, OperationsWithoutAnExactFormAreNotGuessed) {
  // 0.3 is no multiple of 1/24; rounding it to 7/24 would be a guess.
  Module1 translated = built({"m20", "g213"});
  translated.ts[1][3] = 0.3f;
  GroupReport r = identify_group(translated);
  EXPECT_FALSE(r.identified());
  EXPECT_EQ(
      r.problem,
      "operation 3 (step 2, \"g213\") has the translation 0.300000, which is not a multiple of "
      "1/24");
  EXPECT_EQ(group_text(r), "group: not identified (" + r.problem + ")\n");

  Module1 rotated = built({"m20"});
  rotated.fs[1][1][2] = 0.5f;
  r = identify_group(rotated);
  EXPECT_FALSE(r.identified());
  EXPECT_NE(r.problem.find("rotation coefficient"), std::string::npos);

  // Whole numbers of 24ths are exact, even where no entry makes them: a
  // mirror at y = 3/8 is found with the origin moved there...
  Module1 mirror = built({"m20"});
  mirror.ts[2][2] = 0.75f;
  r = identify_group(mirror);
  EXPECT_EQ(r.description(), "P 1 m 1 (No. 6), origin at 0, ⅜, 0");
  EXPECT_EQ(r.operations[1].triplet, "x, -y+3/4, z");
  // ...but a glide of 1/8 generates a translation of 1/4, which no cell
  // here holds.
  Module1 glide = built({"m20"});
  glide.ts[1][2] = 0.125f;
  r = identify_group(glide);
  EXPECT_FALSE(r.identified());
  EXPECT_EQ(r.problem,
            "the operations generate the translation (¼, 0, 0), which no cell here can hold");
}

// --- Export text ------------------------------------------------------------------

TEST(Identify, ExportText) {
  EXPECT_EQ(group_text(identify_group(built({"s2000", "g202"}, true))),
            "group: 14 P 1 21/c 1\n"
            "origin: 0,1/4,1/4\n"
            "op: x, y, z  1\n"
            "op: -x, y+1/2, -z  2(0,½,0) 0,y,0\n"
            "op: -x, -y+1/2, -z+1/2  -1 0,¼,¼\n"
            "op: x, -y, z+1/2  c x,0,z\n");
  EXPECT_EQ(group_text(identify_group(built({"r3110", "r2100", "i0000"}))).substr(0, 34),
            "group: 50 P b a n:2\norigin: 0,0,0\n");
  EXPECT_EQ(group_text(identify_group(built({"i0000", "i0100"}))),
            "group: 2 P -1\n"
            "origin: 0,0,0\n"
            "cell: a/2, b, c\n"
            "translation: 1/2,0,0\n"
            "op: x, y, z  1\n"
            "op: -x, -y, -z  -1 0,0,0\n");
}

}  // namespace
}  // namespace tessarin
