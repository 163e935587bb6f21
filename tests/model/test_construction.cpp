// Element chains, whole entries, Undo, New, lattice system, general position.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "model/appliers.hpp"
#include "model/construction.hpp"
#include "model/equiv.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using Strings = std::vector<std::string>;

std::string last(const Module1& m) { return m.comm[m.nc]; }

TEST(Chain, EntriesGrowAsTheDialogsAnswer) {
  // Orthorhombic mirror normal to b at 1/2: "m" -> "m2" -> "m22".
  Module1 m;
  ASSERT_TRUE(begin_entry(m, Element::Mirror));
  EXPECT_EQ(last(m), "m");
  EXPECT_EQ(m.req, "Mirror");
  EXPECT_EQ(m.mirror, 1);
  EXPECT_EQ(first_dialog(Element::Mirror, false), Dialog::Line);
  answer_axis(m, 2);
  EXPECT_EQ(last(m), "m2");
  EXPECT_EQ(dialog_after(Element::Mirror, Dialog::Line), Dialog::Plane);
  ASSERT_TRUE(answer_plane(m, 2));
  EXPECT_EQ(last(m), "m22");
  EXPECT_EQ(dialog_after(Element::Mirror, Dialog::Plane), Dialog::None);
  EXPECT_EQ(m.nsym, 2);

  // The same mirror in the monoclinic system skips the axis dialog.
  Module1 mono;
  set_lattice_system(mono, true);
  ASSERT_TRUE(begin_entry(mono, Element::Mirror));
  EXPECT_EQ(last(mono), "m2");
  EXPECT_EQ(mono.axis, 2);
  EXPECT_EQ(first_dialog(Element::Mirror, true), Dialog::Plane);
  ASSERT_TRUE(answer_plane(mono, 2));
  EXPECT_EQ(last(mono), "m22");
}

TEST(Chain, TypicalGlideRequest) {
  Module1 m;
  ASSERT_TRUE(begin_entry(m, Element::Glide));
  EXPECT_EQ(m.glide, 1);
  EXPECT_EQ(m.req, "Glide");
  answer_axis(m, 2);
  ASSERT_TRUE(answer_plane(m, 1));
  EXPECT_EQ(last(m), "g21");
  EXPECT_EQ(m.nsym, 1);  // nothing applied until the glide dialog
  EXPECT_EQ(dialog_after(Element::Glide, Dialog::Plane), Dialog::Glide);
  ASSERT_TRUE(answer_glide(m, 2));
  EXPECT_EQ(last(m), "g212");
  EXPECT_EQ(m.nsym, 2);
  EXPECT_EQ(test::operation(m, 2), (test::Op{{1, -1, 1}, {0, 0.5f, 0.5f}, -1}));
  EXPECT_EQ(m.np, 2);
}

TEST(Chain, FirstDialogsAndFlags) {
  const struct {
    Element e;
    bool monoclinic;
    const char* entry;
    Dialog first;
    Integer screw;
  } cases[] = {
      {Element::Screw, true, "s2", Dialog::Point, 1},
      {Element::Screw, false, "s", Dialog::Line, 1},
      {Element::Rotation, false, "r", Dialog::Line, 0},
      {Element::Inversion, false, "i0", Dialog::Point, 0},
      {Element::Inversion, true, "i0", Dialog::Point, 0},
      {Element::Centering, true, "L", Dialog::Center, 0},
  };
  for (const auto& c : cases) {
    Module1 m;
    set_lattice_system(m, c.monoclinic);
    m.req = "before";
    ASSERT_TRUE(begin_entry(m, c.e));
    EXPECT_EQ(last(m), c.entry);
    EXPECT_EQ(first_dialog(c.e, c.monoclinic), c.first) << c.entry;
    EXPECT_EQ(m.screw, c.screw) << c.entry;
    if (c.e == Element::Inversion) {
      EXPECT_EQ(m.req, "before");  // Inversion sets no request
    }
  }
}

