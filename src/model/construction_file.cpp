#include "model/construction_file.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "model/construction.hpp"
#include "model/entry.hpp"
#include "model/text.hpp"

namespace tessarin {

namespace {

using Words = std::vector<std::string_view>;
using Why = std::optional<std::string>;  // why a line is refused, nothing when it is fine

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr float kStartPosition = 0.1f;  // each coordinate of the start-up general position

// What the file says, gathered before anything is built. A line left out
// keeps the value the program starts with; the system has no default.
struct Plan {
  std::size_t headerLine = 0;  // 0 until seen, like the other line numbers
  std::size_t systemLine = 0;
  std::size_t positionLine = 0;
  std::size_t symbolsLine = 0;
  std::size_t positionsLine = 0;
  bool monoclinic = false;
  float x = kStartPosition, y = kStartPosition, z = kStartPosition;
  std::size_t positionAt = 0;  // entries before the position line
  bool symbols = true;
  bool positions = false;
  std::vector<std::pair<std::size_t, std::string>> entries;  // line, entry
};

std::string header_text() {
  return "tessarin construction " + std::to_string(kConstructionFormatVersion);
}

LoadResult refused(std::size_t line, std::string_view why) {
  LoadResult r;
  r.ok = false;
  r.line = line;
  r.message = "line " + std::to_string(line) + ": ";
  r.message += why;
  return r;
}

std::string hex(const char* format, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Why a line is not plain UTF-8 text: an invalid byte or a control character
// other than a tab. A carriage return gets its own word, since a file with
// old Mac line ends is one long line of them.
Why text_fault(std::string_view line) {
  for (std::size_t column = 1; !line.empty(); ++column) {
    char32_t code = 0;
    const std::size_t length = utf8_sequence(line, code);
    if (length == 0)
      return hex("byte 0x%02X", static_cast<unsigned char>(line.front())) + " (character " +
             std::to_string(column) + ") is not UTF-8 text; save the file as UTF-8";
    if (code == '\r')
      return std::string("a carriage return inside the line; lines end with LF or CR LF");
    if ((code < 0x20 && code != '\t') || code == 0x7F)
      return "control character " + hex("U+%04X", static_cast<unsigned>(code)) + " (character " +
             std::to_string(column) + ") is not allowed";
    line.remove_prefix(length);
  }
  return std::nullopt;
}

// `word` in quotes for a message, spelled so that it stays on one line and
// reads in order, and cut short when long.
std::string quote(std::string_view word) { return "\"" + printable(word, 40) + "\""; }

Words words(std::string_view s) {
  Words out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

Why read_header(const Words& w) {
  if (w.size() < 2 || w[0] != "tessarin" || w[1] != "construction")
    return "not a Tessarin construction: the file must begin with \"" + header_text() + "\"";
  const auto bad = [&] { return "the first line must read \"" + header_text() + "\""; };
  if (w.size() < 3) return bad();
  const std::string_view v = w[2];
  if (!std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return bad() + " (" + quote(v) + " is not a format version)";
  long long version = 0;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), version);
  if (r.ec == std::errc() && version == 0) return bad() + " (0 is not a format version)";
  // A newer format is named as such before anything else on its first line
  // can be found wrong.
  if (r.ec != std::errc() || version > kConstructionFormatVersion)
    return "the file is in format " + printable(v, 12) + ", newer than this Tessarin reads (" +
           std::to_string(kConstructionFormatVersion) + "); open it with a newer Tessarin";
  if (w.size() != 3) return bad();
  return std::nullopt;
}

// Records that a line of a kind the file may hold once is on line `number`.
Why once(std::size_t& seen, std::size_t number, std::string_view keyword) {
  if (seen != 0)
    return "a second " + quote(keyword) + " line (the first is line " +
           std::to_string(seen) + ")";
  seen = number;
  return std::nullopt;
}

std::string must_follow(std::string_view keyword, std::string_view what) {
  return quote(keyword) + " must be followed by " + std::string(what);
}

// A coordinate of the general position. Read straight to single precision,
// so that any decimal typed gets the nearest single, which rounding it to a
// double first does not always give.
Why read_coordinate(std::string_view word, float& value) {
  std::string_view s = word;
  const bool negative = !s.empty() && s.front() == '-';
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  const bool starts = !s.empty() && (s.front() == '.' || (s.front() >= '0' && s.front() <= '9'));
  float v = 0.0f;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (!starts || r.ec == std::errc::invalid_argument || r.ptr != s.data() + s.size()) {
    std::string why = quote(word) + " is not a number";
    if (word.find(',') != std::string_view::npos) why += "; write decimals with a point, as in 0.3";
    return why;
  }
  if (r.ec == std::errc::result_out_of_range) {
    if (std::abs(lenient_number(s)) >= 1.0)
      return quote(word) + " is too large for a coordinate (the limit is about 3.4e38)";
    v = 0.0f;  // too small for single precision: as the position dialog reads it
  }
  value = negative ? -v : v;
  return std::nullopt;
}

Why read_switch(const Words& w, std::string_view keyword, bool& value) {
  if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return must_follow(keyword, "on or off");
  value = w[1] == "on";
  return std::nullopt;
}

// One line after the header, already split into words.
Why read_fact(const Words& w, std::size_t number, Plan& plan) {
  const std::string_view keyword = w[0];
  if (keyword == "system") {
    if (w.size() != 2 || (w[1] != "orthorhombic" && w[1] != "monoclinic"))
      return must_follow(keyword, "orthorhombic or monoclinic");
    if (Why why = once(plan.systemLine, number, keyword)) return why;
    // The steps are taken in the order written, and they depend on the system.
    if (plan.positionLine != 0 || !plan.entries.empty())
      return std::string("the \"system\" line must come before the position and the entries");
    plan.monoclinic = w[1] == "monoclinic";
    return std::nullopt;
  }
  if (keyword == "position") {
    if (w.size() != 4) return must_follow(keyword, "three numbers x y z, as in 0.1 0.1 0.1");
    for (std::size_t k = 0; k < 3; ++k)
      if (Why why = read_coordinate(w[k + 1], k == 0 ? plan.x : k == 1 ? plan.y : plan.z))
        return why;
    plan.positionAt = plan.entries.size();
    return once(plan.positionLine, number, keyword);
  }
  if (keyword == "entry") {
    if (w.size() != 2) return must_follow(keyword, "one entry, as in m10");
    const std::string_view entry = w[1];
    // Entries are plain ASCII; anything else is refused here so that the
    // entry, quoted in the model's messages, cannot break the message's line.
    if (!std::all_of(entry.begin(), entry.end(), [](char c) { return c > ' ' && c < 0x7F; }))
      return quote(entry) + " is not an entry: an entry is a letter and digits, as in m10";
    plan.entries.emplace_back(number, std::string(entry));
    return std::nullopt;
  }
  if (keyword == "symbols") {
    if (Why why = read_switch(w, keyword, plan.symbols)) return why;
    return once(plan.symbolsLine, number, keyword);
  }
  if (keyword == "positions") {
    if (Why why = read_switch(w, keyword, plan.positions)) return why;
    return once(plan.positionsLine, number, keyword);
  }
  if (keyword == "tessarin") return once(plan.headerLine, number, header_text());
  return "unknown keyword " + quote(keyword) +
         "; a line begins with system, position, entry, symbols or positions";
}

// The file of a construction whose general position is set after its first
// `positionAt` entries.
std::string compose(const Module1& m, const std::vector<std::string>& entries,
                    std::size_t positionAt) {
  std::string out = header_text() + "\n";
  out += is_monoclinic(m) ? "system monoclinic\n" : "system orthorhombic\n";
  for (std::size_t i = 0; i <= entries.size(); ++i) {
    if (i == positionAt)
      out += "position " + shortest_text(m.pos[1][1]) + " " + shortest_text(m.pos[2][1]) + " " +
             shortest_text(m.pos[3][1]) + "\n";
    if (i < entries.size()) out += "entry " + entries[i] + "\n";
  }
  out += m.sym != 0 ? "symbols on\n" : "symbols off\n";
  out += m.eqpos != 0 ? "positions on\n" : "positions off\n";
  return out;
}

}  // namespace

std::string write_construction(const Module1& m) {
  std::vector<std::string> entries;
  for (const NumberedStep& s : complete_steps(m)) entries.push_back(m.comm[s.number]);
  // The positions are the general position's images as the steps produced
  // them: regenerated from the general position alone by the last Undo,
  // replaced centring or move of the general position, then extended by each
  // later step. Their order and the copies just outside the cell depend on
  // where that happened, so the position line goes there.
  const auto at = static_cast<std::size_t>(std::clamp<Integer>(m.regenerated, 0, static_cast<Integer>(entries.size())));
  return compose(m, entries, at);
}

LoadResult read_construction(std::string_view text, Module1& m) {
  if (text.size() > kMaxConstructionFileBytes) {
    // Name the line that holds the first byte too many.
    const auto head = text.substr(0, kMaxConstructionFileBytes);
    const auto line = 1 + static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
    return refused(line, "the file goes on past " + std::to_string(kMaxConstructionFileBytes) +
                             " bytes, far more than a construction holds");
  }
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  Plan plan;
  std::size_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > kMaxConstructionLineBytes)
      return refused(number, "the line is longer than " +
                                 std::to_string(kMaxConstructionLineBytes) + " bytes");
    if (Why why = text_fault(line)) return refused(number, *why);
    const Words w = words(line.substr(0, line.find('#')));
    if (w.empty()) continue;  // blank or comment
    if (plan.headerLine == 0) {
      if (Why why = read_header(w)) return refused(number, *why);
      plan.headerLine = number;
      continue;
    }
    if (Why why = read_fact(w, number, plan)) return refused(number, *why);
  }
  if (number == 0)
    return refused(1, "the file is empty; it must begin with \"" + header_text() + "\"");
  if (plan.headerLine == 0)
    return refused(number, "the file ends without its \"" + header_text() + "\" line");
  if (plan.systemLine == 0)
    return refused(plan.headerLine,
                   "the file has no \"system\" line; add \"system orthorhombic\" or \"system "
                   "monoclinic\"");

  // Until its line the general position is the start-up one, whatever `m` has.
  Module1 trial = m;
  new_diagram(trial);
  set_lattice_system(trial, plan.monoclinic);
  // Never refused: the operation list holds the identity alone.
  (void)set_general_position(trial, kStartPosition, kStartPosition, kStartPosition);
  for (std::size_t i = 0; i <= plan.entries.size(); ++i) {
    if (i == plan.positionAt && plan.positionLine != 0)
      if (Outcome o = set_general_position(trial, plan.x, plan.y, plan.z); !o)
        return refused(plan.positionLine, o.message);
    if (i == plan.entries.size()) break;
    const auto& [line, entry] = plan.entries[i];
    if (Outcome o = apply_entry(trial, entry); !o) return refused(line, o.message);
  }
  trial.sym = plan.symbols ? 1 : 0;
  trial.eqpos = plan.positions ? 1 : 0;
  m = std::move(trial);
  return {};
}

}  // namespace tessarin
