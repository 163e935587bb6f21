// How long naming the group takes after a change of the entries: the whole
// identify_group (closure, the undeclared translations step by step, the
// search of the tabulated settings with the origin shifts, the listing) for
// the richest diagrams.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <initializer_list>

#include "group/identify.hpp"
#include "model/construction.hpp"

namespace {

using tessarin::Module1;

Module1 diagram(std::initializer_list<const char*> entries) {
  Module1 m;
  for (const char* e : entries)
    if (!tessarin::apply_entry(m, e)) std::abort();
  // The first call also reads gemmi's tables once; keep it out of the loop.
  if (!tessarin::identify_group(m).identified()) std::abort();
  return m;
}

void Identify(benchmark::State& state, const Module1& m) {
  for (auto _ : state) benchmark::DoNotOptimize(tessarin::identify_group(m));
}

// Every generator of the group, at the Tables' origin.
const Module1 kFmmm = diagram({"L5", "m10", "m20", "m30", "r1000", "r2000", "r3000", "i0000"});
const Module1 kImmm = diagram({"L4", "m10", "m20", "m30", "r1000", "r2000", "r3000", "i0000"});
const Module1 kCmce =
    diagram({"L3", "s3100", "r1000", "i0000", "m10", "g212", "g312", "s2001", "s3010"});
// The same groups with their origins away from the cell origin, so that the
// search runs through the shifts before it finds the setting.
const Module1 kFmmmShifted = diagram({"L5", "m11", "m21", "m31", "i0111"});
const Module1 kImmmShifted = diagram({"L4", "m11", "m21", "m31", "i0111"});
const Module1 kCmceShifted = diagram({"L3", "s3100", "r1001", "i0001"});
// The richest diagram the program allows (18 steps, 64 positions): its
// elements generate translations no centring declared, so the group is
// named in a smaller cell.
const Module1 kRichest =
    diagram({"L5", "m10", "g101", "m20", "m30", "i0111", "s3110", "s1011", "s2101", "g113", "g223",
             "g313", "m11", "m21", "m31", "i0000", "r1000", "r2000"});

}  // namespace

BENCHMARK_CAPTURE(Identify, Fmmm, kFmmm);
BENCHMARK_CAPTURE(Identify, Immm, kImmm);
BENCHMARK_CAPTURE(Identify, Cmce, kCmce);
BENCHMARK_CAPTURE(Identify, FmmmOriginShifted, kFmmmShifted);
BENCHMARK_CAPTURE(Identify, ImmmOriginShifted, kImmmShifted);
BENCHMARK_CAPTURE(Identify, CmceOriginShifted, kCmceShifted);
BENCHMARK_CAPTURE(Identify, Richest, kRichest);

BENCHMARK_MAIN();
