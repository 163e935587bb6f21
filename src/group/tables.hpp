// The space-group settings the identification compares against: gemmi's
// table of the settings of the International Tables (each orthorhombic group
// in its six axis settings, the monoclinic ones with their unique axes and
// cell choices, both origin choices where a group has two), plus gemmi's
// settings in enlarged cells that a centring entry can give a triclinic or
// monoclinic group ("C 1", "I -1", "C 1 1 2", "F 1 2/m 1").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "group/symop.hpp"

namespace tessarin::group {

struct Setting {
  int index = 0;                // position in gemmi's table; earlier settings win ties
  int number = 0;               // the space-group number of the Tables
  std::string symbol;           // "P 1 21/c 1", "P b n m"
  std::string short_symbol;     // "P21/c", "Pbnm"
  std::string e_symbol;         // the 2016 symbol with e where it differs ("C m c e"), else empty
  char origin_choice = 0;       // '1', '2' or 0 for a group with one origin
  std::string qualifier;        // gemmi's setting code: "cab", "ba-c", "b2", ...
  bool standard = false;        // this setting is the one the Tables print for the number
  std::uint64_t signature = 0;  // of the rotation parts and centring vectors
  std::vector<std::uint32_t> rotations;  // rotation keys, ascending
  std::vector<Vec> centring;             // the centring vectors with zero, ascending
  std::vector<std::uint32_t> cosets;     // per rotation: its translations modulo the centring
  std::vector<Op> representatives;       // per rotation: the coset representative of the Tables
};

const std::vector<Setting>& settings();
const Setting& standard_setting(int number, char origin_choice);

// The key of the translation t modulo the centring vectors: the smallest key
// among the t + c, all wrapped.
inline std::uint32_t coset_key(const Vec& t, const std::vector<Vec>& centring) {
  std::uint32_t best = UINT32_MAX;
  for (const Vec& c : centring) {
    const std::uint32_t k = vec_key(wrap(add(t, c)));
    if (k < best) best = k;
  }
  return best;
}
std::uint64_t signature(const std::vector<std::uint32_t>& rotations,
                        const std::vector<Vec>& centring);

// A symbol typed by someone, as gemmi's name lookup understands it (spaces
// optional, e-symbols, monoclinic short symbols, ":1"/":2"): the table
// position, or nothing.
std::optional<int> table_index_by_name(const std::string& name);
int table_number(int index);
std::string table_symbol(int index);
char table_origin_choice(int index);
// Whether two table settings have the same operations.
bool same_operations(int indexA, int indexB);

}  // namespace tessarin::group
