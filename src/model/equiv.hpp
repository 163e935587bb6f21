// Generation of the equivalent positions from the operation list.
#pragma once

#include "model/module1.hpp"

namespace tessarin {

// Applies operations 1..nsym in turn to the positions present, doubling the
// list and removing exact duplicates (earliest kept). Position 1 is never
// changed. Returns false, having stopped before writing past the position
// slots, when an operation would need more than `kPositionSlots` slots; the
// positions are then partly rewritten, so callers work on a copy.
[[nodiscard]] bool make_equiv(Module1& m);

}  // namespace tessarin
