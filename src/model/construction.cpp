#include "model/construction.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/appliers.hpp"
#include "model/equiv.hpp"
#include "model/text.hpp"

namespace tessarin {

namespace {

Integer digit(std::string_view s, std::size_t i) {
  // A missing character reads as 0, as the renderer reads entries.
  return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : 0;
}

void append_digit(Module1& m, Integer value) {
  m.comm[m.nc] += shortest_text(static_cast<long long>(value));
}

// Builds "\"entry\"" followed by the text; appends rather than using
// operator+, which trips a false -Wrestrict in GCC 12.
std::string about(std::string_view entry, std::string_view text) {
  std::string s;
  s.reserve(entry.size() + text.size() + 2);
  s.append(1, '"').append(entry).append(1, '"').append(text);
  return s;
}

// Operations an entry accounts for, from its text alone.
Integer operations_of(std::string_view entry) {
  if (!entry_complete(entry)) return 0;
  return entry.front() == 'L' ? centring_operation_count(digit(entry, 1)) : 1;
}

// Loads the element fields from a complete entry and appends its operations.
bool append_operations_of(Module1& m, std::string_view entry) {
  const char letter = entry.front();
  m.axis = digit(entry, 1);
  if (letter == 'm' || letter == 'g') {
    m.intersect = static_cast<float>(digit(entry, 2));
    m.glide = digit(entry, 3);
    return append_plane_operation(m);
  }
  if (letter == 'L') {
    m.cent = digit(entry, 1);
    return append_lattice_operations(m);
  }
  m.screw = letter == 's' ? 1 : 0;
  return append_rotate_operation(m, static_cast<float>(digit(entry, 2)),
                                 static_cast<float>(digit(entry, 3)),
                                 static_cast<float>(digit(entry, 4)));
}

// Rebuilds the operation list from the identity and the entries 1..last, in
// list order. Works on a scratch record so the element fields stay as they are.
bool rebuild_operations(Module1& m, Integer last) {
  Module1 scratch = m;
  clear(scratch);  // operations back to the identity alone; the strings stay
  for (Integer i = 1; i <= last; ++i)
    if (!append_operations_of(scratch, scratch.comm[i])) return false;
  std::memcpy(m.fs, scratch.fs, sizeof m.fs);
  std::memcpy(m.ts, scratch.ts, sizeof m.ts);
  m.nsym = scratch.nsym;
  return true;
}

// Applies the complete last entry of `trial` (the chain's final step).
Outcome apply_last_entry(Module1& trial) {
  const std::string entry = trial.comm[trial.nc];
  const char letter = entry.front();
  bool ok = false;
  const Integer needed = trial.nsym + operations_of(entry);
  if (letter == 'm' || letter == 'g') {
    trial.axis = digit(entry, 1);
    trial.intersect = static_cast<float>(digit(entry, 2));
    trial.glide = digit(entry, 3);
    ok = plane(trial);
  } else if (letter == 'L') {
    trial.cent = digit(entry, 1);
    ok = lattice(trial);
  } else {
    trial.axis = digit(entry, 1);
    trial.screw = letter == 's' ? 1 : 0;
    ok = rotate(trial, static_cast<float>(digit(entry, 2)), static_cast<float>(digit(entry, 3)),
                static_cast<float>(digit(entry, 4)));
  }
  if (ok) return Outcome::success();
  return Outcome::refused(needed > kMaxOperations ? kTooManyOperations : kTooManyPositions);
}

// Centring step: earlier centrings leave the list with their operations.
Outcome apply_centring(Module1& trial) {
  bool removed = false;
  for (Integer i = 1; i <= trial.nc - 1; ++i) {
    if (!trial.comm[i].empty() && trial.comm[i].front() == 'L') {
      for (Integer k = i; k < trial.nc; ++k) trial.comm[k] = trial.comm[k + 1];
      --trial.nc;
      removed = true;
    }
  }
  append_digit(trial, trial.cent);
  if (!removed) return apply_last_entry(trial);

  if (!rebuild_operations(trial, trial.nc - 1)) return Outcome::refused(kTooManyOperations);
  if (trial.nsym + centring_operation_count(trial.cent) > kMaxOperations)
    return Outcome::refused(kTooManyOperations);
  if (!append_lattice_operations(trial)) return Outcome::refused(kTooManyOperations);
  trial.np = 1;
  if (!make_equiv(trial)) return Outcome::refused(kTooManyPositions);
  return Outcome::success();
}

Outcome commit(Module1& m, Module1& trial, Outcome outcome) {
  if (outcome) m = std::move(trial);
  return outcome;
}

}  // namespace

// --- Command-list grammar -------------------------------------------------

std::size_t complete_entry_length(char letter) {
  switch (letter) {
    case 'm': return 3;
    case 'g': return 4;
    case 'r':
    case 's':
    case 'i': return 5;
    case 'L': return 2;
    default: return 0;
  }
}

bool entry_complete(std::string_view entry) {
  return !entry.empty() && entry.size() == complete_entry_length(entry.front());
}

std::optional<std::string> entry_error(std::string_view entry, bool monoclinic) {
  if (entry.empty()) return std::string("An empty entry is not a symmetry element.");
  const char letter = entry.front();
  const std::size_t length = complete_entry_length(letter);
  if (length == 0)
    return about(entry, " is not a symmetry element: an entry begins with m, g, r, s, i or L.");
  for (std::size_t i = 1; i < entry.size(); ++i)
    if (entry[i] < '0' || entry[i] > '9')
      return about(entry, " is not a symmetry element: only digits may follow the letter.");
  static const char* const examples[] = {"m10", "g212", "r3210", "s2102", "i0111", "L3"};
  const char* example = letter == 'm'   ? examples[0]
                        : letter == 'g' ? examples[1]
                        : letter == 'r' ? examples[2]
                        : letter == 's' ? examples[3]
                        : letter == 'i' ? examples[4]
                                        : examples[5];
  if (entry.size() != length)
    return about(entry, " has " + std::to_string(entry.size()) +
                            " characters; this kind of entry has " + std::to_string(length) +
                            ", for example \"" + example + "\".");

  const auto quarters_ok = [](Integer v) { return v >= 0 && v <= 2; };
  if (letter == 'L') {
    const Integer c = digit(entry, 1);
    if (c > 5)
      return about(entry, ": the centring must be 0 (P), 1 (A), 2 (B), 3 (C), 4 (I) or 5 (F).");
    if (monoclinic && c != 0 && c != 3)
      return about(entry, ": the monoclinic system allows only P (L0) and C (L3) centring.");
    return std::nullopt;
  }
  const Integer a = digit(entry, 1);
  if (letter == 'i') {
    if (a != 0) return about(entry, ": an inversion entry begins with \"i0\".");
  } else {
    if (a < 1 || a > 3) return about(entry, ": the axis must be 1 (a), 2 (b) or 3 (c).");
    if (monoclinic && a != 2)
      return about(entry, ": in the monoclinic system the axis must be 2 (b, the unique axis).");
  }
  if (letter == 'm' || letter == 'g') {
    if (!quarters_ok(digit(entry, 2)))
      return about(entry, ": the plane position must be 0, 1 (1/4) or 2 (1/2).");
    if (letter == 'g' && (digit(entry, 3) < 1 || digit(entry, 3) > 3))
      return about(entry, ": the glide direction must be 1, 2 or 3.");
    return std::nullopt;
  }
  for (std::size_t i = 2; i <= 4; ++i)
    if (!quarters_ok(digit(entry, i)))
      return about(entry, ": each coordinate of the point must be 0, 1 (1/4) or 2 (1/2).");
  if (a >= 1 && digit(entry, static_cast<std::size_t>(a) + 1) != 0)
    return about(entry, ": the coordinate along the axis itself must be 0.");
  return std::nullopt;
}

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
      if (!m.comm[i].empty() && m.comm[i].front() == 'L') operations -= operations_of(m.comm[i]);
  if (operations > kMaxOperations) return Outcome::refused(kTooManyOperations);
  if (m.np > kMaxPositionsBeforeDoubling) return Outcome::refused(kTooManyPositions);

