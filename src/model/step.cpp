/*
 * Turns an entry's text into a Step: the parse_entry fields, plus the element's position and glide
 * translation in exact 24ths. Also gives centring letters and vectors, the number of operation
 * slots each step needs, and the numbered list of complete steps.
 */
#include "model/step.hpp"

#include "model/appliers.hpp"
#include "model/module1.hpp"

namespace tessarin {

namespace {

// One quarter is 6/24, so 0.5 quarters (an eighth) gives exactly 3.
int in24(float quarters) { return static_cast<int>(quarters * (kStepDen / 4)); }

}  // namespace

Vec24 glide_vector(Integer normal, Integer glide) {
  Vec24 v{};
  if (normal < 1 || normal > 3) return v;
  // For normal a, the plane axes are b and c (indices 1 and 2); for b they are a and c (0 and 2);
  // for c they are a and b (0 and 1).
  const int first = normal == 1 ? 1 : 0;   // the in-plane axes in a, b, c order, 0-based
  const int second = normal == 3 ? 1 : 2;
  // A d-glide moves 1/4 (6/24) and the others move 1/2 (12/24); for example, normal 3 with glide 3
  // (n) gives {12, 12, 0}.
  const int step = glide == kDiamondGlide ? kStepDen / 4 : kStepDen / 2;
  const bool both = glide == 3 || glide == kDiamondGlide;
  if (glide == 1 || both) v[static_cast<std::size_t>(first)] = step;
  if (glide == 2 || both) v[static_cast<std::size_t>(second)] = step;
  return v;
}

std::string_view centring_letter(Integer cent) {
  constexpr std::string_view letters[] = {"P", "A", "B", "C", "I", "F"};
  return cent >= 0 && cent <= 5 ? letters[cent] : std::string_view();
}

std::vector<Vec24> centring_vectors(Integer cent) {
  constexpr int h = kStepDen / 2;
  switch (cent) {
    case 1: return {{0, h, h}};
    case 2: return {{h, 0, h}};
    case 3: return {{h, h, 0}};
    case 4: return {{h, h, h}};
    case 5: return {{0, h, h}, {h, 0, h}, {h, h, 0}};
    default: return {};
  }
}

Integer operations_of(const Step& s) {
  return s.kind == ParsedEntry::Kind::Centring ? centring_operation_count(s.cent) : 1;
}

Step make_step(std::string_view entry) {
  Step s;
  // Copies the parsed fields into the ParsedEntry base, leaving point and glide24 zero.
  static_cast<ParsedEntry&>(s) = parse_entry(entry);
  if (s.kind == ParsedEntry::Kind::Plane) {
    // An axis outside 1..3 leaves the plane's position at zero.
    if (s.axis >= 1 && s.axis <= 3) s.point[static_cast<std::size_t>(s.axis - 1)] = in24(s.intersect);
    s.glide24 = glide_vector(s.axis, s.glide);
  } else if (s.kind == ParsedEntry::Kind::Point) {
    s.point = {in24(s.x), in24(s.y), in24(s.z)};
  }
  return s;
}

std::vector<NumberedStep> complete_steps(const Module1& m) {
  std::vector<NumberedStep> out;
  // The pointers lead into m.steps, so they are valid only as long as m is.
  for (Integer i = 1; i <= m.nc && i <= kMaxEntries; ++i)
    if (m.steps[static_cast<std::size_t>(i)].complete)
      out.push_back({i, &m.steps[static_cast<std::size_t>(i)]});
  return out;
}

}  // namespace tessarin