TEST(Chain, AbandonedEntryLeavesNoTrace) {
  Module1 m;
  ASSERT_TRUE(apply_entry(m, "m10"));
  ASSERT_TRUE(begin_entry(m, Element::Mirror));
  answer_axis(m, 1);
  EXPECT_EQ(last(m), "m1");
  abandon_entry(m);
  EXPECT_EQ(test::entries(m), Strings{"m10"});
  EXPECT_EQ(m.nsym, 2);
  abandon_entry(m);  // a complete entry is never dropped
  EXPECT_EQ(test::entries(m), Strings{"m10"});
}

TEST(Centring, ReplacingRemovesTheEarlierEntryAndItsOperations) {
  Module1 m;
  for (const char* e : {"L3", "m10", "g302"}) ASSERT_TRUE(apply_entry(m, e));
  ASSERT_TRUE(begin_entry(m, Element::Centering));
  ASSERT_TRUE(answer_centring(m, 4));
  EXPECT_EQ(test::entries(m), (Strings{"m10", "g302", "L4"}));
  EXPECT_EQ(m.prev, "I");
  EXPECT_EQ(m.cent, 4);
  ASSERT_EQ(m.nsym, 4);
  EXPECT_EQ(test::operation(m, 2), (test::Op{{-1, 1, 1}, {0, 0, 0}, -1}));
  EXPECT_EQ(test::operation(m, 3), (test::Op{{1, 1, -1}, {0, 0.5f, 0}, -1}));
  EXPECT_EQ(test::operation(m, 4), (test::Op{{1, 1, 1}, {0.5f, 0.5f, 0.5f}, 1}));
  // The positions are those of the new group alone, regenerated.
  Module1 fresh;
  for (const char* e : {"m10", "g302", "L4"}) ASSERT_TRUE(apply_entry(fresh, e));
  fresh.np = 1;
  ASSERT_TRUE(make_equiv(fresh));
  EXPECT_EQ(test::positions(m), test::positions(fresh));
  // Undo now removes exactly the I centring.
  ASSERT_TRUE(undo(m));
  EXPECT_EQ(test::entries(m), (Strings{"m10", "g302"}));
  EXPECT_EQ(m.nsym, 3);
  EXPECT_EQ(m.prev, "P");
}

TEST(Centring, ReplacingFWithCDropsBothFSlots) {
  Module1 m;
  ASSERT_TRUE(apply_entry(m, "L5"));
  ASSERT_TRUE(apply_entry(m, "m30"));
  ASSERT_TRUE(apply_entry(m, "L3"));
  EXPECT_EQ(test::entries(m), (Strings{"m30", "L3"}));
  EXPECT_EQ(m.nsym, 3);
  EXPECT_EQ(m.np, 4);
}

TEST(Undo, RemovesTheLastStep) {
  Module1 m;
  ASSERT_TRUE(apply_entry(m, "m10"));
  ASSERT_TRUE(apply_entry(m, "L5"));
  EXPECT_EQ(m.nsym, 4);
  EXPECT_EQ(m.np, 8);
  ASSERT_TRUE(can_undo(m));
  ASSERT_TRUE(undo(m));
  EXPECT_EQ(m.nsym, 2);
  EXPECT_EQ(m.prev, "P");
  EXPECT_EQ(m.cent, 0);
  EXPECT_EQ(test::entries(m), Strings{"m10"});
  EXPECT_EQ(test::positions(m),
            (std::vector<test::Pos>{{0.1f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, -1}}));
  ASSERT_TRUE(undo(m));
  EXPECT_EQ(m.nsym, 1);
  EXPECT_EQ(m.nc, 0);
  EXPECT_EQ(m.np, 1);
  EXPECT_FALSE(can_undo(m));
  const Module1 before = m;
  ASSERT_TRUE(undo(m));
  EXPECT_TRUE(test::same_state(m, before));
}

