// Number <-> text conversions shared by the dialogs and the export tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessarin {

// Lenient text-to-number conversion: leading blanks and a sign are allowed,
// the longest leading decimal number is read, anything after it is ignored,
// and a text that does not begin with a number gives 0. The decimal point is
// always "." whatever the locale. A number too large for a double gives an
// infinity (so callers can refuse it), one too small gives 0.
double lenient_number(std::string_view text);

// The length of the valid UTF-8 sequence at the start of `s` (not empty) and
// its code point, or 0 when it is not one (overlong forms, surrogates and
// values past U+10FFFF included).
std::size_t utf8_sequence(std::string_view s, char32_t& code);

// `text` fit to be quoted in a one-line message, whatever bytes it came as:
// control characters as \n, \t, \r or \xNN; the C1 controls, the Unicode
// line and paragraph separators and the bidirectional controls (which would
// show the rest of the message reversed) as \uNNNN; each byte that is not
// part of valid UTF-8 as \xNN. Everything else, backslashes included, is
// kept as it is. Past `limit` characters of the text the rest is left out
// and "…" stands for it.
std::string printable(std::string_view text,
                      std::size_t limit = std::string_view::npos);

// `s` without the blanks and tabs around it.
std::string_view trimmed(std::string_view s);

// A whole decimal number and nothing else (blanks around it allowed, "." as
// the decimal point whatever the locale); infinities and NaN are refused.
std::optional<double> strict_number(std::string_view s);

// Shortest decimal text that reads back to the same single-precision value.
std::string shortest_text(float value);

// Decimal text of an integer ("0" ... "5" for the entry digits).
std::string shortest_text(long long value);

}  // namespace tessarin
