// The command-list grammar: the kinds of entry and the one reader of an
// entry's characters. An entry is a letter naming the element followed by one
// digit per dialog answer ("m10", "g212", "r3210", "s2102", "i0111", "L3");
// it grows a digit at a time while its dialog chain is answered.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/types.hpp"

namespace tessarin {

enum class Element { Mirror, Glide, Rotation, Screw, Inversion, Centering };

struct EntryKind {
  char letter;
  std::size_t length;   // characters of a complete entry
  const char* example;  // a complete entry an orthorhombic diagram accepts
  Element element;
};

inline constexpr EntryKind kEntryKinds[] = {
    {'m', 3, "m10", Element::Mirror},      {'g', 4, "g212", Element::Glide},
    {'r', 5, "r3210", Element::Rotation},  {'s', 5, "s2102", Element::Screw},
    {'i', 5, "i0111", Element::Inversion}, {'L', 2, "L3", Element::Centering},
};

// The kind an entry beginning with `letter` has, or null for no element.
const EntryKind* entry_kind(char letter);
// The kind of `e`'s entries; every element has one.
const EntryKind& entry_kind(Element e);

// The plane position digit P: "0", "1", "2" put the plane at 0, 1/4, 1/2 of
// the cell edge (0, 1, 2 quarters); "3" to "6" at the eighth positions 1/8,
// 3/8, 5/8, 7/8 (0.5, 1.5, 2.5, 3.5 quarters), where only a d-glide stands.
// Either way a plane at q quarters translates by q / 2 along its normal.
// Digits beyond "6" read as their own value, which entry_error refuses.
float plane_quarters(Integer digit);
// The digit that writes a plane position of `quarters`.
Integer plane_digit(float quarters);
// True for the eighth positions, which lie between the quarter positions.
bool at_eighth(float quarters);

// The glide direction digit of the d-glide, which translates by 1/4 along both
// cell axes in its plane.
inline constexpr Integer kDiamondGlide = 4;
// Twice the d-glide's translation is a centring vector only in an F- or
// I-centred cell, and the monoclinic system has no such cell; `centring` is
// the centring letter in force (`prev`).
bool d_glide_allowed(bool monoclinic, std::string_view centring);

// One entry as read digit by digit. A missing character, and any character
// that is not a digit, reads as 0, so an entry whose chain is still open reads
// like a complete one with zeros for the answers still to come. The fields
// carry the types of the record's element fields, so they load straight into
// it.
struct ParsedEntry {
  // Which applier builds the element and which symbols show it.
  enum class Kind { Plane, Centring, Point };

  std::optional<Element> element;  // nothing for an unknown letter
  Kind kind = Kind::Point;         // an unknown letter reads as a point element
  bool complete = false;           // all the characters its letter calls for
  Integer axis = 0;                // plane normal or axis direction 1..3; 0 inversion centre
  float intersect = 0;             // plane position, quarters (see plane_quarters)
  Integer glide = 0;               // 0 mirror, 1 and 2 the in-plane directions, 3 n, 4 d
  Integer cent = 0;                // centring type 0..5 (P, A, B, C, I, F)
  Integer screw = 0;               // 1 for a 2₁ screw axis
  float x = 0, y = 0, z = 0;       // point elements, quarters

  bool operator==(const ParsedEntry&) const = default;
};

ParsedEntry parse_entry(std::string_view entry);

// Length of a complete entry beginning with `letter`, or 0 for no element.
std::size_t complete_entry_length(char letter);
// True when `entry` has all the characters its letter calls for.
bool entry_complete(std::string_view entry);
// Why `entry` is not a complete, well-formed entry for the given lattice
// system and centring in force (`prev`), or nothing when it is.
std::optional<std::string> entry_error(std::string_view entry, bool monoclinic,
                                       std::string_view centring = "P");

}  // namespace tessarin
