#include "render/display.hpp"

#include <algorithm>

#include "render/complete.hpp"
#include "render/frame.hpp"
#include "render/placement.hpp"
#include "render/positions.hpp"

namespace tessarin {

void display(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
             CommandListSink* sink) {
  const bool listing = m.showcommands == 1 && sink != nullptr;
  if (listing) sink->showAndClear();

  const double p = symbol_pen(m, g);
  s.setPenSize(std::max(p / 2, 1.0));
  // The frame comes first so that symbols on a cell edge replace that stretch
  // of it.
  if (const View* v = view_of(view)) axes(s, m, g, *v);
  s.setPenSize(p);

  // The typed steps, never the record's element fields: a repaint in the
  // middle of a dialog chain must not change the element that chain is
  // building. Nor may it draw that element: its entry is still short of
  // answers, and nothing of it is confirmed. The
  // command list still shows every entry as stored.
  const Integer count = std::clamp<Integer>(m.nc, 0, kMaxEntries);
  for (Integer i = 1; i <= count; ++i) {
    if (listing) sink->addRow(m.comm[i]);
    const Step& e = m.steps[static_cast<std::size_t>(i)];
    if (e.complete) draw_entry(s, m, g, view, e);
  }

  page(s, m, g);
  if (m.eqpos == 1) plot_equiv(s, m, g, view);
}

CompleteDiagram complete_diagram(const Module1& m, const GroupReport& report, bool colourDerived) {
  CompleteDiagram d;
  d.elements = group_elements(m, report);
  d.orbit = group_orbit(report, m.pos[1][1], m.pos[2][1], m.pos[3][1]);
  d.colourDerived = colourDerived;
  return d;
}

void draw_view(DrawingSurface& s, const Module1& m, const ViewGeometry& g, int view,
               const CompleteDiagram* complete, CommandListSink* sink) {
  // A group that could not be read exactly has no elements to draw: its
  // entries are drawn one by one instead.
  if (complete && complete->elements.exact)
    display_complete(s, m, g, view, complete->elements, complete->orbit, complete->colourDerived);
  else
    display(s, m, g, view, sink);
}

}  // namespace tessarin
