// d-glides: the entries, their operations, and the F d d 2 and F d d d
// diagrams built from them, checked against the International Tables.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/construction.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using Strings = std::vector<std::string>;
using test::Op;

Module1 built(bool monoclinic, const Strings& entries) {
  Module1 m;
  set_lattice_system(m, monoclinic);
  for (const std::string& e : entries) {
    const Outcome o = apply_entry(m, e);
    EXPECT_TRUE(o) << e << ": " << o.message;
  }
  return m;
}

// --- The general-position orbit from the published operations -------------

struct Point {
  std::array<double, 3> x;
  double h;  // handedness
};

// One operation written as in the tables, "-x+1/4,y+3/4,z"; these groups
// have diagonal rotation parts only.
Point apply_triplet(std::string_view triplet, const std::array<double, 3>& p) {
  Point out{{}, 1};
  std::stringstream parts{std::string(triplet)};
  std::string part;
  for (int k = 0; k < 3 && std::getline(parts, part, ','); ++k) {
    double sign = 1, shift = 0;
    std::size_t i = 0;
    if (part[i] == '-') sign = -1, ++i;
    EXPECT_EQ(part[i], "xyz"[k]) << triplet << ": not diagonal";
    ++i;
    if (i < part.size()) {  // "+n/d"
      const std::size_t slash = part.find('/');
      shift = std::stod(part.substr(i + 1, slash - i - 1)) / std::stod(part.substr(slash + 1));
    }
    out.x[static_cast<std::size_t>(k)] = sign * p[static_cast<std::size_t>(k)] + shift;
    out.h *= sign;
  }
  return out;
}

double frac(double v) { return v - std::floor(v); }

// Distance between two coordinates taken modulo 1.
double apart(double a, double b) {
  const double d = frac(a - b);
  return std::min(d, 1 - d);
}

bool same_mod1(const Point& a, const Point& b) {
  constexpr double tol = 2e-4;  // the record rounds to four decimals
  return a.h == b.h && apart(a.x[0], b.x[0]) < tol && apart(a.x[1], b.x[1]) < tol &&
         apart(a.x[2], b.x[2]) < tol;
}

// The points of `all` that differ modulo 1, each once.
std::vector<Point> distinct_mod1(const std::vector<Point>& all) {
  std::vector<Point> out;
  for (const Point& p : all) {
    bool seen = false;
    for (const Point& q : out) seen = seen || same_mod1(p, q);
    if (!seen) out.push_back(p);
  }
  return out;
}

constexpr std::array<std::array<double, 3>, 4> kFTranslations = {
    {{0, 0, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}, {0.5, 0.5, 0}}};

std::vector<Point> orbit(const Strings& triplets, const std::array<double, 3>& general) {
  std::vector<Point> out;
  for (const std::string& t : triplets) {
    for (const auto& c : kFTranslations) {
      Point p = apply_triplet(t, general);
      for (std::size_t k = 0; k < 3; ++k) p.x[k] = frac(p.x[k] + c[k]);
      out.push_back(p);
    }
  }
  return distinct_mod1(out);
}

std::vector<Point> record_points(const Module1& m) {
  std::vector<Point> out;
  for (const test::Pos& p : test::positions(m)) out.push_back({{p.x, p.y, p.z}, p.h});
  return out;
}

std::string describe(const std::vector<Point>& points) {
  std::ostringstream os;
  for (const Point& p : points)
    os << "(" << p.x[0] << ", " << p.x[1] << ", " << p.x[2] << ", " << p.h << ") ";
  return os.str();
}

// gemmi's tables (operations without the F translations).
const Strings kFdd2 = {"x,y,z", "-x,-y,z", "-x+1/4,y+1/4,z+1/4", "x+1/4,-y+1/4,z+1/4"};
const Strings kFddd1 = {"x,y,z",
                        "-x,-y,z",
                        "x,-y,-z",
                        "-x,y,-z",
                        "-x+1/4,-y+1/4,-z+1/4",
                        "x+1/4,y+1/4,-z+1/4",
                        "-x+1/4,y+1/4,z+1/4",
                        "x+1/4,-y+1/4,z+1/4"};
