// The record's integer type and the capacities of its lists.
#pragma once

#include <cstdint>

namespace tessarin {

using Integer = std::int64_t;  // every integer field of the record is 64-bit signed

// Capacities of the fixed-size lists.
inline constexpr Integer kMaxEntries = 25;
inline constexpr Integer kMaxOperations = 20;
inline constexpr Integer kPositionSlots = 129;
// Generation doubles the list before removing duplicates, so at most this
// many positions may be present before an operation is applied.
inline constexpr Integer kMaxPositionsBeforeDoubling = kPositionSlots / 2;

}  // namespace tessarin
