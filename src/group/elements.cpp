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
#include "model/entry.hpp"

namespace tessarin {

namespace {

using group::kDen;
using group::Rot;
using group::SymOp;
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

std::optional<Vec> diagonal(const Rot& r) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (i != j && r[i][j] != 0) return std::nullopt;
  return Vec{r[0][0], r[1][1], r[2][2]};
}

// The element of the operation (r, t), with t taken as it is, not modulo the
// lattice: a reflection through x = d translates by 2d, so each flipped
// coordinate of the element is half of t's. Nothing for the identity;
// `inexact` is set when a half falls between 24ths or an axis's translation
// along itself is no screw (neither happens in the groups named here).
std::optional<Found> element_of(const Rot& r, const Vec& t, bool& inexact) {
  const std::optional<Vec> d = diagonal(r);
  if (!d) {
    inexact = true;
    return std::nullopt;
  }
  const int minus = ((*d)[0] < 0) + ((*d)[1] < 0) + ((*d)[2] < 0);
  if (minus == 0) return std::nullopt;
  Found f;
  for (int i = 0; i < 3; ++i) {
    if ((*d)[i] > 0) continue;
    if (t[i] % 2 != 0) inexact = true;
    f.point[i] = wrap(t[i] / 2);
  }
  if (minus == 3) {
    f.kind = Found::Kind::Centre;
  } else if (minus == 2) {
    f.kind = Found::Kind::Axis;
    while ((*d)[f.axis] < 0) ++f.axis;
    const int along = wrap(t[f.axis]);
    if (along != 0 && along != kDen / 2) inexact = true;
    f.screw = along != 0;
  } else {
    f.kind = Found::Kind::Plane;
    while ((*d)[f.axis] > 0) ++f.axis;
    f.glide = wrap(t);
    f.glide[f.axis] = 0;
  }
  return f;
}

// The element an entry made, where it put it (not modulo the lattice), from
// the entry's own characters as the diagram draws it.
std::optional<Found> typed_element(const ParsedEntry& e) {
  if (!e.complete || !e.element || e.kind == ParsedEntry::Kind::Centring) return std::nullopt;
  // Quarters may be halves of a quarter (a d-glide plane at ⅛): 24ths hold both.
  const auto at = [](float quarters) {
    return wrap(static_cast<int>(std::lround(static_cast<double>(quarters) * (kDen / 4))));
  };
  Found f;
  if (*e.element == Element::Inversion) {
    f.kind = Found::Kind::Centre;
    f.point = {at(e.x), at(e.y), at(e.z)};
    return f;
  }
  if (e.axis < 1 || e.axis > 3) return std::nullopt;
  f.axis = static_cast<int>(e.axis) - 1;
  if (e.kind == ParsedEntry::Kind::Plane) {
    f.kind = Found::Kind::Plane;
    f.point[f.axis] = at(e.intersect);
    // The glide digit names the in-plane axes in order: 1 the first, 2 the
    // second, 3 both.
    const int first = f.axis == 0 ? 1 : 0, second = f.axis == 2 ? 1 : 2;
    if (e.glide == 1 || e.glide == 3) f.glide[first] = kDen / 2;
    if (e.glide == 2 || e.glide == 3) f.glide[second] = kDen / 2;
    if (e.glide == kDiamondGlide) f.glide[first] = f.glide[second] = kDen / 4;
    return f;
  }
  f.kind = Found::Kind::Axis;
  f.point = {at(e.x), at(e.y), at(e.z)};
  f.point[f.axis] = 0;
  f.screw = e.screw == 1;
  return f;
}

// The Tables' priority among the glides of one plane.
int rank(char letter) {
  static const std::string order = "meabcndg";
  const std::size_t i = order.find(letter);
  return i == std::string::npos ? static_cast<int>(order.size()) : static_cast<int>(i);
}

std::vector<PlaneGlide> glides_of(int normal, const std::set<Vec>& vectors,
                                  const std::set<PlaneKey>& typed, int location) {
  SymOp reflection;
  reflection.rot[normal - 1][normal - 1] = -1;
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
    return rank(a.letter) < rank(b.letter);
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
  if (!report.identified()) return out;

  std::set<PlaneKey> typedPlanes;
  std::set<AxisKey> typedAxes;
  std::set<Vec> typedCentres;
  for (Integer i = 1; i <= m.nc && i <= kMaxEntries; ++i) {
    const std::optional<Found> f = typed_element(parse_entry(m.comm[static_cast<std::size_t>(i)]));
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
  bool inexact = false;
  for (const GroupOperation& op : report.operations)
    for (const GroupVector& c : report.centring) {
      const Vec t = wrap(group::add(op.translation, c));
      for (int k = 0; k < 8; ++k) {
        const Vec moved{t[0] + (k & 1) * kDen, t[1] + (k >> 1 & 1) * kDen,
                        t[2] + (k >> 2 & 1) * kDen};
        const std::optional<Found> f = element_of(op.rotation, moved, inexact);
        if (!f) continue;
        switch (f->kind) {
          case Found::Kind::Plane: planes[{f->axis + 1, f->point[f->axis]}].insert(f->glide); break;
          case Found::Kind::Axis: axes.insert({f->axis + 1, f->point, f->screw}); break;
          case Found::Kind::Centre: centres.insert(f->point); break;
        }
      }
    }
  if (inexact) return out;

  out.identified = true;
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
  const double p[3] = {x, y, z};
  // As the Tables list the coordinates: every operation's image, then the
  // same again plus each centring vector.
  for (const GroupVector& c : report.centring)
    for (const GroupOperation& op : report.operations) {
      double q[3];
      for (int i = 0; i < 3; ++i) {
        double v = static_cast<double>(op.translation[i] + c[i]) / kDen;
        for (int j = 0; j < 3; ++j) v += op.rotation[i][j] * p[j];
        q[i] = reduced(v);
      }
      const OrbitPoint point{q[0], q[1], q[2], group::det(op.rotation) > 0 ? 1 : -1};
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