TEST(Undo, RegeneratesFromTheGeneralPosition) {
  Module1 m;
  ASSERT_TRUE(set_general_position(m, 0.05, 0.1, 0.1));
  for (const char* e : {"L2", "m10", "m30"}) ASSERT_TRUE(apply_entry(m, e));
  ASSERT_TRUE(undo(m));
  EXPECT_EQ(test::positions(m), (std::vector<test::Pos>{{0.05f, 0.1f, 0.1f, 1},
                                                        {0.55f, 0.1f, 0.6f, 1},
                                                        {-0.05f, 0.1f, 0.1f, -1},
                                                        {0.45f, 0.1f, 0.6f, -1}}));
}

TEST(NewAndSystem, NewKeepsSystemAndPosition) {
  Module1 m;
  set_lattice_system(m, true);
  ASSERT_TRUE(set_general_position(m, 0.3, 0.25, 0.6));
  ASSERT_TRUE(apply_entry(m, "m20"));
  ASSERT_TRUE(apply_entry(m, "L3"));
  new_diagram(m);
  EXPECT_EQ(m.nc, 0);
  EXPECT_EQ(m.nsym, 1);
  EXPECT_EQ(m.np, 1);
  EXPECT_EQ(m.prev, "P");
  EXPECT_EQ(m.aa, kMonoclinicOffset);
  EXPECT_EQ(test::positions(m), (std::vector<test::Pos>{{0.3f, 0.25f, 0.6f, 1}}));
}

TEST(NewAndSystem, SwitchDecisions) {
  Module1 m;
  EXPECT_EQ(lattice_switch(m, true), LatticeSwitch::Now);
  ASSERT_TRUE(apply_entry(m, "m10"));
  EXPECT_EQ(lattice_switch(m, true), LatticeSwitch::Ask);
  EXPECT_EQ(lattice_switch(m, false), LatticeSwitch::AlreadyThere);
  set_lattice_system(m, true);
  EXPECT_EQ(m.aa, 0.05f);
  EXPECT_EQ(m.nsym, 1);
  EXPECT_EQ(m.nc, 0);
  ASSERT_TRUE(apply_entry(m, "m20"));
  EXPECT_EQ(lattice_switch(m, true), LatticeSwitch::AlreadyThere);
  EXPECT_EQ(lattice_switch(m, false), LatticeSwitch::Ask);
}

TEST(Grammar, MalformedOrDisallowedEntriesChangeNothing) {
  const struct {
    const char* entry;
    bool monoclinic;
    const char* fragment;  // part of the message
  } cases[] = {
      {"", false, "empty"},
      {"x10", false, "begins with m, g, r, s, i or L"},
      {"m1", false, "has 2 characters"},
      {"m100", false, "has 4 characters"},
      {"g21", false, "for example \"g212\""},
      {"m1a", false, "only digits"},
      {"m40", false, "axis must be 1 (a), 2 (b) or 3 (c)"},
      {"m13", false, "plane position"},
      {"g210", false, "glide direction"},
      {"g214", false, "glide direction"},
      {"r1300", false, "each coordinate"},
      {"r1100", false, "along the axis itself"},
      {"s3002", false, "along the axis itself"},
      {"i1000", false, "begins with \"i0\""},
      {"L6", false, "centring must be"},
      {"m10", true, "monoclinic system the axis must be 2"},
      {"r3000", true, "monoclinic system the axis must be 2"},
      {"L1", true, "only P (L0) and C (L3)"},
      {"L5", true, "only P (L0) and C (L3)"},
  };
  for (const auto& c : cases) {
    Module1 m;
    set_lattice_system(m, c.monoclinic);
    ASSERT_TRUE(apply_entry(m, "i0000"));
    const Module1 before = m;
    const Outcome o = apply_entry(m, c.entry);
    EXPECT_FALSE(o) << c.entry;
    EXPECT_NE(o.message.find(c.fragment), std::string::npos) << c.entry << ": " << o.message;
    EXPECT_TRUE(test::same_state(m, before)) << c.entry;
    EXPECT_TRUE(entry_error(c.entry, c.monoclinic).has_value());
  }
  for (const char* ok : {"m10", "g213", "r1012", "s2102", "i0111", "L3", "L5", "g303", "r3210"})
    EXPECT_FALSE(entry_error(ok, false).has_value()) << ok;
  for (const char* ok : {"m22", "g212", "s2100", "i0000", "L0", "L3"})
    EXPECT_FALSE(entry_error(ok, true).has_value()) << ok;
}

