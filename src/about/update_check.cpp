#include "about/update_check.hpp"

namespace tessarin {

std::string version_file_address(const std::string& websource) {
  return websource + kVersionFileName;
}

std::string archive_name(const std::string& appname) { return appname + ".zip"; }

std::string archive_address(const std::string& websource, const std::string& appname) {
  return websource + archive_name(appname);
}

UpdateMessage update_message(VersionReply kind, const std::string& R, const std::string& version,
                             const std::string& CR, bool dark) {
  if (kind == VersionReply::NoConnection)
    return {"Web connection was unsuccessful." + CR +
                "Please check network or use a browser to access link.",
            false};
  // An error status or a web page where the plain version text should be:
  // the link itself is wrong.
  if (kind == VersionReply::HttpError || R.find('<') != std::string::npos)
    return {
        "There is a problem with the update link." + CR + "Please use a browser to access link.",
        false};
  // std::string compares as unsigned bytes, which for UTF-8 is code-point order.
  if (R > version)
    return {"The newest version is " + R + "." + CR + "You are running version " + version + "." +
                CR + CR + "Download latest version to desktop?",
            true};
  if (version > R)
    return {"You are running version " + version + CR + "which is newer than online " + R + ".",
            false};
  std::string text = "You are running version " + version + "." + CR + CR +
                     "This 64 bit version of Tessarin is up to date.";
  if (dark) text += CR + "Currently running in dark mode.";
  return {text, false};
}

}  // namespace tessarin
