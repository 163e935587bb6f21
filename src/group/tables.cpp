#include "group/tables.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace tessarin::group {

namespace {

// gemmi lists the settings of the International Tables first, in their
// order; the entries after these are extra names, of which only the ones in
// another cell (a basis change with a determinant other than 1) are settings
// in their own right: the others repeat a setting with its origin moved.
constexpr std::size_t kTablesSettings = 530;

// In a few centred groups the Tables list a coset representative that
// differs by a centring translation from the one the Hall symbol generates.
// These are the Tables' own, for the rotation parts where they differ.
struct Representatives {
  const char* symbol;
  char origin_choice;
  const char* triplets;  // separated by ';'
};
const Representatives kTablesRepresentatives[] = {
    {"I 21 21 21", 0, "-x+1/2,-y,z+1/2; x+1/2,-y+1/2,-z"},
    {"I b a 2", 0, "x+1/2,-y+1/2,z; -x+1/2,y+1/2,z"},
    {"C m c a", 0, "-x,-y+1/2,z+1/2; -x,y+1/2,-z+1/2; x,y+1/2,-z+1/2; x,-y+1/2,z+1/2"},
    {"C m m a", 0, "-x,-y+1/2,z; -x,y+1/2,-z; x,y+1/2,-z; x,-y+1/2,z"},
    {"C c c a", '1', "-x,-y+1/2,-z+1/2; x,y+1/2,-z+1/2; x,-y+1/2,z+1/2; -x,y+1/2,z+1/2"},
    {"I b a m", 0, "-x+1/2,y+1/2,-z; x+1/2,-y+1/2,-z; x+1/2,-y+1/2,z; -x+1/2,y+1/2,z"},
    {"I b c a", 0, "-x+1/2,-y,z+1/2; x+1/2,-y+1/2,-z; x+1/2,y,-z+1/2; -x+1/2,y+1/2,z"},
};

bool in_another_cell(const gemmi::SpaceGroup& sg) {
  const int d = sg.basisop().det_rot();
  return std::abs(d) != kDen * kDen * kDen;
}

std::string e_symbol_of(std::size_t index) {
  for (const gemmi::SpaceGroupAltName& alt : gemmi::spacegroup_tables::alt_names)
    if (static_cast<std::size_t>(alt.pos) == index && std::strchr(alt.hm, 'e') != nullptr)
      return alt.hm;
  return {};
}

void use_tables_representatives(Setting& s) {
  for (const Representatives& r : kTablesRepresentatives) {
    if (s.symbol != r.symbol || s.origin_choice != r.origin_choice) continue;
    std::string all = r.triplets;
    std::size_t start = 0;
    while (start < all.size()) {
      const std::size_t end = std::min(all.find(';', start), all.size());
      const Op op = gemmi::parse_triplet(all.substr(start, end - start)).wrap();
      start = end + 1;
      for (std::size_t i = 0; i < s.rotations.size(); ++i)
        // The same coset, so the group stays the same; only the listing changes.
        if (s.rotations[i] == rot_key(op.rot) && s.cosets[i] == coset_key(op.tran, s.centring))
          s.representatives[i] = op;
    }
  }
}

Setting make_setting(std::size_t index) {
  const gemmi::SpaceGroup& sg = gemmi::spacegroup_tables::main[index];
  const gemmi::GroupOps ops = sg.operations();
  Setting s;
  s.index = static_cast<int>(index);
  s.number = sg.number;
  s.symbol = sg.hm;
  s.short_symbol = sg.short_name();
  s.e_symbol = e_symbol_of(index);
  s.origin_choice = sg.ext == '1' || sg.ext == '2' ? sg.ext : 0;
  s.qualifier = sg.qualifier;
  s.standard = s.symbol == gemmi::get_spacegroup_reference_setting(sg.number).hm;
  for (const Vec& c : ops.cen_ops) s.centring.push_back(wrap(c));
  std::sort(s.centring.begin(), s.centring.end());
  std::vector<Op> reps;
  for (Op op : ops.sym_ops) reps.push_back(op.wrap());
  std::sort(reps.begin(), reps.end(),
            [](const Op& a, const Op& b) { return rot_key(a.rot) < rot_key(b.rot); });
  for (const Op& op : reps) {
    s.rotations.push_back(rot_key(op.rot));
    s.cosets.push_back(coset_key(op.tran, s.centring));
    s.representatives.push_back(op);
  }
  s.signature = signature(s.rotations, s.centring);
  use_tables_representatives(s);
  return s;
}

std::vector<Setting> make_settings() {
  std::vector<Setting> all;
  const std::size_t n = std::size(gemmi::spacegroup_tables::main);
  for (std::size_t i = 0; i < n; ++i)
    if (i < kTablesSettings || in_another_cell(gemmi::spacegroup_tables::main[i]))
      all.push_back(make_setting(i));
  return all;
}

const gemmi::SpaceGroup& table_entry(int index) {
  return gemmi::spacegroup_tables::main[static_cast<std::size_t>(index)];
}

}  // namespace

std::uint64_t signature(const std::vector<std::uint32_t>& rotations,
                        const std::vector<Vec>& centring) {
  // FNV-1a over the keys; equal signatures are confirmed element by element.
  std::uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](std::uint32_t k) {
    h ^= k;
    h *= 1099511628211ull;
  };
  for (std::uint32_t r : rotations) mix(r);
  mix(UINT32_MAX);
  for (const Vec& c : centring) mix(vec_key(c));
  return h;
}

const std::vector<Setting>& settings() {
  static const std::vector<Setting> all = make_settings();
  return all;
}

const Setting& standard_setting(int number, char origin_choice) {
  for (const Setting& s : settings())
    if (s.number == number && s.standard &&
        (origin_choice == 0 || s.origin_choice == origin_choice))
      return s;
  return settings().front();  // not reached for the numbers 1..230
}

std::optional<int> table_index_by_name(const std::string& name) {
  const gemmi::SpaceGroup* sg = gemmi::find_spacegroup_by_name(name);
  if (sg == nullptr) return std::nullopt;
  return static_cast<int>(sg - gemmi::spacegroup_tables::main);
}

int table_number(int index) { return table_entry(index).number; }
std::string table_symbol(int index) { return table_entry(index).hm; }
char table_origin_choice(int index) {
  const char ext = table_entry(index).ext;
  return ext == '1' || ext == '2' ? ext : 0;
}

bool same_operations(int indexA, int indexB) {
  return table_entry(indexA).operations().is_same_as(table_entry(indexB).operations());
}

}  // namespace tessarin::group
