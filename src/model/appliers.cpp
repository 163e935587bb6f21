/*
 * Appends symmetry operations to a Module1 record and, in `plane`, `rotate` and `lattice`, then
 * regenerates the equivalent positions with `make_equiv`. Each operation is stored at slot `nsym`
 * as a diagonal matrix in `fs` and a translation plus handedness in `ts`. The values come from the
 * element fields `axis`, `intersect`, `glide`, `screw` and `cent`. The append-only functions add
 * operations without regenerating.
 */
#include "model/appliers.hpp"

#include "model/entry.hpp"
#include "model/equiv.hpp"
#include "model/step.hpp"

namespace tessarin {

namespace {

// Increments `nsym` and writes the whole new slot.
bool append_operation(Module1& m, float dx, float dy, float dz, float tx, float ty, float tz,
                      float handedness) {
  // Refuses a full list, and a list with no identity slot yet, before changing anything.
  if (m.nsym >= kMaxOperations || m.nsym < 1) return false;
  ++m.nsym;
  const Integer i = m.nsym;
  // Clears the whole matrix so values left in this slot by an earlier operation do not carry over.
  for (int l = 1; l <= 3; ++l)
    for (int k = 1; k <= 3; ++k) m.fs[l][k][i] = 0.0f;
  m.fs[1][1][i] = dx;
  m.fs[2][2][i] = dy;
  m.fs[3][3][i] = dz;
  m.ts[1][i] = tx;
  m.ts[2][i] = ty;
  m.ts[3][i] = tz;
  m.ts[4][i] = handedness;
  return true;
}

// A quarter count q contributes the translation q / 2, computed in double.
float half(float q) { return static_cast<float>(static_cast<double>(q) / 2.0); }


}  // namespace

bool append_plane_operation(Module1& m) {
  const float d = half(m.intersect);  // eighth positions give 1/4, 3/4, 5/4, 7/4
  // The d-glide moves a quarter along both in-plane axes, the others a half.
  const float step = m.glide == kDiamondGlide ? 0.25f : 0.5f;
  // Glide 3 and the d-glide translate along both in-plane axes: a d-glide on axis 1 gives (d,
  // 0.25, 0.25).
  const bool both = m.glide == 3 || m.glide == kDiamondGlide;
  const float g1 = (m.glide == 1 || both) ? step : 0.0f;  // first in-plane axis
  const float g2 = (m.glide == 2 || both) ? step : 0.0f;  // second in-plane axis
  switch (m.axis) {
    case 1: return append_operation(m, -1, 1, 1, d, g1, g2, -1);
    case 2: return append_operation(m, 1, -1, 1, g1, d, g2, -1);
    case 3: return append_operation(m, 1, 1, -1, g1, g2, d, -1);
    default: return true;  // nothing appended
  }
}

bool append_rotate_operation(Module1& m, float x, float y, float z) {
  const float s = m.screw == 1 ? 0.5f : 0.0f;
  switch (m.axis) {
    // An inversion through the point x/4 gives the translation 2·x/4 = x/2, so x = 1 gives 0.5.
    case 0: return append_operation(m, -1, -1, -1, half(x), half(y), half(z), -1);
    case 1: return append_operation(m, 1, -1, -1, s, half(y), half(z), 1);
    case 2: return append_operation(m, -1, 1, -1, half(x), s, half(z), 1);
    case 3: return append_operation(m, -1, -1, 1, half(x), half(y), s, 1);
    default: return true;
  }
}

bool append_lattice_operations(Module1& m) {
  bool ok = true;
  switch (m.cent) {
    case 0: ok = append_operation(m, 1, 1, 1, 0, 0, 0, 1); break;
    case 1: ok = append_operation(m, 1, 1, 1, 0, 0.5f, 0.5f, 1); break;
    case 2: ok = append_operation(m, 1, 1, 1, 0.5f, 0, 0.5f, 1); break;
    case 3: ok = append_operation(m, 1, 1, 1, 0.5f, 0.5f, 0, 1); break;
    case 4: ok = append_operation(m, 1, 1, 1, 0.5f, 0.5f, 0.5f, 1); break;
    case 5:
      // If the first F operation fails, the second is not tried.
      ok = append_operation(m, 1, 1, 1, 0.5f, 0.5f, 0, 1) &&
           append_operation(m, 1, 1, 1, 0.5f, 0, 0.5f, 1);
      break;
    default: return true;
  }
  // `prev` changes only when every operation was appended.
  if (ok) m.prev = centring_letter(m.cent);
  return ok;
}

// Regenerates only after a successful append.
bool plane(Module1& m) { return append_plane_operation(m) && make_equiv(m); }

bool rotate(Module1& m, float x, float y, float z) {
  return append_rotate_operation(m, x, y, z) && make_equiv(m);
}

bool lattice(Module1& m) { return append_lattice_operations(m) && make_equiv(m); }

}  // namespace tessarin
