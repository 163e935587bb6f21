// Random constructions: after every step the record keeps its invariants.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "model/appliers.hpp"
#include "model/construction.hpp"
#include "model/step.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

class Walk {
 public:
  explicit Walk(unsigned seed) : rng_(seed) {}

  std::string random_entry(bool monoclinic) {
    const char letters[] = {'m', 'g', 'r', 's', 'i', 'L'};
    const char letter = letters[pick(6)];
    std::string e(1, letter);
    const auto q = [&] { return char('0' + pick(3)); };
    switch (letter) {
      case 'm':
      case 'g':
        e += monoclinic ? '2' : char('1' + pick(3));
        e += q();
        if (letter == 'g') e += char('1' + pick(3));
        break;
      case 'L': e += monoclinic ? (pick(2) ? '3' : '0') : char('0' + pick(6)); break;
      default: {
        const int axis = letter == 'i' ? 0 : monoclinic ? 2 : 1 + pick(3);
        e += char('0' + axis);
        for (int c = 1; c <= 3; ++c) e += c == axis ? '0' : q();
      }
    }
    return e;
  }

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  double coordinate() {
    static const double values[] = {0.1, 0.05, 0.0, 0.25, 0.5, 0.95, 1.02, -0.03, 0.12345, 0.3333};
    return values[pick(10)];
  }

 private:
  std::mt19937 rng_;
};

// The invariants; `general` is the general position last set.
void check(const Module1& m, const test::Pos& general, const std::string& step) {
  SCOPED_TRACE(step);
  ASSERT_EQ(test::operation(m, 1), (test::Op{{1, 1, 1}, {0, 0, 0}, 1}));
  ASSERT_TRUE(test::off_diagonal_zero(m, 1));
  ASSERT_GE(m.nsym, 1);
  ASSERT_LE(m.nsym, kMaxOperations);
  ASSERT_GE(m.nc, 0);
  ASSERT_LE(m.nc, kMaxEntries);
  ASSERT_GE(m.np, 1);
  ASSERT_LT(m.np, kPositionSlots);
  ASSERT_EQ(test::positions(m).front(), general);

  // Every entry is complete and allowed, at most one is a centring, and the
  // operations are exactly those of the entries in list order.
  Module1 rebuilt;
  rebuilt.aa = m.aa;
  int centrings = 0;
  std::string letter = "P";
  for (Integer i = 1; i <= m.nc; ++i) {
    const std::string& e = m.comm[i];
    ASSERT_FALSE(entry_error(e, m.aa > 0).has_value()) << e;
    if (e.front() == 'L') {
      ++centrings;
      letter = std::string(1, "PABCIF"[e[1] - '0']);
    }
    ASSERT_TRUE(apply_entry(rebuilt, e)) << e;
    // Each step is its entry as read, whatever moved it in the list.
    ASSERT_EQ(m.steps[static_cast<std::size_t>(i)], make_step(e)) << e;
  }
  ASSERT_LE(centrings, 1);
  ASSERT_EQ(m.prev, letter);
  ASSERT_EQ(rebuilt.nsym, m.nsym);
  for (Integer i = 1; i <= m.nsym; ++i) {
    ASSERT_EQ(test::operation(rebuilt, i), test::operation(m, i)) << "operation " << i;
    ASSERT_TRUE(test::off_diagonal_zero(m, i));
  }

  const auto p = test::positions(m);
  for (std::size_t a = 0; a < p.size(); ++a)
    for (std::size_t b = a + 1; b < p.size(); ++b) ASSERT_FALSE(p[a] == p[b]) << a << " " << b;
}

TEST(Property, RandomConstructionsKeepTheInvariants) {
  constexpr unsigned kWalks = 1500;
  constexpr int kSteps = 30;
  for (unsigned seed = 1; seed <= kWalks; ++seed) {
    Walk walk(seed);
    Module1 m;
    test::Pos general{0.1f, 0.1f, 0.1f, 1};
    for (int step = 0; step < kSteps; ++step) {
      const bool monoclinic = m.aa > 0;
      const Module1 before = m;
      std::string what;
      const int action = walk.pick(20);
      if (action < 12) {
        const std::string e = walk.random_entry(monoclinic);
        what = "apply " + e;
        if (!apply_entry(m, e)) {
          ASSERT_TRUE(test::same_state(m, before)) << what;
        }
      } else if (action < 14) {
        // A wrong-system or malformed entry is refused and changes nothing.
        std::string e = walk.random_entry(!monoclinic);
        if (walk.pick(2)) e.pop_back();
        what = "try " + e;
        if (!apply_entry(m, e)) {
          ASSERT_TRUE(test::same_state(m, before)) << what;
        }
      } else if (action < 16) {
        what = "undo";
        if (!undo(m)) {
          ASSERT_TRUE(test::same_state(m, before));
        }
      } else if (action == 16) {
        what = "abandoned chain";
        if (begin_entry(m, static_cast<Element>(walk.pick(6)))) {
          if (m.aa == 0 && m.comm[m.nc].size() == 1 && m.comm[m.nc] != "L")
            answer_axis(m, 1 + walk.pick(3));
          abandon_entry(m);
        }
        ASSERT_TRUE(test::same_state(m, before) || m.nc == before.nc) << what;
      } else if (action == 17) {
        what = "new";
        new_diagram(m);
      } else if (action == 18) {
        what = "system";
        set_lattice_system(m, walk.pick(2) == 1);
      } else {
        const double x = walk.coordinate(), y = walk.coordinate(), z = walk.coordinate();
        what = "general position";
        if (set_general_position(m, x, y, z)) {
          general = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), 1};
        } else {
          ASSERT_TRUE(test::same_state(m, before));
        }
      }
      // What is worked out from the construction is kept while the revision
      // stays: any change must give a new one.
      if (!test::same_state(m, before)) {
        ASSERT_NE(m.revision, before.revision) << what;
      }
      check(m, general,
            "seed " + std::to_string(seed) + " step " + std::to_string(step) + ": " + what);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace tessarin
