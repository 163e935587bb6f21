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

// The construction as Redo must give it back: the entries and steps, the
// operations and the positions in their order.
void expect_same_construction(const Module1& a, const Module1& b, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_TRUE(test::same_state(a, b));
  EXPECT_EQ(test::entries(a), test::entries(b));
  EXPECT_EQ(test::positions(a), test::positions(b));
  EXPECT_EQ(a.regenerated, b.regenerated);
  for (Integer i = 1; i <= a.nc; ++i)
    EXPECT_EQ(a.steps[static_cast<std::size_t>(i)], b.steps[static_cast<std::size_t>(i)]) << i;
}

// Random constructions taken back by a few Undos and put back by as many
// Redos: each Redo gives the record as it stood before the matching Undo,
// though Undo regenerated the positions (and F or I on a regenerated list may
// not even fit). A step, New or a moved general position ends the list.
TEST(Property, UndoThenRedoGivesTheSameRecord) {
  constexpr unsigned kWalks = 400;
  for (unsigned seed = 1; seed <= kWalks; ++seed) {
    Walk walk(seed);
    Module1 m;
    ASSERT_TRUE(set_general_position(m, walk.coordinate(), walk.coordinate(), walk.coordinate()));
    const int steps = 1 + walk.pick(12);
    for (int i = 0; i < steps; ++i) {
      (void)apply_entry(m, walk.random_entry(false));
      if (walk.pick(6) == 0) (void)undo(m);  // a regenerated list for the later steps
    }
    const std::string trace = "seed " + std::to_string(seed);
    RedoList list;
    std::vector<Module1> states;
    std::vector<std::string> taken;
    const int back = walk.pick(static_cast<int>(m.nc) + 1);
    for (int i = 0; i < back; ++i) {
      states.push_back(m);
      taken.insert(taken.begin(), m.comm[m.nc]);
      ASSERT_TRUE(undo(m, list)) << trace;
      ASSERT_TRUE(can_redo(m, list)) << trace;
    }
    ASSERT_EQ(redo_entries(m, list), taken) << trace;
    for (int i = back; i > 0; --i) {
      const std::uint64_t revision = m.revision;
      ASSERT_TRUE(redo(m, list)) << trace;
      EXPECT_NE(m.revision, revision) << trace;
      expect_same_construction(m, states[static_cast<std::size_t>(i - 1)],
                               trace + " redo " + std::to_string(back - i + 1));
      if (HasFailure()) return;
    }
    EXPECT_FALSE(can_redo(m, list)) << trace;
    check(m, test::positions(m).front(), trace + " after the redos");
    if (HasFatalFailure()) return;

    // Whatever else changes the construction ends the list.
    if (m.nc == 0) continue;
    const int ending = walk.pick(3);
    ASSERT_TRUE(undo(m, list));
    switch (ending) {
      case 0:
        if (!apply_entry(m, walk.random_entry(false))) continue;  // refused: nothing changed
        break;
      case 1: new_diagram(m); break;
      default: ASSERT_TRUE(set_general_position(m, 0.2, 0.3, 0.4));
    }
    EXPECT_FALSE(can_redo(m, list)) << trace << " ending " << ending;
    EXPECT_TRUE(redo_entries(m, list).empty()) << trace;
    const Module1 before = m;
    EXPECT_TRUE(redo(m, list));
    EXPECT_TRUE(test::same_state(m, before)) << trace;
  }
}

}  // namespace
}  // namespace tessarin
