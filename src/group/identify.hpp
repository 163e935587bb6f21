// The space group the student built: the group the operations of the
// complete entries generate, named with the International Tables' settings
// (through gemmi's table), with its operations written as the Tables write
// them. It only reads the record, and works in exact integer arithmetic.
//
// How a group is named:
// - In the cell as built, every tabulated setting with the same rotation
//   parts and centring vectors is tried with its origin shifted in steps of
//   1/8 along each axis. The match with the smallest shift wins: no shift
//   first, then fewer non-zero components, then the smaller sum of the
//   components. Among matches with shifts of the same size, the setting that
//   comes first in gemmi's table wins (the standard setting and origin choice
//   1 come first), then the shift whose components come first in order.
// - When no setting fits the cell as built, a smaller cell is used: an axis
//   is halved when the elements generate the translation of half of it, and a
//   monoclinic group whose centring vector lies in its plane gets the cell
//   edge halfway along that vector. The group is then named in that cell, and
//   for a monoclinic or triclinic group that needed no halving the symbol is
//   also written in the cell as built ("B 1 m 1").
// - The operations are listed one per coset of the translations, in the
//   Tables' order of rotation parts (1, 2z, 2y, 2x, -1, mz, my, mx, which
//   every monoclinic and orthorhombic listing follows in its own axes; gemmi
//   generates the orthorhombic ones as 1, 2z, 2x, 2y, so the order is not
//   taken from it). The representatives are those gemmi generates from the
//   setting's Hall symbol, except in I 21 21 21, I b a 2, C m c e, C m m e,
//   C c c e (origin 1), I b a m and I b c a, where the Tables choose another
//   representative in the standard setting; both describe the same group.
// - Each operation is named by its own glide or screw vector, as the
//   Tables' symmetry-operation blocks do. A plane that carries two glides with
//   perpendicular vectors (a double glide plane, written e since 2016) is
//   marked in `GroupOperation::element`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/module1.hpp"

namespace tessarin {

// A fractional vector in 24ths of the cell edges: the model's, so that a
// step's place and a group's element compare directly.
using GroupVector = Vec24;

struct GroupOperation {
  int number = 0;       // (1), (2), ... in the Tables' order
  std::string triplet;  // "-x, y+1/2, -z+1/2"
  std::string symbol;   // "2(0,½,0) 0,y,¼", "c x,¼,z", "-1 0,0,0", "n(½,½,0) x,y,¼"
  // The symmetry element's letter: "e" for a double glide plane, otherwise
  // the operation's own ("1", "2", "2₁", "-1", "m", "a", "b", "c", "n", "d").
  std::string element;
  // The operation itself in the cell as built, as gemmi's Op holds it (the
  // group layer works with that type; this header stays free of gemmi so
  // that the renderer does not need it): rotation[row][column] with entries
  // -24, 0, 24, and the translation in 24ths, each component in [0, 24).
  std::array<std::array<int, 3>, 3> rotation{{{24, 0, 0}, {0, 24, 0}, {0, 0, 24}}};
  GroupVector translation{};
};

// The image of `point` (fractional coordinates) under `op`, not reduced into
// the cell.
std::array<double, 3> apply(const GroupOperation& op, const std::array<double, 3>& point);

// The Tables' priority among the letters of the glides one plane may carry:
// m, e, a, b, c, n, d; any other letter comes after them.
int glide_rank(char letter);

struct UndeclaredTranslation {
  GroupVector vector{};  // in 24ths, each component in [0, 24)
  int step = 0;          // the entry (1-based) whose operation first generated it; 0 if unknown
};

struct GroupReport {
  enum class Status { Identified, NotIdentifiable };
  Status status = Status::NotIdentifiable;
  std::string problem;  // why not, for NotIdentifiable

  int number = 0;               // 1..230
  std::string symbol;           // full symbol of the setting as built: "P 1 21/c 1", "P b n m"
  std::string short_symbol;     // "P21/c", "Pbnm"
  std::string e_symbol;         // the 2016 spelling with e where it differs ("C m c e"),
                                // which the description leads with
  std::string standard_symbol;  // the standard setting of the number: "P n m a"
  std::string setting;          // gemmi's code of a non-standard setting ("cab", "b2"), else empty
  int origin_choice = 0;        // 1 or 2 for a group with two origin choices, else 0
  GroupVector origin{};         // where the tabulated setting's origin lies, in the cell as built
  // The cell the group is named in, when it is not the cell as built
  // ("a/2, b, c"; "a, b, a/2+c/2"); empty otherwise.
  std::string cell;
  std::string tabulated_symbol;  // the tabulated setting matched in that cell ("P 1 m 1")

  std::vector<GroupOperation> operations;  // one per coset representative
  std::vector<GroupVector> centring;       // the pure translations, (0,0,0) first
  std::string centring_text;               // "(0,0,0)+ (½,½,0)+"
  std::vector<UndeclaredTranslation> undeclared;

  bool identified() const { return status == Status::Identified; }
  // The symbol as the Tables write it today: the e spelling where there is
  // one, else `symbol`.
  const std::string& today_symbol() const { return e_symbol.empty() ? symbol : e_symbol; }
  // "P 1 21/c 1 (No. 14)", "P b n m (No. 62, P n m a in setting cab)",
  // "P -1 (No. 2), origin at ¼, 0, 0", "P b a n (No. 50, origin choice 2)".
  std::string description() const;
};

GroupReport identify_group(const Module1& m);

// "these elements generate the translation (½, 0, 0)"
std::string translation_warning(const UndeclaredTranslation& t);

// The export text:
//   group: <number> <symbol>[:1|:2]
//   origin: <x,y,z>
//   cell: <cell>                        (only when named in another cell)
//   translation: <x,y,z>                (one per undeclared translation)
//   op: <triplet>  <symbol and location> (one per operation)
// and "group: not identified (<why>)" alone when the group has no name.
std::string group_text(const GroupReport& r);

}  // namespace tessarin
