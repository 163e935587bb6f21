/*
 * Judges a typed space-group name against the group the student built and returns a verdict with
 * one sentence for the student. Typed text first passes through normalized_group_name, which turns
 * the subscripts ₀ to ₆, minus signs and overbars into ASCII, drops spaces and shortens full
 * orthorhombic symbols. check_group_name then tries three things in order: a bare number, a direct
 * match with the built group's own symbols, and gemmi's name lookup. The lookup result decides
 * between a wrong type, another origin and another setting.
 */
#include "group/quiz.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "group/tables.hpp"

namespace tessarin {

namespace {

// Replaces every occurrence of `from` with `to`.
void replace_all(std::string& s, std::string_view from, std::string_view to) {
  // Searching resumes after the inserted text, so a replacement that itself contains `from` is not
  // rescanned and the loop still ends.
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

std::string quoted(std::string_view typed) { return "\u201c" + std::string(typed) + "\u201d"; }

}  // namespace

std::string normalized_group_name(std::string_view typed) {
  std::string s(typed);
  // Subscript digits, the minus sign, and a bar written over the digit.
  static const char* const subscripts[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆"};
  // Only the subscripts zero to six are mapped, e.g. "2₁" becomes "21".
  for (int d = 0; d <= 6; ++d) replace_all(s, subscripts[d], std::string(1, char('0' + d)));
  replace_all(s, "\u2212", "-");
  for (const char* bar : {"\u0304", "\u0305"})
    for (std::size_t at = s.find(bar); at != std::string::npos; at = s.find(bar)) {
      s.erase(at, std::string_view(bar).size());
      // The bar is a combining mark after its digit, so the minus goes before the single byte
      // preceding it: "1̄" becomes "-1". The search restarts from the front because erasing and
      // inserting shift positions.
      if (at > 0) s.insert(at - 1, "-");
    }
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '_' && c != '\t') out += c;
  // The full orthorhombic symbol names the same setting as its short form.
  static const std::regex full(
      R"(^([A-Za-z])(?:\d+/([a-z]))(?:\d+/([a-z]))(?:\d+/([a-z]))(:\d)?$)");
  std::smatch mt;
  // "P21/n21/m21/a" becomes "Pnma" and "P2/b2/a2/n:2" becomes "Pban:2"; monoclinic forms such as
  // "P121/c1" do not match and are kept.
  if (std::regex_match(out, mt, full))
    out = mt.str(1) + mt.str(2) + mt.str(3) + mt.str(4) + mt.str(5);
  // Only the first character is upper-cased, so "pnma" reads as "Pnma" while the lower-case glide
  // letters keep their case.
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

QuizAnswer check_group_name(const GroupReport& built, std::string_view typed) {
  if (!built.identified())
    return {QuizVerdict::NotIdentified,
            "The group built has not been identified, so no name fits it."};
  const std::string name = normalized_group_name(typed);
  const std::string number = "No. " + std::to_string(built.number);
  // Both sides are normalized, so spaced symbols such as "P 1 21/c 1" compare as "P121/c1" with
  // the typed form.
  const auto same = [](const std::string& a, const std::string& b) {
    return normalized_group_name(a) == normalized_group_name(b);
  };

  if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    // Longer digit strings become 0 and are rejected, which keeps stoi from overflowing: "0014" is
    // Unrecognised while "14" is checked.
    const int n = name.size() <= 3 ? std::stoi(name) : 0;
    if (n < 1 || n > 230)
      return {QuizVerdict::Unrecognised,
              quoted(typed) + " is not a space-group number (1 to 230)."};
    // A number names only the type, so it is Correct for the built number whatever the setting.
    if (n != built.number)
      return {QuizVerdict::Wrong, "No: the group built is not No. " + name + "."};
    return {QuizVerdict::Correct,
            "Yes: the group built is " + number + ", here written " + built.symbol + "."};
  }
  // An empty e-symbol is skipped so that it never counts as a match.
  if (!name.empty() && (same(name, built.symbol) || same(name, built.short_symbol) ||
                        (!built.e_symbol.empty() && same(name, built.e_symbol))))
    return {QuizVerdict::Correct, "Yes: the group built is " + built.symbol + " (" + number + ")."};

  // The lookup still finds spellings that differ from the built symbols, such as another axis
  // setting of the same type.
  const std::optional<int> index = group::table_index_by_name(name);
  if (!index)
    return {QuizVerdict::Unrecognised,
            quoted(typed) + " is not a space-group symbol this program knows."};
  if (group::table_number(*index) != built.number)
    return {QuizVerdict::Wrong, "No: " + quoted(typed) + " is No. " +
                                    std::to_string(group::table_number(*index)) +
                                    ", another space-group type."};

  const std::string symbol = group::table_symbol(*index);
  const bool originGiven = name.find(':') != std::string::npos;
  // The character '1' or '2', or 0 when the built group has one origin.
  const char builtOrigin = static_cast<char>(built.origin_choice ? '0' + built.origin_choice : 0);
  // Without a cell of its own the built group sits in a table setting and can be compared by
  // operations. In another cell, any name reaching here ends as OtherSetting.
  if (built.cell.empty()) {
    // The setting found, or one with the very same operations.
    const std::optional<int> found = group::table_index_by_name(
        built.symbol + (builtOrigin ? std::string(":") + builtOrigin : std::string()));
    // For Pban built with origin choice 2 the lookup name is "Pban:2", and the typed setting
    // counts when its operations equal that one's.
    const bool sameOps = found && group::same_operations(*index, *found);
    // The built symbol typed without ":1" or ":2" is accepted whichever origin was used.
    if (sameOps || (symbol == built.symbol && !originGiven))
      return {QuizVerdict::Correct,
              "Yes: the group built is " + built.symbol + " (" + number + ")."};
    // Reached only when an origin was typed whose operations differ, so table_origin_choice gives
    // the typed choice.
    if (symbol == built.symbol)
      return {QuizVerdict::OtherOrigin,
              "Right setting, but the group was built with origin choice " +
                  std::to_string(built.origin_choice) + ", not " +
                  std::string(1, group::table_origin_choice(*index)) + "."};
  }
  std::string where;
  // The tabulated symbol is shown only when it differs from the built one.
  if (!built.cell.empty())
    where = built.tabulated_symbol != built.symbol
                ? " (" + built.tabulated_symbol + " in the cell " + built.cell + ")"
                : " in the cell " + built.cell;
  return {QuizVerdict::OtherSetting, "Right type (" + number +
                                         "), but as built the group is written " + built.symbol +
                                         where + "."};
}

}  // namespace tessarin
