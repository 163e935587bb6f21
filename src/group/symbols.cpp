/*
 * Turns operations and vectors, counted in 24ths of the cell edges, into the text the
 * International Tables print. reduce and fraction underlie everything. unicode_fraction swaps in a
 * vulgar-fraction glyph, and the vector, location and centring writers build on it.
 * operation_symbol classifies each operation by its rotation part, then takes the glide letter
 * from reflection_letter and places the element with location.
 */
#include "group/symbols.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>
#include <optional>

namespace tessarin::group {

namespace {

struct Reduced {
  int num, den;
};

// g is zero only when both inputs are zero, giving 0/1; otherwise reduce(18, 24) gives {3, 4}.
Reduced reduce(int num, int den) {
  const int g = std::gcd(num, den);
  return g == 0 ? Reduced{0, 1} : Reduced{num / g, den / g};
}

const char* const kLetters = "xyz";
const char* const kAxes = "abc";

// Location of a plane, axis or point: the free coordinates as letters, the
// fixed ones as fractions (a coordinate fixed at t/2 is passed as t in 48ths).
std::string location(const Vec& fixed48, const std::array<bool, 3>& free) {
  std::string s;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) s += ',';
    // An element lies at half a fixed translation component, so a component of 12 (½) is read over
    // 48 and prints as ¼.
    s += free[i] ? std::string(1, kLetters[i]) : unicode_fraction(fixed48[i], 2 * kDen);
  }
  return s;
}

}  // namespace

std::string fraction(int num, int den) {
  const Reduced f = reduce(num, den);
  // Whole values print as integers: fraction(48, 24) is "2".
  if (f.den == 1) return std::to_string(f.num);
  return std::to_string(f.num) + "/" + std::to_string(f.den);
}

std::string unicode_fraction(int num, int den) {
  // The sign is taken off before reducing and matching a glyph, then put back in front: -6/24
  // gives "-¼".
  const Reduced f = reduce(std::abs(num), den);
  struct Glyph {
    int num, den;
    const char* text;
  };
  static const Glyph glyphs[] = {{1, 2, "½"}, {1, 4, "¼"}, {3, 4, "¾"}, {1, 8, "⅛"},
                                 {3, 8, "⅜"}, {5, 8, "⅝"}, {7, 8, "⅞"}, {1, 3, "⅓"},
                                 {2, 3, "⅔"}, {1, 6, "⅙"}, {5, 6, "⅚"}};
  std::string s = num < 0 ? "-" : "";
  for (const Glyph& g : glyphs)
    if (g.num == f.num && g.den == f.den) return s + g.text;
  // Values without a glyph fall back to plain text: 10/24 gives "5/12", 0 gives "0".
  return s + fraction(f.num, f.den);
}

std::string plain_vector(const Vec& v, const char* sep) {
  return fraction(v[0], kDen) + sep + fraction(v[1], kDen) + sep + fraction(v[2], kDen);
}

std::string unicode_vector(const Vec& v, const char* sep) {
  return unicode_fraction(v[0], kDen) + sep + unicode_fraction(v[1], kDen) + sep +
         unicode_fraction(v[2], kDen);
}

std::string triplet(const Op& op) {
  std::string s;
  for (char c : op.triplet()) {
    s += c;
    if (c == ',') s += ' ';
  }
  return s;
}

std::string reflection_letter(const Op& op) {
  const Rotation r = classify(op.rot);
  if (r.kind != Rotation::Kind::Reflection) return {};
  const int normal = r.axis;
  Vec w = op.tran;  // the glide vector: the translation within the plane
  // The component along the normal only places the plane and is not part of the glide.
  w[normal] = 0;
  int halves = 0, quarters = 0, others = 0, axis = 0;
  for (int i = 0; i < 3; ++i) {
    if (w[i] == 0) continue;
    // In 24ths, 12 is a half, and 6 and 18 are quarters.
    if (w[i] == kDen / 2) {
      ++halves;
      axis = i;
    } else if (w[i] == kDen / 4 || w[i] == 3 * kDen / 4) {
      ++quarters;
    } else {
      ++others;
    }
  }
  if (halves + quarters + others == 0) return "m";
  // A mirror normal to z with translation (12, 0, 6) keeps w = (12, 0, 0) and reads "a".
  if (halves == 1 && quarters + others == 0) return std::string(1, kAxes[axis]);
  if (halves == 2 && quarters + others == 0) return "n";
  if (quarters > 0 && halves + others == 0) return "d";
  return "g";
}

std::string operation_symbol(const Op& op) {
  const Rotation r = classify(op.rot);
  const Vec& t = op.tran;
  switch (r.kind) {
    case Rotation::Kind::Other: return "?";
    case Rotation::Kind::Identity: return t == Vec{} ? "1" : "t(" + unicode_vector(t) + ")";
    case Rotation::Kind::Inversion: return "-1 " + location(t, {false, false, false});
    case Rotation::Kind::TwoFold: {  // a two-fold rotation or screw axis
      Vec w{};
      // The screw vector is the translation along the axis; the other components place the axis at
      // half their value.
      w[r.axis] = t[r.axis];
      std::array<bool, 3> free{};
      free[r.axis] = true;
      const std::string screw = w == Vec{} ? "" : "(" + unicode_vector(w) + ")";
      // A translation of (0, 12, 12) about y gives "2(0,½,0) 0,y,¼".
      return "2" + screw + " " + location(t, free);
    }
    case Rotation::Kind::Reflection: break;
  }
  // A reflection through the plane normal to the flipped axis.
  Vec w = t;
  w[r.axis] = 0;
  std::array<bool, 3> free{true, true, true};
  // The plane's coordinate along its normal is fixed: normal y with translation (0, 12, 12) gives
  // "c x,¼,z".
  free[r.axis] = false;
  const std::string letter = reflection_letter(op);
  // m, a, b and c need no vector because the letter already states it.
  const bool withVector = letter == "n" || letter == "d" || letter == "g";
  return letter + (withVector ? "(" + unicode_vector(w) + ")" : "") + " " + location(t, free);
}

int ita_rank(const Op::Rot& r) {
  static const std::array<int, 3> order[] = {{1, 1, 1},    {-1, -1, 1}, {-1, 1, -1}, {1, -1, -1},
                                             {-1, -1, -1}, {1, 1, -1},  {1, -1, 1},  {-1, 1, 1}};
  const Rotation k = classify(r);
  if (k.kind != Rotation::Kind::Other)
    for (int i = 0; i < 8; ++i)
      if (order[i] == k.signs) return i;
  // The eight rows cover every diagonal sign pattern, so only Kind::Other reaches 8.
  return 8;
}

std::string centring_text(const std::vector<Vec>& vectors) {
  std::vector<Vec> sorted = vectors;
  // std::array compares component by component, so the zero vector comes first.
  std::sort(sorted.begin(), sorted.end());
  std::string s;
  for (const Vec& v : sorted) {
    if (!s.empty()) s += ' ';
    s += "(" + unicode_vector(v) + ")+";
  }
  return s;
}

}  // namespace tessarin::group
