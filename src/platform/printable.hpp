// Text fit to be shown on one line of a message, whatever bytes it came as.
#pragma once

#include <string>
#include <string_view>

namespace tessarin {

// `text` with what would break a one-line message spelled out: control
// characters as \n, \t, \r or \xNN, the C1 controls and the Unicode line and
// paragraph separators as \uNNNN, and each byte that is not part of valid
// UTF-8 as \xNN. Everything else, backslashes included, is kept as it is.
std::string printable(std::string_view text);

}  // namespace tessarin
