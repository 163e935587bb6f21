/*
 * Text helpers for numbers and for showing user text. lenient_number takes whatever number a
 * string begins with, reads anything else as 0, and turns overflow into infinity. strict_number
 * accepts a field only if the whole of it is one finite number. utf8_sequence decodes one
 * character. printable builds on it to show text in messages, escaping control, separator and
 * reordering characters and cutting off after a set number of characters. shortest_text writes
 * values in their shortest form.
 */
#include "model/text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tessarin {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number at the start of s (digits, optional point,
// optional exponent), 0 when s does not begin with one. Words such as "inf"
// and "nan" are not numbers here.
std::size_t number_length(std::string_view s) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  // The exponent is taken only when digits follow, so "1e" and "1e+" have length 1.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && is_digit(s[j])) {
      while (j < s.size() && is_digit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// Decimal order of magnitude of a well-formed number text that from_chars
// found out of range: positive means too large, otherwise too small.
long long order_of_magnitude(std::string_view s) {
  // For example, "123e400" gives 2 + 400 = 402, which is too large; "0.0001e-400" gives -4 - 400 =
  // -404, which is too small.
  long long order = 0;
  std::size_t i = 0;
  long long intDigits = 0;
  bool seenNonZero = false;
  while (i < s.size() && is_digit(s[i])) {
    if (s[i] != '0') seenNonZero = true;
    if (seenNonZero) ++intDigits;
    ++i;
  }
  if (seenNonZero) {
    order = intDigits - 1;
  } else {
    long long zeros = 0;
    if (i < s.size() && s[i] == '.') ++i;
    while (i < s.size() && s[i] == '0') ++i, ++zeros;
    order = -zeros - 1;
  }
  const std::size_t e = s.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::string_view ex = s.substr(e + 1);
    const bool negative = !ex.empty() && ex.front() == '-';
    if (!ex.empty() && (ex.front() == '-' || ex.front() == '+')) ex.remove_prefix(1);
    long long value = 0;
    for (char c : ex) {
      // Only digits remain here, because the text was cut to the length number_length found.
      value = value * 10 + (c - '0');
      if (value > 100000) break;  // far beyond any double either way
    }
    order += negative ? -value : value;
  }
  return order;
}

}  // namespace

// Skips leading white space, takes one sign, and ignores whatever follows the number: "  -2.5cm"
// gives -2.5, and "abc" gives 0.
double lenient_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::string_view rest = text.substr(i);
  const std::size_t n = number_length(rest);
  if (n == 0) return 0.0;
  const std::string_view number = rest.substr(0, n);
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range)
    value = order_of_magnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  else if (result.ec != std::errc())
    value = 0.0;
  // The sign is applied last, so "-1e999" gives negative infinity.
  return negative ? -value : value;
}

// `s` must not be empty, because its first byte is read unchecked. The result is 0 for a bad lead
// byte, a truncated sequence, a bad continuation byte, an overlong form (for example C0 80 decodes
// to 0, below 0x80), anything past 0x10FFFF, and surrogates.
std::size_t utf8_sequence(std::string_view s, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Strips only spaces and tabs, not line breaks.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<double> strict_number(std::string_view s) {
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  // A lone "-" leaves '-' as the first character and is refused; words such as "inf" and "nan" are
  // refused here too, before from_chars sees them.
  const char first = s.front() == '-' && s.size() > 1 ? s[1] : s.front();
  if (!(first == '.' || (first >= '0' && first <= '9'))) return std::nullopt;
  double value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be consumed and the value must be finite, so "1.5x" and "1e999" both give
  // nothing.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string shortest_text(float value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string shortest_text(long long value) { return std::to_string(value); }

}  // namespace tessarin

namespace tessarin {

namespace {

std::string escaped(const char* format, unsigned value) {
  char buffer[12];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Marks and embeddings that reorder the text after them on the screen.
bool bidirectional_control(char32_t code) {
  return code == 0x061C || code == 0x200E || code == 0x200F ||
         (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

// Counts characters, each one a decoded sequence or a single undecodable byte. Once `limit`
// characters have been written and more text remains, it adds an ellipsis and stops.
std::string printable(std::string_view text, std::size_t limit) {
  std::string out;
  out.reserve(std::min(text.size(), std::size_t{256}));
  std::size_t characters = 0;
  while (!text.empty()) {
    if (characters++ == limit) {
      out += "\u2026";
      break;
    }
    char32_t code = 0;
    const std::size_t length = utf8_sequence(text, code);
    // A byte that does not begin a valid sequence is shown as "\xNN" on its own and counts as one
    // character.
    if (length == 0) {
      out += escaped("\\x%02X", static_cast<unsigned char>(text.front()));
      text.remove_prefix(1);
      continue;
    }
    if (code == '\n') {
      out += "\\n";
    } else if (code == '\t') {
      out += "\\t";
    } else if (code == '\r') {
      out += "\\r";
    } else if (code < 0x20 || code == 0x7F) {
      out += escaped("\\x%02X", static_cast<unsigned>(code));
    } else if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029 ||
               bidirectional_control(code)) {
      out += escaped("\\u%04X", static_cast<unsigned>(code));
    } else {
      // Any other character is copied as its original bytes.
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace tessarin
