#include "group/identify.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "group/generators.hpp"
#include "group/symbols.hpp"
#include "group/symop.hpp"
#include "group/tables.hpp"
#include "model/step.hpp"

namespace tessarin {

namespace group {

namespace {

// --- Reading the record ---------------------------------------------------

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
// (every cell used is a sub-cell), so coordinates convert as x' = Q x. These
// are plain integer matrices, not rotation parts in gemmi's 24ths.
constexpr int kP = 4;

using Matrix = std::array<std::array<int, 3>, 3>;
constexpr Matrix kUnit{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

struct Cell {
  Matrix p = {{{kP, 0, 0}, {0, kP, 0}, {0, 0, kP}}};
  Matrix q = kUnit;
  bool built() const { return q == kUnit; }
};

Matrix multiply(const Matrix& a, const Matrix& b) {
  Matrix r{};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j)
      for (std::size_t k = 0; k < 3; ++k) r[i][j] += a[i][k] * b[k][j];
  return r;
}

Vec times(const Matrix& a, const Vec& v) {
  Vec out{};
  for (std::size_t i = 0; i < 3; ++i) out[i] = a[i][0] * v[0] + a[i][1] * v[1] + a[i][2] * v[2];
  return out;
}

// The cell c followed by the step with basis kP * P = p and inverse q.
Cell then(Cell c, const Matrix& p, const Matrix& q) {
  c.p = multiply(c.p, p);
  for (auto& row : c.p)
    for (int& e : row) e /= kP;  // whole: no cell used here needs eighths
  c.q = multiply(q, c.q);
  return c;
}

// Halves edge i.
Cell halved(const Cell& c, int i) {
  Matrix p = Cell{}.p, q = kUnit;
  p[i][i] = kP / 2;
  q[i][i] = 2;
  return then(c, p, q);
}

// Replaces edge n by the vector halfway along edges o and n.
Cell sheared(const Cell& c, int o, int n) {
  Matrix p = Cell{}.p, q = kUnit;
  p[o][n] = kP / 2;
  p[n][n] = kP / 2;
  q[o][n] = -1;
  q[n][n] = 2;
  return then(c, p, q);
}

// a R b for a rotation part R (24ths) between cell matrices, kP times too
// large: nothing unless it is a rotation part again.
std::optional<Op::Rot> conjugated(const Matrix& a, const Op::Rot& r, const Matrix& b) {
  Op::Rot out = multiply(multiply(a, r), b);
  for (auto& row : out)
    for (int& e : row) {
      if (e % (kP * kDen) != 0) return std::nullopt;
      e /= kP;
    }
  return out;
}

std::optional<Op> to_cell(const Op& op, const Cell& c) {
  const std::optional<Op::Rot> r = conjugated(c.q, op.rot, c.p);
  if (!r) return std::nullopt;
  return Op{*r, wrap(times(c.q, op.tran))};
}

// An operation of the cell `c`, shifted by `shift` (built coordinates), back
// in the built cell: x = P x' + s, so t = P u + s - R s.
std::optional<Op> from_cell(const Op& op, const Cell& c, const Vec& shift) {
  const std::optional<Op::Rot> r = conjugated(c.p, op.rot, c.q);
  if (!r) return std::nullopt;
  Op out{*r, {}};
  const Vec pu = times(c.p, op.tran);
  const Vec moved = sub(shift, rotate(out, shift));
  for (std::size_t i = 0; i < 3; ++i) {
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

bool pure_translation_part(const Op& op) { return op.rot == Op::identity().rot; }

struct Shape {
  std::vector<std::uint32_t> rotations;  // ascending
  std::vector<Op> reps;                  // one operation per rotation part
  std::vector<Vec> translations;         // ascending, the zero vector first
  std::uint64_t signature = 0;
};

Shape shape_of(const std::vector<Op>& elements) {
  std::vector<Op> sorted = elements;
  std::sort(sorted.begin(), sorted.end(),
            [](const Op& a, const Op& b) { return op_key(a) < op_key(b); });
  Shape s;
  for (const Op& op : sorted) {
    const std::uint32_t k = rot_key(op.rot);
    if (s.rotations.empty() || s.rotations.back() != k) {
      s.rotations.push_back(k);
      s.reps.push_back(op);
    }
    if (pure_translation_part(op)) s.translations.push_back(op.tran);
  }
  s.signature = signature(s.rotations, s.translations);
  return s;
}

std::optional<std::vector<Op>> elements_in(const std::vector<Op>& elements, const Cell& c) {
  std::vector<Op> out;
  std::vector<std::uint64_t> keys;
  for (const Op& op : elements) {
    const std::optional<Op> t = to_cell(op, c);
    if (!t) return std::nullopt;
    if (std::find(keys.begin(), keys.end(), op_key(*t)) != keys.end()) continue;
    keys.push_back(op_key(*t));
    out.push_back(*t);
  }
  return out;
}

// --- Matching ---------------------------------------------------------------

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
  const bool diagonal = std::all_of(g.reps.begin(), g.reps.end(), [](const Op& op) {
    return classify(op.rot).kind != Rotation::Kind::Other;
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
        const Op& op = g.reps[i];
        if (coset_key(add(op.tran, sub(rotate(op, s), s)), g.translations) != c.cosets[i])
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

// The lattice letter of a set of pure translations (with zero), or 0.
char centring_letter(const std::vector<Vec>& translations) {
  return gemmi::GroupOps{{}, translations}.find_centering();
}

// The unique axis (0..2) of a monoclinic group, or nothing.
std::optional<int> unique_axis(const Shape& g) {
  std::optional<int> axis;
  for (const Op& op : g.reps) {
    const Rotation r = classify(op.rot);
    if (r.kind == Rotation::Kind::Other) return std::nullopt;
    if (r.axis < 0) continue;  // the identity and the inversion have no axis
    if (axis && *axis != r.axis) return std::nullopt;
    axis = r.axis;  // the axis of a 2, the normal of a plane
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
std::string element_letter(const Op& op, const std::vector<Vec>& translations) {
  const Rotation r = classify(op.rot);
  switch (r.kind) {
    case Rotation::Kind::Other: return "?";
    case Rotation::Kind::Identity: return op.tran == Vec{} ? "1" : "t";
    case Rotation::Kind::Inversion: return "-1";
    case Rotation::Kind::TwoFold: return op.tran[r.axis] == 0 ? "2" : "2₁";
    case Rotation::Kind::Reflection: break;
  }
  const std::string letter = reflection_letter(op);
  if (!axial(letter)) return letter;
  for (const Vec& c : translations) {
    if (c == Vec{} || c[r.axis] != 0) continue;  // only translations within the plane
    const std::string other = reflection_letter(Op{op.rot, wrap(add(op.tran, c))});
    if (axial(other) && other != letter) return "e";
  }
  return letter;
}

// The Hermann–Mauguin symbol of a monoclinic or triclinic group in the cell
// as built, by the Tables' priorities: a rotation axis before a screw axis;
// m before e before a, b, c before n.
std::string built_symbol(const std::vector<Op>& elements, const Shape& g, char lattice,
                         std::optional<int> axis) {
  const bool centric = std::any_of(g.reps.begin(), g.reps.end(), [](const Op& op) {
    return classify(op.rot).kind == Rotation::Kind::Inversion;
  });
  std::string symbol(1, lattice);
  if (!axis) return symbol + (centric ? " -1" : " 1");
  const int u = *axis;
  std::string two, plane;
  for (const Op& op : elements) {
    const Rotation::Kind kind = classify(op.rot).kind;
    if (kind == Rotation::Kind::TwoFold && (two.empty() || op.tran[u] == 0))
      two = op.tran[u] == 0 ? "2" : "21";
    if (kind != Rotation::Kind::Reflection) continue;
    const std::string mine = element_letter(op, g.translations);
    if (plane.empty() || glide_rank(mine[0]) < glide_rank(plane[0])) plane = mine;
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

// --- The steps of the identification -----------------------------------------

// The group the generators close into, with every pure translation in it
// and the step whose operation first generated it (the zero vector first, at
// step 0). Nothing when the operations form no finite space group.
struct Closed {
  Closure group;
  std::vector<UndeclaredTranslation> translations;
};

std::optional<Closed> close_group(const Generators& gens) {
  Closed c;
  c.translations.push_back({Vec{}, 0});
  for (const Generator& gen : gens.generators) {
    if (!c.group.add(gen.op)) return std::nullopt;
    for (const Op& op : c.group.elements())
      if (pure_translation_part(op) &&
          std::none_of(c.translations.begin(), c.translations.end(),
                       [&op](const UndeclaredTranslation& t) { return t.vector == op.tran; }))
        c.translations.push_back({op.tran, gen.step});
  }
  return c;
}

// The translations of the group that the declared centrings do not give, by
// step. Nothing when the declared centrings themselves form no lattice.
std::optional<std::vector<UndeclaredTranslation>> undeclared_translations(
    const Closed& c, const std::vector<Vec>& declared) {
  Closure lattice;
  for (const Vec& v : declared)
    if (!lattice.add(pure_translation(v))) return std::nullopt;
  std::vector<UndeclaredTranslation> out;
  for (const UndeclaredTranslation& t : c.translations)
    if (!lattice.contains(pure_translation(t.vector))) out.push_back(t);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return std::pair{a.step, a.vector} < std::pair{b.step, b.vector};
  });
  return out;
}

// A translation no cell here can hold, if the group has one: centrings and
// halved edges hold translations of halves.
std::optional<Vec> translation_beyond_halves(const Shape& built) {
  for (const Vec& t : built.translations)
    if (std::any_of(t.begin(), t.end(), [](int c) { return c % (kDen / 2) != 0; })) return t;
  return std::nullopt;
}

// The smaller cell the translations call for, and the group in it: an axis is
// halved when the elements generate the translation of half of it, and a
// monoclinic group whose centring vector lies in its plane gets the cell edge
// halfway along that vector. Nothing when the elements do not fit that cell.
struct SmallerCell {
  Cell cell;
  Shape shape;
  bool halvedAxis = false;
};

std::optional<SmallerCell> smaller_cell(const std::vector<Op>& elements, const Shape& built) {
  SmallerCell out;
  for (int i = 0; i < 3; ++i) {
    Vec half{};
    half[i] = kDen / 2;
    if (std::find(built.translations.begin(), built.translations.end(), half) !=
        built.translations.end()) {
      out.cell = halved(out.cell, i);
      out.halvedAxis = true;
    }
  }
  std::optional<std::vector<Op>> moved = elements_in(elements, out.cell);
  if (!moved) return std::nullopt;
  out.shape = shape_of(*moved);
  if (const std::optional<int> u = unique_axis(out.shape)) {
    const int o = (*u + 1) % 3, n = (*u + 2) % 3;  // the two edges in the plane
    Vec inPlane{};
    inPlane[o] = inPlane[n] = kDen / 2;
    if (std::find(out.shape.translations.begin(), out.shape.translations.end(), inPlane) !=
        out.shape.translations.end()) {
      out.cell = sheared(out.cell, std::min(o, n), std::max(o, n));
      moved = elements_in(elements, out.cell);
      if (!moved) return std::nullopt;
      out.shape = shape_of(*moved);
    }
  }
  return out;
}

// The report's name, setting, origin and cell for the setting matched in
// `cell`. A monoclinic or triclinic group named in another cell without a
// halved edge also gets its symbol in the cell as built ("B 1 m 1").
GroupReport named(const Match& match, const Cell& cell, bool halvedAxis,
                  const std::vector<Op>& elements, const Shape& built) {
  const Setting& s = *match.setting;
  GroupReport r;
  r.status = GroupReport::Status::Identified;
  r.number = s.number;
  r.symbol = s.symbol;
  r.short_symbol = s.short_symbol;
  r.e_symbol = s.e_symbol;
  r.standard_symbol = standard_setting(s.number, s.origin_choice).symbol;
  r.setting = s.standard ? "" : s.qualifier;
  r.origin_choice = s.origin_choice ? s.origin_choice - '0' : 0;
  r.origin = match.shift;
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
  return r;
}

// One operation per rotation part, the matched setting's own carried back
// into the built cell, in the Tables' order. Nothing when one of them is not
// the group's: the match itself would be wrong.
std::optional<std::vector<GroupOperation>> listing(const Match& match, const Cell& cell,
                                                   const Closure& group,
                                                   const std::vector<Vec>& translations) {
  std::vector<Op> reps;
  for (const Op& rep : match.setting->representatives) {
    const std::optional<Op> op = from_cell(rep, cell, match.shift);
    if (!op || !group.contains(*op)) return std::nullopt;
    reps.push_back(*op);
  }
  std::sort(reps.begin(), reps.end(), [](const Op& a, const Op& b) {
    return std::pair{ita_rank(a.rot), rot_key(a.rot)} < std::pair{ita_rank(b.rot), rot_key(b.rot)};
  });
  std::vector<GroupOperation> out;
  for (const Op& op : reps)
    out.push_back({static_cast<int>(out.size()) + 1, triplet(op), operation_symbol(op),
                   element_letter(op, translations), op.rot, op.tran});
  return out;
}

}  // namespace

Generators read_generators(const Module1& m) {
  Generators g;
  // Which step added each operation slot.
  std::vector<int> stepOf(static_cast<std::size_t>(std::max<Integer>(m.nsym, 1) + 1), 0);
  Integer slot = 2;
  for (const NumberedStep& n : complete_steps(m)) {
    for (Integer k = 0; k < operations_of(*n.step); ++k, ++slot)
      if (slot <= m.nsym) stepOf[static_cast<std::size_t>(slot)] = static_cast<int>(n.number);
    if (n.step->kind == ParsedEntry::Kind::Centring)
      for (const Vec& v : centring_vectors(n.step->cent)) g.declared.push_back(v);
  }
  for (Integer j = 2; j <= m.nsym && j <= kMaxOperations; ++j) {
    const int step = stepOf[static_cast<std::size_t>(j)];
    Generator gen{Op::identity(), step};
    for (int k = 1; k <= 3; ++k) {
      for (int l = 1; l <= 3; ++l) {
        // fs(l, k, i): input l contributes to output k.
        const std::optional<int> c = whole(m.fs[l][k][j]);
        if (!c || *c < -1 || *c > 1) {
          g.problem = slot_name(m, j, step) + " has a rotation coefficient " +
                      std::to_string(m.fs[l][k][j]) + " that is not -1, 0 or 1";
          return g;
        }
        gen.op.rot[k - 1][l - 1] = *c * kDen;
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
    if (std::abs(gen.op.det_rot()) != kDen * kDen * kDen) {
      g.problem = slot_name(m, j, step) + " is not a symmetry operation";
      return g;
    }
    g.generators.push_back(gen);
  }
  return g;
}

GroupReport identify_generators(const Generators& gens) {
  if (!gens.problem.empty()) return not_identifiable(gens.problem);
  const std::optional<Closed> closed = close_group(gens);
  if (!closed) return not_identifiable("the operations do not generate a finite space group");
  std::optional<std::vector<UndeclaredTranslation>> undeclared =
      undeclared_translations(*closed, gens.declared);
  if (!undeclared) return not_identifiable("the centrings do not form a lattice");

  const std::vector<Op>& elements = closed->group.elements();
  const Shape built = shape_of(elements);
  if (const std::optional<Vec> t = translation_beyond_halves(built))
    return not_identifiable("the operations generate the translation (" + unicode_vector(*t, ", ") +
                            "), which no cell here can hold");

  // The cell as built first; then the smaller cell the translations call for.
  Cell cell;
  bool halvedAxis = false;
  std::optional<Match> match = find_setting(built, cell);
  if (!match) {
    const std::optional<SmallerCell> smaller = smaller_cell(elements, built);
    if (!smaller) return not_identifiable("the operations do not fit a smaller cell");
    cell = smaller->cell;
    halvedAxis = smaller->halvedAxis;
    match = find_setting(smaller->shape, cell);
  }
  if (!match) return not_identifiable("no tabulated space-group setting has these operations");

  std::optional<std::vector<GroupOperation>> operations =
      listing(*match, cell, closed->group, built.translations);
  if (!operations)
    return not_identifiable("the operations of " + match->setting->symbol +
                            " do not carry over to this cell");
  GroupReport r = named(*match, cell, halvedAxis, elements, built);
  r.undeclared = std::move(*undeclared);
  r.operations = std::move(*operations);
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
  std::string s = today_symbol() + " (" + notes + ")";
  if (origin != GroupVector{}) s += ", origin at " + unicode_vector(origin, ", ");
  return s;
}

GroupReport identify_group(const Module1& m) {
  return group::identify_generators(group::read_generators(m));
}

std::array<double, 3> apply(const GroupOperation& op, const std::array<double, 3>& point) {
  // Term by term as the triplet reads: the translation, then each coordinate.
  std::array<double, 3> out{};
  for (std::size_t i = 0; i < 3; ++i) {
    double v = static_cast<double>(op.translation[i]) / group::kDen;
    for (std::size_t j = 0; j < 3; ++j) v += op.rotation[i][j] / group::kDen * point[j];
    out[i] = v;
  }
  return out;
}

int glide_rank(char letter) {
  constexpr std::string_view order = "meabcnd";
  return static_cast<int>(std::min(order.find(letter), order.size()));
}

std::string translation_warning(const UndeclaredTranslation& t) {
  return "these elements generate the translation (" + group::unicode_vector(t.vector, ", ") + ")";
}

std::string group_text(const GroupReport& r) {
  using group::plain_vector;
  if (!r.identified()) return "group: not identified (" + r.problem + ")\n";
  std::string s = "group: " + std::to_string(r.number) + " " + r.today_symbol();
  if (r.origin_choice != 0) s += ":" + std::to_string(r.origin_choice);
  s += "\norigin: " + plain_vector(r.origin) + "\n";
  if (!r.cell.empty()) s += "cell: " + r.cell + "\n";
  for (const UndeclaredTranslation& t : r.undeclared)
    s += "translation: " + plain_vector(t.vector) + "\n";
  for (const GroupOperation& op : r.operations) s += "op: " + op.triplet + "  " + op.symbol + "\n";
  return s;
}

}  // namespace tessarin
