#include "group/elements.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "group/symbols.hpp"
#include "group/symop.hpp"
#include "model/step.hpp"

namespace tessarin {

namespace {

using group::kDen;
using group::Op;
using group::Rotation;
using group::Vec;
using group::wrap;

// One element in the cell, 0-based axes: a plane (normal, location, glide),
// an axis (direction, point, screw) or a centre (point).
struct Found {
  enum class Kind { Plane, Axis, Centre } kind = Kind::Centre;
  int axis = 0;  // the plane's normal or the axis's direction
  Vec point{};   // the location: along the normal for a plane (other components 0)
  Vec glide{};   // a plane's glide vector
  bool screw = false;
};

using PlaneKey = std::tuple<int, int, Vec>;  // normal (1-based), location, glide
using AxisKey = std::tuple<int, Vec, bool>;  // direction (1-based), point, screw

// The element of the operation `op`, its translation taken as it is, not
// modulo the lattice: a reflection through x = d translates by 2d, so each
// flipped coordinate of the element is half of the translation's. Nothing
// for the identity; `why` is set when the element does not fit the cell as
// built: a rotation part off the axes, a half that falls between 24ths, or an
// axis whose translation along itself is no screw (none happens in the
// groups the Tables name in the cell as built).
std::optional<Found> element_at(const Op& op, std::string& why) {
  const Rotation r = group::classify(op.rot);
  const auto fail = [&why, &op](const std::string& what) {
    why = "the operation " + group::triplet(Op(op).wrap()) + " " + what;
    return std::nullopt;
  };
  if (r.kind == Rotation::Kind::Other)
    return fail("has no plane, axis or centre along the cell edges");
  if (r.kind == Rotation::Kind::Identity) return std::nullopt;
  const Vec& t = op.tran;
  Found f;
  for (int i = 0; i < 3; ++i) {
    if (!r.flips(i)) continue;
    if (t[i] % 2 != 0) return fail("has its element between the 48ths of the cell edges");
    f.point[i] = wrap(t[i] / 2);
  }
  switch (r.kind) {
    case Rotation::Kind::Inversion: f.kind = Found::Kind::Centre; break;
    case Rotation::Kind::TwoFold: {
      f.kind = Found::Kind::Axis;
      f.axis = r.axis;
      const int along = wrap(t[r.axis]);
      if (along != 0 && along != kDen / 2)
        return fail("is a two-fold axis that moves " + group::fraction(along, kDen) +
                    " along itself, neither a rotation nor a 2₁ screw axis of the cell as built");
      f.screw = along != 0;
      break;
    }
    default:
      f.kind = Found::Kind::Plane;
      f.axis = r.axis;
      f.glide = wrap(t);
      f.glide[r.axis] = 0;
      break;
  }
  return f;
}

// The element a step made, where it put it (not modulo the lattice), from
// the step's place and glide.
std::optional<Found> typed_element(const Step& s) {
  if (!s.element || s.kind == ParsedEntry::Kind::Centring) return std::nullopt;
  Found f;
  if (*s.element == Element::Inversion) {
    f.kind = Found::Kind::Centre;
    f.point = wrap(s.point);
    return f;
  }
  if (s.axis < 1 || s.axis > 3) return std::nullopt;
  f.axis = static_cast<int>(s.axis) - 1;
  if (s.kind == ParsedEntry::Kind::Plane) {
    f.kind = Found::Kind::Plane;
    f.point[f.axis] = wrap(s.point[f.axis]);
    f.glide = s.glide24;
    return f;
  }
  f.kind = Found::Kind::Axis;
  f.point = wrap(s.point);
  f.point[f.axis] = 0;
  f.screw = s.screw == 1;
  return f;
}

std::vector<PlaneGlide> glides_of(int normal, const std::set<Vec>& vectors,
                                  const std::set<PlaneKey>& typed, int location) {
  Op reflection = Op::identity();
  reflection.rot[normal - 1][normal - 1] = -kDen;
  std::vector<PlaneGlide> out;
  std::set<int> axial;  // directions of the glides of half an edge along one axis
  for (const Vec& v : vectors) {
    reflection.tran = v;
    const std::string letter = group::reflection_letter(reflection);
    PlaneGlide g;
    g.vector = v;
    g.letter = letter.empty() ? 'g' : letter[0];
    g.typed = typed.count({normal, location, v}) > 0;
    if (g.letter == 'a' || g.letter == 'b' || g.letter == 'c') axial.insert(g.letter);
    out.push_back(g);
  }
  // Glides of half an edge along both axes of the plane: a double glide plane.
  if (axial.size() == 2)
    for (PlaneGlide& g : out)
      if (axial.count(g.letter)) g.letter = 'e';
  std::stable_sort(out.begin(), out.end(), [](const PlaneGlide& a, const PlaneGlide& b) {
    return glide_rank(a.letter) < glide_rank(b.letter);
  });
  return out;
}

// x reduced into [0, 1); a value that rounds up to 1 is 0.
double reduced(double x) {
  const double r = x - std::floor(x);
  return r >= 1.0 ? 0.0 : r;
}

bool same_position(const OrbitPoint& a, const OrbitPoint& b) {
  // Modulo whole translations: 0.9999999 and 0 are the same coordinate.
  constexpr double kTolerance = 1e-9;
  const auto close = [](double u, double v) {
    const double d = std::fabs(u - v);
    return std::min(d, 1.0 - d) < kTolerance;
  };
  return close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z);
}

std::string axis_point_text(const AxisElement& a) {
  std::string s;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) s += ',';
    s += i == a.direction - 1 ? std::string("*") : group::fraction(a.point[i], kDen);
  }
  return s;
}

}  // namespace

