// Helpers for reading the model's arrays in tests.
#pragma once

#include <array>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "model/module1.hpp"

namespace tessarin::test {

struct Pos {
  float x, y, z, h;
  bool operator==(const Pos&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Pos& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.z << ", " << p.h << ")";
}

inline std::vector<Pos> positions(const Module1& m) {
  std::vector<Pos> out;
  for (Integer j = 1; j <= m.np; ++j)
    out.push_back({m.pos[1][j], m.pos[2][j], m.pos[3][j], m.pos[4][j]});
  return out;
}

inline std::vector<std::string> entries(const Module1& m) {
  return {m.comm.begin() + 1, m.comm.begin() + 1 + m.nc};
}

struct Op {
  std::array<float, 3> diag;
  std::array<float, 3> t;
  float h;
  bool operator==(const Op&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Op& o) {
  return os << "diag(" << o.diag[0] << "," << o.diag[1] << "," << o.diag[2] << ") t(" << o.t[0]
            << "," << o.t[1] << "," << o.t[2] << ") h " << o.h;
}

inline Op operation(const Module1& m, Integer i) {
  return {{m.fs[1][1][i], m.fs[2][2][i], m.fs[3][3][i]},
          {m.ts[1][i], m.ts[2][i], m.ts[3][i]},
          m.ts[4][i]};
}

inline bool off_diagonal_zero(const Module1& m, Integer i) {
  for (int l = 1; l <= 3; ++l)
    for (int k = 1; k <= 3; ++k)
      if (l != k && m.fs[l][k][i] != 0.0f) return false;
  return true;
}

// Everything a refused step must leave untouched.
inline bool same_state(const Module1& a, const Module1& b) {
  if (a.nc != b.nc || a.nsym != b.nsym || a.np != b.np) return false;
  for (Integer i = 1; i <= a.nc; ++i)
    if (a.comm[i] != b.comm[i]) return false;
  return std::memcmp(a.fs, b.fs, sizeof a.fs) == 0 && std::memcmp(a.ts, b.ts, sizeof a.ts) == 0 &&
         std::memcmp(a.pos, b.pos, sizeof a.pos) == 0 && a.req == b.req && a.mirror == b.mirror &&
         a.glide == b.glide && a.axis == b.axis && a.screw == b.screw &&
         a.intersect == b.intersect && a.cent == b.cent && a.prev == b.prev && a.aa == b.aa;
}

}  // namespace tessarin::test
