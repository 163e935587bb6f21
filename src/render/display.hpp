// The view composer and the canvas preparation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "group/elements.hpp"
#include "model/module1.hpp"
#include "render/drawing_surface.hpp"
#include "render/view_geometry.hpp"
#include "render/view_picture.hpp"

namespace tessarin {

// Receives the command entries as `display` replays them (the developer's
// "Symmetry Operations" list); the renderer knows no windows.
class CommandListSink {
 public:
  virtual ~CommandListSink() = default;
  virtual void showAndClear() = 0;
  virtual void addRow(const std::string& entry) = 0;
};

// Whitens the canvas, sets the text size the geometry starts with and clears
// the corner box (the view draws the step index in it).
void clearwin(DrawingSurface& s, const Module1& m, const ViewGeometry& g);

// Draws view 1 (ab), 2 (bc) or 3 (ca) at geometry `g`. Replays the command list into local
// values, so the pending-element fields of `m` are never touched, and draws
// complete entries only: an entry whose dialog chain is still open shows
// nothing. With `m.showcommands` = 1 every entry, complete or not, is also
// handed to `sink`, if given.
void display(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
             CommandListSink* sink = nullptr);

// What the complete diagram draws from: the group's elements and the orbit of
// the general position, named once per change of the construction.
struct CompleteDiagram {
  GroupElements elements;
  std::vector<OrbitPoint> orbit;
  bool colourDerived = true;  // the elements that follow from others in a second ink
};

// The complete diagram of `m` (its group named by `report`).
CompleteDiagram complete_diagram(const Module1& m, const GroupReport& report, bool colourDerived);

// One view as the display mode asks: the complete diagram when `complete` is
// given, else the entries one by one; its labels laid out by one layout
// that knows every text, line and circle of the view, and drawn last. With
// `stamp`, the time stamp in the middle of the bottom edge, at half
// the text size the view left, which the labels keep clear of.
void draw_view(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
               const CompleteDiagram* complete, CommandListSink* sink = nullptr,
               const std::string* stamp = nullptr);

// The same view drawn and laid out, measured on `measure`, to be painted
// later (and again).
ViewPicture view_picture(DrawingSurface& measure, const Module1& m, const ViewGeometry& g, int view,
                         const CompleteDiagram* complete, CommandListSink* sink = nullptr,
                         const std::string* stamp = nullptr);

// One canvas's view, drawn and laid out once per change of what it shows:
// the construction (its revision), the geometry, the display switches and
// the drawing mode. A repaint in between only paints. With the command list
// shown the view is drawn afresh each time, as the list is filled while
// drawing.
class ViewCache {
 public:
  void draw(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
            const CompleteDiagram* complete, CommandListSink* sink = nullptr);

 private:
  struct Key {
    std::uint64_t revision;
    ViewGeometry geometry;
    int view;
    Integer sym, eqpos, istep, linethickness;
    float aa;
    bool complete, colourDerived;
    bool operator==(const Key&) const = default;
  };
  std::optional<Key> key_;
  ViewPicture picture_;
};

}  // namespace tessarin