bool PlaneElement::typed() const {
  return std::any_of(glides.begin(), glides.end(), [](const PlaneGlide& g) { return g.typed; });
}

GroupElements group_elements(const Module1& m, const GroupReport& report) {
  GroupElements out;
  if (!report.identified()) {
    out.problem = report.problem;
    return out;
  }

  std::set<PlaneKey> typedPlanes;
  std::set<AxisKey> typedAxes;
  std::set<Vec> typedCentres;
  for (const NumberedStep& n : complete_steps(m)) {
    const std::optional<Found> f = typed_element(*n.step);
    if (!f) continue;
    switch (f->kind) {
      case Found::Kind::Plane:
        typedPlanes.insert({f->axis + 1, f->point[f->axis], f->glide});
        break;
      case Found::Kind::Axis: typedAxes.insert({f->axis + 1, f->point, f->screw}); break;
      case Found::Kind::Centre: typedCentres.insert(f->point); break;
    }
  }

  // Every element of every operation of the group, with each of the
  // translations that place it in another spot of the cell: a flipped
  // coordinate at t/2 also has a copy at t/2 + 1/2 (translation t + 1).
  std::map<std::pair<int, int>, std::set<Vec>> planes;  // (normal, location) -> glides
  std::set<AxisKey> axes;
  std::set<Vec> centres;
  for (const GroupOperation& op : report.operations)
    for (const GroupVector& c : report.centring) {
      const Vec t = wrap(group::add(op.translation, c));
      for (int k = 0; k < 8; ++k) {
        const Op moved{
            op.rotation,
            {t[0] + (k & 1) * kDen, t[1] + (k >> 1 & 1) * kDen, t[2] + (k >> 2 & 1) * kDen}};
        const std::optional<Found> f = element_at(moved, out.problem);
        if (!out.problem.empty()) return out;
        if (!f) continue;
        switch (f->kind) {
          case Found::Kind::Plane: planes[{f->axis + 1, f->point[f->axis]}].insert(f->glide); break;
          case Found::Kind::Axis: axes.insert({f->axis + 1, f->point, f->screw}); break;
          case Found::Kind::Centre: centres.insert(f->point); break;
        }
      }
    }

  out.exact = true;
  for (const auto& [where, vectors] : planes)
    out.planes.push_back(
        {where.first, where.second, glides_of(where.first, vectors, typedPlanes, where.second)});
  for (const AxisKey& a : axes)
    out.axes.push_back({std::get<0>(a), std::get<1>(a), std::get<2>(a), typedAxes.count(a) > 0});
  for (const Vec& p : centres) out.centres.push_back({p, typedCentres.count(p) > 0});
  return out;
}

std::vector<OrbitPoint> group_orbit(const GroupReport& report, double x, double y, double z) {
  std::vector<OrbitPoint> out;
  // As the Tables list the coordinates: every operation's image, then the
  // same again plus each centring vector.
  for (const GroupVector& c : report.centring)
    for (const GroupOperation& op : report.operations) {
      GroupOperation translated;
      translated.rotation = op.rotation;
      translated.translation = group::add(op.translation, c);
      const std::array<double, 3> q = apply(translated, {x, y, z});
      const OrbitPoint point{reduced(q[0]), reduced(q[1]), reduced(q[2]),
                             group::op_of(op).det_rot() > 0 ? 1 : -1};
      if (std::none_of(out.begin(), out.end(),
                       [&point](const OrbitPoint& o) { return same_position(o, point); }))
        out.push_back(point);
    }
  return out;
}

std::string elements_text(const GroupElements& elements) {
  const auto mark = [](bool typed) { return typed ? " typed\n" : " derived\n"; };
  const char* const axes = "abc";
  std::string s;
  for (const PlaneElement& p : elements.planes)
    for (const PlaneGlide& g : p.glides)
      s += std::string("plane ") + axes[p.normal - 1] + " " + group::fraction(p.location, kDen) +
           " " + group::plain_vector(g.vector) + " " + g.letter + mark(g.typed);
  for (const AxisElement& a : elements.axes)
    s += std::string("axis ") + axes[a.direction - 1] + " " + axis_point_text(a) + " " +
         (a.screw ? "1/2" : "0") + mark(a.typed);
  for (const CentreElement& c : elements.centres)
    s += "centre " + group::plain_vector(c.point) + mark(c.typed);
  return s;
}

}  // namespace tessarin