const Strings kFddd2 = {"x,y,z",    "-x+1/4,-y+1/4,z", "x,-y+1/4,-z+1/4", "-x+1/4,y,-z+1/4",
                        "-x,-y,-z", "x+3/4,y+3/4,-z",  "-x,y+3/4,z+3/4",  "x+3/4,-y,z+3/4"};

TEST(DiamondGlide, BuildsTheGeneralPositionsOfFdd2AndFddd) {
  // Away from the cell edges no image has a copy outside the cell, so the
  // record holds each position once; near them it holds copies.
  constexpr std::array<double, 3> inside = {0.1, 0.12, 0.13};
  constexpr std::array<double, 3> nearEdges = {0.03, 0.15, 0.98};
  const struct {
    const char* group;
    Strings entries;
    const Strings* operations;
    std::size_t multiplicity;
  } rows[] = {
      {"F d d 2", {"L5", "g134", "g234"}, &kFdd2, 16},
      {"F d d 2, planes at 5/8", {"L5", "g154", "g254"}, &kFdd2, 16},
      {"F d d d origin 1", {"L5", "g134", "g234", "g334"}, &kFddd1, 32},
      {"F d d d origin 1, the c plane first, at 5/8", {"L5", "g354", "g134", "g234"}, &kFddd1, 32},
      {"F d d d origin 2", {"L5", "g104", "g204", "g304"}, &kFddd2, 32},
      {"F d d d origin 2 from its centre", {"L5", "i0000", "g104", "g204"}, &kFddd2, 32},
  };
  for (const auto& r : rows) {
    for (const auto& general : {inside, nearEdges}) {
      SCOPED_TRACE(testing::Message() << r.group << " at (" << general[0] << ", " << general[1]
                                      << ", " << general[2] << ")");
      Module1 m;
      ASSERT_TRUE(set_general_position(m, general[0], general[1], general[2]));
      for (const std::string& e : r.entries) ASSERT_TRUE(apply_entry(m, e)) << e;

      const std::vector<Point> want = orbit(*r.operations, general);
      ASSERT_EQ(want.size(), r.multiplicity);
      const std::vector<Point> have = record_points(m);
      const std::vector<Point> got = distinct_mod1(have);
      EXPECT_EQ(got.size(), r.multiplicity) << describe(got);
      for (const Point& p : have) {
        bool found = false;
        for (const Point& q : want) found = found || same_mod1(p, q);
        EXPECT_TRUE(found) << "not in the orbit: " << describe({p});
      }
      for (const Point& q : want) {
        bool found = false;
        for (const Point& p : have) found = found || same_mod1(p, q);
        EXPECT_TRUE(found) << "missing: " << describe({q});
      }
      // Every stored coordinate stays within the folding band.
      for (const Point& p : have)
        for (double c : p.x) EXPECT_TRUE(c > -0.09 && c < 1.09) << describe({p});
      if (general == inside) {
        EXPECT_EQ(have.size(), r.multiplicity);
      }
    }
  }
}

TEST(DiamondGlide, OperationOfEachEntry) {
  // After the identity and the F centring's two slots, slot 4 holds the d-glide: a
  // quarter along both in-plane axes and twice the plane position along the
  // normal, exact in single precision.
  const struct {
    const char* centring;
    const char* entry;
    Op op;
  } rows[] = {
      {"L5", "g104", {{-1, 1, 1}, {0, 0.25f, 0.25f}, -1}},
      {"L5", "g134", {{-1, 1, 1}, {0.25f, 0.25f, 0.25f}, -1}},
      {"L5", "g144", {{-1, 1, 1}, {0.75f, 0.25f, 0.25f}, -1}},
      {"L5", "g154", {{-1, 1, 1}, {1.25f, 0.25f, 0.25f}, -1}},
      {"L5", "g164", {{-1, 1, 1}, {1.75f, 0.25f, 0.25f}, -1}},
      {"L5", "g214", {{1, -1, 1}, {0.25f, 0.5f, 0.25f}, -1}},
      {"L5", "g234", {{1, -1, 1}, {0.25f, 0.25f, 0.25f}, -1}},
      {"L5", "g324", {{1, 1, -1}, {0.25f, 0.25f, 1}, -1}},
      {"L5", "g364", {{1, 1, -1}, {0.25f, 0.25f, 1.75f}, -1}},
      {"L5", "g334", {{1, 1, -1}, {0.25f, 0.25f, 0.25f}, -1}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.entry);
    const Module1 m = built(false, {r.centring, r.entry});
    const Integer slot = 4;  // after the identity and F's two slots
    ASSERT_EQ(m.nsym, slot);
    EXPECT_EQ(test::operation(m, slot), r.op);
    EXPECT_TRUE(test::off_diagonal_zero(m, slot));
    EXPECT_EQ(test::entries(m), (Strings{r.centring, r.entry}));
  }
}

