#include "model/equiv.hpp"

#include <cmath>

namespace tessarin {

namespace {

bool same_position(const Module1& m, Integer a, Integer b) {
  return m.pos[1][a] == m.pos[1][b] && m.pos[2][a] == m.pos[2][b] && m.pos[3][a] == m.pos[3][b] &&
         m.pos[4][a] == m.pos[4][b];
}

// Folds once towards the cell, only when 0.09 or more outside it; the tests
// are made in double precision, the result kept in single.
float fold(float v) {
  if (static_cast<double>(v) <= -0.09) v = static_cast<float>(static_cast<double>(v) + 1.0);
  if (static_cast<double>(v) >= 1.09) v = static_cast<float>(static_cast<double>(v) - 1.0);
  return v;
}

// Four decimals, so that images reached by different paths compare equal.
float round4(float v) {
  return static_cast<float>(std::round(static_cast<double>(v) * 10000.0) / 10000.0);
}

}  // namespace

bool make_equiv(Module1& m) {
  for (Integer i = 1; i <= m.nsym; ++i) {
    const Integer n = m.np;
    if (n < 1 || 2 * n > kPositionSlots) return false;
    for (Integer j = 1; j <= n; ++j) {
      for (int k = 1; k <= 3; ++k) {
        float v = m.ts[k][i];
        for (int l = 1; l <= 3; ++l) v = m.pos[l][j] * m.fs[l][k][i] + v;
        m.pos[k][n + j] = round4(fold(v));
      }
      m.pos[4][n + j] = m.ts[4][i] * m.pos[4][j];
    }
    m.np = 2 * n;
    for (Integer k = 1; k <= m.np; ++k) {
      Integer q = k + 1;
      while (q <= m.np) {
        if (same_position(m, k, q)) {
          --m.np;
          for (Integer r = q; r <= m.np; ++r)
            for (int c = 1; c <= 4; ++c) m.pos[c][r] = m.pos[c][r + 1];
        } else {
          ++q;
        }
      }
    }
  }
  return true;
}

}  // namespace tessarin
