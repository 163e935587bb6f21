// The symmetry elements of the group and the orbit of the general position:
// every tabulated setting against its own operations as gemmi lists them,
// a few groups written out by hand, which elements count as typed, and the
// export text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <gemmi/symmetry.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "group/elements.hpp"
#include "group/generators.hpp"
#include "group/identify.hpp"
#include "model/construction.hpp"
#include "setting_entries.hpp"

namespace tessarin {
namespace {

using setting_entries::entries_for;
using setting_entries::first_with_same_operations;
using setting_entries::tabulated;

constexpr int kDen = gemmi::Op::DEN;

Module1 built(const std::vector<const char*>& entries, bool monoclinic = false) {
  Module1 m;
  set_lattice_system(m, monoclinic);
  for (const char* e : entries) EXPECT_TRUE(apply_entry(m, e)) << e;
  return m;
}

int wrap(int n) { return ((n % kDen) + kDen) % kDen; }

// --- Elements read straight from gemmi's operations -------------------------

// An element as a comparable tuple: planes (normal, location, glide vector),
// axes (direction, point, screw), centres (point); axes 1-based, 24ths.
using PlaneKey = std::tuple<int, int, GroupVector>;
using AxisKey = std::tuple<int, GroupVector, bool>;

struct ElementSets {
  std::set<PlaneKey> planes;
  std::set<AxisKey> axes;
  std::set<GroupVector> centres;
  bool operator==(const ElementSets&) const = default;
};

std::ostream& operator<<(std::ostream& os, const GroupVector& v) {
  return os << v[0] << ',' << v[1] << ',' << v[2];
}
std::ostream& operator<<(std::ostream& os, const ElementSets& e) {
  for (const auto& [n, l, g] : e.planes) os << "plane " << n << " " << l << " " << g << "\n";
  for (const auto& [d, p, s] : e.axes) os << "axis " << d << " " << p << " " << s << "\n";
  for (const GroupVector& p : e.centres) os << "centre " << p << "\n";
  return os;
}

// The element of (R, t), t not reduced: the intrinsic part w = (t + R t) / 2
// of an operation of order two (its glide or screw vector), and the points it
// fixes, (I - R) x = t - w, which for a diagonal R puts each flipped
// coordinate at half of t's.
void add_element(const gemmi::Op& op, const gemmi::Op::Tran& t, ElementSets& into) {
  int d[3], w[3], x48[3];
  for (int i = 0; i < 3; ++i) {
    d[i] = op.rot[i][i] / kDen;
    w[i] = (t[i] + d[i] * t[i]) / 2;
    x48[i] = d[i] < 0 ? t[i] - w[i] : 0;
    ASSERT_TRUE(d[i] > 0 || x48[i] % 2 == 0) << "a location between 24ths";
  }
  GroupVector x{}, glide{};
  for (int i = 0; i < 3; ++i) {
    x[i] = wrap(x48[i] / 2);
    glide[i] = wrap(w[i]);
  }
  const int minus = (d[0] < 0) + (d[1] < 0) + (d[2] < 0);
  if (minus == 3) into.centres.insert(x);
  if (minus == 2) {
    const int u = d[0] > 0 ? 0 : d[1] > 0 ? 1 : 2;
    into.axes.insert({u + 1, x, glide[u] != 0});
  }
  if (minus == 1) {
    const int n = d[0] < 0 ? 0 : d[1] < 0 ? 1 : 2;
    into.planes.insert({n + 1, x[n], glide});
  }
}

// Every operation with the centring, moved by whole translations of -1, 0, 1.
ElementSets elements_of(const gemmi::GroupOps& ops) {
  ElementSets e;
  for (const gemmi::Op& op : ops)
    for (int n = 0; n < 27; ++n) {
      gemmi::Op::Tran t = op.tran;
      t[0] += (n % 3 - 1) * kDen;
      t[1] += (n / 3 % 3 - 1) * kDen;
      t[2] += (n / 9 - 1) * kDen;
      add_element(op, t, e);
    }
  return e;
}

ElementSets sets_of(const GroupElements& e, bool typedOnly = false) {
  ElementSets s;
  for (const PlaneElement& p : e.planes)
    for (const PlaneGlide& g : p.glides)
      if (!typedOnly || g.typed) s.planes.insert({p.normal, p.location, g.vector});
  for (const AxisElement& a : e.axes)
    if (!typedOnly || a.typed) s.axes.insert({a.direction, a.point, a.screw});
  for (const CentreElement& c : e.centres)
    if (!typedOnly || c.typed) s.centres.insert(c.point);
  return s;
}

// The symbol read position by position against the elements: a glide letter
// is found on some plane normal to that axis, and it is m where any plane
// there is a mirror, else e where any is a double glide plane (the other
// letters follow the cell choice, not a ranking); "2" and "21" find an axis of
// their kind along it; "-1" a centre. A symbol from before e was introduced
// names a double glide plane by one of its glides.
void expect_symbol_agrees(const std::string& symbol, const GroupElements& e) {
  SCOPED_TRACE(symbol);
  std::istringstream in(symbol);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  tokens.erase(tokens.begin());  // the lattice letter
  const bool withE = symbol.find('e') != std::string::npos;
  if (tokens.size() == 1) {
    EXPECT_EQ(tokens[0] == "-1", !e.centres.empty());
    return;
  }
  ASSERT_EQ(tokens.size(), 3u);
  const auto rank = [](char c) { return c == 'm' ? 0 : c == 'e' ? 1 : 2; };
  for (int i = 0; i < 3; ++i) {
    std::istringstream parts(tokens[static_cast<std::size_t>(i)]);
    for (std::string part; std::getline(parts, part, '/');) {
      if (part == "1") continue;
      if (part[0] == '2') {
        const bool screw = part == "21";
        EXPECT_TRUE(std::any_of(e.axes.begin(), e.axes.end(), [&](const AxisElement& a) {
          return a.direction == i + 1 && a.screw == screw;
        })) << part;
        continue;
      }
      ASSERT_EQ(part.size(), 1u);
      bool found = false;
      for (const PlaneElement& p : e.planes)
        for (const PlaneGlide& g : p.glides) {
          if (p.normal != i + 1) continue;
          char letter = g.letter;
          if (letter == 'e' && !withE) letter = "abc"[g.vector[0] ? 0 : g.vector[1] ? 1 : 2];
          found = found || letter == part[0];
          EXPECT_GE(rank(letter), rank(part[0])) << "plane " << p.location << " " << letter;
        }
      EXPECT_TRUE(found) << part;
    }
  }
}

// The 2016 symbol, with e, where the Tables changed it.
std::string e_symbol(const gemmi::SpaceGroup& sg) {
  const gemmi::SpaceGroup& first = first_with_same_operations(sg);
  const int index = static_cast<int>(&first - gemmi::spacegroup_tables::main);
  for (const gemmi::SpaceGroupAltName& alt : gemmi::spacegroup_tables::alt_names)
    if (alt.pos == index && std::string(alt.hm).find('e') != std::string::npos) return alt.hm;
  return first.hm;
}

TEST(Elements, EveryTabulatedSettingHasTheElementsOfItsOperations) {
  int diamond = 0;
  for (const gemmi::SpaceGroup* sg : tabulated()) {
    SCOPED_TRACE(sg->xhm());
    const gemmi::GroupOps hall = gemmi::generators_from_hall(sg->hall);
    const std::optional<std::vector<std::string>> entries = entries_for(*sg);
    Module1 m;
    GroupReport r;
    if (entries) {
      for (const std::string& e : *entries) ASSERT_TRUE(apply_entry(m, e)) << e;
      r = identify_group(m);
    } else {
      // Quarter translations (the diamond glides) no entry makes: the same
      // generators given to the group directly, none of them typed.
      group::Generators g;
      for (const gemmi::Op::Tran& c : hall.cen_ops)
        if (c != gemmi::Op::Tran{0, 0, 0}) {
          g.generators.push_back({gemmi::Op::identity().add_centering(c), 0});
          g.declared.push_back(g.generators.back().op.tran);
        }
      for (std::size_t i = 1; i < hall.sym_ops.size(); ++i)
        g.generators.push_back({gemmi::Op(hall.sym_ops[i]).wrap(), 0});
      r = group::identify_generators(g);
    }
    ASSERT_TRUE(r.identified()) << r.problem;
    ASSERT_EQ(r.origin, (GroupVector{0, 0, 0}));
    const GroupElements e = group_elements(m, r);
    ASSERT_TRUE(e.exact) << e.problem;

    EXPECT_EQ(sets_of(e), elements_of(sg->operations()));
    // Typed: exactly what the generators (the entries) placed.
    ElementSets typed;
    if (entries)
      for (std::size_t i = 1; i < hall.sym_ops.size(); ++i) {
        gemmi::Op::Tran t = hall.sym_ops[i].tran;
        for (int& c : t) c = wrap(c);
        add_element(hall.sym_ops[i], t, typed);
      }
    EXPECT_EQ(sets_of(e, true), typed);
    expect_symbol_agrees(e_symbol(*sg), e);
    for (const PlaneElement& p : e.planes)
      diamond += std::count_if(p.glides.begin(), p.glides.end(),
                               [](const PlaneGlide& g) { return g.letter == 'd'; });

    // The orbit of a general position: the image under each of gemmi's
    // operations, with its handedness, each once.
    const double x = 0.1, y = 0.2, z = 0.3;
    std::multiset<std::tuple<long, long, long, int>> expected, orbit;
    const auto key = [](double v) { return std::lround(v * 1000) % 1000; };
    for (const gemmi::Op& op : sg->operations()) {
      const std::array<double, 3> p = op.apply_to_xyz({x, y, z});
      expected.insert({key(p[0] - std::floor(p[0])), key(p[1] - std::floor(p[1])),
                       key(p[2] - std::floor(p[2])), op.det_rot() > 0 ? 1 : -1});
    }
    for (const OrbitPoint& p : group_orbit(r, x, y, z)) {
      EXPECT_TRUE(p.x >= 0 && p.x < 1 && p.y >= 0 && p.y < 1 && p.z >= 0 && p.z < 1);
      orbit.insert({key(p.x), key(p.y), key(p.z), p.hand});
    }
    EXPECT_EQ(orbit, expected);
  }
  // F d d 2 and F d d d in their settings.
  EXPECT_GT(diamond, 0);
}

// --- Groups written out by hand ---------------------------------------------------

struct TextRow {
  std::vector<const char*> entries;
  bool monoclinic;
  const char* group;  // GroupReport::description()
  const char* text;   // elements_text, or only its plane lines when `planesOnly`
  bool planesOnly = false;
};

std::string plane_lines(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("plane ", 0) == 0) out += line + "\n";
  return out;
}

TEST(Elements, GroupsWrittenOutInFull) {
  const TextRow rows[] = {
      {{"i0000", "m21", "g113"},
       false,
       "P n m a (No. 62)",
       "plane a 1/4 0,1/2,1/2 n typed\n"
       "plane a 3/4 0,1/2,1/2 n derived\n"
       "plane b 1/4 0,0,0 m typed\n"
       "plane b 3/4 0,0,0 m derived\n"
       "plane c 1/4 1/2,0,0 a derived\n"
       "plane c 3/4 1/2,0,0 a derived\n"
       "axis a *,1/4,1/4 1/2 derived\n"
       "axis a *,1/4,3/4 1/2 derived\n"
       "axis a *,3/4,1/4 1/2 derived\n"
       "axis a *,3/4,3/4 1/2 derived\n"
       "axis b 0,*,0 1/2 derived\n"
       "axis b 0,*,1/2 1/2 derived\n"
       "axis b 1/2,*,0 1/2 derived\n"
       "axis b 1/2,*,1/2 1/2 derived\n"
       "axis c 1/4,0,* 1/2 derived\n"
       "axis c 1/4,1/2,* 1/2 derived\n"
       "axis c 3/4,0,* 1/2 derived\n"
       "axis c 3/4,1/2,* 1/2 derived\n"
       "centre 0,0,0 typed\n"
       "centre 0,0,1/2 derived\n"
       "centre 0,1/2,0 derived\n"
       "centre 0,1/2,1/2 derived\n"
       "centre 1/2,0,0 derived\n"
       "centre 1/2,0,1/2 derived\n"
       "centre 1/2,1/2,0 derived\n"
       "centre 1/2,1/2,1/2 derived\n"},
      {{"s2001", "i0000"},
       true,
       "P 1 21/c 1 (No. 14)",
       "plane b 1/4 0,0,1/2 c derived\n"
       "plane b 3/4 0,0,1/2 c derived\n"
       "axis b 0,*,1/4 1/2 typed\n"
       "axis b 0,*,3/4 1/2 derived\n"
       "axis b 1/2,*,1/4 1/2 derived\n"
       "axis b 1/2,*,3/4 1/2 derived\n"
       "centre 0,0,0 typed\n"
       "centre 0,0,1/2 derived\n"
       "centre 0,1/2,0 derived\n"
       "centre 0,1/2,1/2 derived\n"
       "centre 1/2,0,0 derived\n"
       "centre 1/2,0,1/2 derived\n"
       "centre 1/2,1/2,0 derived\n"
       "centre 1/2,1/2,1/2 derived\n"},
      // The C-centring puts a b glide between the mirrors normal to a, n
      // glides on the planes normal to b between the c glides, and gives the
      // planes normal to c a second glide at right angles: e, typed on the b
      // glide its entry made.
      {{"L3", "m10", "g212", "g312"},
       false,
       "C m c e (No. 64, formerly C m c a)",
       "plane a 0 0,0,0 m typed\n"
       "plane a 1/4 0,1/2,0 b derived\n"
       "plane a 1/2 0,0,0 m derived\n"
       "plane a 3/4 0,1/2,0 b derived\n"
       "plane b 0 1/2,0,1/2 n derived\n"
       "plane b 1/4 0,0,1/2 c typed\n"
       "plane b 1/2 1/2,0,1/2 n derived\n"
       "plane b 3/4 0,0,1/2 c derived\n"
       "plane c 1/4 0,1/2,0 e typed\n"
       "plane c 1/4 1/2,0,0 e derived\n"
       "plane c 3/4 0,1/2,0 e derived\n"
       "plane c 3/4 1/2,0,0 e derived\n",
       true},
      // Typed is where the entry put the element: the mirror at 1/2, not its
      // translate at 0.
      {{"m12"},
       false,
       "P m 1 1 (No. 6, P 1 m 1 in setting a)",
       "plane a 0 0,0,0 m derived\n"
       "plane a 1/2 0,0,0 m typed\n"},
      // A centring makes another glide on the typed plane and a plane between.
      {{"L3", "m30"},
       false,
       "C 1 1 m (No. 6, P 1 1 m in the cell a, a/2+b/2, c)",
       "plane c 0 0,0,0 m typed\n"
       "plane c 0 1/2,1/2,0 n derived\n"
       "plane c 1/2 0,0,0 m derived\n"
       "plane c 1/2 1/2,1/2,0 n derived\n"},
      // The axes two mirrors make are derived.
      {{"m10", "m20"},
       false,
       "P m m 2 (No. 25)",
       "plane a 0 0,0,0 m typed\n"
       "plane a 1/2 0,0,0 m derived\n"
       "plane b 0 0,0,0 m typed\n"
       "plane b 1/2 0,0,0 m derived\n"
       "axis c 0,0,* 0 derived\n"
       "axis c 0,1/2,* 0 derived\n"
       "axis c 1/2,0,* 0 derived\n"
       "axis c 1/2,1/2,* 0 derived\n"},
      // Two typed mirrors generate the translation a/2 and two more mirrors.
      {{"m10", "m11"},
       false,
       "P m 1 1 (No. 6, in the cell a/2, b, c)",
       "plane a 0 0,0,0 m typed\n"
       "plane a 1/4 0,0,0 m typed\n"
       "plane a 1/2 0,0,0 m derived\n"
       "plane a 3/4 0,0,0 m derived\n"},
      {{"r3210"},
       false,
       "P 1 1 2 (No. 3, P 1 2 1 in setting c), origin at 0, ¼, 0",
       "axis c 0,1/4,* 0 derived\n"
       "axis c 0,3/4,* 0 derived\n"
       "axis c 1/2,1/4,* 0 typed\n"
       "axis c 1/2,3/4,* 0 derived\n"},
      {{"s2102"},
       true,
       "P 1 21 1 (No. 4), origin at ¼, 0, 0",
       "axis b 1/4,*,0 1/2 derived\n"
       "axis b 1/4,*,1/2 1/2 typed\n"
       "axis b 3/4,*,0 1/2 derived\n"
       "axis b 3/4,*,1/2 1/2 derived\n"},
      {{"i0111"},
       false,
       "P -1 (No. 2), origin at ¼, ¼, ¼",
       "centre 1/4,1/4,1/4 typed\n"
       "centre 1/4,1/4,3/4 derived\n"
       "centre 1/4,3/4,1/4 derived\n"
       "centre 1/4,3/4,3/4 derived\n"
       "centre 3/4,1/4,1/4 derived\n"
       "centre 3/4,1/4,3/4 derived\n"
       "centre 3/4,3/4,1/4 derived\n"
       "centre 3/4,3/4,3/4 derived\n"},
  };
  for (const TextRow& row : rows) {
    const Module1 m = built(row.entries, row.monoclinic);
    const GroupReport r = identify_group(m);
    SCOPED_TRACE(row.group);
    EXPECT_EQ(r.description(), row.group);
    const GroupElements e = group_elements(m, r);
    EXPECT_TRUE(e.exact) << e.problem;
    const std::string text = elements_text(e);
    EXPECT_EQ(row.planesOnly ? plane_lines(text) : text, row.text);
  }
}

TEST(Elements, APlaneIsTypedWhenAnyOfItsGlidesIs) {
  const Module1 m = built({"L3", "m30"});
  const GroupElements e = group_elements(m, identify_group(m));
  ASSERT_EQ(e.planes.size(), 2u);
  EXPECT_TRUE(e.planes[0].typed());
  EXPECT_FALSE(e.planes[0].glides[1].typed);
  EXPECT_FALSE(e.planes[1].typed());
}

TEST(Elements, NothingIsListedWhenTheElementsAreNotExactAndTheReasonIsGiven) {
  // An operation with no exact form: the group has no name, and its reason
  // is the elements' reason.
  Module1 unnamed = built({"m20", "g213"});
  unnamed.ts[1][3] = 0.3f;
  const GroupReport r = identify_group(unnamed);
  ASSERT_FALSE(r.identified());
  const GroupElements none = group_elements(unnamed, r);
  EXPECT_FALSE(none.exact);
  EXPECT_EQ(none.problem, r.problem);
  EXPECT_TRUE(none.planes.empty() && none.axes.empty() && none.centres.empty());
  EXPECT_EQ(elements_text(none), "");

  // A d-glide at x = 1/8 and a mirror at y = 0 make a two-fold axis that
  // moves 1/4 along c: the group is named in a smaller cell, but that axis
  // is none of the cell as built.
  const Module1 halved = built({"L5", "g134", "m20"});
  const GroupReport named = identify_group(halved);
  ASSERT_TRUE(named.identified()) << named.problem;
  EXPECT_FALSE(named.cell.empty());
  const GroupElements inexact = group_elements(halved, named);
  EXPECT_FALSE(inexact.exact);
  EXPECT_EQ(inexact.problem,
            "the operation -x+1/4, -y+1/4, z+1/4 is a two-fold axis that moves 1/4 along itself, "
            "neither a rotation nor a 2₁ screw axis of the cell as built");
  EXPECT_TRUE(inexact.planes.empty() && inexact.axes.empty() && inexact.centres.empty());
}

// --- The orbit -----------------------------------------------------------------------

TEST(Orbit, EachPositionOnceInTheCellWithItsHandedness) {
  struct Row {
    std::vector<const char*> entries;
    std::array<double, 3> position;
    std::vector<OrbitPoint> expected;
  };
  const Row rows[] = {
      // P 1 21/c 1 in the Tables' order of its operations.
      {{"s2001", "i0000"},
       {0.1, 0.2, 0.3},
       {{0.1, 0.2, 0.3, 1}, {0.9, 0.7, 0.2, 1}, {0.9, 0.8, 0.7, -1}, {0.1, 0.3, 0.8, -1}}},
      // On the mirror of C 1 m 1: the mirror image is the point itself; the
      // centring vector comes after the operations.
      {{"L3", "m20"}, {0.1, 0.0, 0.3}, {{0.1, 0.0, 0.3, 1}, {0.6, 0.5, 0.3, 1}}},
      // On a centre of P -1, and half way between centres: -1/2 is 1/2.
      {{"i0000"}, {0.0, 0.0, 0.0}, {{0.0, 0.0, 0.0, 1}}},
      {{"i0000"}, {0.5, 0.0, 0.25}, {{0.5, 0.0, 0.25, 1}, {0.5, 0.0, 0.75, -1}}},
      // A coordinate a hair below a whole number is reduced into the cell.
      {{}, {-1e-17, 1.0, 2.5}, {{0.0, 0.0, 0.5, 1}}},
  };
  for (const Row& row : rows) {
    const std::vector<OrbitPoint> orbit = group_orbit(
        identify_group(built(row.entries)), row.position[0], row.position[1], row.position[2]);
    SCOPED_TRACE(row.entries.empty() ? "P 1" : row.entries.front());
    ASSERT_EQ(orbit.size(), row.expected.size());
    for (std::size_t i = 0; i < orbit.size(); ++i) {
      EXPECT_NEAR(orbit[i].x, row.expected[i].x, 1e-12) << i;
      EXPECT_NEAR(orbit[i].y, row.expected[i].y, 1e-12) << i;
      EXPECT_NEAR(orbit[i].z, row.expected[i].z, 1e-12) << i;
      EXPECT_EQ(orbit[i].hand, row.expected[i].hand) << i;
    }
  }
}

}  // namespace
}  // namespace tessarin
