// "Name the group": the spellings people type, against the group built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "group/quiz.hpp"
#include "model/construction.hpp"

namespace tessarin {
namespace {

GroupReport report(std::initializer_list<const char*> entries, bool monoclinic = false) {
  Module1 m;
  set_lattice_system(m, monoclinic);
  for (const char* e : entries) EXPECT_TRUE(apply_entry(m, e)) << e;
  return identify_group(m);
}

struct Answer {
  const char* typed;
  QuizVerdict verdict;
};

void check(const GroupReport& built, std::initializer_list<Answer> answers) {
  for (const Answer& a : answers) {
    const QuizAnswer q = check_group_name(built, a.typed);
    EXPECT_EQ(q.verdict, a.verdict) << built.symbol << " / " << a.typed << ": " << q.message;
    EXPECT_FALSE(q.message.empty());
  }
}

TEST(Quiz, SpellingsOfTheGroupBuilt) {
  using V = QuizVerdict;
  check(report({"s2001", "i0000"}, true), {{"P21/c", V::Correct},
                                           {"P2_1/c", V::Correct},
                                           {"P 1 21/c 1", V::Correct},
                                           {"P 2₁/c", V::Correct},
                                           {"p 21/c", V::Correct},
                                           {"14", V::Correct},
                                           {"P21/n", V::OtherSetting},
                                           {"P 1 1 21/b", V::OtherSetting},
                                           {"Pnma", V::Wrong},
                                           {"62", V::Wrong},
                                           {"P21/q", V::Unrecognised},
                                           {"231", V::Unrecognised},
                                           {"", V::Unrecognised}});
  // P b n m: the full symbol with screw axes reads as the short one.
  check(report({"s3000", "s2101", "i0000"}), {{"Pbnm", V::Correct},
                                              {"P 2_1/b 2_1/n 2_1/m", V::Correct},
                                              {"Pnma", V::OtherSetting},
                                              {"P 21/n 21/m 21/a", V::OtherSetting}});
  check(report({"r3110", "r2100", "i0000"}),
        {{"Pban", V::Correct}, {"P b a n :2", V::Correct}, {"Pban:1", V::OtherOrigin}});
  check(report({"L3", "s3100", "r1000", "i0000"}),
        {{"Cmce", V::Correct}, {"C m c a", V::Correct}, {"Ccme", V::OtherSetting}});
  // The origin the inversion was typed at does not change the name.
  check(report({"i0100"}),
        {{"P-1", V::Correct}, {"P1̄", V::Correct}, {"P−1", V::Correct}, {"P1", V::Wrong}});
  // A cell twice too large: its own symbol, or the type's number.
  check(report({"L2", "m20"}), {{"B 1 m 1", V::Correct},
                                {"Bm", V::Correct},
                                {"6", V::Correct},
                                {"Pm", V::OtherSetting},
                                {"Cm", V::Wrong}});
}

TEST(Quiz, MessagesSaySoInOneSentence) {
  const GroupReport pbnm = report({"s3000", "s2101", "i0000"});
  EXPECT_EQ(check_group_name(pbnm, "Pnma").message,
            "Right type (No. 62), but as built the group is written P b n m.");
  EXPECT_EQ(check_group_name(pbnm, "P21/c").message,
            "No: \u201cP21/c\u201d is No. 14, another space-group type.");
  EXPECT_EQ(check_group_name(report({"r3110", "r2100", "i0000"}), "Pban:1").message,
            "Right setting, but the group was built with origin choice 2, not 1.");
  EXPECT_EQ(normalized_group_name(" P 2_1/n 2₁/m 2_1/a "), "Pnma");
}

}  // namespace
}  // namespace tessarin
