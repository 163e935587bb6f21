// What the update window says about the version published online.
#pragma once

#include <string>

namespace tessarin {

// How the request for the version file ended.
enum class VersionReply {
  Received,      // status 200 with the whole text
  HttpError,     // the server answered, but not with the file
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

// The outcome message for the reply text `R`, used exactly as received.
// Versions compare as texts, character by character (so "10.0" is older than
// "3.30"), with letter case significant.
UpdateMessage update_message(VersionReply kind, const std::string& R, const std::string& version,
                             const std::string& CR, bool dark);

}  // namespace tessarin
