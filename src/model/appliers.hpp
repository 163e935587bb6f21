// The element appliers: each appends its operation(s) and regenerates.
#pragma once

#include "model/module1.hpp"

namespace tessarin {

// Each returns false when the operation list or the position slots cannot
// hold the result; the record is then partly changed, so callers work on a
// copy (see construction.hpp, which does).

// Mirror or glide plane from `axis`, `intersect` (quarters, 0.5 steps at the
// eighth positions) and `glide` (4: the d-glide).
[[nodiscard]] bool plane(Module1& m);
// Inversion centre (`axis` 0) or two-fold rotation/screw axis (`axis` 1..3,
// `screw`) through the point (x, y, z), given in quarters of the cell edges.
[[nodiscard]] bool rotate(Module1& m, float x, float y, float z);
// Lattice centring from `cent`; sets `prev`.
[[nodiscard]] bool lattice(Module1& m);

// The operation-appending halves of the three appliers, without regeneration;
// used to rebuild the operation list from the command list.
[[nodiscard]] bool append_plane_operation(Module1& m);
[[nodiscard]] bool append_rotate_operation(Module1& m, float x, float y, float z);
[[nodiscard]] bool append_lattice_operations(Module1& m);

// Number of operations a centring type adds: two for F, one otherwise.
inline Integer centring_operation_count(Integer cent) { return cent == 5 ? 2 : 1; }

}  // namespace tessarin
