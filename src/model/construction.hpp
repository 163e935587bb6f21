// Building a diagram step by step: the element chains the dialogs drive,
// whole entries, Undo, New, the lattice system and the general position (the
// entries' grammar is in entry.hpp). Every operation that can be refused
// leaves the record exactly as it was and says why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/entry.hpp"
#include "model/module1.hpp"

namespace tessarin {

struct Outcome {
  bool ok = true;
  std::string message;  // for the user when !ok

  static Outcome success() { return {}; }
  static Outcome refused(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

// Messages for the capacity limits.
inline constexpr const char* kTooManyEntries =
    "This diagram cannot hold more symmetry elements (the limit is 25 steps).";
inline constexpr const char* kTooManyOperations =
    "This diagram cannot hold more symmetry operations (the limit is 20).";
inline constexpr const char* kTooManyPositions =
    "This diagram cannot hold more equivalent positions (the limit is 128).";

// The dialogs of the element chains.
enum class Dialog { None, Line, Plane, Glide, Point, Center };

inline bool is_monoclinic(const Module1& m) { return m.aa > 0.0f; }

// --- The element chains ---------------------------------------------------

// The first dialog of a chain, and the one after `current` (None: apply).
Dialog first_dialog(Element e, bool monoclinic);
Dialog dialog_after(Element e, Dialog current);

// The Symmetry menu command: refuses when the diagram is already full (or, for
// a centring, while a d-glide holds the centring in place), else starts the
// entry (with the monoclinic short cut) and sets the flags.
Outcome begin_entry(Module1& m, Element e);

// The dialogs' OK steps. Each reads its answer into its field and appends its
// digit(s) to the last entry; the last step of a chain also applies the
// element. A refused last step leaves the record as it was before that step
// (the chain is then to be abandoned).
void answer_axis(Module1& m, Integer axis);                         // 1..3
Outcome answer_plane(Module1& m, Integer position);                 // digit 0..6; applies a mirror
Outcome answer_glide(Module1& m, Integer direction);                // 1..3, 4 d; applies
Outcome answer_point(Module1& m, Integer x, Integer y, Integer z);  // quarters; applies
Outcome answer_centring(Module1& m, Integer cent);                  // 0..5; applies

// Drops the last entry if it is incomplete (an abandoned or interrupted
// chain). It added no operation, so nothing else changes.
void abandon_entry(Module1& m);

// Applies one complete entry ("g212", "L5", ...) exactly as if its menu
// command and dialogs had been answered.
Outcome apply_entry(Module1& m, std::string_view entry);

// --- Whole-diagram commands ----------------------------------------------

// Whether Undo has anything to remove.
bool can_undo(const Module1& m);
// Removes the last entry and the operation(s) it added, and regenerates the
// positions from the general position.
Outcome undo(Module1& m);

// What Undo took back, for Redo: each undone step's entry with the
// construction as it stood with that step, newest undone last. Undo
// regenerates the positions, which can differ in order and in the copies at
// the cell edges from those the steps built, and a regenerated list can even
// be too long for the step to be applied again; so Redo puts back the
// construction that was, not the entry applied anew.
struct RedoList {
  struct Undone {
    std::string entry;
    Module1 with;  // the construction with the step
  };
  std::vector<Undone> undone;
  // The revision of the record the list belongs to: any other change of the
  // construction (a new step, New, Open, the general position) leaves the
  // record with another revision, and the list no longer applies.
  std::uint64_t revision = 0;
};

// Undo that keeps the step it removed in `redo` (an unfinished entry is
// only dropped: there is nothing to redo).
Outcome undo(Module1& m, RedoList& redo);
// Whether Redo has a step to put back for `m`.
bool can_redo(const Module1& m, const RedoList& redo);
// Puts back the step Undo took last, exactly as it was; the display
// choices, geometry and preferences stay as they are now.
Outcome redo(Module1& m, RedoList& redo);
// The entries Redo would put back, next first.
std::vector<std::string> redo_entries(const Module1& m, const RedoList& redo);

// New: empties the construction; the lattice system and general position stay.
void new_diagram(Module1& m);

enum class LatticeSwitch { Now, AlreadyThere, Ask };
// What the Monoclinic/Orthorhombic command does before any question.
LatticeSwitch lattice_switch(const Module1& m, bool monoclinic);
// Switches the system and starts over.
void set_lattice_system(Module1& m, bool monoclinic);

// Replaces the general position and regenerates; refuses coordinates that
// are not finite single-precision numbers.
Outcome set_general_position(Module1& m, double x, double y, double z);

}  // namespace tessarin
