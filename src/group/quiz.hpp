// "Name the group": whether a symbol someone typed names the group built.
// Accepted spellings: the full or short Hermann–Mauguin symbol with or
// without spaces ("P 1 21/c 1", "P21/c", "Pnma", "P 21/n 21/m 21/a"),
// screw axes as "21", "2_1" or "2₁", bars as "-1", "−1" or "1̄", the 2016
// e-symbols ("Cmce"), ":1"/":2" for the origin choice, and the number alone.
#pragma once

#include <string>
#include <string_view>

#include "group/identify.hpp"

namespace tessarin {

enum class QuizVerdict {
  Correct,        // names the group as built (a number names its type)
  OtherSetting,   // the same type, written for other axes or another cell
  OtherOrigin,    // the same setting with the other origin choice
  Wrong,          // another space-group type
  Unrecognised,   // not a symbol or number of a space group
  NotIdentified,  // the group built has no name to compare with
};

struct QuizAnswer {
  QuizVerdict verdict = QuizVerdict::Unrecognised;
  std::string message;  // one sentence for the student
};

QuizAnswer check_group_name(const GroupReport& built, std::string_view typed);

// The typed symbol in the plain form the name lookup reads ("P21/c", "Pnma",
// "Pban:2"), for tests and for showing back what was understood.
std::string normalized_group_name(std::string_view typed);

}  // namespace tessarin
