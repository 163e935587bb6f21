// Every view of every tabulated setting the entries can build, in both
// drawing modes and at the screen's, a saved picture's and a half-size
// picture's geometry, drawn onto a recording surface and reduced to one hash
// per view. The hashes are kept in golden_views.txt: a change of any drawing
// call (its order, coordinates, pen, colour or font) shows up here, so that
// reshaping the code cannot change a picture unnoticed.
//
// After an intended change of the pictures, write the file anew with
//   TESSARIN_WRITE_GOLDEN=1 build/bin/golden_view_tests
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "group/identify.hpp"
#include "model/construction.hpp"
#include "render/display.hpp"
#include "render/frame.hpp"
#include "render/key.hpp"
#include "render/saved_picture.hpp"
#include "constructions.hpp"
#include "support.hpp"

namespace tessarin {
namespace {

using test::Primitive;
using test::RecordingSurface;

std::uint64_t fnv1a(const std::string& text) {
  std::uint64_t h = 1469598103934665603ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

// Every call with its full precision, so that a last-bit change shows.
std::string hash_of(const RecordingSurface& s) {
  std::string all;
  char buf[256];
  for (const Primitive& p : s.log) {
    std::snprintf(buf, sizeof buf, "%d %.17g %.17g %.17g %.17g %06X %.17g %.9g ",
                  static_cast<int>(p.op), p.a, p.b, p.c, p.d, static_cast<unsigned>(p.colour),
                  p.pen, static_cast<double>(p.size));
    all += buf;
    all += p.font + " " + p.text + "\n";
  }
  for (const RecordingSurface::Rect& r : s.clips) {
    std::snprintf(buf, sizeof buf, "clip %.17g %.17g %.17g %.17g\n", r.x, r.y, r.w, r.h);
    all += buf;
  }
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(fnv1a(all)));
  return buf;
}

using test::Construction;
using test::constructions;

// The geometries a view is drawn at: the screen's, a saved picture's at the
// default size choice, and the half-size choice.
enum class Geometry { Screen, Saved, Half };
const char* geometry_name(Geometry g) {
  switch (g) {
    case Geometry::Screen: return "screen";
    case Geometry::Saved: return "saved";
    case Geometry::Half: return "half";
  }
  return "?";
}

std::string lines_for(const Construction& c) {
  Module1 m = test::screen_record();
  set_lattice_system(m, c.monoclinic);
  for (const std::string& e : c.entries)
    if (!apply_entry(m, e)) return c.name + ": refused " + e + "\n";
  m.eqpos = 1;
  const GroupReport report = identify_group(m);
  const CompleteDiagram coloured = complete_diagram(m, report, true);
  const CompleteDiagram plain = complete_diagram(m, report, false);

  std::string out;
  const std::string label = c.name + (c.monoclinic ? " (monoclinic)" : "");
  for (Geometry g : {Geometry::Screen, Geometry::Saved, Geometry::Half}) {
    const ViewGeometry geometry =
        g == Geometry::Screen
            ? screen_geometry(m)
            : saved_picture_geometry(800, 600, g == Geometry::Half ? 0 : 4, m.ifont);
    struct Mode {
      const char* name;
      const CompleteDiagram* complete;
    };
    for (const Mode mode :
         {Mode{"entries", nullptr}, Mode{"complete", &coloured}, Mode{"plain", &plain}}) {
      if (g != Geometry::Screen && mode.complete == &plain) continue;
      out += label + " | " + mode.name + " | " + geometry_name(g) + " :";
      for (int view = 1; view <= 3; ++view) {
        RecordingSurface s;
        if (g == Geometry::Screen) {
          clearwin(s, m, geometry);
          draw_view(s, m, geometry, view, mode.complete);
        } else {
          draw_saved_view(s, m, geometry, view, ":13.12.2026 ", mode.complete);
        }
        out += " " + hash_of(s);
      }
      out += "\n";
    }
  }
  return out;
}

std::string all_lines() {
  std::string out;
  for (const Construction& c : constructions()) out += lines_for(c);
  for (const double scale : {0.25, 0.5, 1.0}) {
    for (const bool derived : {false, true}) {
      RecordingSurface s;
      draw_key(s, 3, 5, scale, derived);
      std::ostringstream line;
      line << "key " << scale << (derived ? " derived" : "") << " : " << hash_of(s) << "\n";
      out += line.str();
    }
  }
  return out;
}

TEST(GoldenViews, EveryViewDrawsTheRecordedCalls) {
  const std::string have = all_lines();
  if (std::getenv("TESSARIN_WRITE_GOLDEN")) {
    std::ofstream(TESSARIN_GOLDEN_FILE) << have;
    GTEST_SKIP() << "written " << TESSARIN_GOLDEN_FILE;
  }
  std::ifstream in(TESSARIN_GOLDEN_FILE);
  ASSERT_TRUE(in) << "no " << TESSARIN_GOLDEN_FILE;
  std::stringstream want;
  want << in.rdbuf();

  std::istringstream a(have), b(want.str());
  std::string ha, hb;
  int differing = 0, line = 0;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, ha));
    const bool moreB = static_cast<bool>(std::getline(b, hb));
    if (!moreA && !moreB) break;
    ++line;
    if (ha != hb && ++differing <= 10)
      ADD_FAILURE() << "line " << line << "\n  drawn:    " << ha << "\n  recorded: " << hb;
  }
  EXPECT_EQ(differing, 0) << "views that draw other calls than recorded";
}

}  // namespace
}  // namespace tessarin