  static const char* const requests[] = {"Mirror", "Glide", "Rotation", "Screw", "", "Centering"};
  static const char* const letters[] = {"m", "g", "r", "s", "i0", "L"};
  const auto index = static_cast<std::size_t>(e);
  if (e != Element::Inversion) m.req = requests[index];
  ++m.nc;
  m.comm[m.nc] = letters[index];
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
}

Outcome answer_plane(Module1& m, Integer quarters) {
  Module1 trial = m;
  trial.intersect = static_cast<float>(quarters);
  append_digit(trial, quarters);
  if (trial.comm[trial.nc].front() == 'g') return commit(m, trial, Outcome::success());
  return commit(m, trial, apply_last_entry(trial));
}

Outcome answer_glide(Module1& m, Integer direction) {
  Module1 trial = m;
  trial.glide = direction;
  append_digit(trial, direction);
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
  if (m.nc > 0 && !entry_complete(m.comm[m.nc])) --m.nc;
}

Outcome apply_entry(Module1& m, std::string_view entry) {
  if (auto error = entry_error(entry, is_monoclinic(m))) return Outcome::refused(*error);
  Element e = Element::Centering;
  switch (entry.front()) {
    case 'm': e = Element::Mirror; break;
    case 'g': e = Element::Glide; break;
    case 'r': e = Element::Rotation; break;
    case 's': e = Element::Screw; break;
    case 'i': e = Element::Inversion; break;
    default: break;
  }
  Module1 trial = m;
  if (Outcome o = begin_entry(trial, e); !o) return o;
  Dialog d = first_dialog(e, is_monoclinic(trial));
  Outcome outcome;
  while (d != Dialog::None && outcome) {
    switch (d) {
      case Dialog::Line: answer_axis(trial, digit(entry, 1)); break;
      case Dialog::Plane: outcome = answer_plane(trial, digit(entry, 2)); break;
      case Dialog::Glide: outcome = answer_glide(trial, digit(entry, 3)); break;
      case Dialog::Point:
        outcome = answer_point(trial, digit(entry, 2), digit(entry, 3), digit(entry, 4));
        break;
      case Dialog::Center: outcome = answer_centring(trial, digit(entry, 1)); break;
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
  const std::string last = m.comm[m.nc];
  if (!entry_complete(last)) {  // an unfinished entry added no operation
    --m.nc;
    return Outcome::success();
  }
  Module1 trial = m;
  if (last.front() == 'L') {
    trial.prev = "P";
    trial.cent = 0;
  }
  trial.nsym = std::max<Integer>(1, trial.nsym - operations_of(last));
  --trial.nc;
  trial.np = 1;
  if (!make_equiv(trial)) return Outcome::refused(kTooManyPositions);
  return commit(m, trial, Outcome::success());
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
  return commit(m, trial, Outcome::success());
}

}  // namespace tessarin
