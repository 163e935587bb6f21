/*
 * Reads and checks command-list entries, each a letter found in kEntryKinds followed by digits.
 * parse_entry reads leniently, with a missing or non-digit character counting as 0, so an entry
 * still being answered parses like a complete one. entry_error checks strictly and returns the
 * first fault it finds, in this order: the letter, digits only, the length, and then the ranges
 * for that kind. Its messages quote the entry through about, which shows at most 40 characters.
 * Plane positions convert between digits and quarters through plane_quarters, plane_digit and
 * at_eighth.
 */
#include "model/entry.hpp"

#include <iterator>

#include "model/text.hpp"

namespace tessarin {

namespace {

// A position past the end, or a non-digit character, reads as 0.
Integer digit(std::string_view s, std::size_t i) {
  return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : 0;
}

// A point coordinate digit is its own number of quarters, so "r3210" reads as x = 2, y = 1 and z =
// 0 quarters.
float quarters(std::string_view s, std::size_t i) { return static_cast<float>(digit(s, i)); }

// Indexed by plane_digit - 3, so digits 3 to 6 select entries 0 to 3.
constexpr const char* kEighths[] = {"1/8", "3/8", "5/8", "7/8"};

// Builds "\"entry\"" followed by the text; appends rather than using
// operator+, which trips a false -Wrestrict in GCC 12.
std::string about(std::string_view entry, std::string_view text) {
  std::string s;
  s.reserve(entry.size() + text.size() + 2);
  s.append(1, '"').append(printable(entry, 40)).append(1, '"').append(text);
  return s;
}

// "m, g, r, s, i or L"
std::string letter_list() {
  std::string s;
  const std::size_t n = std::size(kEntryKinds);
  for (std::size_t k = 0; k < n; ++k) {
    // The last separator is " or " and the others are ", ", which gives "m, g, r, s, i or L" for
    // the six kinds.
    if (k > 0) s += k + 1 == n ? " or " : ", ";
    s += kEntryKinds[k].letter;
  }
  return s;
}

}  // namespace

float plane_quarters(Integer digit) {
  // 3..6 step through 1/8, 3/8, 5/8, 7/8: half a quarter, then whole quarters.
  if (digit >= 3 && digit <= 6) return static_cast<float>(digit - 3) + 0.5f;
  return static_cast<float>(digit);
}

Integer plane_digit(float q) {
  // The inverse of plane_quarters: 1.5 quarters gives 1 + 3 = 4, and 2.0 quarters gives 2.
  if (at_eighth(q)) return static_cast<Integer>(q - 0.5f) + 3;
  return static_cast<Integer>(q);
}

// Exact comparison is sound here, because these halves are exactly representable and
// plane_quarters produces them exactly.
bool at_eighth(float q) { return q == 0.5f || q == 1.5f || q == 2.5f || q == 3.5f; }

// Only an F cell: there the d translation is half a centring vector. In an I
// cell two d-glides compose to (½, ½, 0), which is no lattice vector, and no
// orthorhombic I group has one.
bool d_glide_allowed(bool monoclinic, std::string_view centring) {
  return !monoclinic && centring == "F";
}

const EntryKind* entry_kind(char letter) {
  for (const EntryKind& k : kEntryKinds)
    if (k.letter == letter) return &k;
  return nullptr;
}

const EntryKind& entry_kind(Element e) {
  for (const EntryKind& k : kEntryKinds)
    if (k.element == e) return k;
  return kEntryKinds[0];  // not reached: the table names every element
}

ParsedEntry parse_entry(std::string_view entry) {
  ParsedEntry e;
  // An empty entry has no kind, so element stays empty and kind stays Point.
  const EntryKind* kind = entry.empty() ? nullptr : entry_kind(entry.front());
  if (kind) e.element = kind->element;
  // Only the exact length counts as complete, so a longer entry is not complete.
  e.complete = kind != nullptr && entry.size() == kind->length;
  e.axis = digit(entry, 1);
  // An unknown letter falls through to the point reading, and its digits land in x, y and z.
  switch (e.element.value_or(Element::Rotation)) {
    case Element::Mirror:
    case Element::Glide:
      e.kind = ParsedEntry::Kind::Plane;
      // Digit 2 is the plane position and digit 3 is the glide direction, so a mirror like "m10"
      // reads glide as 0.
      e.intersect = plane_quarters(digit(entry, 2));
      e.glide = digit(entry, 3);
      break;
    case Element::Centering:
      e.kind = ParsedEntry::Kind::Centring;
      // The centring digit sits where other kinds put the axis, so axis also holds it.
      e.cent = digit(entry, 1);
      break;
    case Element::Rotation:
    case Element::Screw:
    case Element::Inversion:
      e.kind = ParsedEntry::Kind::Point;
      e.screw = e.element == Element::Screw ? 1 : 0;
      e.x = quarters(entry, 2);
      e.y = quarters(entry, 3);
      e.z = quarters(entry, 4);
      break;
  }
  return e;
}

std::size_t complete_entry_length(char letter) {
  const EntryKind* kind = entry_kind(letter);
  return kind ? kind->length : 0;
}

bool entry_complete(std::string_view entry) { return parse_entry(entry).complete; }

std::optional<std::string> entry_error(std::string_view entry, bool monoclinic,
                                       std::string_view centring) {
  if (entry.empty()) return std::string("An empty entry is not a symmetry element.");
  const EntryKind* kind = entry_kind(entry.front());
  if (kind == nullptr)
    return about(entry, " is not a symmetry element: an entry begins with " + letter_list() + ".");
  // The digit check comes before the length check, so "m1x" is reported as a non-digit rather than
  // as a wrong length.
  for (std::size_t i = 1; i < entry.size(); ++i)
    if (entry[i] < '0' || entry[i] > '9')
      return about(entry, " is not a symmetry element: only digits may follow the letter.");
  // For example, "m1" has 2 characters against 3 and is offered "m10".
  if (entry.size() != kind->length)
    return about(entry, " has " + std::to_string(entry.size()) +
                            " characters; this kind of entry has " + std::to_string(kind->length) +
                            ", for example \"" + kind->example + "\".");

  const ParsedEntry e = parse_entry(entry);
  // Allows 0 to 2 quarters, that is positions 0 to 1/2.
  const auto quarters_ok = [](float v) { return v >= 0 && v <= 2; };
  if (e.kind == ParsedEntry::Kind::Centring) {
    // Refuses "L6" to "L9".
    if (e.cent > 5)
      return about(entry, ": the centring must be 0 (P), 1 (A), 2 (B), 3 (C), 4 (I) or 5 (F).");
    if (monoclinic && e.cent != 0 && e.cent != 3)
      return about(entry, ": the monoclinic system allows only P (L0) and C (L3) centring.");
    return std::nullopt;
  }
  if (e.element == Element::Inversion) {
    if (e.axis != 0) return about(entry, ": an inversion entry begins with \"i0\".");
  } else {
    if (e.axis < 1 || e.axis > 3) return about(entry, ": the axis must be 1 (a), 2 (b) or 3 (c).");
    if (monoclinic && e.axis != 2)
      return about(entry, ": in the monoclinic system the axis must be 2 (b, the unique axis).");
  }
  if (e.kind == ParsedEntry::Kind::Plane) {
    // The raw digit is tested because plane_quarters reads 7, 8 and 9 as that many quarters, which
    // at_eighth would not catch.
    if (digit(entry, 2) > 6)
      return about(entry,
                   ": the plane position must be 0, 1 (1/4), 2 (1/2), or for a d-glide "
                   "3 (1/8), 4 (3/8), 5 (5/8) or 6 (7/8).");
    // A glide entry with direction 0 would be a mirror, so it is refused here.
    if (e.element == Element::Glide && (e.glide < 1 || e.glide > kDiamondGlide))
      return about(entry, ": the glide direction must be 1, 2, 3 or 4 (d).");
    // For example, "m13" puts a mirror at 0.5 quarters, and the message reads "plane position 3
    // (1/8)".
    if (at_eighth(e.intersect) && e.glide != kDiamondGlide)
      return about(entry, std::string(": the plane position ") + entry[2] + " (" +
                              kEighths[plane_digit(e.intersect) - 3] +
                              ") is for a d-glide (direction 4) only.");
    // Tested before the centring check, so a monoclinic diagram gets this message and not the
    // request for L5.
    if (e.glide == kDiamondGlide && monoclinic)
      return about(entry, ": the monoclinic system has no d-glide (glide direction 4).");
    if (e.glide == kDiamondGlide && !d_glide_allowed(monoclinic, centring))
      return about(entry,
                   ": a d-glide (glide direction 4) needs an F-centred cell: enter L5 "
                   "first.");
    return std::nullopt;
  }
  if (!quarters_ok(e.x) || !quarters_ok(e.y) || !quarters_ok(e.z))
    return about(entry, ": each coordinate of the point must be 0, 1 (1/4) or 2 (1/2).");
  // Slot 0 serves an inversion, whose axis digit is 0, so this test always passes for it.
  const float along[] = {0, e.x, e.y, e.z};  // the point's coordinate along each axis
  // For example, "r3210" (axis c, z = 0) is accepted, while "r3211" is refused.
  if (along[e.axis] != 0) return about(entry, ": the coordinate along the axis itself must be 0.");
  return std::nullopt;
}

}  // namespace tessarin
