// Every construction the program can save reopens as saved: the same steps,
// operations and positions in the same order, and the same file when saved
// again. Random constructions, with general positions far outside the cell
// and with more decimals than the position list keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "model/construction.hpp"
#include "model/construction_file.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

// Entries drawn while aa is zero; any the record refuses are simply ignored by the walk.
const char* const kEntries[] = {"m10", "m21", "m32", "g112", "g213", "g301", "r1011",
                                "r2100", "r3110", "s1001", "s2102", "s3210", "i0000",
                                "i0111", "L1",    "L3",    "L4",    "L5",    "g134", "g234"};
// Entries drawn while aa is positive.
const char* const kMonoclinic[] = {"m20", "m21", "g211", "g213", "r2100",
                                   "s2001", "s2102", "i0000", "i0121", "L3"};
// Coordinates far outside the cell, near zero, and with more decimals than the list keeps, so that
// saving is tested on general positions as given.
const double kCoordinates[] = {0.1, 0.0, 0.25, 0.95, 1.02, -0.03, 0.12345, 1e-7,
                               3.3, 7.1, -10.2, 2.2, -0.5, 0.33333};

TEST(RoundTrip, SavedConstructionsReopenAsSaved) {
  for (unsigned seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    const auto pick = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    Module1 m;
    std::string trail;
    for (int step = 0; step < 14; ++step) {
      const std::size_t action = pick(10);
      if (action < 6) {
        // The pool follows the system current at each step, since set_lattice_system may switch it
        // partway through the walk.
        const char* e = m.aa > 0 ? kMonoclinic[pick(std::size(kMonoclinic))]
                                 : kEntries[pick(std::size(kEntries))];
        trail += std::string(" ") + e;
        (void)apply_entry(m, e);
      } else if (action == 6) {
        trail += " undo";
        (void)undo(m);
      } else if (action == 7) {
        trail += " system";
        set_lattice_system(m, pick(2) == 1);
      } else if (action == 8) {
        trail += " new";
        new_diagram(m);
      } else {
        const double x = kCoordinates[pick(std::size(kCoordinates))];
        const double y = kCoordinates[pick(std::size(kCoordinates))];
        const double z = kCoordinates[pick(std::size(kCoordinates))];
        trail += " position " + std::to_string(x) + "," + std::to_string(y) + "," +
                 std::to_string(z);
        (void)set_general_position(m, x, y, z);
      }
      // The trail of actions in the trace lets a failure be replayed from its seed.
      SCOPED_TRACE("seed " + std::to_string(seed) + ":" + trail);
      // Saved after every step, so each intermediate record must round-trip, not just the last
      // one.
      const std::string saved = write_construction(m);
      Module1 reopened;
      const LoadResult r = read_construction(saved, reopened);
      // On failure, the loader's message and the saved text are both printed.
      ASSERT_TRUE(r) << r.message << "\n" << saved;
      ASSERT_EQ(test::entries(reopened), test::entries(m)) << saved;
      ASSERT_EQ(reopened.nsym, m.nsym) << saved;
      ASSERT_TRUE(test::positions(reopened) == test::positions(m)) << saved;
      // Saving the reopened record must give the same text byte for byte, so reading loses nothing
      // that writing puts out.
      ASSERT_EQ(write_construction(reopened), saved);
    }
  }
}

}  // namespace
}  // namespace tessarin