TEST(DiamondGlide, TheDialogStepsWriteTheEighthPosition) {
  Module1 m = built(false, {"L5"});
  ASSERT_TRUE(begin_entry(m, Element::Glide));
  answer_axis(m, 3);
  ASSERT_TRUE(answer_plane(m, 3));  // 1/8
  EXPECT_EQ(m.comm[m.nc], "g33");
  EXPECT_EQ(m.intersect, 0.5f);
  EXPECT_EQ(m.nsym, 3);
  ASSERT_TRUE(answer_glide(m, kDiamondGlide));
  EXPECT_EQ(test::entries(m), (Strings{"L5", "g334"}));
  EXPECT_EQ(test::operation(m, 4), (Op{{1, 1, -1}, {0.25f, 0.25f, 0.25f}, -1}));
  // The same entry applied whole gives the same record.
  const Module1 whole = built(false, {"L5", "g334"});
  EXPECT_TRUE(test::same_state(m, whole));
}

TEST(DiamondGlide, GrammarAcceptsAndRefuses) {
  const struct {
    bool monoclinic;
    const char* centring;  // entered first; "" for none
    const char* entry;
    const char* fragment;  // part of the message; "" when accepted
  } rows[] = {
      // Accepted: every position in an F cell, a d-glide in an I cell.
      {false, "L5", "g104", ""},
      {false, "L5", "g214", ""},
      {false, "L5", "g324", ""},
      {false, "L5", "g134", ""},
      {false, "L5", "g244", ""},
      {false, "L5", "g354", ""},
      {false, "L5", "g164", ""},
      // Eighth positions are for the d-glide only.
      {false, "L5", "m13", "the plane position 3 (1/8) is for a d-glide"},
      {false, "L5", "m36", "the plane position 6 (7/8) is for a d-glide"},
      {false, "L5", "g141", "the plane position 4 (3/8) is for a d-glide"},
      {false, "L5", "g252", "the plane position 5 (5/8)"},
      {false, "L5", "g153", "the plane position 5 (5/8)"},
      {false, "L5", "g174", "plane position must be"},
      {false, "L5", "g135", "glide direction must be 1, 2, 3 or 4 (d)"},
      // The d-glide needs an F-centred orthorhombic cell: in an I cell two
      // of them compose to a translation that is no lattice vector.
      {false, "", "g134", "needs an F-centred cell"},
      {false, "L3", "g204", "needs an F-centred cell"},
      {false, "L1", "g334", "needs an F-centred cell"},
      {false, "L4", "g234", "needs an F-centred cell"},
      {true, "L3", "g224", "monoclinic system has no d-glide"},
      {true, "", "g264", "monoclinic system has no d-glide"},
      {true, "", "m23", "the plane position 3 (1/8) is for a d-glide"},
      {true, "L3", "g134", "monoclinic system the axis must be 2"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.centring << " " << r.entry);
    Module1 m = built(r.monoclinic, *r.centring ? Strings{r.centring} : Strings{});
    const Module1 before = m;
    const Outcome o = apply_entry(m, r.entry);
    const auto error = entry_error(r.entry, r.monoclinic, m.prev);
    if (!*r.fragment) {
      EXPECT_TRUE(o) << o.message;
      EXPECT_FALSE(error.has_value()) << *error;
      continue;
    }
    EXPECT_FALSE(o);
    EXPECT_NE(o.message.find(r.fragment), std::string::npos) << o.message;
    EXPECT_EQ(o.message.find('\n'), std::string::npos);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, o.message);
    EXPECT_TRUE(test::same_state(m, before));
  }
  // Without a centring named, none is in force.
  EXPECT_TRUE(entry_error("g134", false).has_value());
  EXPECT_FALSE(entry_error("g134", false, "F").has_value());
  EXPECT_TRUE(entry_error("g134", true, "F").has_value());
}

