#include "model/construction.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "model/appliers.hpp"
#include "model/equiv.hpp"
#include "model/text.hpp"

namespace tessarin {

namespace {

void append_digit(Module1& m, Integer value) {
  m.comm[m.nc] += shortest_text(static_cast<long long>(value));
}

const Step& step_at(const Module1& m, Integer i) { return m.steps[static_cast<std::size_t>(i)]; }

// Operations a complete step accounts for; an open one has added none.
Integer operations_at(const Module1& m, Integer i) {
  const Step& s = step_at(m, i);
  return s.complete ? operations_of(s) : 0;
}

bool is_centring(const Step& s) { return s.complete && s.element == Element::Centering; }

// The complete steps before the open one, if any.
Integer complete_count(const Module1& m) {
  return m.nc > 0 && !step_at(m, m.nc).complete ? m.nc - 1 : m.nc;
}

// A d-glide is entered only in an F- or I-centred cell and always after its
// centring entry. Changing the centring would move that entry behind the
// d-glides (or drop the cell they need), and the list could then no longer be
// replayed in order.
std::optional<std::string> centring_locked(const Module1& m, Integer before) {
  for (Integer i = 1; i < before; ++i) {
    const Step& e = step_at(m, i);
    if (e.complete && e.element == Element::Glide && e.glide == kDiamondGlide)
      return std::string(
          "The centring cannot change while the diagram has a d-glide, which needs the F "
          "centring it was entered in: undo the d-glides first.");
  }
  return std::nullopt;
}

// The last step of a chain refuses an entry the grammar refuses.
Outcome check_last_entry(const Module1& m) {
  if (auto error = entry_error(m.comm[m.nc], is_monoclinic(m), m.prev))
    return Outcome::refused(*error);
  return Outcome::success();
}

// Loads the element fields an entry carries into the record. A centring
// leaves `axis` alone: its digit is the centring type.
void load(Module1& m, const ParsedEntry& e) {
  switch (e.kind) {
    case ParsedEntry::Kind::Plane:
      m.axis = e.axis;
      m.intersect = e.intersect;
      m.glide = e.glide;
      break;
    case ParsedEntry::Kind::Centring: m.cent = e.cent; break;
    case ParsedEntry::Kind::Point:
      m.axis = e.axis;
      m.screw = e.screw;
      break;
  }
}

// Loads the element fields from a complete step and appends its operations.
bool append_operations_of(Module1& m, const Step& e) {
  load(m, e);
  switch (e.kind) {
    case ParsedEntry::Kind::Plane: return append_plane_operation(m);
    case ParsedEntry::Kind::Centring: return append_lattice_operations(m);
    case ParsedEntry::Kind::Point: break;
  }
  return append_rotate_operation(m, e.x, e.y, e.z);
}

// Rebuilds the operation list from the identity and the entries 1..last, in
// list order. Works on a scratch record so the element fields stay as they are.
bool rebuild_operations(Module1& m, Integer last) {
  Module1 scratch = m;
  clear(scratch);  // operations back to the identity alone; the strings stay
  for (Integer i = 1; i <= last; ++i)
    if (!append_operations_of(scratch, step_at(m, i))) return false;
  std::memcpy(m.fs, scratch.fs, sizeof m.fs);
  std::memcpy(m.ts, scratch.ts, sizeof m.ts);
  m.nsym = scratch.nsym;
  return true;
}

// Applies the complete last entry of `trial` (the chain's final step).
Outcome apply_last_entry(Module1& trial) {
  // Read once, here: everything above the model reads the step.
  const Step e = make_step(trial.comm[trial.nc]);
  trial.steps[static_cast<std::size_t>(trial.nc)] = e;
  const Integer needed = trial.nsym + operations_of(e);
  load(trial, e);
  bool ok = false;
  switch (e.kind) {
    case ParsedEntry::Kind::Plane: ok = plane(trial); break;
    case ParsedEntry::Kind::Centring: ok = lattice(trial); break;
    case ParsedEntry::Kind::Point: ok = rotate(trial, e.x, e.y, e.z); break;
  }
  if (ok) return Outcome::success();
  return Outcome::refused(needed > kMaxOperations ? kTooManyOperations : kTooManyPositions);
}

// Centring step: earlier centrings leave the list with their operations.
Outcome apply_centring(Module1& trial) {
  if (auto locked = centring_locked(trial, trial.nc)) return Outcome::refused(*locked);
  bool removed = false;
  for (Integer i = 1; i <= trial.nc - 1; ++i) {
    if (is_centring(step_at(trial, i))) {
      for (Integer k = i; k < trial.nc; ++k) {
        trial.comm[k] = trial.comm[k + 1];
        trial.steps[static_cast<std::size_t>(k)] = trial.steps[static_cast<std::size_t>(k + 1)];
      }
      --trial.nc;
      removed = true;
    }
  }
  append_digit(trial, trial.cent);
  if (!removed) return apply_last_entry(trial);
  trial.steps[static_cast<std::size_t>(trial.nc)] = make_step(trial.comm[trial.nc]);

  if (!rebuild_operations(trial, trial.nc - 1)) return Outcome::refused(kTooManyOperations);
  if (trial.nsym + centring_operation_count(trial.cent) > kMaxOperations)
    return Outcome::refused(kTooManyOperations);
  if (!append_lattice_operations(trial)) return Outcome::refused(kTooManyOperations);
  trial.np = 1;
  if (!make_equiv(trial)) return Outcome::refused(kTooManyPositions);
  trial.regenerated = trial.nc;
  return Outcome::success();
}

Outcome commit(Module1& m, Module1& trial, Outcome outcome) {
  if (outcome) {
    m = std::move(trial);
    touch(m);
  }
  return outcome;
}

}  // namespace

// --- The element chains ---------------------------------------------------

Dialog first_dialog(Element e, bool monoclinic) {
  switch (e) {
    case Element::Mirror:
    case Element::Glide: return monoclinic ? Dialog::Plane : Dialog::Line;
    case Element::Rotation:
    case Element::Screw: return monoclinic ? Dialog::Point : Dialog::Line;
    case Element::Inversion: return Dialog::Point;
    case Element::Centering: return Dialog::Center;
  }
  return Dialog::None;
}

Dialog dialog_after(Element e, Dialog current) {
  switch (current) {
    case Dialog::Line:
      return e == Element::Mirror || e == Element::Glide ? Dialog::Plane : Dialog::Point;
    case Dialog::Plane: return e == Element::Glide ? Dialog::Glide : Dialog::None;
    default: return Dialog::None;
  }
}

Outcome begin_entry(Module1& m, Element e) {
  if (m.nc >= kMaxEntries) return Outcome::refused(kTooManyEntries);
  Integer operations = m.nsym + 1;
  if (e == Element::Centering)
    for (Integer i = 1; i <= m.nc; ++i)
      if (is_centring(step_at(m, i))) operations -= operations_at(m, i);
  if (operations > kMaxOperations) return Outcome::refused(kTooManyOperations);
  if (m.np > kMaxPositionsBeforeDoubling) return Outcome::refused(kTooManyPositions);
  if (e == Element::Centering)
    if (auto locked = centring_locked(m, m.nc + 1)) return Outcome::refused(*locked);

  static const char* const requests[] = {"Mirror", "Glide", "Rotation", "Screw", "", "Centering"};
  if (e != Element::Inversion) m.req = requests[static_cast<std::size_t>(e)];
  ++m.nc;
  touch(m);
  m.steps[static_cast<std::size_t>(m.nc)] = Step{};
  // An inversion centre has no axis to ask for: its axis digit is always 0.
  m.comm[m.nc] = std::string(1, entry_kind(e).letter) + (e == Element::Inversion ? "0" : "");
  m.mirror = e == Element::Mirror ? 1 : 0;
  m.glide = e == Element::Glide ? 1 : 0;
  m.axis = 0;
  m.screw = e == Element::Screw ? 1 : 0;
  const bool shortCut =
      e == Element::Mirror || e == Element::Glide || e == Element::Rotation || e == Element::Screw;
  if (is_monoclinic(m) && shortCut) {
    m.comm[m.nc] += "2";
    m.axis = 2;
  }
  return Outcome::success();
}

void answer_axis(Module1& m, Integer axis) {
  m.axis = axis;
  append_digit(m, axis);
  touch(m);
}

Outcome answer_plane(Module1& m, Integer position) {
  Module1 trial = m;
  trial.intersect = plane_quarters(position);
  append_digit(trial, position);
  if (parse_entry(trial.comm[trial.nc]).element == Element::Glide)
    return commit(m, trial, Outcome::success());
  if (Outcome o = check_last_entry(trial); !o) return o;
  return commit(m, trial, apply_last_entry(trial));
}

Outcome answer_glide(Module1& m, Integer direction) {
  Module1 trial = m;
  trial.glide = direction;
  append_digit(trial, direction);
  if (Outcome o = check_last_entry(trial); !o) return o;
  return commit(m, trial, apply_last_entry(trial));
}

Outcome answer_point(Module1& m, Integer x, Integer y, Integer z) {
  Module1 trial = m;
  append_digit(trial, x);
  append_digit(trial, y);
  append_digit(trial, z);
  return commit(m, trial, apply_last_entry(trial));
}

Outcome answer_centring(Module1& m, Integer cent) {
  Module1 trial = m;
  trial.cent = cent;
  return commit(m, trial, apply_centring(trial));
}

void abandon_entry(Module1& m) {
  if (m.nc > 0 && !step_at(m, m.nc).complete) {
    --m.nc;
    touch(m);
  }
}

Outcome apply_entry(Module1& m, std::string_view entry) {
  if (auto error = entry_error(entry, is_monoclinic(m), m.prev)) return Outcome::refused(*error);
  const ParsedEntry p = parse_entry(entry);
  const Element e = *p.element;  // a well-formed entry names its element
  // The centring in force again, where a d-glide holds it: nothing would
  // change, and the step is not a change of centring either.
  if (e == Element::Centering && centring_letter(p.cent) == m.prev && centring_locked(m, m.nc + 1))
    return Outcome::refused("The cell is already " + m.prev +
                            "-centred, and the d-glides keep it so: nothing to change.");
  const auto whole = [](float quarters) { return static_cast<Integer>(quarters); };
  Module1 trial = m;
  if (Outcome o = begin_entry(trial, e); !o) return o;
  Dialog d = first_dialog(e, is_monoclinic(trial));
  Outcome outcome;
  while (d != Dialog::None && outcome) {
    switch (d) {
      case Dialog::Line: answer_axis(trial, p.axis); break;
      case Dialog::Plane: outcome = answer_plane(trial, plane_digit(p.intersect)); break;
      case Dialog::Glide: outcome = answer_glide(trial, p.glide); break;
      case Dialog::Point: outcome = answer_point(trial, whole(p.x), whole(p.y), whole(p.z)); break;
      case Dialog::Center: outcome = answer_centring(trial, p.cent); break;
      case Dialog::None: break;
    }
    d = dialog_after(e, d);
  }
  return commit(m, trial, outcome);
}

// --- Whole-diagram commands ----------------------------------------------

bool can_undo(const Module1& m) { return m.nc > 0; }

Outcome undo(Module1& m) {
  if (m.nc <= 0) return Outcome::success();
  const Step& last = step_at(m, m.nc);
  if (!last.complete) {  // an unfinished entry added no operation
    --m.nc;
    touch(m);
    return Outcome::success();
  }
  Module1 trial = m;
  if (is_centring(last)) {
    trial.prev = "P";
    trial.cent = 0;
  }
  trial.nsym = std::max<Integer>(1, trial.nsym - operations_of(last));
  --trial.nc;
  trial.np = 1;
  if (!make_equiv(trial)) return Outcome::refused(kTooManyPositions);
  trial.regenerated = trial.nc;
  return commit(m, trial, Outcome::success());
}

namespace {

// The construction of `from` into `m`: the fields Undo, the steps and New
// change; display choices, geometry, preferences and identity stay.
void restore_construction(Module1& m, const Module1& from) {
  m.comm = from.comm;
  m.nc = from.nc;
  m.steps = from.steps;
  m.regenerated = from.regenerated;
  std::memcpy(m.fs, from.fs, sizeof m.fs);
  std::memcpy(m.ts, from.ts, sizeof m.ts);
  m.nsym = from.nsym;
  std::memcpy(m.pos, from.pos, sizeof m.pos);
  m.np = from.np;
  m.req = from.req;
  m.mirror = from.mirror;
  m.glide = from.glide;
  m.axis = from.axis;
  m.screw = from.screw;
  m.intersect = from.intersect;
  m.cent = from.cent;
  m.prev = from.prev;
  m.aa = from.aa;
}

}  // namespace

Outcome undo(Module1& m, RedoList& redo) {
  if (redo.revision != m.revision) redo.undone.clear();
  const bool complete = m.nc > 0 && step_at(m, m.nc).complete;
  Module1 with = m;
  const Outcome o = undo(m);
  if (o && complete) redo.undone.push_back({with.comm[with.nc], std::move(with)});
  redo.revision = m.revision;
  return o;
}

bool can_redo(const Module1& m, const RedoList& redo) {
  return redo.revision == m.revision && !redo.undone.empty();
}

Outcome redo(Module1& m, RedoList& redo) {
  if (!can_redo(m, redo)) return Outcome::success();
  restore_construction(m, redo.undone.back().with);
  redo.undone.pop_back();
  touch(m);
  redo.revision = m.revision;
  return Outcome::success();
}

std::vector<std::string> redo_entries(const Module1& m, const RedoList& redo) {
  std::vector<std::string> out;
  if (redo.revision != m.revision) return out;
  for (auto it = redo.undone.rbegin(); it != redo.undone.rend(); ++it) out.push_back(it->entry);
  return out;
}

void new_diagram(Module1& m) { clear(m); }

LatticeSwitch lattice_switch(const Module1& m, bool monoclinic) {
  if (m.nsym == 1) return LatticeSwitch::Now;
  if (monoclinic ? m.aa != 0.0f : m.aa == 0.0f) return LatticeSwitch::AlreadyThere;
  return LatticeSwitch::Ask;
}

void set_lattice_system(Module1& m, bool monoclinic) {
  m.aa = monoclinic ? kMonoclinicOffset : 0.0f;
  clear(m);
}

Outcome set_general_position(Module1& m, double x, double y, double z) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y), fz = static_cast<float>(z);
  if (!std::isfinite(fx) || !std::isfinite(fy) || !std::isfinite(fz))
    return Outcome::refused(
        "Each coordinate of the general position must be a finite number "
        "(at most about 3.4e38 in size).");
  Module1 trial = m;
  trial.pos[1][1] = fx;
  trial.pos[2][1] = fy;
  trial.pos[3][1] = fz;
  trial.pos[4][1] = 1.0f;
  trial.np = 1;
  if (!make_equiv(trial)) return Outcome::refused(kTooManyPositions);
  trial.regenerated = complete_count(trial);
  return commit(m, trial, Outcome::success());
}

}  // namespace tessarin
