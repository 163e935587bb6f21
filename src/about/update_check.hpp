// What the update window says about the version published online.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tessarin {

// How the request for the version file ended.
enum class VersionReply {
  Received,      // status 200 with the whole text
  HttpError,     // the server answered, but not with the file (an error
                 // status, or more text than a version file ever holds)
  NoConnection,  // no network, or no answer (refused, unreachable, time-out)
};

struct UpdateMessage {
  std::string text;            // lines joined with CR
  bool offerDownload = false;  // a newer version is online
};

// Names below the download page's base address.
inline constexpr const char* kVersionFileName = "tessarin_version.txt";
std::string version_file_address(const std::string& websource);
std::string archive_name(const std::string& appname);
std::string archive_address(const std::string& websource, const std::string& appname);

// A version file holds one short line. Anything longer is not one, and is
// neither read further nor shown: it could be the archive itself, or worse.
inline constexpr std::size_t kMaxVersionFileBytes = 512;
inline constexpr std::size_t kMaxVersionLength = 64;  // characters

// The version in the reply `R`: the text before its first line break, when
// that is a plausible version (printable UTF-8, not empty, at most
// kMaxVersionLength characters) and `R` is no longer than a version file.
std::optional<std::string> version_line(const std::string& R);

// The outcome message for the reply text `R`. Only its version line counts;
// a reply without one is a problem with the link. Versions compare as texts,
// character by character (so "10.0" is older than "3.30"), with letter case
// significant.
UpdateMessage update_message(VersionReply kind, const std::string& R, const std::string& version,
                             const std::string& CR, bool dark);

}  // namespace tessarin
