// Every label of every view, laid out: over every tabulated setting, all
// three views, both drawing modes, the screen and saved pictures at every
// size factor of two window shapes, with the positions on, no text overlaps
// another, none is crossed by a line or a symbol, none is on a circle and
// none leaves the picture; and, but in the crowded F d d d, every label
// finds room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "constructions.hpp"
#include "group/identify.hpp"
#include "label_faults.hpp"
#include "render/display.hpp"
#include "render/frame.hpp"
#include "render/saved_picture.hpp"

namespace tessarin {
namespace {

using test::LabelFaults;
using test::RecordingSurface;

struct Window {
  Integer width, height;
};

// The sanitizer build runs ten times slower: it walks the smaller window at
// the screen's geometry and the smallest and largest size factors, which
// still reach every label of every setting; the release build walks them
// all.
#ifdef TESSARIN_THIN_LAYOUT_MATRIX
constexpr Window kWindows[] = {{800, 600}};
constexpr Integer kFactors[] = {0, 5};
#else
constexpr Window kWindows[] = {{800, 600}, {1920, 1080}};
constexpr Integer kFactors[] = {0, 1, 2, 3, 4, 5};
#endif

struct ModeFaults {
  LabelFaults faults;
  int pictures = 0, faulty = 0;
  std::size_t dropped = 0;
};

TEST(LabelLayout, NoLabelFaultInAnyViewOfAnySetting) {
  ModeFaults entries, complete;
  for (const test::Construction& c : test::constructions()) {
    for (const Window w : kWindows) {
      const std::optional<Module1> built = test::build(c, w.width, w.height);
      ASSERT_TRUE(built) << c.name;
      const Module1& m = *built;
      const CompleteDiagram diagram = complete_diagram(m, identify_group(m), true);
      std::vector<ViewGeometry> geometries = {screen_geometry(m)};
      for (Integer ipf : kFactors)
        geometries.push_back(saved_picture_geometry(w.width, w.height, ipf, m.ifont));
      for (std::size_t gi = 0; gi < geometries.size(); ++gi) {
        const ViewGeometry& g = geometries[gi];
        for (const bool full : {false, true}) {
          ModeFaults& mode = full ? complete : entries;
          for (int view = 1; view <= 3; ++view) {
            // As the canvases and saved pictures draw them.
            RecordingSurface s;
            if (gi == 0)
              clearwin(s, m, g);
            else
              s.setFontSize(g.fontSize);
            const std::string stamp = ":13.12.2026 ";
            const ViewPicture picture = view_picture(s, m, g, view, full ? &diagram : nullptr,
                                                     nullptr, gi == 0 ? nullptr : &stamp);
            picture.paint(s);
            // At the default general position F d d d's circles crowd over its
            // eighth planes: a few of its labels find no room nearby there.
            if (c.name.rfind("F d d d", 0) != 0) mode.dropped += picture.dropped();
            const std::string where = c.name + (c.monoclinic ? " (monoclinic)" : "") + " " +
                                      std::to_string(w.width) + "x" + std::to_string(w.height) +
                                      (gi == 0 ? " screen" : " factor " + std::to_string(gi - 1)) +
                                      (full ? " complete" : " entries") + " view " +
                                      std::to_string(view);
            const LabelFaults f = test::label_faults(s, static_cast<double>(g.canvaswidth),
                                                     static_cast<double>(g.canvasheight), where);
            ++mode.pictures;
            if (f.total() > 0) ++mode.faulty;
            mode.faults += f;
          }
        }
      }
    }
  }
  for (const auto& [name, mode] : {std::pair{"entries", &entries}, {"complete", &complete}}) {
    const LabelFaults& f = mode->faults;
    std::string examples;
    for (const std::string& e : f.examples) examples += "\n  " + e;
    EXPECT_EQ(f.total(), 0) << name << ": " << mode->faulty << " of " << mode->pictures
                            << " pictures with a fault; " << f.overlapping << " overlapping, "
                            << f.crossed << " crossed, " << f.onCircle << " on a circle, "
                            << f.outside << " outside" << examples;
    EXPECT_EQ(mode->dropped, 0u) << name << ": labels with no room anywhere near";
  }
}

}  // namespace
}  // namespace tessarin
