// The diagram state record and its reset and start-up routines.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/step.hpp"
#include "model/types.hpp"

namespace tessarin {

// Every array keeps index 0 unused so that the 1-based index arithmetic of the
// algorithms reads the same in code.
struct Module1 {
  // Diagram content.
  std::array<std::string, kMaxEntries + 1> comm{};
  Integer nc = 0;
  // steps[i] is comm[i] read, set when the entry is applied; an entry whose
  // dialog chain is still open has a step that is not `complete`.
  std::array<Step, kMaxEntries + 1> steps{};
  // Stamped anew at every change of the construction (steps, operations,
  // positions, lattice system), so that what is worked out from it can be
  // kept until it changes. Stamps are unique across records: a record
  // replaced whole never matches what was worked out from another.
  std::uint64_t revision = 0;
  // How many complete steps preceded the last regeneration of the positions
  // from the general position alone; the later steps extended that list.
  Integer regenerated = 0;
  float fs[4][4][kMaxOperations + 1] = {};  // fs[l][k][i]: input l -> output k
  float ts[5][kMaxOperations + 1] = {};     // ts[k][i]; k = 4 is the handedness
  Integer nsym = 1;
  float pos[5][kPositionSlots + 1] = {};  // pos[k][j]; k = 4 is the handedness
  Integer np = 1;

  // The element being entered.
  std::string req;
  Integer mirror = 0;
  Integer glide = 0;
  Integer axis = 0;
  Integer screw = 0;
  float intersect = 0.0f;
  Integer cent = 0;
  std::string prev = "P";

  // Lattice system: 0 orthorhombic, 0.05 monoclinic (b unique).
  float aa = 0.0f;

  // Display choices.
  Integer sym = 1;
  Integer eqpos = 0;
  Integer showcommands = 0;

  // Geometry of the drawing area, in pixels.
  Integer canvaswidth = 400;
  Integer canvasheight = 300;
  Integer xbord = 40;
  Integer ybord = 30;
  // Scale factor of pens and the font offset: 1 on screen, a whole number
  // when saving or printing, and 0.5 for the half-size saving choice, which
  // the integer factor could not express.
  double pf = 1.0;

  // Preferences.
  Integer linethickness = 2;
  Integer ifont = 2;
  Integer ipf = 4;
  bool istamp = true;
  bool istep = true;
  std::string psettings;

  // Identity strings.
  std::string appname = "tessarin.app";
  std::string version;
  std::string websource;
  std::string CR = "\r";

  Module1();
};

// The monoclinic oblique offset, in single precision as stored in `aa`.
inline constexpr float kMonoclinicOffset = 0.05f;

// Gives `m` a new revision stamp; every routine that changes the
// construction calls it.
void touch(Module1& m);

// Resets the construction: no commands, only the identity, only the general
// position and its image under the identity (the same position unless the
// general position lies far outside the cell or has more than four
// decimals). Leaves the general position, `req`, `intersect`, `aa`, display choices, geometry
// and preferences alone.
void clear(Module1& m);

// Sets `canvaswidth`/`canvasheight` and derives the margins from them.
void set_canvas_geometry(Module1& m, Integer width, Integer height);

// The model's share of the application's opening handler, for a main window
// whose content area is `windowWidth` x `windowHeight`.
void startup(Module1& m, Integer windowWidth, Integer windowHeight);

}  // namespace tessarin
