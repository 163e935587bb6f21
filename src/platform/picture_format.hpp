// The file types a saved picture can be written as.
#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tessarin {

enum class PictureFormat { png, svg, pdf };

struct PictureType {
  PictureFormat format;
  const char* suffix;    // also the export tool's name for it
  const char* mimeType;  // what the save dialog offers
};

// PNG first: the type proposed when nothing else is chosen.
inline constexpr std::array<PictureType, 3> kPictureTypes{{
    {PictureFormat::png, "png", "image/png"},
    {PictureFormat::svg, "svg", "image/svg+xml"},
    {PictureFormat::pdf, "pdf", "application/pdf"},
}};

inline const PictureType& picture_type(PictureFormat format) {
  return kPictureTypes[static_cast<std::size_t>(format)];
}

// The type of a MIME type name, or of a suffix, if it is one of ours.
inline std::optional<PictureFormat> picture_format_of(const QString& mimeTypeOrSuffix) {
  for (const PictureType& t : kPictureTypes)
    if (mimeTypeOrSuffix == QLatin1String(t.mimeType) ||
        mimeTypeOrSuffix == QLatin1String(t.suffix))
      return t.format;
  return std::nullopt;
}

}  // namespace tessarin