TEST(Capacity, TheTwentyFirstOperationIsRefused) {
  Module1 m;
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(apply_entry(m, "m10"));
  EXPECT_EQ(m.nsym, kMaxOperations);
  const Module1 before = m;
  Outcome o = apply_entry(m, "m20");
  EXPECT_FALSE(o);
  EXPECT_EQ(o.message, kTooManyOperations);
  EXPECT_TRUE(test::same_state(m, before));
  o = begin_entry(m, Element::Rotation);
  EXPECT_FALSE(o);
  EXPECT_TRUE(test::same_state(m, before));
}

TEST(Capacity, FNeedsTwoSlotsAndIsRefusedAtTheLastStep) {
  Module1 m;
  for (int i = 0; i < 18; ++i) ASSERT_TRUE(apply_entry(m, "m10"));
  ASSERT_EQ(m.nsym, 19);
  ASSERT_TRUE(begin_entry(m, Element::Centering));  // one slot left: the menu allows it
  const Module1 before = m;
  const Outcome o = answer_centring(m, 5);
  EXPECT_FALSE(o);
  EXPECT_EQ(o.message, kTooManyOperations);
  EXPECT_TRUE(test::same_state(m, before));
  abandon_entry(m);
  EXPECT_EQ(m.nc, 18);
  ASSERT_TRUE(apply_entry(m, "L3"));  // a one-slot centring still fits
  EXPECT_EQ(m.nsym, 20);
}

TEST(Capacity, ReplacingACentringAtTheLimitIsAllowed) {
  Module1 m;
  ASSERT_TRUE(apply_entry(m, "L3"));
  for (int i = 0; i < 18; ++i) ASSERT_TRUE(apply_entry(m, "m10"));
  ASSERT_EQ(m.nsym, 20);
  ASSERT_TRUE(apply_entry(m, "L4"));
  EXPECT_EQ(m.nsym, 20);
  EXPECT_EQ(m.prev, "I");
}

TEST(Capacity, TooManyPositionsIsRefused) {
  // Five decimals keep the general position apart from its rounded images,
  // and positions near the cell edges keep copies outside it, so a full
  // centred orthorhombic group needs more than 128 slots.
  Module1 m;
  ASSERT_TRUE(set_general_position(m, 0.02345, 0.04345, 0.06345));
  Outcome o;
  Strings applied;
  for (const char* e : {"L5", "m10", "m20", "m30", "i0111", "m11", "m21", "m31", "g111"}) {
    const Module1 before = m;
    o = apply_entry(m, e);
    if (!o) {
      EXPECT_EQ(o.message, kTooManyPositions);
      EXPECT_TRUE(test::same_state(m, before));
      break;
    }
    applied.push_back(e);
    EXPECT_LE(m.np, kPositionSlots - 1);
  }
  EXPECT_FALSE(o) << "the sequence was expected to overflow";
}

TEST(GeneralPosition, KeptAsTypedUnlessNotFinite) {
  Module1 m;
  ASSERT_TRUE(apply_entry(m, "m10"));
  ASSERT_TRUE(set_general_position(m, 0.3, 0.25, 0.6));
  EXPECT_EQ(test::positions(m),
            (std::vector<test::Pos>{{0.3f, 0.25f, 0.6f, 1}, {0.7f, 0.25f, 0.6f, -1}}));
  EXPECT_EQ(test::entries(m), Strings{"m10"});
  ASSERT_TRUE(set_general_position(m, -3.0, 7.5, 0));
  EXPECT_EQ(m.pos[1][1], -3.0f);
  EXPECT_EQ(m.pos[2][1], 7.5f);
  const Module1 before = m;
  for (double bad : {1e39, -1e39, std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_FALSE(set_general_position(m, 0.1, bad, 0.1));
    EXPECT_FALSE(set_general_position(m, bad, 0.1, 0.1));
    EXPECT_TRUE(test::same_state(m, before));
  }
}

}  // namespace
}  // namespace tessarin
