// The operation each complete entry appends.
#include <gtest/gtest.h>

#include <string>

#include "model/appliers.hpp"
#include "model/construction.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Op;

struct OperationCase {
  const char* entry;
  bool monoclinic;
  Op op;
};

TEST(Appliers, OperationOfEachEntry) {
  const OperationCase cases[] = {
      // Planes: normal a, b, c; mirrors and each glide direction.
      {"m10", false, {{-1, 1, 1}, {0, 0, 0}, -1}},
      {"m11", false, {{-1, 1, 1}, {0.5f, 0, 0}, -1}},
      {"m12", false, {{-1, 1, 1}, {1, 0, 0}, -1}},
      {"g111", false, {{-1, 1, 1}, {0.5f, 0.5f, 0}, -1}},
      {"g102", false, {{-1, 1, 1}, {0, 0, 0.5f}, -1}},
      {"g103", false, {{-1, 1, 1}, {0, 0.5f, 0.5f}, -1}},
      {"g212", false, {{1, -1, 1}, {0, 0.5f, 0.5f}, -1}},
      {"g221", false, {{1, -1, 1}, {0.5f, 1, 0}, -1}},
      {"g213", false, {{1, -1, 1}, {0.5f, 0.5f, 0.5f}, -1}},
      {"g301", false, {{1, 1, -1}, {0.5f, 0, 0}, -1}},
      {"g302", false, {{1, 1, -1}, {0, 0.5f, 0}, -1}},
      {"g303", false, {{1, 1, -1}, {0.5f, 0.5f, 0}, -1}},
      {"m22", true, {{1, -1, 1}, {0, 1, 0}, -1}},
      // Axes and centres.
      {"r1012", false, {{1, -1, -1}, {0, 0.5f, 1}, 1}},
      {"s1012", false, {{1, -1, -1}, {0.5f, 0.5f, 1}, 1}},
      {"r3210", false, {{-1, -1, 1}, {1, 0.5f, 0}, 1}},
      {"s2100", true, {{-1, 1, -1}, {0.5f, 0.5f, 0}, 1}},
      {"s2102", false, {{-1, 1, -1}, {0.5f, 0.5f, 1}, 1}},
      {"i0000", false, {{-1, -1, -1}, {0, 0, 0}, -1}},
      {"i0111", false, {{-1, -1, -1}, {0.5f, 0.5f, 0.5f}, -1}},
      {"i0222", true, {{-1, -1, -1}, {1, 1, 1}, -1}},
      // Centrings.
      {"L0", false, {{1, 1, 1}, {0, 0, 0}, 1}},
      {"L1", false, {{1, 1, 1}, {0, 0.5f, 0.5f}, 1}},
      {"L2", false, {{1, 1, 1}, {0.5f, 0, 0.5f}, 1}},
      {"L3", true, {{1, 1, 1}, {0.5f, 0.5f, 0}, 1}},
      {"L4", false, {{1, 1, 1}, {0.5f, 0.5f, 0.5f}, 1}},
  };
  for (const OperationCase& c : cases) {
    Module1 m;
    set_lattice_system(m, c.monoclinic);
    ASSERT_TRUE(apply_entry(m, c.entry)) << c.entry;
    ASSERT_EQ(m.nsym, 2) << c.entry;
    EXPECT_EQ(test::operation(m, 2), c.op) << c.entry;
    EXPECT_TRUE(test::off_diagonal_zero(m, 2)) << c.entry;
    EXPECT_EQ(test::entries(m), std::vector<std::string>{c.entry});
  }
}

TEST(Appliers, CentringSetsPrevAndSlotCount) {
  const struct {
    const char* entry;
    const char* prev;
    Integer nsym;
    Integer np;
  } cases[] = {{"L0", "P", 2, 1}, {"L1", "A", 2, 2}, {"L2", "B", 2, 2},
               {"L3", "C", 2, 2}, {"L4", "I", 2, 2}, {"L5", "F", 3, 4}};
  for (const auto& c : cases) {
    Module1 m;
    ASSERT_TRUE(apply_entry(m, c.entry));
    EXPECT_EQ(m.prev, c.prev) << c.entry;
    EXPECT_EQ(m.nsym, c.nsym) << c.entry;
    EXPECT_EQ(m.np, c.np) << c.entry;
  }
  Module1 f;
  ASSERT_TRUE(apply_entry(f, "L5"));
  EXPECT_EQ(test::operation(f, 2), (Op{{1, 1, 1}, {0.5f, 0.5f, 0}, 1}));
  EXPECT_EQ(test::operation(f, 3), (Op{{1, 1, 1}, {0.5f, 0, 0.5f}, 1}));
}

TEST(Appliers, MirrorReusingAGlideSlotHasNoGlideTranslation) {
  Module1 m;
  ASSERT_TRUE(apply_entry(m, "g212"));
  ASSERT_TRUE(undo(m));
  ASSERT_TRUE(apply_entry(m, "m22"));
  EXPECT_EQ(test::operation(m, 2), (Op{{1, -1, 1}, {0, 1, 0}, -1}));
}

TEST(Appliers, UnknownAxisAppendsNothing) {
  Module1 m;
  m.axis = 0;
  ASSERT_TRUE(plane(m));
  EXPECT_EQ(m.nsym, 1);
  m.axis = 4;
  ASSERT_TRUE(rotate(m, 1, 1, 1));
  EXPECT_EQ(m.nsym, 1);
  EXPECT_EQ(m.np, 1);
}

TEST(Appliers, RefuseTheTwentyFirstOperation) {
  Module1 m;
  m.nsym = kMaxOperations;
  m.axis = 1;
  EXPECT_FALSE(plane(m));
  EXPECT_EQ(m.nsym, kMaxOperations);
}

}  // namespace
}  // namespace tessarin
