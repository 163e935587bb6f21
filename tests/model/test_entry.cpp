// Reading command entries, complete or still growing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/entry.hpp"
#include "model/step.hpp"

namespace tessarin {
namespace {

TEST(Entry, ReadsEveryKindWholeOrStillGrowing) {
  using K = ParsedEntry::Kind;
  using E = Element;
  struct Row {
    const char* entry;
    std::optional<Element> element;
    K kind;
    bool complete;
    Integer axis;
    float intersect;
    Integer glide, cent, screw;
    float x, y, z;
  };
  const Row rows[] = {
      {"m10", E::Mirror, K::Plane, true, 1, 0, 0, 0, 0, 0, 0, 0},
      {"m22", E::Mirror, K::Plane, true, 2, 2, 0, 0, 0, 0, 0, 0},
      {"m2", E::Mirror, K::Plane, false, 2, 0, 0, 0, 0, 0, 0, 0},  // monoclinic, just begun
      {"m", E::Mirror, K::Plane, false, 0, 0, 0, 0, 0, 0, 0, 0},
      {"g213", E::Glide, K::Plane, true, 2, 1, 3, 0, 0, 0, 0, 0},
      {"g21", E::Glide, K::Plane, false, 2, 1, 0, 0, 0, 0, 0, 0},  // waits for the direction
      {"g1", E::Glide, K::Plane, false, 1, 0, 0, 0, 0, 0, 0, 0},   // reads as a mirror at 0
      // d-glides: the digits 3..6 put the plane at 1/8, 3/8, 5/8, 7/8.
      {"g134", E::Glide, K::Plane, true, 1, 0.5f, 4, 0, 0, 0, 0, 0},
      {"g364", E::Glide, K::Plane, true, 3, 3.5f, 4, 0, 0, 0, 0, 0},
      {"g204", E::Glide, K::Plane, true, 2, 0, 4, 0, 0, 0, 0, 0},
      {"g25", E::Glide, K::Plane, false, 2, 2.5f, 0, 0, 0, 0, 0, 0},
      {"m14", E::Mirror, K::Plane, true, 1, 1.5f, 0, 0, 0, 0, 0, 0},  // read, though refused
      {"r3210", E::Rotation, K::Point, true, 3, 0, 0, 0, 0, 2, 1, 0},
      {"r3", E::Rotation, K::Point, false, 3, 0, 0, 0, 0, 0, 0, 0},
      {"s2102", E::Screw, K::Point, true, 2, 0, 0, 0, 1, 1, 0, 2},
      {"s1", E::Screw, K::Point, false, 1, 0, 0, 0, 1, 0, 0, 0},
      {"s2", E::Screw, K::Point, false, 2, 0, 0, 0, 1, 0, 0, 0},  // monoclinic, just begun
      {"i0111", E::Inversion, K::Point, true, 0, 0, 0, 0, 0, 1, 1, 1},
      {"i0", E::Inversion, K::Point, false, 0, 0, 0, 0, 0, 0, 0, 0},
      {"L5", E::Centering, K::Centring, true, 5, 0, 0, 5, 0, 0, 0, 0},
      {"L4", E::Centering, K::Centring, true, 4, 0, 0, 4, 0, 0, 0, 0},
      {"L", E::Centering, K::Centring, false, 0, 0, 0, 0, 0, 0, 0, 0},
      // Not what the dialogs write: other characters read as 0, and only the
      // exact length counts as complete.
      {"r1x2", E::Rotation, K::Point, false, 1, 0, 0, 0, 0, 0, 2, 0},
      {"m105", E::Mirror, K::Plane, false, 1, 0, 5, 0, 0, 0, 0, 0},
      {"x1000", std::nullopt, K::Point, false, 1, 0, 0, 0, 0, 0, 0, 0},
      {"", std::nullopt, K::Point, false, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("\"") + r.entry + "\"");
    const ParsedEntry e = parse_entry(r.entry);
    EXPECT_EQ(e.element, r.element);
    EXPECT_EQ(e.kind, r.kind);
    EXPECT_EQ(e.complete, r.complete);
    EXPECT_EQ(entry_complete(r.entry), r.complete);
    EXPECT_EQ(e.axis, r.axis);
    EXPECT_EQ(e.intersect, r.intersect);
    EXPECT_EQ(e.glide, r.glide);
    EXPECT_EQ(e.cent, r.cent);
    EXPECT_EQ(e.screw, r.screw);
    EXPECT_EQ(e.x, r.x);
    EXPECT_EQ(e.y, r.y);
    EXPECT_EQ(e.z, r.z);
  }
}

// A step holds its place and glide exactly, in 24ths of the cell edges.
TEST(Entry, StepsInTwentyFourths) {
  const struct {
    const char* entry;
    Vec24 point, glide;
    Integer operations;
  } rows[] = {
      {"m10", {0, 0, 0}, {0, 0, 0}, 1},      {"m22", {0, 12, 0}, {0, 0, 0}, 1},
      {"g211", {0, 6, 0}, {12, 0, 0}, 1},    {"g112", {6, 0, 0}, {0, 0, 12}, 1},
      {"g303", {0, 0, 0}, {12, 12, 0}, 1},   {"g134", {3, 0, 0}, {0, 6, 6}, 1},
      {"g364", {0, 0, 21}, {6, 6, 0}, 1},    {"r3210", {12, 6, 0}, {0, 0, 0}, 1},
      {"s2102", {6, 0, 12}, {0, 0, 0}, 1},   {"i0111", {6, 6, 6}, {0, 0, 0}, 1},
      {"L3", {0, 0, 0}, {0, 0, 0}, 1},       {"L5", {0, 0, 0}, {0, 0, 0}, 2},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.entry);
    const Step s = make_step(r.entry);
    EXPECT_EQ(static_cast<const ParsedEntry&>(s), parse_entry(r.entry));
    EXPECT_EQ(s.point, r.point);
    EXPECT_EQ(s.glide24, r.glide);
    EXPECT_EQ(operations_of(s), r.operations);
  }
  EXPECT_EQ(centring_vectors(0), std::vector<Vec24>{});
  EXPECT_EQ(centring_vectors(4), (std::vector<Vec24>{{12, 12, 12}}));
  EXPECT_EQ(centring_vectors(5), (std::vector<Vec24>{{0, 12, 12}, {12, 0, 12}, {12, 12, 0}}));
}

// The position digit and its count of quarters, both ways.
TEST(Entry, PlanePositionDigits) {
  const struct {
    Integer digit;
    float quarters;
    bool eighth;
  } rows[] = {{0, 0, false},   {1, 1, false},   {2, 2, false},  {3, 0.5f, true},
              {4, 1.5f, true}, {5, 2.5f, true}, {6, 3.5f, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.digit);
    EXPECT_EQ(plane_quarters(r.digit), r.quarters);
    EXPECT_EQ(plane_digit(r.quarters), r.digit);
    EXPECT_EQ(at_eighth(r.quarters), r.eighth);
  }
}

// Each kind is found by its letter and by its element, and its example is a
// complete entry of that kind that an orthorhombic diagram accepts.
TEST(Entry, KindTableIsConsistent) {
  for (const EntryKind& k : kEntryKinds) {
    SCOPED_TRACE(k.example);
    EXPECT_EQ(entry_kind(k.letter), &k);
    EXPECT_EQ(&entry_kind(k.element), &k);
    EXPECT_EQ(complete_entry_length(k.letter), k.length);
    const ParsedEntry e = parse_entry(k.example);
    EXPECT_EQ(e.element, k.element);
    EXPECT_TRUE(e.complete);
    const auto error = entry_error(k.example, false);
    EXPECT_FALSE(error.has_value()) << *error;
  }
  EXPECT_EQ(entry_kind('x'), nullptr);
  EXPECT_EQ(complete_entry_length('x'), 0u);
}

}  // namespace
}  // namespace tessarin