TEST(DiamondGlide, TheGlideStepRefusesWhatTheGrammarRefuses) {
  // A d-glide answered in a primitive cell: the step changes nothing.
  Module1 m;
  ASSERT_TRUE(begin_entry(m, Element::Glide));
  answer_axis(m, 1);
  ASSERT_TRUE(answer_plane(m, 3));
  const Module1 before = m;
  const Outcome o = answer_glide(m, kDiamondGlide);
  EXPECT_FALSE(o);
  EXPECT_NE(o.message.find("F-centred"), std::string::npos) << o.message;
  EXPECT_TRUE(test::same_state(m, before));

  // A mirror at an eighth position is refused by the plane step itself.
  Module1 f = built(false, {"L5"});
  ASSERT_TRUE(begin_entry(f, Element::Mirror));
  answer_axis(f, 2);
  const Module1 mirrorBefore = f;
  EXPECT_FALSE(answer_plane(f, 4));
  EXPECT_TRUE(test::same_state(f, mirrorBefore));
}

TEST(DiamondGlide, UndoRegeneratesTheSmallerGroup) {
  constexpr std::array<double, 3> general = {0.1, 0.12, 0.13};
  Module1 m;
  ASSERT_TRUE(set_general_position(m, general[0], general[1], general[2]));
  for (const char* e : {"L5", "g134", "g234", "g334"}) ASSERT_TRUE(apply_entry(m, e));
  ASSERT_EQ(m.np, 32);

  ASSERT_TRUE(undo(m));  // F d d d back to F d d 2
  EXPECT_EQ(test::entries(m), (Strings{"L5", "g134", "g234"}));
  EXPECT_EQ(m.nsym, 5);
  EXPECT_EQ(m.np, 16);
  const std::vector<Point> want = orbit(kFdd2, general);
  for (const Point& p : record_points(m)) {
    bool found = false;
    for (const Point& q : want) found = found || same_mod1(p, q);
    EXPECT_TRUE(found) << describe({p});
  }
  // The regenerated list is the one built straight through, in order.
  Module1 fresh;
  ASSERT_TRUE(set_general_position(fresh, general[0], general[1], general[2]));
  for (const char* e : {"L5", "g134", "g234"}) ASSERT_TRUE(apply_entry(fresh, e));
  EXPECT_EQ(test::positions(m), test::positions(fresh));

  ASSERT_TRUE(undo(m));
  ASSERT_TRUE(undo(m));
  EXPECT_EQ(test::entries(m), Strings{"L5"});
  EXPECT_EQ(m.nsym, 3);
  EXPECT_EQ(m.np, 4);
}

TEST(DiamondGlide, TheCentringStaysWhileADGlideNeedsIt) {
  Module1 m = built(false, {"L5", "m10", "g134"});
  const Module1 before = m;
  const struct {
    const char* entry;
    const char* says;
  } rows[] = {
      {"L4", "needs the F centring it was entered in: undo the d-glides first"},
      {"L0", "needs the F centring it was entered in: undo the d-glides first"},
      // The same centring again changes nothing, and says so plainly.
      {"L5", "The cell is already F-centred, and the d-glides keep it so: nothing to change."},
  };
  for (const auto& r : rows) {
    const Outcome o = apply_entry(m, r.entry);
    EXPECT_FALSE(o) << r.entry;
    EXPECT_NE(o.message.find(r.says), std::string::npos) << o.message;
    EXPECT_TRUE(test::same_state(m, before)) << r.entry;
  }
  EXPECT_FALSE(begin_entry(m, Element::Centering));
  EXPECT_TRUE(test::same_state(m, before));
  // With the d-glide undone the centring may change again.
  ASSERT_TRUE(undo(m));
  ASSERT_TRUE(apply_entry(m, "L4"));
  EXPECT_EQ(test::entries(m), (Strings{"m10", "L4"}));
}

}  // namespace
}  // namespace tessarin
