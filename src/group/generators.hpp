// The identification's entry point below the record: the operations that
// generate the group, each with the step that added it, and the centring
// vectors the entries declared. identify_group reads these from the record;
// tests and tools may build them directly.
#pragma once

#include <string>
#include <vector>

#include "group/identify.hpp"
#include "group/symop.hpp"
#include "model/module1.hpp"

namespace tessarin::group {

struct Generator {
  Op op = Op::identity();
  int step = 0;  // the 1-based entry that added the operation; 0 if unknown
};

struct Generators {
  std::vector<Generator> generators;  // in the order they were added
  std::vector<Vec> declared;          // centring vectors of the complete centring entries
  std::string problem;                // set when an operation has no exact integer form
};

// Operations 2..nsym of the record in exact form, each attributed to the
// complete step that added it (as many as the step's operations_of, in list
// order).
Generators read_generators(const Module1& m);

GroupReport identify_generators(const Generators& g);

}  // namespace tessarin::group
