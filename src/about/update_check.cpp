#include "about/update_check.hpp"

#include <QList>
#include <QString>
#include <QStringDecoder>

namespace tessarin {

std::string version_file_address(const std::string& websource) {
  return websource + kVersionFileName;
}

std::string archive_name(const std::string& appname) { return appname + ".zip"; }

std::string archive_address(const std::string& websource, const std::string& appname) {
  return websource + archive_name(appname);
}

std::optional<std::string> version_line(const std::string& R) {
  if (R.size() > kMaxVersionFileBytes) return std::nullopt;
  const std::string line = R.substr(0, R.find_first_of("\r\n"));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
  if (utf8.hasError() || text.isEmpty()) return std::nullopt;
  const QList<uint> characters = text.toUcs4();
  if (characters.size() > static_cast<qsizetype>(kMaxVersionLength)) return std::nullopt;
  // Control and format characters (such as a right-to-left override) and
  // line separators would garble the message the version is shown in.
  for (const uint c : characters) {
    const QChar::Category category = QChar::category(char32_t(c));
    if (!QChar::isPrint(char32_t(c)) || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph)
      return std::nullopt;
  }
  return line;
}

UpdateMessage update_message(VersionReply kind, const std::string& R, const std::string& version,
                             const std::string& CR, bool dark) {
  if (kind == VersionReply::NoConnection)
    return {"Web connection was unsuccessful." + CR +
                "Please check network or use a browser to access link.",
            false};
  // An error status, a web page or anything else where the plain version
  // text should be: the link itself is wrong.
  const std::optional<std::string> line =
      kind == VersionReply::Received && R.find('<') == std::string::npos ? version_line(R)
                                                                         : std::nullopt;
  if (!line)
    return {
        "There is a problem with the update link." + CR + "Please use a browser to access link.",
        false};
  const std::string& V = *line;
  // std::string compares as unsigned bytes, which for UTF-8 is code-point order.
  if (V > version)
    return {"The newest version is " + V + "." + CR + "You are running version " + version + "." +
                CR + CR + "Download latest version to desktop?",
            true};
  if (version > V)
    return {"You are running version " + version + CR + "which is newer than online " + V + ".",
            false};
  std::string text = "You are running version " + version + "." + CR + CR +
                     "This 64 bit version of Tessarin is up to date.";
  if (dark) text += CR + "Currently running in dark mode.";
  return {text, false};
}

}  // namespace tessarin
