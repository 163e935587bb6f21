// Worked examples of equivalent-position generation, in exact order and value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/construction.hpp"
#include "model/equiv.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Pos;

// One worked example: name labels the test, monoclinic chooses the lattice system, general is the
// starting position, entries are applied in order, and expected is the whole position list
// afterwards, in order.
struct GenerationCase {
  const char* name;
  bool monoclinic;
  Pos general;
  std::vector<std::string> entries;
  std::vector<Pos> expected;
};

// Lets googletest print a failing parameter as its name alone instead of dumping the struct's
// bytes.
void PrintTo(const GenerationCase& c, std::ostream* os) { *os << c.name; }

class Generation : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(Generation, BuildsStepByStep) {
  const GenerationCase& c = GetParam();
  Module1 m;
  set_lattice_system(m, c.monoclinic);
  ASSERT_TRUE(set_general_position(m, c.general.x, c.general.y, c.general.z));
  // Each entry must be accepted; streaming it into the message names the one that was refused.
  for (const std::string& e : c.entries) ASSERT_TRUE(apply_entry(m, e)) << e;
  // Exact comparison: both the values and the order of the generated list must match.
  EXPECT_EQ(test::positions(m), c.expected);
}

// The general position most cases start from, with fourth value 1; in the examples the mirrors,
// glides and inversions give images with -1, while the screw keeps 1.
const Pos kGp{0.1f, 0.1f, 0.1f, 1};

// The lambda makes each case name the test's suffix, so names must be unique and use only letters,
// digits and underscores. Traced: m10 sends x 0.1 to -0.1, which becomes 0.9 with fourth value -1,
// yet -0.05 from 0.05 stays outside; L3 then adds (0.5, 0.5, 0) to both, and 0.9 + 0.5 = 1.4 gives
// 0.4.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Generation,
    ::testing::Values(
        GenerationCase{"MirrorFolds", false, kGp, {"m10"}, {kGp, {0.9f, 0.1f, 0.1f, -1}}},
        GenerationCase{"NearEdgeStaysOutside",
                       false,
                       {0.05f, 0.1f, 0.1f, 1},
                       {"m10"},
                       {{0.05f, 0.1f, 0.1f, 1}, {-0.05f, 0.1f, 0.1f, -1}}},
        GenerationCase{
            "MirrorThenC",
            false,
            kGp,
            {"m10", "L3"},
            {kGp, {0.9f, 0.1f, 0.1f, -1}, {0.6f, 0.6f, 0.1f, 1}, {0.4f, 0.6f, 0.1f, -1}}},
        GenerationCase{"FCentringThirdTranslation",
                       false,
                       kGp,
                       {"L5"},
                       {kGp, {0.6f, 0.6f, 0.1f, 1}, {0.6f, 0.1f, 0.6f, 1}, {0.1f, 0.6f, 0.6f, 1}}},
        GenerationCase{"MonoclinicScrew", true, kGp, {"s2001"}, {kGp, {0.9f, 0.6f, 0.4f, 1}}},
        GenerationCase{
            "MonoclinicScrewGlide",
            true,
            kGp,
            {"s2001", "g212"},
            {kGp, {0.9f, 0.6f, 0.4f, 1}, {0.1f, 0.4f, 0.6f, -1}, {0.9f, 0.9f, 0.9f, -1}}},
        GenerationCase{
            "MonoclinicInversionAddsNothing",
            true,
            kGp,
            {"s2001", "g212", "i0000"},
            {kGp, {0.9f, 0.6f, 0.4f, 1}, {0.1f, 0.4f, 0.6f, -1}, {0.9f, 0.9f, 0.9f, -1}}},
        GenerationCase{"OnTheMirrorBothHandsRemain",
                       false,
                       {0.0f, 0.1f, 0.1f, 1},
                       {"m10"},
                       {{0.0f, 0.1f, 0.1f, 1}, {0.0f, 0.1f, 0.1f, -1}}},
        GenerationCase{"BThenMirrorStepByStep",
                       false,
                       {0.05f, 0.1f, 0.1f, 1},
                       {"L2", "m10"},
                       {{0.05f, 0.1f, 0.1f, 1},
                        {0.55f, 0.1f, 0.6f, 1},
                        {1.05f, 0.1f, 0.1f, 1},
                        {-0.05f, 0.1f, 0.1f, -1},
                        {0.45f, 0.1f, 0.6f, -1}}},
        GenerationCase{"FiveDecimalsNotMerged",
                       false,
                       {0.12345f, 0.1f, 0.1f, 1},
                       {},
                       {{0.12345f, 0.1f, 0.1f, 1}, {0.1235f, 0.1f, 0.1f, 1}}},
        GenerationCase{"FarOutsideFoldsOnce",
                       false,
                       {-0.5f, 0.1f, 0.1f, 1},
                       {},
                       {{-0.5f, 0.1f, 0.1f, 1}, {0.5f, 0.1f, 0.1f, 1}}},
        GenerationCase{"InversionAtOrigin", false, kGp, {"i0000"}, {kGp, {0.9f, 0.9f, 0.9f, -1}}},
        GenerationCase{"InversionAtHalf", false, kGp, {"i0222"}, {kGp, {0.9f, 0.9f, 0.9f, -1}}},
        GenerationCase{"MirrorAtQuarter", false, kGp, {"m11"}, {kGp, {0.4f, 0.1f, 0.1f, -1}}},
        GenerationCase{"PCentringChangesNothing", false, kGp, {"L0"}, {kGp}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// Setting np to 1 keeps only the general position, and make_equiv rebuilds the list from all
// operations at once. The step-by-step build of L2 then m10 held 1.05 (L2 applied to its own image
// 0.55, with z 1.1 folded to 0.1); the rebuild does not, so the two lists differ.
TEST(MakeEquiv, RegeneratingFromOnePositionCanDifferNearEdges) {
  Module1 m;
  ASSERT_TRUE(set_general_position(m, 0.05, 0.1, 0.1));
  ASSERT_TRUE(apply_entry(m, "L2"));
  ASSERT_TRUE(apply_entry(m, "m10"));
  m.np = 1;
  ASSERT_TRUE(make_equiv(m));
  EXPECT_EQ(test::positions(m), (std::vector<Pos>{{0.05f, 0.1f, 0.1f, 1},
                                                  {0.55f, 0.1f, 0.6f, 1},
                                                  {-0.05f, 0.1f, 0.1f, -1},
                                                  {0.45f, 0.1f, 0.6f, -1}}));
}

// With no operations the single position is left as it is, and the call still succeeds.
TEST(MakeEquiv, NoOperationsLeavesListAlone) {
  Module1 m;
  m.nsym = 0;
  m.np = 1;
  ASSERT_TRUE(make_equiv(m));
  EXPECT_EQ(m.np, 1);
}

// A refused make_equiv leaves np and the slot at kPositionSlots untouched, so the check runs
// before anything is written.
TEST(MakeEquiv, StopsBeforeWritingPastTheSlots) {
  Module1 m;
  m.np = 65;  // doubling would need 130 slots
  for (Integer j = 1; j <= 65; ++j) m.pos[1][j] = static_cast<float>(j);
  const float sentinel = m.pos[1][kPositionSlots];
  EXPECT_FALSE(make_equiv(m));
  EXPECT_EQ(m.np, 65);
  EXPECT_EQ(m.pos[1][kPositionSlots], sentinel);
}

}  // namespace
}  // namespace tessarin
