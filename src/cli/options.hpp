// The export tool's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/module1.hpp"
#include "platform/picture_format.hpp"
#include "render/figure.hpp"

namespace tessarin::cli {

struct Options {
  bool help = false;
  bool monoclinic = false;
  double x = 0.1, y = 0.1, z = 0.1;  // the general position
  bool positionGiven = false;
  bool clearPosition = false;  // move it to a clear one near it
  bool list = false;
  bool group = false;               // print the group the entries generate
  bool elements = false;            // print its symmetry elements
  bool complete = false;            // draw the complete diagram of the group
  bool colourDerived = true;        // its derived elements in the second ink
  std::optional<std::string> open;  // a construction file to start from
  std::optional<std::string> save;  // where to keep the construction built
  std::optional<std::string> out;
  // The type of the files written into `out`.
  PictureFormat format = PictureFormat::png;
  bool formatGiven = false;
  // One figure of the three views, their key and the group's name.
  std::optional<std::string> figure;
  PictureFormat figureFormat = PictureFormat::png;  // --format, else the name's ending
  std::optional<FigureLayout> layout;               // slide unless given
  Integer width = 800, height = 600;                // the main window
  Integer ipf = 4;                                  // saving-size choice: 0 is "1/2"
  bool positions = false;
  bool symbols = true;
  bool step = true;
  bool stamp = false;
  Integer linethickness = 2;
  Integer ifont = 2;  // the preference's "+0"
  std::vector<std::string> entries;
};

struct Parsed {
  Options options;
  std::optional<std::string> error;  // one line naming what was wrong
};

Parsed parse_arguments(const std::vector<std::string>& args);

// The largest pictures written: a side, and the whole picture in pixels.
inline constexpr Integer kMaxPictureSide = 20000;
inline constexpr Integer kMaxPicturePixels = 100'000'000;

std::string help_text();

}  // namespace tessarin::cli
