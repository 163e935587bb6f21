// Constructions kept in a small text file (".tessarin") that teachers can read
// and edit by hand: the lattice system, the general position, the entries in
// order and the two display switches, one fact a line. The format is described
// for its readers in docs/construction-file.md.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/module1.hpp"

namespace tessarin {

// The file name extension, without the dot.
inline constexpr const char* kConstructionFileExtension = "tessarin";
// The format version this program writes and the newest it reads.
inline constexpr int kConstructionFormatVersion = 1;
// Larger files are refused unread; a real construction is well under 1 KiB, so
// a caller reading from disk need never read more than one byte past this.
inline constexpr std::size_t kMaxConstructionFileBytes = 64 * 1024;
// Longer lines are refused (comments included).
inline constexpr std::size_t kMaxConstructionLineBytes = 1024;

struct LoadResult {
  bool ok = true;
  std::size_t line = 0;  // the line the message names when !ok, from 1
  std::string message;   // one line, "line 4: ...", when !ok

  explicit operator bool() const { return ok; }
};

// The construction of `m` as a file: its system, general position, complete
// entries (an entry still being answered is left out) and display switches.
std::string write_construction(const Module1& m);

// Builds the construction of `text` as the menus and dialogs would (New, the
// system, the general position, each entry in order, then the display
// switches) into a copy of `m`, which keeps everything the file does not
// carry: geometry, preferences and identity. Only a file accepted as a whole
// replaces `m`; otherwise `m` is left exactly as it was and the result names
// the first line at fault.
LoadResult read_construction(std::string_view text, Module1& m);

}  // namespace tessarin
