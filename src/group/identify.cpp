#include "group/identify.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "group/generators.hpp"
#include "group/symbols.hpp"
#include "group/tables.hpp"
#include "model/entry.hpp"

namespace tessarin {

namespace group {

namespace {

// --- Reading the record ---------------------------------------------------

const Vec kHalfA{12, 0, 0}, kHalfB{0, 12, 0}, kHalfC{0, 0, 12};

std::vector<Vec> centring_vectors(Integer cent) {
  switch (cent) {
    case 1: return {{0, 12, 12}};
    case 2: return {{12, 0, 12}};
    case 3: return {{12, 12, 0}};
    case 4: return {{12, 12, 12}};
    case 5: return {{0, 12, 12}, {12, 0, 12}, {12, 12, 0}};
    default: return {};
  }
}

// A value of the record as an exact integer, or nothing. A single-precision
// value times 24 is exact in double precision, so nothing is rounded.
std::optional<int> whole(double d) {
  if (!std::isfinite(d) || d != std::nearbyint(d) || std::fabs(d) > 1e6) return std::nullopt;
  return static_cast<int>(d);
}

std::string slot_name(const Module1& m, Integer slot, int step) {
  std::string s = "operation " + std::to_string(slot);
  if (step > 0) s += " (step " + std::to_string(step) + ", \"" + m.comm[step] + "\")";
  return s;
}

// --- Cells ----------------------------------------------------------------

// A cell given by its basis vectors in the built cell's: the columns of P,
// held as kP * P so that quarters stay whole. Q = P^-1 has whole entries
// (every cell used is a sub-cell), so coordinates convert as x' = Q x.
constexpr int kP = 4;

struct Cell {
  Rot p = {{{kP, 0, 0}, {0, kP, 0}, {0, 0, kP}}};
  Rot q = identity_rot();
  bool built() const { return q == identity_rot(); }
};

Rot multiply(const Rot& a, const Rot& b) {
  Rot r{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
  return r;
}

// The cell c followed by the step with basis kP * P = p and inverse q.
Cell then(Cell c, const Rot& p, const Rot& q) {
  c.p = multiply(c.p, p);
  for (auto& row : c.p)
    for (int& e : row) e /= kP;  // whole: no cell used here needs eighths
  c.q = multiply(q, c.q);
  return c;
}

// Halves edge i.
Cell halved(const Cell& c, int i) {
  Rot p = Cell{}.p, q = identity_rot();
  p[i][i] = kP / 2;
  q[i][i] = 2;
  return then(c, p, q);
}

// Replaces edge n by the vector halfway along edges o and n.
Cell sheared(const Cell& c, int o, int n) {
  Rot p = Cell{}.p, q = identity_rot();
  p[o][n] = kP / 2;
  p[n][n] = kP / 2;
  q[o][n] = -1;
  q[n][n] = 2;
  return then(c, p, q);
}

std::optional<SymOp> to_cell(const SymOp& op, const Cell& c) {
  Rot r = multiply(multiply(c.q, op.rot), c.p);
  SymOp out;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (r[i][j] % kP != 0) return std::nullopt;
      out.rot[i][j] = r[i][j] / kP;
    }
  out.tran = wrap(times(c.q, op.tran));
  return out;
}

// An operation of the cell `c`, shifted by `shift` (built coordinates), back
// in the built cell: x = P x' + s, so t = P u + s - R s.
std::optional<SymOp> from_cell(const SymOp& op, const Cell& c, const Vec& shift) {
  SymOp out;
  Rot r = multiply(multiply(c.p, op.rot), c.q);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      if (r[i][j] % kP != 0) return std::nullopt;
      out.rot[i][j] = r[i][j] / kP;
    }
  const Vec pu = times(c.p, op.tran);
  const Vec moved = sub(shift, times(out.rot, shift));
  for (int i = 0; i < 3; ++i) {
    const int t = pu[i] + kP * moved[i];
    if (t % kP != 0) return std::nullopt;
    out.tran[i] = t / kP;
  }
  out.tran = wrap(out.tran);
  return out;
}

std::string cell_text(const Cell& c) {
  std::string s;
  for (int j = 0; j < 3; ++j) {
    if (j > 0) s += ", ";
    std::string column;
    for (int i = 0; i < 3; ++i) {
      const int n = c.p[i][j];
      if (n == 0) continue;
      if (!column.empty() && n > 0) column += '+';
      const std::string f = fraction(n, kP);  // "1", "1/2", "-1/4", "3/2"
      const std::size_t slash = f.find('/');
      std::string num = f.substr(0, slash), den = slash == std::string::npos ? "" : f.substr(slash);
      if (num == "1") num.clear();
      if (num == "-1") num = "-";
      column += num + "abc"[i] + den;
    }
    s += column;
  }
  return s;
}

// --- The group in one cell --------------------------------------------------

struct Shape {
  std::vector<std::uint32_t> rotations;  // ascending
  std::vector<SymOp> reps;               // one operation per rotation part
  std::vector<Vec> translations;         // ascending, the zero vector first
  std::uint64_t signature = 0;
};

Shape shape_of(const std::vector<SymOp>& elements) {
  std::vector<SymOp> sorted = elements;
  std::sort(sorted.begin(), sorted.end(),
            [](const SymOp& a, const SymOp& b) { return op_key(a) < op_key(b); });
  Shape s;
  for (const SymOp& op : sorted) {
    const std::uint32_t k = rot_key(op.rot);
    if (s.rotations.empty() || s.rotations.back() != k) {
      s.rotations.push_back(k);
      s.reps.push_back(op);
    }
    if (is_identity(op.rot)) s.translations.push_back(op.tran);
  }
  s.signature = signature(s.rotations, s.translations);
  return s;
}

std::optional<std::vector<SymOp>> elements_in(const std::vector<SymOp>& elements, const Cell& c) {
  std::vector<SymOp> out;
  std::vector<std::uint64_t> keys;
  for (const SymOp& op : elements) {
    const std::optional<SymOp> t = to_cell(op, c);
    if (!t) return std::nullopt;
    if (std::find(keys.begin(), keys.end(), op_key(*t)) != keys.end()) continue;
    keys.push_back(op_key(*t));
    out.push_back(*t);
  }
  return out;
}

// --- Matching ---------------------------------------------------------------

std::optional<Vec> diagonal_of(const Rot& r) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (i != j && r[i][j] != 0) return std::nullopt;
  return Vec{r[0][0], r[1][1], r[2][2]};
}

// How far an origin shift moves: none first, then fewer non-zero components,
// then the smaller sum of the components (each taken in [0, 1)).
std::pair<int, int> size_of(const Vec& s) {
  return {(s[0] != 0) + (s[1] != 0) + (s[2] != 0), s[0] + s[1] + s[2]};
}

// The origin shifts tried, in steps of 1/8: smallest first, then the
// components in order.
const std::vector<Vec>& shifts() {
  static const std::vector<Vec> all = [] {
    std::vector<Vec> v;
    for (int x = 0; x < kDen; x += kDen / 8)
      for (int y = 0; y < kDen; y += kDen / 8)
        for (int z = 0; z < kDen; z += kDen / 8) v.push_back({x, y, z});
    std::sort(v.begin(), v.end(), [](const Vec& a, const Vec& b) {
      return std::pair{size_of(a), a} < std::pair{size_of(b), b};
    });
    return v;
  }();
  return all;
}

struct Match {
  const Setting* setting = nullptr;
  Vec shift{};  // in the built cell
};

// The best match: the smallest shift; among shifts of the same size the
// earlier setting in the table (the standard setting and origin choice 1
// come first), then the earlier shift.
std::optional<Match> find_setting(const Shape& g, const Cell& cell) {
  std::vector<const Setting*> candidates;
  for (const Setting& s : settings())
    if (s.signature == g.signature && s.rotations == g.rotations && s.centring == g.translations)
      candidates.push_back(&s);
  // With diagonal rotation parts, (R - I) s only sees 2 s: shifts that differ
  // by half an edge act alike, and the smaller of the two is tried first.
  const bool diagonal = std::all_of(g.reps.begin(), g.reps.end(), [](const SymOp& op) {
    return diagonal_of(op.rot).has_value();
  });
  std::optional<Match> best;
  for (const Vec& shift : shifts()) {
    if (candidates.empty() || (best && size_of(shift) != size_of(best->shift))) break;
    if (diagonal && std::any_of(shift.begin(), shift.end(), [](int c) { return c >= kDen / 2; }))
      continue;
    const Vec s = wrap(times(cell.q, shift));
    // Shifting the origin by s turns (R, t) into (R, t + R s - s).
    const auto fits = [&](const Setting& c) {
      for (std::size_t i = 0; i < g.reps.size(); ++i) {
        const SymOp& op = g.reps[i];
        if (coset_key(add(op.tran, sub(times(op.rot, s), s)), g.translations) != c.cosets[i])
          return false;
      }
      return true;
    };
    for (const Setting* c : candidates)
      if (fits(*c)) {
        if (!best || c->index < best->setting->index) best = Match{c, shift};
        break;  // the candidates are in table order
      }
  }
  return best;
}

// --- Naming -----------------------------------------------------------------

char centring_letter(const std::vector<Vec>& translations) {
  std::vector<Vec> t = translations;
  std::sort(t.begin(), t.end());
  static const char letters[] = "PABCIF";
  for (Integer cent = 0; cent <= 5; ++cent) {
    std::vector<Vec> c = centring_vectors(cent);
    c.push_back({0, 0, 0});
    std::sort(c.begin(), c.end());
    if (c == t) return letters[cent];
  }
  return 0;
}

// The unique axis (0..2) of a monoclinic group, or nothing.
std::optional<int> unique_axis(const Shape& g) {
  std::optional<int> axis;
  for (const SymOp& op : g.reps) {
    const std::optional<Vec> d = diagonal_of(op.rot);
    if (!d) return std::nullopt;
    const int minus = ((*d)[0] < 0) + ((*d)[1] < 0) + ((*d)[2] < 0);
    if (minus == 0 || minus == 3) continue;
    int u = 0;
    const int special = minus == 2 ? 1 : -1;  // the axis of a 2, the normal of a plane
    while ((*d)[u] != special) ++u;
    if (axis && *axis != u) return std::nullopt;
    axis = u;
  }
  return axis;
}

std::string short_of(const std::string& full) {
  // As gemmi shortens: "P 1 21/c 1" -> "P21/c"; other symbols lose their spaces.
  std::string s = full;
  if (s.size() > 6 && s[2] == '1' && s[s.size() - 2] == ' ' && s.back() == '1')
    s = s.substr(0, 1) + s.substr(4, s.size() - 6);
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

bool axial(const std::string& letter) { return letter == "a" || letter == "b" || letter == "c"; }

// The symmetry element an operation belongs to: its own letter, except that
// an axial glide whose plane also carries a glide along another axis (through
// a centring translation within the plane) is a double glide plane, e.
std::string element_of(const SymOp& op, const std::vector<Vec>& translations) {
  const std::optional<Vec> d = diagonal_of(op.rot);
  if (!d) return "?";
  const int minus = ((*d)[0] < 0) + ((*d)[1] < 0) + ((*d)[2] < 0);
  if (minus == 0) return op.tran == Vec{} ? "1" : "t";
  if (minus == 3) return "-1";
  if (minus == 2) {
    int axis = 0;
    while ((*d)[axis] != 1) ++axis;
    return op.tran[axis] == 0 ? "2" : "2₁";
  }
  int normal = 0;
  while ((*d)[normal] != -1) ++normal;
  const std::string letter = reflection_letter(op);
  if (!axial(letter)) return letter;
  for (const Vec& c : translations) {
    if (c == Vec{} || c[normal] != 0) continue;  // only translations within the plane
    const std::string other = reflection_letter(SymOp{op.rot, wrap(add(op.tran, c))});
    if (axial(other) && other != letter) return "e";
  }
  return letter;
}

// The Hermann–Mauguin symbol of a monoclinic or triclinic group in the cell
// as built, by the Tables' priorities: a rotation axis before a screw axis;
// m before e before a, b, c before n.
std::string built_symbol(const std::vector<SymOp>& elements, const Shape& g, char lattice,
                         std::optional<int> axis) {
  const bool centric = std::any_of(g.reps.begin(), g.reps.end(), [](const SymOp& op) {
    return op.rot == Rot{{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
  });
  std::string symbol(1, lattice);
  if (!axis) return symbol + (centric ? " -1" : " 1");
  const int u = *axis;
  std::string two, plane;
  for (const SymOp& op : elements) {
    const Vec d = *diagonal_of(op.rot);
    const int minus = (d[0] < 0) + (d[1] < 0) + (d[2] < 0);
    if (minus == 2 && (two.empty() || op.tran[u] == 0)) two = op.tran[u] == 0 ? "2" : "21";
    if (minus != 1) continue;
    static const std::string order = "meabcndg";
    const std::string mine = element_of(op, g.translations);
    if (plane.empty() || order.find(mine) < order.find(plane)) plane = mine;
  }
  const std::string part = two.empty() ? plane : plane.empty() ? two : two + "/" + plane;
  std::string parts[3] = {"1", "1", "1"};
  parts[u] = part;
  return symbol + " " + parts[0] + " " + parts[1] + " " + parts[2];
}

GroupReport not_identifiable(std::string why) {
  GroupReport r;
  r.status = GroupReport::Status::NotIdentifiable;
  r.problem = std::move(why);
  return r;
}

}  // namespace

Generators read_generators(const Module1& m) {
  Generators g;
  // Which entry added each operation slot.
  std::vector<int> stepOf(static_cast<std::size_t>(std::max<Integer>(m.nsym, 1) + 1), 0);
  Integer slot = 2;
  for (Integer i = 1; i <= m.nc && i <= kMaxEntries; ++i) {
    const ParsedEntry e = parse_entry(m.comm[i]);
    if (!e.complete) continue;
    const bool centring = e.element == Element::Centering;
    const Integer count = centring && e.cent == 5 ? 2 : 1;
    for (Integer k = 0; k < count; ++k, ++slot)
      if (slot <= m.nsym) stepOf[static_cast<std::size_t>(slot)] = static_cast<int>(i);
    if (centring)
      for (const Vec& v : centring_vectors(e.cent)) g.declared.push_back(v);
  }
  for (Integer j = 2; j <= m.nsym && j <= kMaxOperations; ++j) {
    const int step = stepOf[static_cast<std::size_t>(j)];
    Generator gen{SymOp{}, step};
    for (int k = 1; k <= 3; ++k) {
      for (int l = 1; l <= 3; ++l) {
        // fs(l, k, i): input l contributes to output k.
        const std::optional<int> c = whole(m.fs[l][k][j]);
        if (!c || *c < -1 || *c > 1) {
          g.problem = slot_name(m, j, step) + " has a rotation coefficient " +
                      std::to_string(m.fs[l][k][j]) + " that is not -1, 0 or 1";
          return g;
        }
        gen.op.rot[k - 1][l - 1] = *c;
      }
      const std::optional<int> t = whole(static_cast<double>(m.ts[k][j]) * kDen);
      if (!t) {
        g.problem = slot_name(m, j, step) + " has the translation " + std::to_string(m.ts[k][j]) +
                    ", which is not a multiple of 1/24";
        return g;
      }
      gen.op.tran[k - 1] = *t;
    }
    gen.op.tran = wrap(gen.op.tran);
    if (std::abs(det(gen.op.rot)) != 1) {
      g.problem = slot_name(m, j, step) + " is not a symmetry operation";
      return g;
    }
    g.generators.push_back(gen);
  }
  return g;
}

GroupReport identify_generators(const Generators& gens) {
  if (!gens.problem.empty()) return not_identifiable(gens.problem);

  // The group, and the step at which each pure translation first appears.
  Closure group;
  std::vector<std::pair<Vec, int>> firstStep{{Vec{}, 0}};
  for (const Generator& gen : gens.generators) {
    if (!group.add(gen.op))
      return not_identifiable("the operations do not generate a finite space group");
    for (const SymOp& op : group.elements())
      if (is_identity(op.rot) && std::none_of(firstStep.begin(), firstStep.end(),
                                              [&op](const auto& f) { return f.first == op.tran; }))
        firstStep.push_back({op.tran, gen.step});
  }
  Closure declared;
  for (const Vec& v : gens.declared)
    if (!declared.add(SymOp{identity_rot(), wrap(v)}))
      return not_identifiable("the centrings do not form a lattice");

  const std::vector<SymOp>& elements = group.elements();
  const Shape built = shape_of(elements);
  // Centrings and halved edges hold translations of halves; the elements
  // make no others, and a record that does has no cell to be named in.
  for (const Vec& t : built.translations)
    if (std::any_of(t.begin(), t.end(), [](int c) { return c % (kDen / 2) != 0; }))
      return not_identifiable("the operations generate the translation (" +
                              unicode_vector(t, ", ") + "), which no cell here can hold");

  GroupReport r;
  for (const auto& [t, step] : firstStep)
    if (!declared.contains(SymOp{identity_rot(), t})) r.undeclared.push_back({t, step});
  std::sort(r.undeclared.begin(), r.undeclared.end(), [](const auto& a, const auto& b) {
    return std::pair{a.step, a.vector} < std::pair{b.step, b.vector};
  });

  // The cell as built first; then the smaller cell the translations call for.
  Cell cell;
  std::optional<Match> match = find_setting(built, cell);
  bool halvedAxis = false;
  std::optional<Shape> inCell;
  if (!match) {
    for (int i = 0; i < 3; ++i) {
      const Vec half = i == 0 ? kHalfA : i == 1 ? kHalfB : kHalfC;
      if (std::find(built.translations.begin(), built.translations.end(), half) !=
          built.translations.end()) {
        cell = halved(cell, i);
        halvedAxis = true;
      }
    }
    std::optional<std::vector<SymOp>> moved = elements_in(elements, cell);
    if (!moved) return not_identifiable("the operations do not fit a smaller cell");
    inCell = shape_of(*moved);
    if (const std::optional<int> u = unique_axis(*inCell)) {
      const int o = (*u + 1) % 3, n = (*u + 2) % 3;  // the two edges in the plane
      Vec inPlane{};
      inPlane[o] = inPlane[n] = kDen / 2;
      if (std::find(inCell->translations.begin(), inCell->translations.end(), inPlane) !=
          inCell->translations.end()) {
        cell = sheared(cell, std::min(o, n), std::max(o, n));
        moved = elements_in(elements, cell);
        if (!moved) return not_identifiable("the operations do not fit a smaller cell");
        inCell = shape_of(*moved);
      }
    }
    match = find_setting(*inCell, cell);
  }
  if (!match) return not_identifiable("no tabulated space-group setting has these operations");

  const Setting& s = *match->setting;
  r.status = GroupReport::Status::Identified;
  r.number = s.number;
  r.symbol = s.symbol;
  r.short_symbol = s.short_symbol;
  r.e_symbol = s.e_symbol;
  r.standard_symbol = standard_setting(s.number, s.origin_choice).symbol;
  r.setting = s.standard ? "" : s.qualifier;
  r.origin_choice = s.origin_choice ? s.origin_choice - '0' : 0;
  r.origin = match->shift;
  r.tabulated_symbol = s.symbol;
  if (!cell.built()) {
    r.cell = cell_text(cell);
    r.setting.clear();
    const char lattice = centring_letter(built.translations);
    if (!halvedAxis && lattice != 0) {
      r.symbol = built_symbol(elements, built, lattice, unique_axis(built));
      r.short_symbol = short_of(r.symbol);
      r.e_symbol.clear();
    }
  }

  // One representative per rotation part, the setting's own carried back into
  // the built cell.
  std::vector<SymOp> reps;
  for (const SymOp& rep : s.representatives) {
    const std::optional<SymOp> op = from_cell(rep, cell, match->shift);
    // Every operation of a matched setting is one of the group's; anything
    // else would mean the match itself is wrong.
    if (!op || !group.contains(*op))
      return not_identifiable("the operations of " + s.symbol + " do not carry over to this cell");
    reps.push_back(*op);
  }
  std::sort(reps.begin(), reps.end(), [](const SymOp& a, const SymOp& b) {
    return std::pair{ita_rank(a.rot), rot_key(a.rot)} < std::pair{ita_rank(b.rot), rot_key(b.rot)};
  });
  for (const SymOp& op : reps)
    r.operations.push_back({static_cast<int>(r.operations.size()) + 1, triplet(op),
                            operation_symbol(op), element_of(op, built.translations), op.rot,
                            op.tran});
  r.centring = built.translations;
  r.centring_text = centring_text(built.translations);
  return r;
}

}  // namespace group

std::string GroupReport::description() const {
  using group::unicode_vector;
  if (!identified()) return "not identified: " + problem;
  std::string notes = "No. " + std::to_string(number);
  if (!e_symbol.empty()) notes += ", formerly " + symbol;
  if (!setting.empty()) notes += ", " + standard_symbol + " in setting " + setting;
  if (!cell.empty())
    notes +=
        ", " + (tabulated_symbol != symbol ? tabulated_symbol + " " : "") + "in the cell " + cell;
  if (origin_choice != 0) notes += ", origin choice " + std::to_string(origin_choice);
  std::string s = (e_symbol.empty() ? symbol : e_symbol) + " (" + notes + ")";
  if (origin != GroupVector{}) s += ", origin at " + unicode_vector(origin, ", ");
  return s;
}

GroupReport identify_group(const Module1& m) {
  return group::identify_generators(group::read_generators(m));
}

std::string translation_warning(const UndeclaredTranslation& t) {
  return "these elements generate the translation (" + group::unicode_vector(t.vector, ", ") + ")";
}

std::string group_text(const GroupReport& r) {
  using group::plain_vector;
  if (!r.identified()) return "group: not identified (" + r.problem + ")\n";
  std::string s = "group: " + std::to_string(r.number) + " " + r.symbol;
  if (r.origin_choice != 0) s += ":" + std::to_string(r.origin_choice);
  s += "\norigin: " + plain_vector(r.origin) + "\n";
  if (!r.cell.empty()) s += "cell: " + r.cell + "\n";
  for (const UndeclaredTranslation& t : r.undeclared)
    s += "translation: " + plain_vector(t.vector) + "\n";
  for (const GroupOperation& op : r.operations) s += "op: " + op.triplet + "  " + op.symbol + "\n";
  return s;
}

}  // namespace tessarin
